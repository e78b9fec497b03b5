#include <iostream>

int main() {
    std::cout << "Prime numbers between 1 to 20 are: " << std::endl;
    for (int i = 2; i <= 20; ++i) {
        int j = 2;
        while (j <= i / 2) {
            if (i % j == 0) {
                break;
            }
            j = j + 1;
        }
        // The scan ran out without meeting a divisor.
        if (j > i / 2) {
            std::cout << i << std::endl;
        }
    }
    return 0;
}
