/*
 * Finds the smallest value of a fixed array in one pass.
 */
#include <iostream>

int main() {
    int values[8] = {663, 653, 634, 6354, 5747, 4755, 245, 465};

    // A start of 0 would lie below all the elements and win.
    int smallest = values[0];
    for (int i = 0; i <= 7; ++i) {
        if (values[i] < smallest) {
            smallest = values[i];
        }
    }

    std::cout << "The Smallest element of this array is: " << smallest;
    return 0;
}
