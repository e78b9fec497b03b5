#include <iostream>

int main() {
    std::cout << "Enter Radius: " << std::endl;
    int r = 0;
    std::cin >> r;
    // The radius enters as a double, so no product is formed in integers.
    double area = r * 3.14 * r;
    std::cout << "The area of circle is: " << area << std::endl;
    return 0;
}
