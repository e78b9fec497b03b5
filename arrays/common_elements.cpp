/*
 * Prints two fixed arrays and then the values found in both, each once, in the order of the first
 * array. Every pair is compared, and common checks the results so far to keep out duplicates.
 */
#include <iostream>

// 1 when none of the first n elements of list equals value, else 0.
int common(const int list[], int value, int n) {
    for (int i = 0; i < n; ++i) {
        if (list[i] == value) {
            return 0;
        }
    }
    return 1;
}

int main() {
    int first[8] = {6, 2, 36, 10, 23, 13, 46, 31};
    int first_length = 8;
    int second[9] = {4, 5, 3, 2, 1, 10, 13, 6, 14};
    int second_length = 9;

    std::cout << "Array 1 : " << std::endl;
    for (int i = 0; i < first_length; ++i) {
        std::cout << first[i] << " ";
    }
    std::cout << std::endl;
    std::cout << "Array 2 : " << std::endl;
    for (int j = 0; j < second_length; ++j) {
        std::cout << second[j] << " ";
    }

    // Each element of first adds at most one entry, so 10 places are enough for its 8.
    int result[10] = {};
    int k = 0;
    for (int i = 0; i < first_length; ++i) {
        for (int j = 0; j < second_length; ++j) {
            // k limits the check to the filled part of result; 6, 2, 10 and 13 are kept.
            if (first[i] == second[j] && common(result, first[i], k)) {
                result[k] = first[i];
                k = k + 1;
            }
        }
    }

    std::cout << std::endl << "Common elements between arrays : " << std::endl;
    for (int i = 0; i < k; ++i) {
        std::cout << result[i] << " ";
    }
    return 0;
}
