/*
 * Prints the part of a typed word between two typed positions.
 */
#include <iostream>
#include <string>

int main() {
    std::cout << "Enter the string  : ";
    std::string word;
    std::cin >> word;
    std::cout << "Enter the  starting and ending position for substring : ";
    int start = 0;
    int end = 0;
    std::cin >> start >> end;

    // Positions count from 1, both ends included.
    if (start >= 1 && end >= 0 && static_cast<std::string::size_type>(end) <= word.length()) {
        std::string substring;
        // For "Hello" with 2 and 4, i runs from 1 to 3 and gives "ell"; a start beyond the end
        // gives an empty substring.
        for (int i = start - 1; i < end; ++i) {
            substring += word[i];
        }
        std::cout << "Substring : " << substring;
    } else {
        std::cout << "Invalid Range ";
    }
    return 0;
}
