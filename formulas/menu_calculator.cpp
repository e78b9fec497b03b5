/*
 * Runs a menu loop in which each round reads a choice and two integers and prints one result. It
 * ends on choice 7 or when a choice cannot be read.
 */
#include <cmath>
#include <iostream>

int main() {
    int choice = 0;
    while (true) {
        std::cout << std::endl << "Enter the choice for the operation in integer you want to perform :" << std::endl;
        std::cout << "1.ADDITION\t2.SUBTRACTION\n3.MULTIPLICATION  4.DIVISION\n5.EXPONENTIAL\t6.PERCENTAGE\n7.EXIT : ";
        std::cin >> choice;
        // Once no further choice can be read, the menu would come back for ever.
        if (!std::cin) {
            return 0;
        }
        if (choice == 7) {
            std::cout << "Exited";
            return 0;
        }

        int a = 0;
        int b = 0;
        std::cout << "Enter A and B : ";
        // The operands are read before the choice is checked, so an invalid choice takes two
        // numbers as well. If this read fails, the stream stays failed and the next choice read
        // ends the program.
        std::cin >> a >> b;

        if (choice == 1) {
            std::cout << "Addition : " << a + b;
        } else if (choice == 2) {
            // B comes first here and in the division: A 2 and B 10 give 8 and 5.
            std::cout << "Subtraction (B-A) : " << b - a;
        } else if (choice == 3) {
            std::cout << "Multiplication : " << a * b;
        } else if (choice == 4) {
            // Integer division by 0 is undefined in C++, so it is caught before dividing.
            if (a == 0) {
                std::cout << "Division (B/A) : undefined";
            } else if (a == -1) {
                // b / -1 overflows for the most negative b; negation wraps instead.
                std::cout << "Division (B/A) : " << -b;
            } else {
                std::cout << "Division (B/A) : " << b / a;
            }
        } else if (choice == 5) {
            // Working in double lets a negative exponent give a fraction: 2 and -1 give 0.5.
            std::cout << "Exponential (A^B): " << std::pow(static_cast<double>(a), static_cast<double>(b));
        } else if (choice == 6) {
            // The cast precedes the division, so 1 and 4 give 25, not 0.
            float percentage = static_cast<float>(static_cast<double>(a) / b * 100.0);
            std::cout << "Percentage (A/B*100) : " << percentage;
        } else {
            std::cout << "Invalid Choice";
        }
    }
}
