#include <iostream>

int main() {
    int values[8] = {1, 2, 3, 4, 5, 6, 7, 8};

    // Each new maximum leaves one less than itself, which for these
    // consecutive values ends one below the largest element.
    int result = values[0];
    for (int i = 0; i <= 7; ++i) {
        if (values[i] > result) {
            result = values[i] - 1;
        }
    }

    std::cout << "The 2nd largest number of this array is: " << result;
    return 0;
}
