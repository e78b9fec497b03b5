/*
 * Reads a perimeter and an apothem and prints half their product.
 */
#include <iostream>

int main() {
    std::cout << "Enter Perimeter: " << std::endl;
    int p = 0;
    std::cin >> p;
    std::cout << "Enter Apothem: " << std::endl;
    int a = 0;
    std::cin >> a;
    // The 0.5 makes the product a double, so halves are kept: 5 and 3 give 7.5.
    double area = p * 0.5 * a;
    std::cout << "The Area of Pentagon is: " << area << std::endl;
    return 0;
}
