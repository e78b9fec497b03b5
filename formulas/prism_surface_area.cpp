/*
 * Reads the base area, base perimeter and height of a prism and prints its surface area.
 */
#include <iostream>

int main() {
    std::cout << "Enter Base: " << std::endl;
    int B = 0;
    std::cin >> B;
    std::cout << "Enter Perimeter: " << std::endl;
    int P = 0;
    std::cin >> P;
    std::cout << "Enter Height: " << std::endl;
    int H = 0;
    std::cin >> H;
    // Two bases plus the sides: 6, 12 and 10 give 12 + 120 = 132.
    int area = 2 * B + P * H;
    std::cout << "The area of Prism is: " << area << std::endl;
    return 0;
}
