/*
 * Counts the words of File1, taking whitespace as the separator.
 */
#include <fstream>
#include <iostream>
#include <string>

int main() {
    std::ifstream file("File1");
    std::string word;
    int count = 0;
    // If the file cannot be opened, the first read fails and count stays 0.
    while (file >> word) {
        count = count + 1;
    }
    std::cout << "Number of words in the file: " << count;
    file.close();
    return 0;
}
