/*
 * Reads the edge of a cube and prints the area of its six faces.
 */
#include <iostream>

int main() {
    std::cout << "Enter Edge: " << std::endl;
    int e = 0;
    std::cin >> e;
    int area = 6 * e * e;
    std::cout << "The surface area of cube is: " << area << std::endl;
    return 0;
}
