/*
 * Tables of whole runs for programs that work on the decimal or binary digits of one typed
 * integer. Small helpers build the full expected standard output around the part that varies, and
 * a table's first argument names the program that its rows start. The harness runs that program
 * afresh for each row and compares the output byte for byte, so the rows share no state and may
 * run in any order. Row names must stay unique within a table, because they become test names.
 */
#include "dialogue.hpp"

namespace {

// Input arrives through a pipe and is not echoed, so the line end after the prompt is one the
// program writes itself.
std::string sum(const std::string& digits) { return "Enter any number: \nSum of digits is: " + digits + "\n"; }
std::string integer_sum(const std::string& digits) {
    return "Enter any number: \nSum of digits of integer is: " + digits + "\n";
}
// With no line end after the prompt, the answer follows on the same line, and the output ends
// without one.
std::string reversed(const std::string& number) { return "Enter the number : Reverse of integer : " + number; }

// The number is the value the program read, not the text typed: 2147483648 typed is expected back
// as 2147483647.
std::string check(const std::string& number, bool palindrome) {
    return "Enter any number: \n" + number + (palindrome ? " is a Palindrome number\n" : " is not a Palindrome number\n");
}
// Differs from check in its prompt, its capital N and the missing final line end, so the two
// cannot stand in for each other.
std::string verdict(const std::string& number, bool palindrome) {
    return "Enter any Positive Number: \n" + number +
           (palindrome ? " is a Palindrome Number" : " is not a Palindrome Number");
}

// The spelling "digites" belongs to the expected output; correcting it here alone would fail the
// rows that use it.
std::string counted(const std::string& number, const std::string& digits) {
    return "Enter any positive number : \nNumber of digites in " + number + " are : " + digits;
}
const std::string not_positive = "Enter any positive number : \nEntered number is negative";

// The bits are text because a wrapped result is no longer made of ones and zeros, and may be
// negative.
std::string binary(const std::string& number, const std::string& bits) {
    return "Enter any Number : Binary value of " + number + " is: " + bits;
}

}  // namespace

// The largest int gives 2+1+4+7+4+8+3+6+4+7 = 46, and so does input beyond the range, which is
// read as that same value.
DIALOGUES(digit_sum, {
    {"five_digits", "12345\n", sum("15")},
    {"ends_in_zero", "10\n", sum("1")},
    // Each pass takes off exactly one decimal digit: 9 and then 1.
    {"nine_then_one", "19\n", sum("10")},
    {"largest_int", "2147483647\n", sum("46")},
    {"zero", "0\n", sum("0")},
    {"negative_is_not_summed", "-45\n", sum("0")},
    {"beyond_range_reads_largest_int", "99999999999\n", sum("46")},
    {"not_a_number_counts_as_zero", "abc\n", sum("0")},
    {"number_then_letters", "12abc\n", sum("3")},
    {"end_of_input", "", sum("0")},
});

DIALOGUES(integer_digit_sum, {
    {"five_digits", "12345\n", integer_sum("15")},
    {"nine_then_one", "19\n", integer_sum("10")},
    {"largest_int", "2147483647\n", integer_sum("46")},
    {"beyond_range_reads_largest_int", "99999999999\n", integer_sum("46")},
    {"negative_is_not_summed", "-45\n", integer_sum("0")},
    {"zero", "0\n", integer_sum("0")},
    {"end_of_input", "", integer_sum("0")},
});

// The reversal is a number, so zeros that would lead it vanish: 120 gives 21. The most negative
// int reverses to -8463847412, and adding 2^33 brings that to 126087180.
DIALOGUES(reverse_integer, {
    {"three_digits", "123\n", reversed("321")},
    {"negative_stays_negative", "-123\n", reversed("-321")},
    {"trailing_zero_vanishes", "120\n", reversed("21")},
    {"only_leading_one_stays", "1000\n", reversed("1")},
    {"negative_trailing_zero", "-10\n", reversed("-1")},
    {"zero", "0\n", reversed("0")},
    {"ten_digits_that_fit", "1463847412\n", reversed("2147483641")},
    {"negative_ten_digits_that_fit", "-1463847412\n", reversed("-2147483641")},
    // 7463847412 is beyond 32 bits and wraps to 7463847412 - 2^33.
    {"beyond_range_wraps", "2147483647\n", reversed("-1126087180")},
    // An answer beyond the range reads as the largest int, reversed as above.
    {"beyond_range_reads_largest_int", "2147483648\n", reversed("-1126087180")},
    {"most_negative_wraps", "-2147483648\n", reversed("126087180")},
    {"not_a_number", "x\n", reversed("0")},
    {"end_of_input", "", reversed("0")},
});

