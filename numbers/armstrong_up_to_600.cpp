/*
 * Prints the numbers from 1 to 600 that equal the sum of the cubes of their digits.
 */
#include <iostream>

int main() {
    std::cout << "Armstrong Numbers are: " << std::endl;
    for (int i = 1; i <= 600; ++i) {
        // The digits are cubed whatever their number.
        int s = 0;
        // The digits are taken off a copy, so i stays whole for the comparison: 153 gives 27 + 125
        // + 1 = 153.
        int t = i;
        while (t != 0) {
            int d = t % 10;
            s = s + d * d * d;
            t = t / 10;
        }
        if (i == s) {
            std::cout << i << " ";
        }
    }
    return 0;
}
