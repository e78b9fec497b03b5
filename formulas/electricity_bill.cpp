#include <iostream>

int main() {
    std::cout << "Enter units: " << std::endl;
    int u = 0;
    std::cin >> u;
    // Every unit is charged at the price of the slab it lies in.
    int bill = 0;
    if (u <= 100) {
        bill = 5 * u;
    } else if (u <= 200) {
        bill = 500 + 10 * (u - 100);
    } else if (u <= 300) {
        bill = 1500 + 15 * (u - 200);
    } else {
        bill = 3000 + 20 * (u - 300);
    }
    std::cout << "Your bill is: " << bill << std::endl;
    return 0;
}
