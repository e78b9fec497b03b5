#include "dialogue.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string insert_prompt = "Enter the specific position and number which you want to insert: ";

std::string inserted(const std::string& listing) { return insert_prompt + "New Array is: \n" + listing; }

const std::string unchanged = inserted("1\t3\t6\t2\t5\t0\t");

const std::string sort_prompts =
    "Enter size of array: Enter Elements of array: The elements of array after descending order is: \n";

const std::string rotate_prompts =
    "Enter the no. of elements of array: Enter the elements of arrays : Elements of array after left rotate : \n";

// The largest array the sort takes, with many equal values: the input and
// the listing expected for it.
const int sort_limit = 50000;

std::vector<int> limit_values() {
    std::vector<int> values;
    for (int i = 0; i < sort_limit; ++i) values.push_back((i * 7919) % 2001 - 1000);
    return values;
}

std::string limit_input() {
    std::string text = std::to_string(sort_limit) + "\n";
    for (int value : limit_values()) text += std::to_string(value) + " ";
    return text + "\n";
}

std::string limit_output() {
    std::vector<int> values = limit_values();
    std::sort(values.begin(), values.end(), std::greater<int>());
    std::string text = sort_prompts;
    for (int value : values) text += std::to_string(value) + "\t";
    return text;
}

}  // namespace

DIALOGUES(array_insert_at, {
    {"at_first_position", "0 9\n", inserted("9\t1\t3\t6\t2\t5\t")},
    {"at_second_position", "1 8\n", inserted("1\t8\t3\t6\t2\t5\t")},
    {"in_the_middle", "2 7\n", inserted("1\t3\t7\t6\t2\t5\t")},
    {"at_last_filled_position", "4 7\n", inserted("1\t3\t6\t2\t7\t5\t")},
    {"after_the_values", "5 7\n", inserted("1\t3\t6\t2\t5\t7\t")},
    {"just_beyond_the_listing", "6 7\n", unchanged},
    {"far_beyond_the_listing", "20 7\n", unchanged},
    {"last_place_of_the_array", "49 7\n", unchanged},
    {"position_and_value_on_two_lines", "3\n-4\n", inserted("1\t3\t6\t-4\t2\t5\t")},
    {"value_limits", "0 2147483647\n", inserted("2147483647\t1\t3\t6\t2\t5\t")},
    {"smallest_value", "5 -2147483648\n", inserted("1\t3\t6\t2\t5\t-2147483648\t")},
    {"value_beyond_int", "5 99999999999\n", inserted("1\t3\t6\t2\t5\t2147483647\t")},
    // Outside the 50 places nothing is inserted.
    {"position_beyond_the_array", "50 7\n", unchanged},
    {"position_minus_one", "-1 7\n", unchanged},
    {"largest_int_position", "2147483647 7\n", unchanged},
    {"smallest_int_position", "-2147483648 7\n", unchanged},
    {"position_beyond_int", "99999999999 7\n", unchanged},
    // A failed read stores 0 and the value after it is never read: 0 is inserted.
    {"value_not_a_number", "3 x\n", inserted("1\t3\t6\t0\t2\t5\t")},
    {"position_not_a_number", "x 7\n", inserted("0\t1\t3\t6\t2\t5\t")},
    {"input_ends_after_position", "2", inserted("1\t3\t0\t6\t2\t5\t")},
    {"end_of_input", "", inserted("0\t1\t3\t6\t2\t5\t")},
});

