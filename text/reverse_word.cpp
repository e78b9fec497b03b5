#include <algorithm>
#include <cstring>
#include <iomanip>
#include <iostream>

// Reverses in place the bytes before the terminator, which stays where it is.
void reverse_in_place(char* text) {
    std::reverse(text, text + std::strlen(text));
}

int main() {
    std::cout << "Enter String: " << std::endl;
    // Empty until read, so that an input that ends at once leaves an empty word.
    char word[100] = {};
    // At most 99 characters are kept; the rest of a longer word is not read.
    std::cin >> std::setw(100) >> word;

    reverse_in_place(word);

    std::cout << "Your string is: " << word << std::endl;
    return 0;
}
