// Writes a line, then exits with status 3.
#include <iostream>

int main() {
    std::cout << "out" << std::endl;
    return 3;
}
