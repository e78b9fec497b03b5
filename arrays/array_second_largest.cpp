#include <iostream>

int main() {
    int values[8] = {1, 2, 3, 4, 5, 6, 7, 8};

    // One pass keeps the largest value and the largest one below it. The
    // second stays equal to the largest until a smaller element turns up, so
    // an array of equal elements gives that one value.
    int largest = values[0];
    int second = values[0];
    for (int i = 0; i <= 7; ++i) {
        if (values[i] > largest) {
            second = largest;
            largest = values[i];
        } else if (values[i] < largest && (second == largest || values[i] > second)) {
            second = values[i];
        }
    }

    std::cout << "The 2nd largest number of this array is: " << second;
    return 0;
}
