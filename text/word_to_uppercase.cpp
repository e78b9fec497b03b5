#include <iostream>
#include <string>

int main() {
    std::cout << "Enter string: ";
    std::string word;
    std::cin >> word;

    // Only the lower-case letters a (97) to z (122) change, each to the
    // upper-case letter 32 codes below it.
    for (std::string::size_type i = 0; i < word.length(); ++i) {
        if (word[i] > 96 && word[i] <= 122) {
            word[i] = static_cast<char>(word[i] - 32);
        }
    }

    std::cout << "Upper Case of string is: " << word << std::endl;
    return 0;
}
