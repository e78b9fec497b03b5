/*
 * Reads a line, splits it at whitespace and prints the shortest and the longest word that is a
 * palindrome. One pass over the words updates both candidates, and an empty candidate means that
 * none has been found yet.
 */
#include <iostream>
#include <sstream>
#include <string>

bool is_palindrome(const std::string& word) {
    int front = 0;
    int back = static_cast<int>(word.length()) - 1;
    while (front < back) {
        if (word[front] != word[back]) {
            return false;
        }
        ++front;
        --back;
    }
    return true;
}

void find_smallest_and_biggest_palindromes(const std::string& line) {
    std::stringstream words(line);
    std::string word;
    std::string smallest;
    std::string biggest;
    while (words >> word) {
        if (!is_palindrome(word)) {
            continue;
        }
        // The strict comparison keeps the first of equally long words: "noon abba" leaves noon as
        // both smallest and biggest.
        if (smallest.empty() || word.length() < smallest.length()) {
            smallest = word;
        }
        if (biggest.empty() || word.length() > biggest.length()) {
            biggest = word;
        }
    }

    if (!smallest.empty()) {
        std::cout << "Smallest palindrome word: " << smallest << std::endl;
    } else {
        std::cout << "No palindrome word found." << std::endl;
    }
    if (!biggest.empty()) {
        std::cout << "Biggest palindrome word: " << biggest << std::endl;
    } else {
        // The first palindrome sets both candidates, so a line without one prints this message
        // twice.
        std::cout << "No palindrome word found." << std::endl;
    }
}

int main() {
    std::cout << "Enter a string: ";
    std::string line;
    std::getline(std::cin, line);
    find_smallest_and_biggest_palindromes(line);
    return 0;
}
