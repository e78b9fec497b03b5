#include <cmath>
#include <iostream>

int main() {
    std::cout << "Enter the float value : ";
    float v = 0;
    std::cin >> v;
    std::cout << "Enter the number of decimal to round up : ";
    int n = 0;
    std::cin >> n;

    float r = std::roundf(v);

    // The digits are counted from v truncated, not from the rounded r.
    int d = 0;
    // Converting a float beyond the int range to int is undefined: such a
    // whole part sheds its lowest digits in double until the rest fits.
    double whole = std::trunc(v);
    while (whole >= 2147483648.0 || whole < -2147483648.0) {
        d = d + 1;
        whole = std::trunc(whole / 10);
    }
    int t = static_cast<int>(whole);
    while (t != 0) {
        d = d + 1;
        t = t / 10;
    }

    // The exponent is formed in double, so that an n near the smallest int
    // gives a vast power instead of a wrapped difference.
    double p = std::pow(10.0, static_cast<double>(d) - n);
    r = static_cast<float>(r / p);
    float result = std::roundf(r);
    std::cout << "Rounded float value : " << result;
    return 0;
}
