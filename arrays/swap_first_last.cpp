/*
 * Swaps the first and last elements of a fixed array and prints it before and after.
 */
#include <iostream>

int main() {
    int values[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    int length = 8;

    std::cout << "Elements of array before swapping the first and last element: " << std::endl;
    for (int i = 0; i < length; ++i) {
        std::cout << values[i] << "\t";
    }
    std::cout << std::endl;

    // The first value is saved because the next line overwrites it.
    int temporary = values[0];
    // Index 7 is length - 1 written out, so it must follow any change of size.
    values[0] = values[7];
    values[7] = temporary;

    std::cout << "Elements of array after swapping the first and last element: " << std::endl;
    for (int i = 0; i < length; ++i) {
        std::cout << values[i] << "\t";
    }
    return 0;
}
