#include <iomanip>
#include <iostream>

int main() {
    std::cout << "Enter the Cricketer Name: " << std::endl;
    char name[30] = "";
    // At most 29 characters are stored; the rest of a longer word stays for the next read.
    std::cin >> std::setw(30) >> name;
    std::cout << "Enter the total numbers of runs they have scored: " << std::endl;
    int runs = 0;
    std::cin >> runs;
    std::cout << "Enter the number of times they have been out: " << std::endl;
    int outs = 0;
    std::cin >> outs;
    if (outs == 0) {
        std::cout << "The Batting average of " << name << " is: undefined" << std::endl;
    } else if (outs == -1) {
        // runs / -1 overflows for the most negative runs; negation wraps instead.
        std::cout << "The Batting average of " << name << " is: " << -runs << std::endl;
    } else {
        int average = runs / outs;
        std::cout << "The Batting average of " << name << " is: " << average << std::endl;
    }
    return 0;
}
