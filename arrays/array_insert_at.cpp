#include <iostream>

int main() {
    int values[50] = {1, 3, 6, 2, 5};

    std::cout << "Enter the specific position and number which you want to insert: ";
    int position = 0;
    int value = 0;
    std::cin >> position >> value;

    // A position outside the 50 places inserts nothing.
    if (position >= 0 && position < 50) {
        // Position 4 holds the last of the five values; a position beyond it moves nothing.
        for (int i = 4; i >= position; --i) {
            values[i + 1] = values[i];
        }
        values[position] = value;
    }

    std::cout << "New Array is: " << std::endl;
    for (int i = 0; i <= 5; ++i) {
        std::cout << values[i] << "\t";
    }
    return 0;
}
