#include "dialogue.hpp"

namespace {

// What one cycle writes before its choice is read.
const std::string menu =
    "\nEnter the choice for the operation in integer you want to perform :\n"
    "1.ADDITION\t2.SUBTRACTION\n3.MULTIPLICATION  4.DIVISION\n5.EXPONENTIAL\t6.PERCENTAGE\n7.EXIT : ";
const std::string ask = "Enter A and B : ";

// One operation, then the exit choice.
std::string once(const std::string& result) { return menu + ask + result + menu + "Exited"; }

// One cycle that asks for the operands, up to its result.
std::string cycle(const std::string& result) { return menu + ask + result; }

}  // namespace

DIALOGUES(menu_calculator, {
    {"exit_at_once", "7\n", menu + "Exited"},
    {"add_then_exit", "1\n2\n3\n7\n", once("Addition : 5")},
    {"choice_and_operands_on_one_line", "1 2 3\n7\n", once("Addition : 5")},
    {"operands_on_two_lines", "3\n6\n7\n7\n", once("Multiplication : 42")},
    {"subtract_b_minus_a", "2\n2 7\n7\n", once("Subtraction (B-A) : 5")},
    {"subtract_negative", "2\n7 2\n7\n", once("Subtraction (B-A) : -5")},
    {"multiply_negative", "3\n-4 6\n7\n", once("Multiplication : -24")},
    {"divide_b_by_a", "4\n2 7\n7\n", once("Division (B/A) : 3")},
    {"divide_truncates_toward_zero", "4\n2 -7\n7\n", once("Division (B/A) : -3")},
    {"divide_smaller_by_larger", "4\n7 2\n7\n", once("Division (B/A) : 0")},
    {"divide_by_zero", "4\n0 5\n7\n", once("Division (B/A) : undefined")},
    {"divide_most_negative_by_minus_one_wraps", "4\n-1 -2147483648\n7\n", once("Division (B/A) : -2147483648")},
    {"divide_by_minus_one", "4\n-1 9\n7\n", once("Division (B/A) : -9")},
    {"divide_negative_by_minus_one", "4\n-1 -12\n7\n", once("Division (B/A) : 12")},
    {"divide_by_negative_truncates_toward_zero", "4\n-2 7\n7\n", once("Division (B/A) : -3")},
    {"power", "5\n2 10\n7\n", once("Exponential (A^B): 1024")},
    {"power_negative_exponent", "5\n2 -1\n7\n", once("Exponential (A^B): 0.5")},
    {"power_zero_to_zero", "5\n0 0\n7\n", once("Exponential (A^B): 1")},
    {"power_negative_base", "5\n-2 3\n7\n", once("Exponential (A^B): -8")},
    // 2^24 + 1 is odd; held in single precision it would become the even 2^24.
    {"power_odd_exponent_beyond_2_to_24", "5\n-1 16777217\n7\n", once("Exponential (A^B): -1")},
    {"power_in_exponent_form", "5\n2 20\n7\n", once("Exponential (A^B): 1.04858e+06")},
    {"power_of_ten", "5\n10 6\n7\n", once("Exponential (A^B): 1e+06")},
    // The base enters exactly; in single precision 1234565001 would become 1234564992.
    {"power_base_beyond_2_to_24_kept_exactly", "5\n1234565001 1\n7\n", once("Exponential (A^B): 1.23457e+09")},
    {"power_of_zero_negative_is_infinite", "5\n0 -1\n7\n", once("Exponential (A^B): inf")},
    {"percentage_is_real_division", "6\n1 2\n7\n", once("Percentage (A/B*100) : 50")},
    {"percentage_third", "6\n1 3\n7\n", once("Percentage (A/B*100) : 33.3333")},
    {"percentage_two_thirds", "6\n2 3\n7\n", once("Percentage (A/B*100) : 66.6667")},
    {"percentage_negative", "6\n-1 8\n7\n", once("Percentage (A/B*100) : -12.5")},
    {"percentage_above_hundred", "6\n3 2\n7\n", once("Percentage (A/B*100) : 150")},
    {"percentage_negative_zero", "6\n0 -5\n7\n", once("Percentage (A/B*100) : -0")},
    {"percentage_of_zero_is_infinite", "6\n1 0\n7\n", once("Percentage (A/B*100) : inf")},
    {"percentage_zero_by_zero", "6\n0 0\n7\n", once("Percentage (A/B*100) : -nan")},
    // 7 / 97 * 100 is 7.2164948...; the nearest single-precision value, 7.216495, is printed.
    // Worked out in single precision throughout it would come out as 7.21649.
    {"percentage_rounded_once_to_single_precision", "6\n7 97\n7\n", once("Percentage (A/B*100) : 7.2165")},
    {"add_wraps", "1\n2147483647 1\n7\n", once("Addition : -2147483648")},
    {"choice_zero_is_invalid", "0\n1 2\n7\n", once("Invalid Choice")},
    {"choice_eight_is_invalid", "8\n1 2\n7\n", once("Invalid Choice")},
    {"negative_choice_is_invalid", "-1\n1 2\n7\n", once("Invalid Choice")},
    {"several_cycles", "1\n1 1\n2\n1 1\n7\n",
     menu + ask + "Addition : 2" + menu + ask + "Subtraction (B-A) : 0" + menu + "Exited"},
    // Each result is written in the default format, whatever the cycles before it wrote.
    {"every_choice_in_turn",
     "8\n1 2\n4\n0 5\n4\n-1 -12\n4\n2 7\n1\n2 3\n2\n2 7\n3\n-4 6\n5\n2 -1\n6\n1 3\n1\n10 5\n7\n",
     cycle("Invalid Choice") + cycle("Division (B/A) : undefined") + cycle("Division (B/A) : 12") +
         cycle("Division (B/A) : 3") + cycle("Addition : 5") + cycle("Subtraction (B-A) : 5") +
         cycle("Multiplication : -24") + cycle("Exponential (A^B): 0.5") + cycle("Percentage (A/B*100) : 33.3333") +
         cycle("Addition : 15") + menu + "Exited"},
    // The operand ends where its digits end: the sign that follows begins the next choice.
    {"next_choice_typed_against_the_operands", "1\n2 3-1\n4 5\n7\n",
     cycle("Addition : 5") + cycle("Invalid Choice") + menu + "Exited"},
    {"exit_without_line_end", "7", menu + "Exited"},
    // Without a further choice the program ends instead of repeating its menu.
    {"input_ends_before_exit", "1\n2 3\n", menu + ask + "Addition : 5" + menu},
    {"empty_input", "", menu},
    {"choice_not_a_number", "abc\n", menu},
    // A choice beyond the 32-bit range fails the input just as a non-number does.
    {"choice_beyond_int_range_ends", "2147483648\n1 2\n7\n", menu},
    {"operands_missing_count_as_zero", "1\n", menu + ask + "Addition : 0" + menu},
    {"operand_missing_counts_as_zero", "1\n4", menu + ask + "Addition : 4" + menu},
    {"operand_not_a_number", "1\n4 x\n", menu + ask + "Addition : 4" + menu},
});
