#include <iostream>
#include <vector>

int main() {
    std::cout << "Enter size of array: ";
    int size = 0;
    std::cin >> size;
    // The sort compares every pair of elements, so a much larger array would
    // take minutes to hours; a negative size or one beyond this limit makes an
    // empty array.
    const int max_size = 50000;
    if (size < 0 || size > max_size) {
        size = 0;
    }
    // Elements left unread after a failed read stay 0.
    std::vector<int> values(size);

    std::cout << "Enter Elements of array: ";
    for (int i = 0; i < size; ++i) {
        std::cin >> values[i];
    }

    for (int i = 0; i < size; ++i) {
        for (int j = i + 1; j < size; ++j) {
            if (values[i] < values[j]) {
                int temporary = values[i];
                values[i] = values[j];
                values[j] = temporary;
            }
        }
    }

    std::cout << "The elements of array after descending order is: " << std::endl;
    for (int i = 0; i < size; ++i) {
        std::cout << values[i] << "\t";
    }
    return 0;
}
