// Writes a line, then dies by a segmentation fault signal.
#include <csignal>
#include <iostream>

int main() {
    std::cout << "before" << std::endl;
    std::raise(SIGSEGV);
    return 0;
}
