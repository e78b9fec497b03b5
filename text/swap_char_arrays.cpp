/*
 * Exchanges the contents of two fixed words in place and prints them before and after.
 */
#include <cstring>
#include <iostream>

int main() {
    char str1[6] = "Hello";
    char str2[6] = "World";

    std::cout << "Before swap: str1 = " << str1 << ", str2 = " << str2 << std::endl;

    // Character by character; the terminators stay where they are.
    for (int i = 0; static_cast<std::size_t>(i) < std::strlen(str1); ++i) {
        // Both words have five letters, so strlen, taken anew on the changing str1, stays 5.
        char temp = str1[i];
        str1[i] = str2[i];
        str2[i] = temp;
    }

    std::cout << "After swap: str1 = " << str1 << ", str2 = " << str2 << std::endl;
    return 0;
}