DIALOGUES(sort_descending, {
    {"with_duplicates", "5\n3 1 4 1 5\n", sort_prompts + "5\t4\t3\t1\t1\t"},
    {"negative_values", "3\n-1 -5 3\n", sort_prompts + "3\t-1\t-5\t"},
    {"one_value", "1\n42\n", sort_prompts + "42\t"},
    {"rising_values", "6\n1 2 3 4 5 6\n", sort_prompts + "6\t5\t4\t3\t2\t1\t"},
    {"already_descending", "4\n9 7 7 2\n", sort_prompts + "9\t7\t7\t2\t"},
    {"values_on_several_lines", "3\n8\n-8\n\t10\n", sort_prompts + "10\t8\t-8\t"},
    {"int_limits", "4\n-2147483648 0 2147483647 -1\n", sort_prompts + "2147483647\t0\t-1\t-2147483648\t"},
    {"only_size_values_are_read", "2\n1 2 3\n", sort_prompts + "2\t1\t"},
    {"size_zero", "0\n5 6\n", sort_prompts},
    {"size_not_a_number", "x\n5 6\n", sort_prompts},
    {"end_of_input", "", sort_prompts},
    // A negative size, or one the sort cannot handle, makes an empty array.
    {"negative_size", "-3\n1 2 3\n", sort_prompts},
    {"size_minus_one", "-1\n5\n", sort_prompts},
    {"smallest_int_size", "-2147483648\n1 2\n", sort_prompts},
    {"size_beyond_the_limit", "50001\n1 2\n", sort_prompts},
    {"largest_int_size", "2147483647\n1 2\n", sort_prompts},
    {"size_beyond_int", "99999999999\n1 2\n", sort_prompts},
    {"largest_size_taken", limit_input(), limit_output(), {}, {}, 120},
    // A failed read stores 0 and the values after it are never read (left at 0).
    {"value_not_a_number", "4\n5 x 7 9\n", sort_prompts + "5\t0\t0\t0\t"},
    {"input_ends_early", "4\n3 -2", sort_prompts + "3\t0\t0\t-2\t"},
    {"value_beyond_int", "2\n1 99999999999\n", sort_prompts + "2147483647\t1\t"},
    // A number is read up to the point; the read after it fails there and stores 0.
    {"size_with_a_fraction", "2.5\n1 2 3\n", sort_prompts + "0\t0\t"},
    {"value_with_a_fraction", "3\n1 2.5 4\n", sort_prompts + "2\t1\t0\t"},
});

DIALOGUES(array_left_rotate, {
    {"five_values", "5\n1 2 3 4 5\n", rotate_prompts + "2  3  4  5  1  "},
    {"one_value", "1\n8\n", rotate_prompts + "8  "},
    {"two_values", "2\n7 -7\n", rotate_prompts + "-7  7  "},
    {"ten_values", "10\n0 1 2 3 4 5 6 7 8 9\n", rotate_prompts + "1  2  3  4  5  6  7  8  9  0  "},
    {"values_on_several_lines", "3\n-2147483648\n2147483647\n0\n", rotate_prompts + "2147483647  0  -2147483648  "},
    {"only_n_values_are_read", "2\n1 2 3\n", rotate_prompts + "2  1  "},
    {"count_zero", "0\n5 6\n", rotate_prompts},
    {"count_not_a_number", "x\n5 6\n", rotate_prompts},
    {"end_of_input", "", rotate_prompts},
    // A count below 1 reads and rotates nothing.
    {"negative_count", "-1\n5 6\n", rotate_prompts},
    {"smallest_int_count", "-2147483648\n5 6\n", rotate_prompts},
    // Only the 10 places of the array are read and rotated.
    {"count_above_ten", "11\n1 2 3 4 5 6 7 8 9 10 11\n", rotate_prompts + "2  3  4  5  6  7  8  9  10  1  "},
    {"largest_int_count", "2147483647\n1 2 3 4 5 6 7 8 9 10 11\n", rotate_prompts + "2  3  4  5  6  7  8  9  10  1  "},
    // A count beyond int reads as the largest int, and no value is read after it.
    {"count_beyond_int", "10000000000\n1 2 3\n", rotate_prompts + repeated("0  ", 10)},
    // A failed read stores 0 and the values after it are never read (left at 0).
    {"value_not_a_number", "3\n4 x 6\n", rotate_prompts + "0  0  4  "},
    {"input_ends_early", "4\n1 2", rotate_prompts + "2  0  0  1  "},
    {"value_beyond_int", "2\n2147483648 5\n", rotate_prompts + "0  2147483647  "},
    // A number is read up to the point; the read after it fails there and stores 0.
    {"count_with_a_fraction", "2.5\n5 6\n", rotate_prompts + "0  0  "},
    {"value_with_a_fraction", "3\n1 2.5 4\n", rotate_prompts + "2  0  1  "},
});
