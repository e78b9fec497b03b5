#include <iostream>

int main() {
    std::cout << "Enter n number: " << std::endl;
    int n = 0;
    std::cin >> n;
    int s = 0;
    // i counts from 1 to n and stops at n, so the loop also ends for the
    // largest int. A sum beyond the int range wraps.
    int i = 0;
    while (i < n) {
        i = i + 1;
        s = s + i;
    }
    std::cout << "Sum of n number: " << s;
    return 0;
}
