/*
 * Adds up the decimal digits from the last one on: 253 gives 3+5+2=10.
 */
#include <iostream>

int main() {
    std::cout << "Enter any number: " << std::endl;
    int n = 0;
    std::cin >> n;
    int s = 0;
    while (n > 0) {
        s = s + n % 10;
        n = n / 10;
    }
    std::cout << "Sum of digits of integer is: " << s << std::endl;
    return 0;
}
