#include <cctype>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <string>

int main() {
    std::cout << "Enter a string : ";
    // Empty until read, so that an input that ends at once leaves no word.
    char word[20] = {};
    std::cin >> std::setw(20) >> word;
    // A word longer than the buffer keeps its first 19 characters; the rest of
    // it is skipped, so that the index is read from what follows the word.
    while (std::cin.peek() != std::char_traits<char>::eof() && !std::isspace(std::cin.peek())) {
        std::cin.ignore();
    }
    int length = static_cast<int>(std::strlen(word));

    std::cout << "Enter index to find character : ";
    int index = 0;
    std::cin >> index;

    // The index counts from 1: the first character is at index 1, the last
    // at the word's length.
    if (index < 1 || index > length) {
        std::cout << std::endl << "Invalid Index";
    } else {
        int target = index - 1;
        for (int i = 0; word[i] != '\0'; ++i) {
            if (i == target) {
                std::cout << std::endl << "Character at index " << index << " : " << word[i];
                break;
            }
        }
    }
    return 0;
}
