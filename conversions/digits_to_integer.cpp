#include <iostream>
#include <string>

int main() {
    std::cout << "Enter the integers for string : ";
    std::string s;
    std::cin >> s;
    int r = 0;
    const int base = 10;
    // No character is checked: each adds its signed byte code less 48, and a
    // result beyond the int range wraps.
    for (std::size_t i = 0; i < s.length(); ++i) {
        r = base * r + (static_cast<signed char>(s[i]) - 48);
        std::cout << base << std::endl;
    }
    std::cout << r;
    return 0;
}
