// Writes a line and exits with 0 without reading its input.
#include <iostream>

int main() {
    std::cout << "done" << std::endl;
    return 0;
}
