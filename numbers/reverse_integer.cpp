#include <iostream>

int main() {
    std::cout << "Enter the number : ";
    int n = 0;
    std::cin >> n;
    int r = 0;
    // The remainder keeps the sign of n, so a negative number reverses to a
    // negative one. A reversal beyond the 32-bit range wraps.
    while (n != 0) {
        r = r * 10 + n % 10;
        n = n / 10;
    }
    std::cout << "Reverse of integer : " << r;
    return 0;
}
