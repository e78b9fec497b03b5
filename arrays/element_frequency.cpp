#include <iostream>

// 1 when none of the first n elements of list equals value, else 0.
int frequency(const int list[], int value, int n) {
    for (int i = 0; i < n; ++i) {
        if (list[i] == value) {
            return 0;
        }
    }
    return 1;
}

int main() {
    std::cout << "Enter the no. of elements of array: ";
    int n = 0;
    std::cin >> n;
    std::cout << "Enter the elements of arrays : ";
    // The arrays hold 10 values; a larger count reads and reports only the first 10.
    if (n > 10) {
        n = 10;
    }
    int entered[10] = {};
    for (int i = 0; i < n; ++i) {
        std::cin >> entered[i];
    }

    int seen[10] = {};
    int k = 0;
    for (int i = 0; i < n; ++i) {
        int count = 0;
        for (int j = 0; j < n; ++j) {
            if (entered[j] == entered[i]) {
                count = count + 1;
            }
        }
        if (frequency(seen, entered[i], k)) {
            seen[k] = entered[i];
            k = k + 1;
            std::cout << "Frequency of " << entered[i] << " : " << count << std::endl;
        }
    }
    return 0;
}
