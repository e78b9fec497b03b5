/*
 * Reads a principal, a yearly rate and a time, and prints the interest without the principal.
 */
#include <cmath>
#include <iostream>

int main() {
    std::cout << "Enter the Principal Amount: " << std::endl;
    float P = 0;
    std::cin >> P;
    std::cout << "Enter Rate of Interest: " << std::endl;
    float r = 0;
    std::cin >> r;
    std::cout << "Enter the Time Period in years: " << std::endl;
    float t = 0;
    std::cin >> t;
    // Compounded once a year at r percent.
    float b = r / 100 + 1;
    // The growth factor over the whole time: 10 percent for 2 years gives about 1.21, so 1000
    // earns about 210.
    float x = powf(b, t);
    float I = P * x - P;
    std::cout << "Compound Interest after " << t << " years is: " << I << std::endl;
    return 0;
}
