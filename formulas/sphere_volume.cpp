#include <iostream>

int main() {
    std::cout << "Enter Radius: " << std::endl;
    int r = 0;
    std::cin >> r;
    // 1.33 * 3.14 is one factor, formed before the radius enters.
    double volume = r * (1.33 * 3.14) * r * r;
    std::cout << "The Volume of Sphere is: " << volume << std::endl;
    return 0;
}
