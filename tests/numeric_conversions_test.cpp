#include "dialogue.hpp"

namespace {

std::string rounded(const std::string& result) {
    return "Enter the float value : Enter the number of decimal to round up : Rounded float value : " + result;
}

std::string divided(const std::string& result) {
    return "Enter the number and A and B (B/A) : Rounded result of integer division : " + result;
}

std::string absolute(const std::string& result) { return "Enter the float value : Absolute value : " + result; }

}  // namespace

DIALOGUES(float_rounding, {
    {"pi_two", "3.14159\n2\n", rounded("30")},
    {"pi_one", "3.14159\n1\n", rounded("3")},
    {"pi_zero", "3.14159\n0\n", rounded("0")},
    {"five_digits_two", "12345.678\n2\n", rounded("12")},
    {"five_digits_five", "12345.678\n5\n", rounded("12346")},
    {"five_digits_seven", "12345.678\n7\n", rounded("1.2346e+06")},
    {"half_after_rescaling_goes_up", "1250\n2\n", rounded("13")},
    {"six_digits_three", "987654\n3\n", rounded("988")},
    {"negative_half_goes_away_from_zero", "-7.5\n0\n", rounded("-1")},
    {"negative_rounding_to_zero", "-3\n0\n", rounded("-0")},
    {"negative_digits_without_sign", "-123.456\n2\n", rounded("-12")},
    {"seven_zero", "7\n0\n", rounded("1")},
    {"half_rounds_up", "0.5\n2\n", rounded("100")},
    {"below_half", "0.4\n2\n", rounded("0")},
    {"negative_below_half", "-0.4\n2\n", rounded("-0")},
    {"on_one_line", "3.14159 2\n", rounded("30")},
    {"positive_half", "2.5\n1\n", rounded("3")},
    {"negative_half", "-2.5\n1\n", rounded("-3")},
    // Digits are counted from v truncated (9, 99), not from the rounded value.
    {"digits_from_truncation", "9.7\n1\n", rounded("10")},
    {"digits_from_truncation_two", "99.5\n1\n", rounded("10")},
    // v is rounded to 1250 before it is rescaled.
    {"rounded_before_rescaling", "1249.6\n2\n", rounded("13")},
    // 600000.48 is held as 600000.5 in single precision, then rounded up.
    {"rescaled_value_held_in_single_precision", "60000048\n6\n", rounded("600001")},
    {"negative_n", "3.14159\n-1\n", rounded("0")},
    {"largest_int_exponent", "3.14159\n2147483647\n", rounded("inf")},
    {"beyond_float_range_is_infinite", "3.14159\n40\n", rounded("inf")},
    {"beyond_float_range_negative", "-3.14159\n40\n", rounded("-inf")},
    {"zero_by_vanished_power_is_nan", "0.4\n400\n", rounded("-nan")},
    // 10^-100 is still above 0 in double, so 0 divided by it stays 0.
    {"zero_by_tiny_power", "0\n100\n", rounded("0")},
    {"power_vanishes_for_smallest_int", "3.14159\n-2147483648\n", rounded("0")},
    // Whole parts beyond the int range: 2^31 and 10^10 have 10 and 11 digits.
    {"smallest_int_float", "-2147483648\n10\n", rounded("-2.14748e+09")},
    {"two_to_the_31", "2147483648\n1\n", rounded("2")},
    {"below_ten_to_the_ten", "9999998976\n1\n", rounded("10")},
    {"ten_to_the_ten", "10000000000\n1\n", rounded("1")},
    {"negative_ten_to_the_ten", "-10000000000\n2\n", rounded("-10")},
    // 1e11 is held as 99999997952, which has 11 digits.
    {"ten_to_the_eleven", "1e11\n1\n", rounded("10")},
    {"ten_to_the_38", "1e38\n1\n", rounded("10")},
    {"largest_float", "3.4e38\n2\n", rounded("34")},
    // Beyond the float range v is the largest float, and n is never read.
    {"beyond_float_range", "1e39\n39\n", rounded("0")},
    {"beyond_float_range_negative_v", "-1e39\n39\n", rounded("-0")},
    // A failed read stores 0; n then keeps its start value 0.
    {"not_a_number", "abc\n2\n", rounded("0")},
    {"n_not_a_number", "3.14159\nx\n", rounded("0")},
    // The value ends at the comma, and n, read from the comma, is 0.
    {"decimal_comma", "3,14159\n2\n", rounded("0")},
    {"input_ends_after_v", "12345.678\n", rounded("0")},
    {"empty_input", "", rounded("0")},
});

