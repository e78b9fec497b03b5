#include <iostream>

int main() {
    std::cout << "Enter how many integers you want: " << std::endl;
    int n = 0;
    std::cin >> n;
    std::cout << "Enter Number: " << std::endl;
    int positive = 0;
    int negative = 0;
    int zeroes = 0;
    // i counts from 1 to n and stops at n, so the loop also ends for the
    // largest int.
    int i = 0;
    while (i < n) {
        i = i + 1;
        // A value missing at the end of the input counts as 0.
        int x = 0;
        std::cin >> x;
        if (x > 0) {
            positive = positive + 1;
        } else if (x < 0) {
            negative = negative + 1;
        } else {
            zeroes = zeroes + 1;
        }
    }
    std::cout << "You Enter " << positive << " positive numbers" << std::endl;
    std::cout << "You Enter " << negative << " negative numbers" << std::endl;
    std::cout << "You Enter " << zeroes << " zeroes" << std::endl;
    return 0;
}
