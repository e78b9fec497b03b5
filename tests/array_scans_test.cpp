/*
 * Tables of dialogues for five programs that work on fixed arrays; a row gives a case name, the
 * input and the expected output. Four of the programs ignore their input, so a second row feeds
 * them some and expects the same text. The index search reads one number, and its rows cover hits,
 * misses and input that yields no usable number.
 */
#include "dialogue.hpp"

namespace {

const std::string max_min_output =
    "Array : \n"
    "632 236 315 345 584 685 345 15 \n"
    "Maximum value of array : 685\n"
    "Minimum value of array : 15";

const std::string smallest_output = "The Smallest element of this array is: 245";

const std::string second_largest_output = "The 2nd largest number of this array is: 7";

const std::string swap_output =
    "Elements of array before swapping the first and last element: \n"
    "1\t2\t3\t4\t5\t6\t7\t8\t\n"
    "Elements of array after swapping the first and last element: \n"
    "8\t2\t3\t4\t5\t6\t7\t1\t";

const std::string search_prompt =
    "Array : \n"
    "2 32 15 14 43 17 51 1 \n"
    "Enter the element you want index : ";

// Positions count from 0: in the array of the prompt 2 is at 0 and 1, the last of eight, at 7.
std::string found_at(const std::string& position) {
    return search_prompt + "Index of the element  : " + position + "\n";
}

const std::string not_found = search_prompt + "No such element ";

}  // namespace

DIALOGUES(array_max_min, {
    {"fixed_array", "", max_min_output},
    {"input_is_ignored", "1 2 3\n", max_min_output},
});

DIALOGUES(array_smallest, {
    {"fixed_array", "", smallest_output},
    {"input_is_ignored", "1\n", smallest_output},
});

DIALOGUES(array_second_largest, {
    {"fixed_array", "", second_largest_output},
    {"input_is_ignored", "9\n", second_largest_output},
});

DIALOGUES(swap_first_last, {
    {"fixed_array", "", swap_output},
    {"input_is_ignored", "1 2\n", swap_output},
});

// Hits at 0 and 7 catch a scan that starts late or stops early. -15 must miss although 15 is an
// element.
DIALOGUES(array_index_search, {
    {"first_position", "2\n", found_at("0")},
    {"second_position", "32\n", found_at("1")},
    {"middle_position", "14\n", found_at("3")},
    {"next_to_last_position", "51\n", found_at("6")},
    {"last_position", "1\n", found_at("7")},
    {"leading_whitespace", " \t\n43\n", found_at("4")},
    {"number_followed_by_text", "17abc\n", found_at("5")},
    {"absent_value", "5\n", not_found},
    {"absent_negative", "-2\n", not_found},
    {"zero_is_absent", "0\n", not_found},
    {"negative_of_an_element", "-15\n", not_found},
    {"largest_int", "2147483647\n", not_found},
    {"smallest_int", "-2147483648\n", not_found},
    {"beyond_int", "99999999999\n", not_found},
    {"not_a_number", "x\n", not_found},
    {"end_of_input", "", not_found},
});
