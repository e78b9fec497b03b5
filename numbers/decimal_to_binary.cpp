#include <iostream>

int main() {
    std::cout << "Enter any Number : ";
    int n = 0;
    std::cin >> n;
    int m = n;
    // The binary digits are kept as the decimal digits of b; from 1024 on, b
    // has more digits than 32 bits hold and wraps.
    int b = 0;
    int p = 1;
    while (n > 0) {
        b = b + n % 2 * p;
        n = n / 2;
        p = p * 10;
    }
    std::cout << "Binary value of " << m << " is: " << b;
    return 0;
}
