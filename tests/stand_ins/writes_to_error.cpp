// Writes a line to standard output and one to standard error, then exits with 0.
#include <iostream>

int main() {
    std::cout << "out" << std::endl;
    std::cerr << "a\tproblem" << std::endl;
    return 0;
}
