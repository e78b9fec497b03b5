/*
 * Counts the decimal digits by dividing a copy by 10 until it reaches 0: 507, 50, 5 takes three
 * passes.
 */
#include <iostream>

int main() {
    std::cout << "Enter any positive number : ";
    int n = 0;
    std::cin >> n;
    if (n > 0) {
        int t = n;
        int c = 0;
        while (t != 0) {
            c = c + 1;
            t = t / 10;
        }
        std::cout << std::endl << "Number of digites in " << n << " are : " << c;
    } else {
        std::cout << std::endl << "Entered number is negative";
    }
    return 0;
}
