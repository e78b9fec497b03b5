// Writes the same line again and again, without end.
#include <iostream>

int main() {
    for (;;) {
        std::cout << "again\n";
    }
}
