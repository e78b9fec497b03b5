/*
 * Prints a fixed array, then finds its largest and smallest values in one pass.
 */
#include <iostream>

int main() {
    int values[8] = {632, 236, 315, 345, 584, 685, 345, 15};
    int length = 8;

    std::cout << "Array : " << std::endl;
    for (int i = 0; i < length; ++i) {
        std::cout << values[i] << " ";
    }

    // Both start from the same element, so largest is never below smallest and no element can
    // replace both.
    int largest = values[0];
    int smallest = values[0];
    for (int i = 0; i < length; ++i) {
        if (values[i] > largest) {
            largest = values[i];
        } else if (values[i] < smallest) {
            smallest = values[i];
        }
    }

    std::cout << std::endl << "Maximum value of array : " << largest << std::endl;
    std::cout << "Minimum value of array : " << smallest;
    return 0;
}
