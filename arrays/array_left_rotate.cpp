#include <iostream>

int main() {
    std::cout << "Enter the no. of elements of array: ";
    int n = 0;
    std::cin >> n;
    std::cout << "Enter the elements of arrays : ";
    // The array holds 10 values; a larger count reads and rotates only the first 10.
    if (n > 10) {
        n = 10;
    }
    int values[10] = {};
    for (int i = 0; i < n; ++i) {
        std::cin >> values[i];
    }

    // A count below 1 leaves nothing to rotate.
    if (n >= 1) {
        int first = values[0];
        for (int i = 0; i < n - 1; ++i) {
            values[i] = values[i + 1];
        }
        values[n - 1] = first;
    }

    std::cout << "Elements of array after left rotate : " << std::endl;
    for (int i = 0; i < n; ++i) {
        std::cout << values[i] << "  ";
    }
    return 0;
}
