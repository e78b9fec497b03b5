/*
 * Counts the bytes before the terminator of a fixed text: 11.
 */
#include <cstring>
#include <iostream>

int main() {
    char text[12] = "Hello World";

    std::size_t length = std::strlen(text);

    std::cout << "The number of characters in the string is: " << length;
    return 0;
}
