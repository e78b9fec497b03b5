#include <iostream>

int main() {
    std::cout << "Enter the float value : ";
    float v = 0;
    std::cin >> v;
    // A sign test and no absolute-value function: a negative zero counts as
    // not below 0, keeps its sign and is written as -0.
    float a = 0;
    if (v >= 0) {
        a = v;
    } else {
        a = -v;
    }
    std::cout << "Absolute value : " << a;
    return 0;
}
