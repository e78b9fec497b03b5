#include <iostream>

int main() {
    std::cout << "Enter Radius: " << std::endl;
    int r = 0;
    std::cin >> r;
    std::cout << "Enter Height: " << std::endl;
    int h = 0;
    std::cin >> h;
    // 0.33 * 3.14 is one factor, formed before the measures enter.
    double volume = r * (0.33 * 3.14) * r * h;
    std::cout << "The Volume of Cylinder is: " << volume << std::endl;
    return 0;
}
