#include <iostream>
#include <new>
#include <vector>

int main() {
    std::cout << "Enter the number of rows: ";
    int r = 0;
    std::cin >> r;
    std::cout << "Enter the number of columns: ";
    int c = 0;
    std::cin >> c;

    // The matrix may take up to 1 GiB (2^28 elements, well inside the 32-bit
    // range). A negative count, a larger matrix, or one that cannot be
    // allocated, makes an empty matrix: nothing is read and no row is written.
    // With no columns nothing is stored, so any number of rows is honoured.
    // Stored row after row; elements left unread after a failed read stay 0.
    const long long max_elements = (1LL << 30) / static_cast<long long>(sizeof(int));
    std::vector<int> matrix;
    if (r < 0 || c < 0 || static_cast<long long>(r) * c > max_elements) {
        r = 0;
        c = 0;
    } else {
        try {
            matrix.resize(static_cast<std::size_t>(r) * static_cast<std::size_t>(c));
        } catch (const std::bad_alloc&) {
            r = 0;
            c = 0;
        }
    }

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