DIALOGUES(rounded_division, {
    {"half_up", "2\n7\n", divided("4")},
    {"negative_half", "2\n-7\n", divided("-4")},
    {"both_negative", "-2\n-7\n", divided("4")},
    {"two_and_a_half", "2\n5\n", divided("3")},
    {"negative_two_and_a_half", "6\n-15\n", divided("-3")},
    {"third", "3\n1\n", divided("0")},
    {"two_thirds", "3\n2\n", divided("1")},
    {"not_integer_division", "7\n100\n", divided("14")},
    {"negative_zero", "-3\n1\n", divided("-0")},
    {"zero_by_negative", "-5\n0\n", divided("-0")},
    {"large_quotient", "1\n1234567\n", divided("1.23457e+06")},
    {"on_one_line", "2 7\n", divided("4")},
    {"half", "2\n1\n", divided("1")},
    {"negative_half_of_one", "-2\n1\n", divided("-1")},
    // 600000.49 is held as 600000.5 in single precision, then rounded up.
    {"quotient_held_in_single_precision", "100\n60000049\n", divided("600001")},
    // 17000017 has no single-precision form, but 17000017 / 34 is 500000.5.
    {"divided_before_single_precision", "34\n17000017\n", divided("500001")},
    {"smallest_int_by_minus_one", "-1\n-2147483648\n", divided("2.14748e+09")},
    {"largest_by_smallest", "-2147483648\n2147483647\n", divided("-1")},
    // A number beyond the int range reads as the largest int.
    {"dividend_beyond_largest_int", "1\n3000000000\n", divided("2.14748e+09")},
    // A is then the largest int and B, never read, stays 0.
    {"divisor_beyond_largest_int", "2147483648\n-5\n", divided("0")},
    {"divisor_zero", "0\n5\n", divided("inf")},
    {"divisor_zero_negative", "0\n-5\n", divided("-inf")},
    {"zero_by_zero", "0\n0\n", divided("-nan")},
    // A failed read stores 0, and B then keeps its start value 0.
    {"dividend_not_a_number", "5\nx\n", divided("0")},
    {"dividend_not_a_number_negative_divisor", "-5\nx\n", divided("-0")},
    {"divisor_not_a_number", "x\n5\n", divided("-nan")},
    {"empty_input", "", divided("-nan")},
});

DIALOGUES(absolute_value, {
    {"positive", "3.5\n", absolute("3.5")},
    {"negative", "-3.5\n", absolute("3.5")},
    {"negative_fraction", "-9.75\n", absolute("9.75")},
    {"zero", "0\n", absolute("0")},
    // The sign test keeps a negative zero.
    {"negative_zero", "-0\n", absolute("-0")},
    {"negative_zero_with_point", "-0.0\n", absolute("-0")},
    {"large", "-1234567\n", absolute("1.23457e+06")},
    {"small", "-0.000001\n", absolute("1e-06")},
    {"beyond_float_range_negative", "-1e39\n", absolute("3.40282e+38")},
    {"beyond_float_range", "1e39\n", absolute("3.40282e+38")},
    {"not_a_number", "abc\n", absolute("0")},
    {"number_then_letters", "-2.5abc\n", absolute("2.5")},
    {"empty_input", "", absolute("0")},
});
