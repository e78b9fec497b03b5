#include <iostream>

int main() {
    std::cout << "Enter number: " << std::endl;
    int n = 0;
    std::cin >> n;
    int c = 0;
    // j takes every value from 2 to n; it stops at n itself, so the loop also
    // ends for the largest int.
    int j = 1;
    while (j < n) {
        j = j + 1;
        if (n % j == 0) {
            c = c + 1;
        }
    }
    if (c == 1) {
        std::cout << n << " is a Prime Number";
    } else {
        std::cout << n << " is not a Prime Number";
    }
    return 0;
}
