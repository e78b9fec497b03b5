/*
 * Reads a line and prints it without its spaces; tabs stay, since only ' ' is matched.
 */
#include <iostream>
#include <string>

int main() {
    std::cout << "Enter the string : ";
    std::string line;
    std::getline(std::cin, line);

    std::string result;
    for (char c : line) {
        if (c != ' ') {
            result += c;
        }
    }

    std::cout << "Resulting String : " << result << std::endl;
    return 0;
}
