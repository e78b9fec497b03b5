#include <cmath>
#include <iostream>

int main() {
    std::cout << "Enter the number and A and B (B/A) : ";
    int A = 0;
    int B = 0;
    std::cin >> A >> B;
    // Divided in floating point from the exact integers: a divisor of 0
    // gives an infinity, or NaN for 0 / 0.
    float quotient = static_cast<float>(static_cast<double>(B) / A);
    float result = std::roundf(quotient);
    std::cout << "Rounded result of integer division : " << result;
    return 0;
}
