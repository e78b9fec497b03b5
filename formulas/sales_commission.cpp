#include <iostream>

int main() {
    int price = 25;
    std::cout << "Enter Sales: " << std::endl;
    int s = 0;
    std::cin >> s;
    // One rate, picked by the slab of s, applies to the whole sale.
    double rate = 0.44;
    if (s > 0 && s <= 20) {
        rate = 0.1;
    } else if (s > 20 && s <= 40) {
        rate = 0.18;
    } else if (s > 40 && s <= 60) {
        rate = 0.25;
    } else if (s > 60 && s <= 80) {
        rate = 0.32;
    } else if (s > 80 && s <= 100) {
        rate = 0.37;
    }
    float commission = static_cast<float>(price * rate * s);
    std::cout << "The Commission for sales of " << s << " products is: " << commission << std::endl;
    return 0;
}
