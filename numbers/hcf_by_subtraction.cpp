#include <iostream>

int main() {
    std::cout << "Enter two numbers: ";
    int a = 0;
    int b = 0;
    std::cin >> a >> b;
    // Subtraction only ends for two positive numbers, or two equal ones: with
    // 0 it repeats for ever, and a negative number makes the other one grow.
    if (a != b && (a <= 0 || b <= 0)) {
        std::cout << "Both numbers must be positive";
        return 0;
    }
    while (a != b) {
        if (a > b) {
            a = a - b;
        } else {
            b = b - a;
        }
    }
    std::cout << "HCF of two numbers is: " << a;
    return 0;
}
