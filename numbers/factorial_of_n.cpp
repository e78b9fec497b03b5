#include <iostream>

int main() {
    std::cout << "Enter number: " << std::endl;
    int n = 0;
    std::cin >> n;
    int f = 1;
    // i counts from 1 to n and stops at n, so the loop also ends for the
    // largest int. From 13 on the product wraps.
    int i = 0;
    while (i < n) {
        i = i + 1;
        f = f * i;
    }
    std::cout << "The factorial of " << n << " is: " << f << std::endl;
    return 0;
}
