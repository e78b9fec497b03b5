#include "dialogue.hpp"

namespace {

const std::string prompts = "Enter the no. of elements of array: Enter the elements of arrays : ";

std::string line(const std::string& value, const std::string& count) {
    return "Frequency of " + value + " : " + count + "\n";
}

const std::string common_output =
    "Array 1 : \n"
    "6 2 36 10 23 13 46 31 \n"
    "Array 2 : \n"
    "4 5 3 2 1 10 13 6 14 \n"
    "Common elements between arrays : \n"
    "6 2 10 13 ";

}  // namespace

DIALOGUES(element_frequency, {
    {"example", "6\n4 9 4 4 -2 9\n", prompts + line("4", "3") + line("9", "2") + line("-2", "1")},
    {"one_value", "1\n7\n", prompts + line("7", "1")},
    {"all_equal", "3\n5 5 5\n", prompts + line("5", "3")},
    {"two_pairs", "4\n2 -1 2 -1\n", prompts + line("2", "2") + line("-1", "2")},
    {"order_of_first_appearance", "5\n3 1 3 2 1\n", prompts + line("3", "2") + line("1", "2") + line("2", "1")},
    {"values_on_several_lines", "3\n8\n8\n9\n", prompts + line("8", "2") + line("9", "1")},
    {"ten_different",
     "10\n1 2 3 4 5 6 7 8 9 10\n",
     prompts + line("1", "1") + line("2", "1") + line("3", "1") + line("4", "1") + line("5", "1") +
         line("6", "1") + line("7", "1") + line("8", "1") + line("9", "1") + line("10", "1")},
    {"limits", "3\n2147483647 -2147483648 2147483647\n",
     prompts + line("2147483647", "2") + line("-2147483648", "1")},
    // An entered 0 is a value like any other, also after a repeated value.
    {"zero_after_a_repeated_value", "4\n5 5 7 0\n",
     prompts + line("5", "2") + line("7", "1") + line("0", "1")},
    {"zero_count", "0\n", prompts},
    {"negative_count", "-3\n1 2 3\n", prompts},
    {"count_not_a_number", "x\n", prompts},
    {"end_of_input", "", prompts},
    // Only the 10 places of the array are read and reported.
    {"count_above_ten_reads_ten",
     "12\n1 1 1 1 1 2 2 2 2 2 3 3\n",
     prompts + line("1", "5") + line("2", "5")},
    {"count_of_eleven_reads_ten",
     "11\n1 2 3 4 5 6 7 8 9 10 11\n",
     prompts + line("1", "1") + line("2", "1") + line("3", "1") + line("4", "1") + line("5", "1") +
         line("6", "1") + line("7", "1") + line("8", "1") + line("9", "1") + line("10", "1")},
    {"largest_count_reads_ten",
     "2147483647\n5 5 5 5 5 5 5 5 5 5 5\n",
     prompts + line("5", "10")},
    // A failed entry stores 0 and the values after it are never read (left at 0).
    {"entry_not_a_number", "4\n3 x 3 3\n", prompts + line("3", "1") + line("0", "3")},
    {"input_ends_early", "4\n3 3", prompts + line("3", "2") + line("0", "2")},
    // A number beyond int reads as the nearest limit, and nothing is read after it.
    {"value_beyond_int", "3\n2147483648 5 5\n", prompts + line("2147483647", "1") + line("0", "2")},
    {"count_beyond_int", "10000000000\n1 2 3\n", prompts + line("0", "10")},
    // A number is read up to the point; the read after it fails there and stores 0.
    {"count_with_a_fraction", "2.5\n4 9\n", prompts + line("0", "2")},
    {"entry_with_a_fraction", "3\n1 2.5 4\n",
     prompts + line("1", "1") + line("2", "1") + line("0", "1")},
});

DIALOGUES(common_elements, {
    {"fixed_arrays", "", common_output},
    {"input_is_ignored", "1 2 3\n", common_output},
});
