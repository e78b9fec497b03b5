#include "dialogue.hpp"

namespace {

std::string circle(const std::string& area) { return "Enter Radius: \nThe area of circle is: " + area + "\n"; }
std::string cylinder(const std::string& volume) {
    return "Enter Radius: \nEnter Height: \nThe Volume of Cylinder is: " + volume + "\n";
}
std::string sphere(const std::string& volume) { return "Enter Radius: \nThe Volume of Sphere is: " + volume + "\n"; }
std::string pentagon(const std::string& area) {
    return "Enter Perimeter: \nEnter Apothem: \nThe Area of Pentagon is: " + area + "\n";
}
std::string triangle(const std::string& area) {
    return "Enter Breadth: \nEnter Height: \nThe  Area of Triangle is: " + area + "\n";
}
std::string root(const std::string& value) { return "Enter number: \nThe square root of number is: " + value + "\n"; }
std::string distance(const std::string& value) {
    return "Enter the coordinates of x: \nEnter the coordinates of y: \nThe distance between x and y is: " + value + "\n";
}

}  // namespace

DIALOGUES(circle_area, {
    {"radius_five", "5\n", circle("78.5")},
    {"radius_one", "1\n", circle("3.14")},
    {"radius_zero", "0\n", circle("0")},
    {"negative_radius_same_area", "-5\n", circle("78.5")},
    {"radius_seven", "7\n", circle("153.86")},
    {"exponent_form", "1000\n", circle("3.14e+06")},
    // r * r would wrap in 32 bits; the radius enters as a double.
    {"no_integer_wrap", "100000\n", circle("3.14e+10")},
    {"largest_int", "2147483647\n", circle("1.44807e+19")},
    {"smallest_int", "-2147483648\n", circle("1.44807e+19")},
    {"radius_beyond_int_reads_largest", "10000000000\n", circle("1.44807e+19")},
    // 538183.44; worked out in single precision it would round up to 538184.
    {"area_in_double_precision", "414\n", circle("538183")},
    {"number_then_letters", "12abc\n", circle("452.16")},
    {"not_a_number_counts_as_zero", "abc\n", circle("0")},
    {"empty_input", "", circle("0")},
});

DIALOGUES(cylinder_volume, {
    {"three_and_ten", "3\n10\n", cylinder("93.258")},
    {"factor_is_not_pi", "1\n1\n", cylinder("1.0362")},
    {"negative_radius", "-3\n10\n", cylinder("93.258")},
    {"negative_height", "3\n-10\n", cylinder("-93.258")},
    {"ten_and_ten", "10\n10\n", cylinder("1036.2")},
    {"negative_zero", "0\n-5\n", cylinder("-0")},
    {"both_on_one_line", "3 10\n", cylinder("93.258")},
    // The radius ends at the point; the height's read fails on ".5" and counts as 0.
    {"radius_with_a_fraction_fails_the_height", "2.5\n10\n", cylinder("0")},
    // 0.33 * 3.14 is one factor; 5 * 0.33 * 3.14 * 5 * 43 from the left gives 1113.92.
    {"one_factor_formed_first", "5\n43\n", cylinder("1113.91")},
    {"no_integer_wrap", "100000\n100000\n", cylinder("1.0362e+15")},
    {"smallest_ints", "-2147483648\n-2147483648\n", cylinder("-1.0262e+28")},
    // The radius reads as the largest int; the failed input leaves the height unread.
    {"radius_beyond_int_range", "10000000000\n10\n", cylinder("0")},
    {"height_beyond_int_reads_largest", "3\n10000000000\n", cylinder("2.0027e+10")},
    {"height_not_a_number", "3\nabc\n", cylinder("0")},
    {"radius_not_a_number", "abc\n10\n", cylinder("0")},
    {"input_ends_before_height", "3\n", cylinder("0")},
});

DIALOGUES(sphere_volume, {
    {"radius_three", "3\n", sphere("112.757")},
    {"radius_one", "1\n", sphere("4.1762")},
    {"radius_two", "2\n", sphere("33.4096")},
    {"radius_ten", "10\n", sphere("4176.2")},
    {"negative_radius", "-3\n", sphere("-112.757")},
    {"radius_hundred", "100\n", sphere("4.1762e+06")},
    {"radius_zero", "0\n", sphere("0")},
    {"largest_int_no_wrap", "2147483647\n", sphere("4.13591e+28")},
    {"radius_beyond_int_reads_largest", "10000000000\n", sphere("4.13591e+28")},
    // 3468684.9008; with 1.33 or 3.14 in single precision the factor is a little larger: 3.46869e+06.
    {"factor_in_double_precision", "94\n", sphere("3.46868e+06")},
    // 277425488.025; the nearest single-precision value is 277425504.
    {"volume_in_double_precision", "405\n", sphere("2.77425e+08")},
    {"not_a_number_counts_as_zero", "x\n", sphere("0")},
    {"empty_input", "", sphere("0")},
});

