#include <iostream>
#include <vector>

int main() {
    std::cout << "Enter the number of rows: ";
    int r = 0;
    std::cin >> r;
    std::cout << "Enter the number of columns: ";
    int c = 0;
    std::cin >> c;

    // A negative count, or a matrix beyond this many elements, makes an empty
    // matrix. The row count is bounded on its own too, since every row writes
    // a line even when it has no columns.
    const long long max_elements = 1000000;
    if (r < 0 || c < 0 || r > max_elements || static_cast<long long>(r) * c > max_elements) {
        r = 0;
        c = 0;
    }
    // Stored row after row; elements left unread after a failed read stay 0.
    std::vector<int> matrix(static_cast<std::size_t>(r) * static_cast<std::size_t>(c));

    std::cout << "Enter the elements of the matrix:" << std::endl;
    for (int i = 0; i < r; ++i) {
        for (int j = 0; j < c; ++j) {
            std::cin >> matrix[i * c + j];
        }
    }

    std::cout << "\nThe upper triangular matrix is:" << std::endl;
    for (int i = 0; i < r; ++i) {
        for (int j = 0; j < c; ++j) {
            if (j < i) {
                std::cout << "0\t";
            } else {
                std::cout << matrix[i * c + j] << "\t";
            }
        }
        std::cout << std::endl;
    }
    return 0;
}
