/*
 * Prints the number read times 1 to 10; input that is no number leaves 0 and gives ten zeros.
 */
#include <iostream>

int main() {
    std::cout << "Enter Number: " << std::endl;
    int n = 0;
    std::cin >> n;
    std::cout << std::endl << std::endl;
    std::cout << "The Multiplication table of " << n << " is: " << std::endl;
    for (int i = 1; i <= 10; ++i) {
        std::cout << n * i << std::endl;
    }
    return 0;
}
