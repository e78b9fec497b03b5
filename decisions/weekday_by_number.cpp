/*
 * Reads a number from 1 to 7 and prints the matching weekday name.
 */
#include <iostream>

int main() {
    std::cout << "Enter the number of day(1-7): " << std::endl;
    // A failed read leaves 0, which matches no day.
    int d = 0;
    std::cin >> d;
    // Days count from 1, Monday first; any other number writes nothing.
    switch (d) {
        // Without its break a case would run on into the next and print further names.
        case 1: std::cout << "Monday" << std::endl; break;
        case 2: std::cout << "Tuesday" << std::endl; break;
        case 3: std::cout << "Wednesday" << std::endl; break;
        case 4: std::cout << "Thursday" << std::endl; break;
        case 5: std::cout << "Friday" << std::endl; break;
        case 6: std::cout << "Saturday" << std::endl; break;
        case 7: std::cout << "Sunday" << std::endl; break;
        default: break;
    }
    return 0;
}
