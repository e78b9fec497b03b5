#include <iostream>
#include <string>

int main() {
    std::cout << "Enter String: " << std::endl;
    std::string word;
    std::cin >> word;

    // Only the lower-case d changes, into the lower-case f.
    for (std::string::size_type i = 0; i < word.length(); ++i) {
        if (word[i] == 'd') {
            word[i] = 'f';
        }
    }

    std::cout << "Your Replacing String from D to F is: " << word << std::endl;
    return 0;
}
