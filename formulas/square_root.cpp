/*
 * Reads an integer and prints its square root.
 */
#include <cmath>
#include <iostream>

int main() {
    std::cout << "Enter number: " << std::endl;
    int n = 0;
    std::cin >> n;
    // For a negative n, sqrt gives NaN.
    double root = std::sqrt(static_cast<double>(n));
    std::cout << "The square root of number is: " << root << std::endl;
    return 0;
}
