/*
 * Reads an integer and says whether it is zero, positive or negative.
 */
#include <iostream>

int main() {
    std::cout << "Enter Number: " << std::endl;
    int n = 0;
    std::cin >> n;
    // With zero ruled out here and positives next, only numbers below 0 reach the last branch.
    if (n == 0) {
        std::cout << "It is Zero" << std::endl;
    } else if (n > 0) {
        std::cout << "It is a Poistive Integer" << std::endl;
    } else {
        std::cout << "It is Negative Integer" << std::endl;
    }
    return 0;
}
