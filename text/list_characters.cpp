/*
 * Prints the characters of one typed word, each followed by a space; reading stops at whitespace.
 */
#include <iostream>
#include <string>

int main() {
    std::cout << "Enter string: ";
    std::string word;
    std::cin >> word;

    std::cout << "Individual characters in the string is: ";
    for (char c : word) {
        std::cout << c << " ";
    }
    std::cout << std::endl;
    return 0;
}
