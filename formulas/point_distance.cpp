/*
 * Prints the straight-line distance between two points in the plane.
 */
#include <cmath>
#include <iostream>

int main() {
    std::cout << "Enter the coordinates of x: " << std::endl;
    double x1 = 0;
    double x2 = 0;
    // Both x values come first, then both y values: points (1, 2) and (4, 6) are entered as 1 4,
    // then 2 6, and give 5.
    std::cin >> x1 >> x2;
    std::cout << "Enter the coordinates of y: " << std::endl;
    double y1 = 0;
    double y2 = 0;
    std::cin >> y1 >> y2;
    double distance = std::sqrt(std::pow(x2 - x1, 2) + std::pow(y2 - y1, 2));
    std::cout << "The distance between x and y is: " << distance << std::endl;
    return 0;
}
