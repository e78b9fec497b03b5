/*
 * Reads two integers, exchanges them and prints both.
 */
#include <iostream>

int main() {
    std::cout << "Enter a: " << std::endl;
    int a = 0;
    std::cin >> a;
    std::cout << "Enter b: " << std::endl;
    int b = 0;
    std::cin >> b;
    // Keeps the old a, which the next line overwrites.
    int temp = a;
    a = b;
    b = temp;
    std::cout << "The new value for a is: " << a << std::endl;
    std::cout << "The new value for b is: " << b << std::endl;
    return 0;
}
