/*
 * Reads the three edges of a cuboid and prints its surface area.
 */
#include <iostream>

int main() {
    std::cout << "Enter Length: " << std::endl;
    int l = 0;
    std::cin >> l;
    std::cout << "Enter Height: " << std::endl;
    int h = 0;
    std::cin >> h;
    std::cout << "Enter Breadth: " << std::endl;
    int b = 0;
    std::cin >> b;
    // Each product is one face and occurs twice: l 2, h 3, b 4 give 2 * (8 + 6 + 12) = 52.
    int area = 2 * (l * b + l * h + b * h);
    std::cout << "The surface area of cuboid is: " << area << std::endl;
    return 0;
}
