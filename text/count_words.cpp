#include <cctype>
#include <cstring>
#include <iostream>

int main() {
    std::cout << "Enter a string: ";
    // Empty until read, so that an input that ends at once counts no word.
    char line[100] = {};
    // At most 99 characters are kept; the rest of a longer line is not read.
    std::cin.getline(line, 100);

    int count = 0;
    bool in_word = false;
    int length = static_cast<int>(std::strlen(line));
    for (int i = 0; i < length; ++i) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            in_word = false;
        } else if (!in_word) {
            in_word = true;
            count = count + 1;
        }
    }

    std::cout << "Number of words in the string is: " << count << std::endl;
    return 0;
}
