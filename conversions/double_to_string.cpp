/*
 * Converts a double to text by writing it to a string stream and reading it back.
 */
#include <iostream>
#include <sstream>
#include <string>

int main() {
    std::cout << "Enter the double which you want to convert it into string : ";
    double d = 0;
    std::cin >> d;
    std::stringstream stream;
    // The default precision keeps six significant digits: 3.14159265 becomes 3.14159.
    stream << d;
    std::string s;
    stream >> s;
    std::cout << "String after conversion into double : " << s;
    return 0;
}
