#include <iostream>
#include <string>

int main() {
    std::cout << "Enter First String : ";
    std::string first;
    std::cin >> first;
    std::cout << "Enter Second String : ";
    std::string second;
    std::cin >> second;

    if (first.length() != second.length()) {
        std::cout << "Both string are not of equal legnth" << std::endl;
        return 0;
    }

    // Both words are sorted by one exchange sort; equal words after sorting
    // hold the same bytes the same number of times.
    int n = static_cast<int>(first.length());
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n - i - 1; ++j) {
            if (first[j] > first[j + 1]) {
                char temp = first[j];
                first[j] = first[j + 1];
                first[j + 1] = temp;
            }
            if (second[j] > second[j + 1]) {
                char temp = second[j];
                second[j] = second[j + 1];
                second[j + 1] = temp;
            }
        }
    }

    if (first == second) {
        std::cout << "Both string are anagram." << std::endl;
    } else {
        std::cout << "Both string are not anagram." << std::endl;
    }
    return 0;
}
