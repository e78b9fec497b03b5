/*
 * Prints the character of a fixed text at a typed zero-based index.
 */
#include <iostream>
#include <string>

int main() {
    std::string text = "This is the 27th program of strings";
    std::cout << "Enter the index of the character (0 to " << text.length() - 1 << "): ";
    int index = 0;
    std::cin >> index;

    // The sign is tested before the cast, which would turn -1 into a huge unsigned value.
    if (index >= 0 && static_cast<std::string::size_type>(index) < text.length()) {
        std::cout << "Character at index " << index << ": " << text[index] << std::endl;
    } else {
        std::cout << "Invalid index. Please enter a value between 0 and " << text.length() - 1 << std::endl;
    }
    return 0;
}