DIALOGUES(pentagon_area, {
    {"ten_and_three", "10\n3\n", pentagon("15")},
    {"half_values", "5\n3\n", pentagon("7.5")},
    {"seven_and_seven", "7\n7\n", pentagon("24.5")},
    {"negative_perimeter", "-4\n3\n", pentagon("-6")},
    {"zero_and_negative_is_negative_zero", "0\n-3\n", pentagon("-0")},
    {"negative_and_zero_is_negative_zero", "-4\n0\n", pentagon("-0")},
    {"largest_ints_no_wrap", "2147483647\n2147483647\n", pentagon("2.30584e+18")},
    // The perimeter reads as the largest int; the failed input leaves the apothem unread.
    {"perimeter_beyond_int_range", "2147483648\n9\n", pentagon("0")},
    {"apothem_beyond_int_reads_largest", "2\n10000000000\n", pentagon("2.14748e+09")},
    // In single precision 1234565001 would become 1234564992.
    {"area_in_double_precision", "2\n1234565001\n", pentagon("1.23457e+09")},
    {"input_ends_before_apothem", "5", pentagon("0")},
    {"apothem_not_a_number", "10\nabc\n", pentagon("0")},
    // The perimeter ends at the point; the apothem's read fails on ".5" and counts as 0.
    {"perimeter_with_a_fraction_fails_the_apothem", "2.5\n3\n", pentagon("0")},
});

DIALOGUES(triangle_area, {
    {"five_and_three", "5\n3\n", triangle("7.5")},
    {"negative_breadth", "-4\n3\n", triangle("-6")},
    {"zero_breadth", "0\n9\n", triangle("0")},
    {"zero_and_negative_is_negative_zero", "0\n-3\n", triangle("-0")},
    {"negative_and_zero_is_negative_zero", "-4\n0\n", triangle("-0")},
    {"both_negative", "-4\n-3\n", triangle("6")},
    {"smallest_ints_no_wrap", "-2147483648\n-2147483648\n", triangle("2.30584e+18")},
    // The breadth reads as the largest int; the failed input leaves the height unread.
    {"breadth_beyond_int_range", "2147483648\n9\n", triangle("0")},
    {"height_beyond_int_reads_largest", "2\n10000000000\n", triangle("2.14748e+09")},
    // In single precision 1234565001 would become 1234564992.
    {"area_in_double_precision", "2\n1234565001\n", triangle("1.23457e+09")},
    {"input_ends_before_height", "5", triangle("0")},
    {"both_on_one_line", "10 3\n", triangle("15")},
    {"breadth_not_a_number", "abc\n3\n", triangle("0")},
    // The breadth ends at the point; the height's read fails on ".5" and counts as 0.
    {"breadth_with_a_fraction_fails_the_height", "2.5\n3\n", triangle("0")},
});

DIALOGUES(square_root, {
    {"two", "2\n", root("1.41421")},
    {"perfect_square", "16\n", root("4")},
    {"zero", "0\n", root("0")},
    {"ten", "10\n", root("3.16228")},
    {"largest_int", "2147483647\n", root("46341")},
    {"negative_has_no_real_root", "-1\n", root("-nan")},
    {"smallest_int", "-2147483648\n", root("-nan")},
    {"beyond_largest_int_reads_largest", "99999999999\n", root("46341")},
    {"not_a_number_counts_as_zero", "abc\n", root("0")},
    {"empty_input", "", root("0")},
});

DIALOGUES(point_distance, {
    {"three_four_five", "0 3\n0 4\n", distance("5")},
    {"reversed_points", "3 0\n4 0\n", distance("5")},
    {"fractions", "1.5 4.5\n2 6\n", distance("5")},
    {"diagonal", "1 2\n1 2\n", distance("1.41421")},
    {"tenths", "0.1 0.2\n0.3 0.4\n", distance("0.141421")},
    {"all_on_one_line", "0 3 0 4\n", distance("5")},
    {"one_value_per_line", "0\n3\n0\n4\n", distance("5")},
    // x2 ends where its digits end: the sign that follows begins y1.
    {"y_typed_against_x_with_its_sign", "0 3-1 3\n", distance("5")},
    {"exponent_notation", "0 3e2\n0 4e2\n", distance("500")},
    {"same_point", "2.5 2.5\n-1 -1\n", distance("0")},
    // In single precision 1234567.89 would become 1234567.875, 0.075 from the other y.
    {"close_coordinates_in_double_precision", "0 0\n1234567.89 1234567.8\n", distance("0.09")},
    {"beyond_single_precision_range", "0 1e39\n0 0\n", distance("1e+39")},
    // Each square fits in a double; their sum does not.
    {"sum_beyond_double_range", "0 1e154\n0 1e154\n", distance("inf")},
    {"square_beyond_double_range", "1e200 -1e200\n0 0\n", distance("inf")},
    {"beyond_double_reads_largest", "1e400 0\n", distance("inf")},
    {"second_pair_not_numbers", "0 3\nabc\n", distance("3")},
    {"input_ends_after_one_value", "3\n", distance("3")},
    {"empty_input", "", distance("0")},
});
