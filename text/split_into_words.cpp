#include <iostream>
#include <string>

int main() {
    std::cout << "Enter the string : ";
    std::string line;
    std::getline(std::cin, line);

    // Up to 100 words of up to 100 characters each; a row holds no terminator,
    // only as many of its bytes as its length entry says are used.
    char words[100][100];
    int lengths[100] = {};
    int w = 0;
    int length = static_cast<int>(line.length());
    int i = 0;
    // Words beyond the 100th are dropped.
    while (i < length && w < 100) {
        int k = 0;
        // The end of the line reads as a NUL byte and ends the word there.
        while (line[i] != ' ' && line[i] != '\0') {
            // A word longer than its row keeps its first 100 characters.
            if (k < 100) {
                words[w][k] = line[i];
                lengths[w] = lengths[w] + 1;
                ++k;
            }
            ++i;
        }
        // A blank that follows the stopping place belongs to a run of blanks,
        // which separates like one blank.
        bool next_is_blank = i + 1 < length && line[i + 1] == ' ';
        if (!next_is_blank) {
            ++w;
        }
        ++i;
    }

    std::cout << "Words: " << std::endl;
    for (int row = 0; row < w; ++row) {
        for (int k = 0; k < lengths[row]; ++k) {
            std::cout << words[row][k];
        }
        std::cout << std::endl;
    }
    return 0;
}
