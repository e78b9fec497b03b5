#include "dialogue.hpp"

#include <string>

namespace {

// Everything written before the first row.
const std::string heading =
    "Enter the number of rows: Enter the number of columns: Enter the elements of the matrix:\n"
    "\nThe upper triangular matrix is:\n";

// A matrix of rows x columns whose elements were all left at 0.
std::string zeros(int rows, int columns) {
    return dialogue::repeated(dialogue::repeated("0\t", columns) + "\n", rows);
}

// A matrix with only its first row entered: 1, 2, 3 and so on; the elements
// left unread are 0.
std::string first_row_input(int rows, int columns) {
    std::string text = std::to_string(rows) + " " + std::to_string(columns) + "\n";
    for (int j = 0; j < columns; ++j) text += std::to_string(j + 1) + " ";
    return text;
}

std::string first_row_output(int rows, int columns) {
    std::string text = heading;
    for (int j = 0; j < columns; ++j) text += std::to_string(j + 1) + "\t";
    return text + "\n" + zeros(rows - 1, columns);
}

}  // namespace

DIALOGUES(upper_triangular, {
    {"three_by_three", "3\n3\n1 2 3\n4 5 6\n7 8 9\n", heading + "1\t2\t3\t\n0\t5\t6\t\n0\t0\t9\t\n"},
    {"more_columns_than_rows", "2\n3\n1 2 3\n4 5 6\n", heading + "1\t2\t3\t\n0\t5\t6\t\n"},
    {"more_rows_than_columns", "3\n2\n1 2\n3 4\n5 6\n", heading + "1\t2\t\n0\t4\t\n0\t0\t\n"},
    {"one_element", "1\n1\n-7\n", heading + "-7\t\n"},
    {"one_row", "1 4\n1 2 3 4\n", heading + "1\t2\t3\t4\t\n"},
    {"one_column", "4 1\n5 6 7 8\n", heading + "5\t\n0\t\n0\t\n0\t\n"},
    {"elements_on_one_line", "2 2\n1 2 3 4\n", heading + "1\t2\t\n0\t4\t\n"},
    {"elements_one_per_line", "2\n2\n1\n2\n3\n4\n", heading + "1\t2\t\n0\t4\t\n"},
    {"element_limits", "2 2\n-2147483648 2147483647 5 -1\n", heading + "-2147483648\t2147483647\t\n0\t-1\t\n"},
    {"zero_rows", "0\n4\n1 2\n", heading},
    {"zero_columns", "2\n0\n1 2\n", heading + "\n\n"},
    {"zero_by_zero", "0 0\n", heading},
    {"end_of_input", "", heading},
    {"input_ends_after_rows", "3\n", heading + "\n\n\n"},
    {"rows_not_a_number", "x\n3\n1 2 3\n", heading},
    {"columns_not_a_number", "2\nx\n", heading + "\n\n"},
    // A failed read stores 0 and the elements after it are never read (left at 0).
    {"element_not_a_number", "2 3\n1 x 3\n4 5 6\n", heading + "1\t0\t0\t\n0\t0\t0\t\n"},
    {"input_ends_early", "2 2\n5", heading + "5\t0\t\n0\t0\t\n"},
    {"element_beyond_int", "1 2\n99999999999 3\n", heading + "2147483647\t0\t\n"},
    // A count or an element is read up to the point; the read after it fails
    // there and stores 0, and nothing more is read.
    {"rows_with_a_fraction", "2.5 3\n1 2 3\n", heading + "\n\n"},
    {"columns_with_a_fraction", "2 2.5\n1 2 3 4\n", heading + "0\t0\t\n0\t0\t\n"},
    {"element_with_a_fraction", "1 3\n1 2.5 4\n", heading + "1\t2\t0\t\n"},
    // A negative count, or a matrix beyond 1 GiB (2^28 elements), is empty:
    // nothing is read and no row is written.
    {"negative_rows", "-2 3\n1 2 3\n", heading},
    {"negative_columns", "2 -3\n1 2 3\n", heading},
    {"rows_minus_one", "-1 3\n1 2 3\n", heading},
    {"columns_minus_one", "3 -1\n1 2 3\n", heading},
    {"smallest_int_counts", "-2147483648 -2147483648\n1\n", heading},
    // Counts of far more elements than any matrix takes, whose product would
    // wrap in 32 bits to 1, 0 and -1.
    {"largest_int_counts", "2147483647 2147483647\n1\n", heading},
    {"counts_of_2_to_the_32_elements", "65536 65536\n1\n", heading},
    {"counts_of_one_below_2_to_the_32_elements", "65537 65535\n1\n", heading},
    {"largest_int_columns_one_row", "1 2147483647\n1\n", heading},
    {"columns_beyond_int", "2 99999999999\n1 2\n", heading},
    // Still the largest int, however far beyond: 4 rows of this many columns
    // would be more elements than 64 bits count.
    {"columns_far_beyond_int", "4 4611686018427387904\n1 2\n", heading},
    {"matrix_beyond_a_gibibyte", "16385 16384\n1 2\n", heading},
    {"row_beyond_a_gibibyte", "1 268435457\n1 2\n", heading},
    // Every matrix up to that size is taken; rows without columns store
    // nothing, so any number of them is written.
    {"matrix_1001_by_1000", first_row_input(1001, 1000), first_row_output(1001, 1000), {}, {}, 60},
    {"row_of_1000001_elements", first_row_input(1, 1000001), first_row_output(1, 1000001), {}, {}, 60},
    {"1000001_rows_without_columns", "1000001 0\n", heading + std::string(1000001, '\n'), {}, {}, 60},
});
