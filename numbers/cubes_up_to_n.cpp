#include <iostream>

int main() {
    std::cout << "Enter number: " << std::endl;
    int n = 0;
    std::cin >> n;
    // i counts from 1 to n and stops at n, so the loop also ends for the
    // largest int. From 1291 on the cube wraps.
    int i = 0;
    while (i < n) {
        i = i + 1;
        int cube = i * i * i;
        std::cout << "Number is: " << i << " and cube of " << i << " is: " << cube << std::endl;
    }
    return 0;
}
