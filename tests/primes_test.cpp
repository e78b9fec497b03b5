#include "dialogue.hpp"

namespace {

const std::string ask_number = "Enter number: \n";
std::string prime(const std::string& n) { return ask_number + n + " is a Prime Number"; }
std::string not_prime(const std::string& n) { return ask_number + n + " is not a Prime Number"; }

const std::string ask_two = "Enter two numbers: ";
std::string hcf(const std::string& a) { return ask_two + "HCF of two numbers is: " + a; }
const std::string refused = ask_two + "Both numbers must be positive";

}  // namespace

DIALOGUES(armstrong_up_to_600, {
    // Digits are cubed whatever their number, so 1 is found and 2 to 9 are not.
    {"cubes_of_digits_up_to_600", "", "Armstrong Numbers are: \n1 153 370 371 407 "},
});

DIALOGUES(prime_sum_to_100, {
    {"sum_of_the_primes_up_to_100", "", "Sum Of First 100 Prime No. : 1060"},
});

DIALOGUES(primes_up_to_twenty, {
    {"primes_from_2_to_20", "", "Prime numbers between 1 to 20 are: \n2\n3\n5\n7\n11\n13\n17\n19\n"},
});

DIALOGUES(prime_check, {
    {"two", "2\n", prime("2")},
    {"three", "3\n", prime("3")},
    {"thirteen", "13\n", prime("13")},
    {"ninety_seven", "97\n", prime("97")},
    {"four", "4\n", not_prime("4")},
    {"nine", "9\n", not_prime("9")},
    {"square_of_a_prime", "49\n", not_prime("49")},
    {"hundred", "100\n", not_prime("100")},
    {"above_16_bits", "65537\n", prime("65537")},
    {"one", "1\n", not_prime("1")},
    {"zero", "0\n", not_prime("0")},
    {"negative", "-7\n", not_prime("-7")},
    {"smallest_int", "-2147483648\n", not_prime("-2147483648")},
    {"below_range_reads_smallest_int", "-2147483649\n", not_prime("-2147483648")},
    {"not_a_number_counts_as_zero", "abc\n", not_prime("0")},
    {"number_then_letters", "13abc\n", prime("13")},
    {"end_of_input", "", not_prime("0")},
    // The divisors run up to n itself: about 2^31 trial divisions.
    {"largest_int", "2147483647\n", prime("2147483647"), {}, {}, 240, Builds::default_only},
});

DIALOGUES(hcf_by_subtraction, {
    {"twelve_eighteen", "12 18\n", hcf("6")},
    {"eighteen_twelve", "18 12\n", hcf("6")},
    {"on_two_lines", "12\n18\n", hcf("6")},
    {"coprime", "17 5\n", hcf("1")},
    {"first_is_one", "1 7\n", hcf("1")},
    {"second_is_one", "5 1\n", hcf("1")},
    {"hundred_seventy_five", "100 75\n", hcf("25")},
    {"one_divides_the_other", "7 21\n", hcf("7")},
    {"equal", "7 7\n", hcf("7")},
    {"both_zero", "0 0\n", hcf("0")},
    {"equal_negatives", "-3 -3\n", hcf("-3")},
    {"equal_smallest_ints", "-2147483648 -2147483648\n", hcf("-2147483648")},
    {"equal_largest_ints", "2147483647 2147483647\n", hcf("2147483647")},
    // A second answer beyond the range reads as the largest int, equal to the first.
    {"second_beyond_range_reads_largest_int", "2147483647 2147483648\n", hcf("2147483647")},
    // One subtraction per pass: 2147483646 passes, then about 2^30.
    {"one_and_largest_int", "1 2147483647\n", hcf("1"), {}, {}, 60, Builds::default_only},
    {"largest_ints_apart", "2147483647 1073741823\n", hcf("1"), {}, {}, 60, Builds::default_only},
    // Pairs on which the subtraction would never end or would overflow.
    {"zero_first", "0 5\n", refused},
    {"zero_second", "5 0\n", refused},
    {"negative_first", "-4 6\n", refused},
    {"negative_second", "6 -4\n", refused},
    {"two_different_negatives", "-3 -5\n", refused},
    {"smallest_int_and_positive", "-2147483648 5\n", refused},
    {"second_not_a_number", "12 abc\n", refused},
    {"second_missing", "12", refused},
    // A first answer beyond the range reads as the largest int; the second is
    // then not read and stays 0.
    {"first_beyond_range", "2147483648 8\n", refused},
    // A first answer that is no number counts as 0, and the second is not read.
    {"first_not_a_number", "abc 5\n", hcf("0")},
    {"end_of_input", "", hcf("0")},
});
