#include <cstring>
#include <iomanip>
#include <iostream>

int main() {
    std::cout << "Enter String: " << std::endl;
    // Empty until read, so that an input that ends at once leaves an empty word.
    char word[50] = {};
    // At most 49 characters are kept; the rest of a longer word is not read.
    std::cin >> std::setw(50) >> word;

    std::size_t length = std::strlen(word);

    std::cout << "The length of the string is: " << length << std::endl;
    return 0;
}
