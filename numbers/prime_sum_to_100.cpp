#include <iostream>

int main() {
    int sum = 0;
    for (int i = 2; i <= 100; ++i) {
        // Every divisor from 2 to i - 1 is tried, even after one was found.
        int f = 0;
        for (int j = 2; j <= i - 1; ++j) {
            if (i % j == 0) {
                f = 1;
            }
        }
        if (f == 0) {
            sum = sum + i;
        }
    }
    std::cout << "Sum Of First 100 Prime No. : " << sum;
    return 0;
}
