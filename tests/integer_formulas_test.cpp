#include "dialogue.hpp"

namespace {

std::string cube(const std::string& area) { return "Enter Edge: \nThe surface area of cube is: " + area + "\n"; }
std::string cuboid(const std::string& area) {
    return "Enter Length: \nEnter Height: \nEnter Breadth: \nThe surface area of cuboid is: " + area + "\n";
}
std::string prism(const std::string& area) {
    return "Enter Base: \nEnter Perimeter: \nEnter Height: \nThe area of Prism is: " + area + "\n";
}
std::string swapped(const std::string& a, const std::string& b) {
    return "Enter a: \nEnter b: \nThe new value for a is: " + a + "\nThe new value for b is: " + b + "\n";
}

}  // namespace

DIALOGUES(cube_surface_area, {
    {"edge_three", "3\n", cube("54")},
    {"negative_edge", "-3\n", cube("54")},
    {"edge_zero", "0\n", cube("0")},
    {"largest_edge_that_fits", "18918\n", cube("2147344344")},
    {"beyond_range_wraps", "18919\n", cube("-2147395930")},
    // An edge beyond the int range reads as 2147483647, and 6 * e * e wraps to 6.
    {"edge_beyond_range_reads_as_largest", "2147483648\n", cube("6")},
    {"not_a_number_counts_as_zero", "abc\n", cube("0")},
    {"empty_input", "", cube("0")},
});

DIALOGUES(cuboid_surface_area, {
    {"five_three_four", "5\n3\n4\n", cuboid("94")},
    {"zero_length", "0\n3\n4\n", cuboid("24")},
    {"negative_length", "-5\n3\n4\n", cuboid("-46")},
    {"all_on_one_line", "5 3 4\n", cuboid("94")},
    // Each measure ends where its digits end: the sign that follows begins the next one.
    {"measures_typed_without_blanks_split_at_signs", "5-3-2\n", cuboid("-38")},
    {"breadth_not_a_number", "5\n3\nabc\n", cuboid("30")},
    {"length_not_a_number", "abc\n3\n4\n", cuboid("0")},
    {"input_ends_after_length", "5\n", cuboid("0")},
    // A measure beyond the int range reads as 2147483647 and ends the reading:
    // the measures after it keep their starting 0.
    {"length_beyond_range_leaves_rest_unset", "2147483648\n3\n4\n", cuboid("0")},
    {"height_beyond_range_reads_as_largest", "5\n2147483648\n4\n", cuboid("-10")},
    {"breadth_beyond_range_reads_as_largest", "5\n3\n2147483648\n", cuboid("14")},
    {"largest_area_that_fits", "32767\n32767\n0\n", cuboid("2147352578")},
    {"beyond_range_wraps", "32768\n32768\n0\n", cuboid("-2147483648")},
});

DIALOGUES(prism_surface_area, {
    {"base_perimeter_height", "10\n12\n5\n", prism("80")},
    {"height_zero_gives_twice_base", "10\n12\n0\n", prism("20")},
    {"negative_base", "-1\n2\n3\n", prism("4")},
    // Each measure ends where its digits end: the sign that follows begins the next one.
    {"measures_typed_without_blanks_split_at_signs", "10-2-3\n", prism("26")},
    {"height_not_a_number", "10\n12\nabc\n", prism("20")},
    {"perimeter_not_a_number", "10\nx\n5\n", prism("20")},
    {"beyond_range_wraps", "1073741824\n0\n0\n", prism("-2147483648")},
    // A measure beyond the int range reads as the nearest limit and ends the reading.
    {"base_beyond_range_reads_as_largest", "2147483648\n12\n5\n", prism("-2")},
    {"perimeter_beyond_range_leaves_height_unset", "10\n-2147483649\n5\n", prism("20")},
    {"height_beyond_range_reads_as_largest", "-10\n1\n2147483648\n", prism("2147483627")},
    // Values whose read meets the end of input keep their starting 0.
    {"empty_input", "", prism("0")},
    {"input_ends_after_perimeter", "10\n12\n", prism("20")},
});

DIALOGUES(swap_two_numbers, {
    {"three_and_seven", "3\n7\n", swapped("7", "3")},
    {"equal_numbers", "5\n5\n", swapped("5", "5")},
    {"negative", "-4\n9\n", swapped("9", "-4")},
    {"limits", "-2147483648\n2147483647\n", swapped("2147483647", "-2147483648")},
    // A number beyond the int range reads as the nearest limit; after it b keeps its starting 0.
    {"a_beyond_range_reads_as_largest", "2147483648\n7\n", swapped("0", "2147483647")},
    {"b_beyond_range_reads_as_smallest", "-4\n-2147483649\n", swapped("-2147483648", "-4")},
    {"both_on_one_line", "1 2\n", swapped("2", "1")},
    // a ends at the point; the read of b fails on ".5" and b counts as 0.
    {"a_with_a_fraction_fails_b", "3.5\n7\n", swapped("0", "3")},
    {"b_not_a_number", "3\nabc\n", swapped("0", "3")},
    {"a_not_a_number", "abc\n7\n", swapped("0", "0")},
    {"input_ends_after_a", "3\n", swapped("0", "3")},
    {"empty_input", "", swapped("0", "0")},
});
