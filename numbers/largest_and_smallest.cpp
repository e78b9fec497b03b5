#include <iostream>

int main() {
    std::cout << "Enter how many times you want to input integers: ";
    int n = 0;
    std::cin >> n;
    std::cout << "Enter integers : ";
    // The first value is read whatever the count; without a count it is 0.
    int x = 0;
    std::cin >> x;
    int largest = x;
    int smallest = x;
    // n - 1 further values; i + 1 < n cannot wrap for the smallest int, where
    // n - 1 would.
    for (int i = 0; i + 1 < n; ++i) {
        std::cin >> x;
        if (x > largest) {
            largest = x;
        }
        if (x < smallest) {
            smallest = x;
        }
    }
    std::cout << "Largest Number : " << largest << std::endl;
    std::cout << "Smallest Number : " << smallest << std::endl;
    return 0;
}
