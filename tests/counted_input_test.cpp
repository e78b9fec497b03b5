#include "dialogue.hpp"

namespace {

using dialogue::repeated;

// The count prompt, a prompt for each of the values, then the two sums.
std::string sums(int values, const std::string& odd, const std::string& even) {
    return "Enter How Many integers you want to add: \n" + repeated("Enter integer: \n", values) +
           "The sum of odd integer is: " + odd + "\nThe sum of even integer is: " + even + "\n";
}

std::string extremes(const std::string& largest, const std::string& smallest) {
    return "Enter how many times you want to input integers: Enter integers : Largest Number : " + largest +
           "\nSmallest Number : " + smallest + "\n";
}

std::string counts(const std::string& positive, const std::string& negative, const std::string& zeroes) {
    return "Enter how many integers you want: \nEnter Number: \nYou Enter " + positive +
           " positive numbers\nYou Enter " + negative + " negative numbers\nYou Enter " + zeroes + " zeroes\n";
}

}  // namespace

DIALOGUES(odd_even_sums, {
    {"negative_odd_goes_to_odd_sum", "4\n3\n-5\n4\n0\n", sums(4, "-2", "4")},
    {"even_then_odd", "2\n10\n7\n", sums(2, "7", "10")},
    {"values_on_one_line", "4 3 -5 4 0\n", sums(4, "-2", "4")},
    {"count_zero", "0\n5\n", sums(0, "0", "0")},
    {"count_negative", "-3\n5\n", sums(0, "0", "0")},
    {"count_smallest_int", "-2147483648\n5\n", sums(0, "0", "0")},
    {"count_not_a_number", "abc\n5\n", sums(0, "0", "0")},
    // A count typed as a real reads as its whole part; the first value's read
    // then meets the fraction, fails, and counts as 0 with every later one.
    {"count_typed_as_a_real", "2.5\n4\n", sums(2, "0", "0")},
    {"end_of_input", "", sums(0, "0", "0")},
    // The failed value and every later one count as 0, but each is still asked for.
    {"value_not_a_number", "4\n5 x 4 3\n", sums(4, "5", "0")},
    // A value typed as a real reads as its whole part; the next read meets the
    // fraction and fails.
    {"value_typed_as_a_real", "3\n2.5 4 7\n", sums(3, "0", "2")},
    {"values_missing_at_the_end", "3\n5\n", sums(3, "5", "0")},
    {"only_the_count_is_read", "2\n1 2 3\n", sums(2, "1", "2")},
    {"limits", "3\n2147483647\n-2147483647\n-2147483648\n", sums(3, "0", "-2147483648")},
    {"odd_sum_wraps", "2\n2147483647 1\n", sums(2, "-2147483648", "0")},
    {"even_sum_wraps", "2\n-2147483648 -2\n", sums(2, "0", "2147483646")},
    // An even number beyond the int range reads as the largest int, which is odd.
    {"value_beyond_largest_int_reads_largest_int", "1\n2147483648\n", sums(1, "2147483647", "0")},
});

DIALOGUES(largest_and_smallest, {
    {"mixed", "3\n5 -2 9\n", extremes("9", "-2")},
    {"all_negative", "3\n-8\n-3\n-5\n", extremes("-3", "-8")},
    {"all_equal", "4\n7 7 7 7\n", extremes("7", "7")},
    {"largest_first_smallest_last", "3\n9 5 -2\n", extremes("9", "-2")},
    {"limits", "2\n2147483647 -2147483648\n", extremes("2147483647", "-2147483648")},
    // The first value is read whatever the count, and no further one after it.
    {"count_one", "1\n6 100\n", extremes("6", "6")},
    {"count_zero", "0\n6 100\n", extremes("6", "6")},
    {"count_negative", "-4\n6 100\n", extremes("6", "6")},
    {"count_smallest_int", "-2147483648\n6 100\n", extremes("6", "6")},
    // A count below the int range reads as the smallest int and fails the input:
    // the first value is never read and counts as 0.
    {"count_below_smallest_int", "-2147483649\n6\n", extremes("0", "0")},
    // Without a count the first value is never read and counts as 0.
    {"count_not_a_number", "abc\n6\n", extremes("0", "0")},
    // A count typed as a real reads as its whole part; the first value's read
    // then meets the fraction, fails, and every value counts as 0.
    {"count_typed_as_a_real", "2.5\n4\n", extremes("0", "0")},
    {"end_of_input", "", extremes("0", "0")},
    {"first_value_not_a_number", "3\nx 5\n", extremes("0", "0")},
    // A value typed as a real reads as its whole part; the next read meets the
    // fraction and fails, and 0 is compared from there on.
    {"first_value_typed_as_a_real", "3\n2.5 -2 9\n", extremes("2", "0")},
    {"value_beyond_largest_int_reads_largest_int", "1\n2147483648\n", extremes("2147483647", "2147483647")},
    // 0 is compared for the failed value and for each one after it.
    {"later_value_not_a_number", "3\n5 x 9\n", extremes("5", "0")},
    {"later_value_typed_as_a_real", "3\n-8 2.5 -5\n", extremes("2", "-8")},
    // Input ends early: nothing new is compared.
    {"values_missing_at_the_end", "3\n5 9\n", extremes("9", "5")},
});

DIALOGUES(sign_counts, {
    {"mixed", "5\n4 -1 0 0 7\n", counts("2", "1", "2")},
    {"values_on_lines", "3\n-4\n-9\n8\n", counts("1", "2", "0")},
    {"limits", "3\n2147483647 -2147483648 0\n", counts("1", "1", "1")},
    {"count_zero", "0\n5\n", counts("0", "0", "0")},
    {"count_negative", "-3\n5\n", counts("0", "0", "0")},
    {"count_smallest_int", "-2147483648\n5\n", counts("0", "0", "0")},
    {"count_not_a_number", "abc\n5\n", counts("0", "0", "0")},
    // A count typed as a real reads as its whole part; the first value's read
    // then meets the fraction, fails, and every value counts as a zero.
    {"count_typed_as_a_real", "2.5\n5\n", counts("0", "0", "2")},
    {"end_of_input", "", counts("0", "0", "0")},
    {"only_the_count_is_read", "2\n1 -1 -1\n", counts("1", "1", "0")},
    // The failed value and every later one count as zeroes.
    {"value_not_a_number", "4\n1 x 5 -2\n", counts("1", "0", "3")},
    // A value typed as a real reads as its whole part; the next read meets the
    // fraction and fails.
    {"value_typed_as_a_real", "3\n2.5 -4 7\n", counts("1", "0", "2")},
    // A value beyond the int range reads as the largest int and fails the input:
    // every later value counts as a zero.
    {"value_beyond_largest_int_then_zeroes", "2\n2147483648 -1\n", counts("1", "0", "1")},
    {"values_missing_at_the_end", "3\n-4\n", counts("0", "1", "2")},
    // The loop ends after its pass for the largest int: about 2^31 reads at the end of input.
    {"count_largest_int", "2147483647\n1 -1\n", counts("1", "1", "2147483645"), {}, {}, 240, Builds::default_only},
    // A count beyond the int range reads as the largest int: the loop still ends.
    {"count_beyond_largest_int_reads_largest_int", "2147483648\n", counts("0", "0", "2147483647"), {}, {}, 240,
     Builds::default_only},
});
