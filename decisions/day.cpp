/*
 * Prints the weekday name for a number fixed in the code.
 */
#include <iostream>
#include <string>

int main() {
    // Days count from 0, Sunday first.
    int day_number = 1;
    std::string name;
    // A day_number of 1 selects Monday; a number outside 0 to 6 gives the invalid name.
    switch (day_number) {
        case 0: name = "Sunday"; break;
        case 1: name = "Monday"; break;
        case 2: name = "Tuesday"; break;
        case 3: name = "Wednesday"; break;
        case 4: name = "Thursday"; break;
        case 5: name = "Friday"; break;
        case 6: name = "Saturday"; break;
        default: name = "Invalid day"; break;
    }
    std::cout << "Today is: " << name << std::endl;
    return 0;
}
