/*
 * Rebuilds the digits in reverse and compares: 121 matches, 120 gives 21. A negative number skips
 * the loop, leaving 0.
 */
#include <iostream>

int main() {
    std::cout << "Enter any number: " << std::endl;
    int n = 0;
    std::cin >> n;
    int m = n;
    int r = 0;
    while (n > 0) {
        r = r * 10 + n % 10;
        n = n / 10;
    }
    if (m == r) {
        std::cout << m << " is a Palindrome number" << std::endl;
    } else {
        std::cout << m << " is not a Palindrome number" << std::endl;
    }
    return 0;
}
