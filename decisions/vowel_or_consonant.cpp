#include <iostream>

int main() {
    std::cout << "Enter character: " << std::endl;
    // Stays NUL when the input ends before a character, and so is no vowel.
    char c = '\0';
    std::cin >> c;
    // Upper-case vowels count like lower-case ones.
    switch (c) {
        case 'a': case 'e': case 'i': case 'o': case 'u':
        case 'A': case 'E': case 'I': case 'O': case 'U':
            std::cout << "It is a vowel" << std::endl;
            break;
        default:
            std::cout << "It is a consonant" << std::endl;
            break;
    }
    return 0;
}
