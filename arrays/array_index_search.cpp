/*
 * Prints a fixed array, reads a number and reports the index of its first occurrence, counted from
 * 0, or that there is none.
 */
#include <iostream>

int main() {
    int values[8] = {2, 32, 15, 14, 43, 17, 51, 1};
    int length = 8;

    std::cout << "Array : " << std::endl;
    for (int i = 0; i < length; ++i) {
        std::cout << values[i] << " ";
    }
    std::cout << std::endl << "Enter the element you want index : ";
    int sought = 0;
    std::cin >> sought;

    int position = 0;
    // The bound is tested first, so values[8] is never read; entering 15 stops at position 2.
    while (position < length && values[position] != sought) {
        position = position + 1;
    }

    // A search that ran past the last element found nothing.
    if (position == length) {
        std::cout << "No such element ";
    } else {
        std::cout << "Index of the element  : " << position << std::endl;
    }
    return 0;
}