// 1000000009 reversed is 9000000001, which no int can hold, so it must not match. Without input
// the number counts as 0, which is a palindrome.
DIALOGUES(int_palindrome_check, {
    {"three_digits", "121\n", check("121", true)},
    {"five_digits", "12321\n", check("12321", true)},
    {"one_digit", "7\n", check("7", true)},
    {"ten_digits", "2147447412\n", check("2147447412", true)},
    {"ends_in_zero", "10\n", check("10", false)},
    {"ends_in_zero_three_digits", "120\n", check("120", false)},
    {"not_symmetric", "123\n", check("123", false)},
    {"zero_is_a_palindrome", "0\n", check("0", true)},
    {"negative_is_not", "-121\n", check("-121", false)},
    {"reversal_beyond_range_is_not", "1000000009\n", check("1000000009", false)},
    {"largest_int", "2147483647\n", check("2147483647", false)},
    {"beyond_range_reads_largest_int", "2147483648\n", check("2147483647", false)},
    {"end_of_input", "", check("0", true)},
});

DIALOGUES(number_palindrome, {
    {"three_digits", "121\n", verdict("121", true)},
    {"ten_digits", "2147447412\n", verdict("2147447412", true)},
    {"ends_in_zero", "10\n", verdict("10", false)},
    {"zero_is_a_palindrome", "0\n", verdict("0", true)},
    {"negative_is_not", "-121\n", verdict("-121", false)},
    {"reversal_beyond_range_is_not", "1000000009\n", verdict("1000000009", false)},
    {"beyond_range_reads_largest_int", "2147483648\n", verdict("2147483647", false)},
    {"end_of_input", "", verdict("0", true)},
});

// 99, 10 and 100 stand on both sides of a change in length. Zero, and input that gives no number,
// get the same message as a negative number.
DIALOGUES(digit_count, {
    {"one_digit", "7\n", counted("7", "1")},
    {"one_is_positive", "1\n", counted("1", "1")},
    {"largest_two_digits", "99\n", counted("99", "2")},
    {"two_digits", "10\n", counted("10", "2")},
    {"three_digits", "100\n", counted("100", "3")},
    {"largest_int", "2147483647\n", counted("2147483647", "10")},
    {"beyond_range_reads_largest_int", "2147483648\n", counted("2147483647", "10")},
    {"zero_counts_as_negative", "0\n", not_positive},
    {"negative", "-5\n", not_positive},
    {"smallest_int", "-2147483648\n", not_positive},
    {"not_a_number", "five\n", not_positive},
    {"end_of_input", "", not_positive},
});

// The binary digits are expected as one decimal number held in 32 bits: 1023 gives ten ones, which
// fit, while 1024 needs eleven digits. 2147483647 gives 31 ones, which wrap to 1193046471; as a
// check, nine times each leaves 2^31 - 1 modulo 2^32.
DIALOGUES(decimal_to_binary, {
    {"ten", "10\n", binary("10", "1010")},
    {"one", "1\n", binary("1", "1")},
    {"two", "2\n", binary("2", "10")},
    {"eight_ones", "255\n", binary("255", "11111111")},
    {"largest_that_fits", "1023\n", binary("1023", "1111111111")},
    // 10000000000 is beyond 32 bits and wraps to 10000000000 - 2^33.
    {"beyond_range_wraps", "1024\n", binary("1024", "1410065408")},
    // 11111111111 is beyond 32 bits and wraps to 11111111111 - 3 * 2^32.
    {"eleven_ones_wrap", "2047\n", binary("2047", "-1773790777")},
    {"zero", "0\n", binary("0", "0")},
    {"negative", "-6\n", binary("-6", "0")},
    {"below_range_reads_smallest_int", "-2147483649\n", binary("-2147483648", "0")},
    {"largest_int_ends", "2147483647\n", binary("2147483647", "1193046471")},
    {"end_of_input", "", binary("0", "0")},
});
