/*
 * Checks three programs that turn typed text into a character code, a printed double and an
 * integer. The helpers hold the fixed prompts, so a case states its input and the part of the
 * output that varies. Many cases pin down odd input: failed reads, bytes above 127, NUL bytes and
 * values beyond the type's range.
 */
#include "dialogue.hpp"

namespace {

std::string code(const std::string& value) {
    return "Enter any character: \nThe ASCII value of the enter character is: " + value + "\n";
}

std::string text(const std::string& s) {
    return "Enter the double which you want to convert it into string : String after conversion into double : " + s;
}

// One line holding the base for each character, then the result unended.
std::string number(int characters, const std::string& result) {
    return "Enter the integers for string : " + dialogue::repeated("10\n", characters) + result;
}

}  // namespace

// The NUL case passes its length, since a string built from the bare literal would stop before its
// first byte.
DIALOGUES(ascii_value, {
    {"upper_a", "A\n", code("65")},
    {"lower_a", "a\n", code("97")},
    {"digit_zero", "0\n", code("48")},
    {"leading_blanks_skipped", "   x\n", code("120")},
    {"leading_tab_and_line_ends_skipped", "\t\n\r\n x\n", code("120")},
    {"first_character_only", "xyz\n", code("120")},
    {"tilde", "~\n", code("126")},
    {"delete", "\x7f\n", code("127")},
    // Bytes 128 to 255 are signed characters.
    {"byte_e9", "\xe9\n", code("-23")},
    {"first_byte_of_two", "\xc3\xa9\n", code("-61")},
    {"byte_80", "\x80\n", code("-128")},
    {"byte_ff", "\xff\n", code("-1")},
    {"nul_byte", std::string("\0\n", 2), code("0")},
    // Without a character the code is that of NUL.
    {"empty_input", "", code("0")},
    {"blanks_only", "  \n", code("0")},
});

DIALOGUES(double_to_string, {
    {"six_significant_digits", "3.14159265\n", text("3.14159")},
    {"whole_number", "2.0\n", text("2")},
    {"hundred_thousand", "100000\n", text("100000")},
    {"million_in_exponent_form", "1234567\n", text("1.23457e+06")},
    {"rounds_up_to_million", "999999.5\n", text("1e+06")},
    {"small", "0.0001\n", text("0.0001")},
    {"smaller_in_exponent_form", "0.00001\n", text("1e-05")},
    {"negative", "-0.5\n", text("-0.5")},
    {"negative_zero", "-0\n", text("-0")},
    {"not_a_number", "abc\n", text("0")},
    {"number_then_letters", "12abc\n", text("12")},
    {"beyond_double_range", "1e400\n", text("1.79769e+308")},
    {"beyond_double_range_negative", "-1e400\n", text("-1.79769e+308")},
    {"empty_input", "", text("0")},
});

// The result is as if each character, digit or not, added its code minus 48 to ten times the value
// so far: "12.5" goes 1, 12, 118, 1185, because the point counts as -2.
DIALOGUES(digits_to_integer, {
    {"three_digits", "123\n", number(3, "123")},
    {"one_digit", "7\n", number(1, "7")},
    {"leading_zeros", "007\n", number(3, "7")},
    {"letter", "1a\n", number(2, "59")},
    {"minus_sign", "-5\n", number(2, "-25")},
    {"point", "12.5\n", number(4, "1185")},
    {"largest_int", "2147483647\n", number(10, "2147483647")},
    {"beyond_largest_int_wraps", "2147483648\n", number(10, "-2147483648")},
    {"first_word_only", "12 34\n", number(2, "12")},
    {"leading_blanks_skipped", "  \t42\n", number(2, "42")},
    {"high_byte_is_signed", "\xe9\n", number(1, "-71")},
    {"nul_byte", std::string("1\0\n", 3), number(2, "-38")},
    {"without_line_end", "99", number(2, "99")},
    {"empty_input", "", number(0, "0")},
});
