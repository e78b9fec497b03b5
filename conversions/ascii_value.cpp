#include <iostream>

int main() {
    std::cout << "Enter any character: " << std::endl;
    // Stays NUL, code 0, when the input ends before a character.
    char c = '\0';
    std::cin >> c;
    // Bytes 128 to 255 are signed characters, -128 to -1.
    int code = static_cast<signed char>(c);
    std::cout << "The ASCII value of the enter character is: " << code << std::endl;
    return 0;
}
