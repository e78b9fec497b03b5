#include <iostream>

int main() {
    std::cout << "Enter How Many integers you want to add: " << std::endl;
    int n = 0;
    std::cin >> n;
    int odd_sum = 0;
    int even_sum = 0;
    // i counts from 1 to n and stops at n, so the loop also ends for the
    // largest int.
    int i = 0;
    while (i < n) {
        i = i + 1;
        std::cout << "Enter integer: " << std::endl;
        // A value missing at the end of the input counts as 0.
        int x = 0;
        std::cin >> x;
        // A negative odd value leaves -1, so the test is against 0.
        if (x % 2 != 0) {
            odd_sum = odd_sum + x;
        } else {
            even_sum = even_sum + x;
        }
    }
    std::cout << "The sum of odd integer is: " << odd_sum << std::endl;
    std::cout << "The sum of even integer is: " << even_sum << std::endl;
    return 0;
}
