/*
 * Reads three integers and says whether all are equal.
 */
#include <iostream>

int main() {
    std::cout << "Enter First Value: " << std::endl;
    int a = 0;
    std::cin >> a;
    std::cout << "Enter Second Value: " << std::endl;
    int b = 0;
    std::cin >> b;
    std::cout << "Enter Third Value: " << std::endl;
    int c = 0;
    std::cin >> c;
    // Two comparisons are enough, since b and c are equal to each other when both equal a.
    if (a == b && a == c) {
        std::cout << "The First, Second and Third value are equal" << std::endl;
    } else {
        std::cout << "The First, Second and Third value are not equal" << std::endl;
    }
    return 0;
}
