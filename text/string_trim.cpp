#include <cstring>
#include <iostream>

int main() {
    std::cout << "Enter string: " << std::endl;
    // Empty until read, so that an input that ends at once leaves an empty text.
    char line[100] = {};
    // At most 99 characters are kept; the rest of a longer line is not read.
    std::cin.getline(line, 100);

    int n = static_cast<int>(std::strlen(line));
    int p = 0;
    while (p < n) {
        if (line[p] == ' ') {
            // Shift the rest, terminator included, one place to the left.
            for (int j = p; j < n; ++j) {
                line[j] = line[j + 1];
            }
            n = n - 1;
        }
        // The byte that has just moved into place p is stepped over, so of a
        // run of blanks every second one stays.
        ++p;
    }

    std::cout << "String after trim : " << line;
    return 0;
}
