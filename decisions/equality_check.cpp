/*
 * Reads two integers and says whether they are equal.
 */
#include <iostream>

int main() {
    std::cout << "Enter a: " << std::endl;
    int a = 0;
    std::cin >> a;
    std::cout << "Enter b: " << std::endl;
    int b = 0;
    // After a failed first read this one does nothing, and b stays 0.
    std::cin >> b;
    if (a == b) {
        std::cout << "a and b are same" << std::endl;
    } else {
        std::cout << "a and b are not same" << std::endl;
    }
    return 0;
}
