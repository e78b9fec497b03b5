/*
 * Reads an integer and says whether it is positive or negative; input that is not a number counts
 * as 0.
 */
#include <iostream>

int main() {
    std::cout << "Enter Number: " << std::endl;
    int n = 0;
    std::cin >> n;
    // Zero counts as positive.
    if (n >= 0) {
        std::cout << "Number is positive" << std::endl;
    } else {
        std::cout << "Number is negative" << std::endl;
    }
    return 0;
}
