/*
 * Reads three integers and prints the smallest.
 */
#include <iostream>

int main() {
    std::cout << "Enter First Number: " << std::endl;
    int a = 0;
    std::cin >> a;
    std::cout << "Enter Second Number: " << std::endl;
    int b = 0;
    std::cin >> b;
    std::cout << "Enter Third Number: " << std::endl;
    int c = 0;
    std::cin >> c;
    // Holds the least value seen so far, so each later number needs one comparison: 7, 3, 5 goes
    // from 7 to 3 and stays.
    int smallest = a;
    if (b < smallest) {
        smallest = b;
    }
    if (c < smallest) {
        smallest = c;
    }
    std::cout << "The Smallest Number Among Three Numbers is: " << smallest << std::endl;
    return 0;
}
