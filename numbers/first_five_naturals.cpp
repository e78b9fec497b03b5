/*
 * Prints 1 to 5, one number a line, without reading input.
 */
#include <iostream>

int main() {
    std::cout << "The First Five natural numbers are: " << std::endl;
    for (int i = 1; i <= 5; ++i) {
        std::cout << i << std::endl;
    }
    return 0;
}
