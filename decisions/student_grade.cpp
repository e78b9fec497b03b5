#include <cctype>
#include <cstdio>
#include <iomanip>
#include <iostream>

int main() {
    std::cout << "Enter Name of the student: " << std::endl;
    char name[30] = {};
    // At most 29 characters are kept; the rest of a longer name is skipped,
    // so that the roll number is read next.
    std::cin >> std::setw(30) >> name;
    for (int next = std::cin.peek(); next != EOF && !std::isspace(next); next = std::cin.peek()) {
        std::cin.get();
    }
    std::cout << "Enter Roll No. of the student: " << std::endl;
    int roll_number = 0;
    std::cin >> roll_number;
    std::cout << "Enter Marks of the student: " << std::endl;
    // Marks that never arrive (input ended or failed before them) earn no grade.
    int m = -1;
    std::cin >> m;
    if (m > 80 && m <= 100) {
        std::cout << "A Grade" << std::endl;
    } else if (m > 60 && m <= 80) {
        std::cout << "B Grade" << std::endl;
    } else if (m > 40 && m <= 60) {
        std::cout << "C Grade" << std::endl;
    } else if (m >= 0 && m <= 40) {
        std::cout << "D Grade" << std::endl;
    } else {
        std::cout << "Wrong Marks" << std::endl;
    }
    return 0;
}
