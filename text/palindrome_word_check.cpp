/*
 * Tells whether a typed word reads the same both ways, comparing bytes from the two ends inwards.
 */
#include <iostream>
#include <string>

int main() {
    std::cout << "Enter String: ";
    std::string word;
    std::cin >> word;

    int front = 0;
    // An empty word gives -1, so the loop is skipped and the word counts as a palindrome.
    int back = static_cast<int>(word.length()) - 1;
    bool palindrome = true;
    while (front < back) {
        if (word[front] != word[back]) {
            palindrome = false;
            break;
        }
        ++front;
        --back;
    }

    if (!palindrome) {
        std::cout << word << " is not a palindrome string." << std::endl;
    } else {
        std::cout << word << " is a palindrome string." << std::endl;
    }
    return 0;
}
