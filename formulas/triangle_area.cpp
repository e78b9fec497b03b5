/*
 * Reads a breadth and a height and prints half their product.
 */
#include <iostream>

int main() {
    std::cout << "Enter Breadth: " << std::endl;
    int b = 0;
    std::cin >> b;
    std::cout << "Enter Height: " << std::endl;
    int h = 0;
    std::cin >> h;
    // The 0.5 makes the product a double: 3 and 5 give 7.5.
    double area = b * 0.5 * h;
    std::cout << "The  Area of Triangle is: " << area << std::endl;
    return 0;
}
