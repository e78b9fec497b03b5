/*
 * Prints 1 to 10, one number a line, without reading input.
 */
#include <iostream>

int main() {
    std::cout << "Numbers between 1 to 10 are: " << std::endl;
    for (int i = 1; i <= 10; ++i) {
        std::cout << i << std::endl;
    }
    return 0;
}
