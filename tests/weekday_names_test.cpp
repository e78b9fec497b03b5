/*
 * Checks two programs that print a weekday, one fixed whatever the input and one chosen by a
 * number from 1 to 7, against their whole output.
 */
#include "dialogue.hpp"

namespace {

const std::string today = "Today is: Monday\n";

const std::string ask = "Enter the number of day(1-7): \n";
std::string named(const std::string& name) { return ask + name + "\n"; }

}  // namespace

DIALOGUES(day, {
    {"fixed_day", "", today},
    {"input_is_not_read", "3\n", today},
});

// A number outside 1 to 7 gets no message: the output ends after the prompt, just as it does when
// no number can be read.
DIALOGUES(weekday_by_number, {
    {"one", "1\n", named("Monday")},
    {"two", "2\n", named("Tuesday")},
    {"three", "3\n", named("Wednesday")},
    {"four", "4\n", named("Thursday")},
    {"five", "5\n", named("Friday")},
    {"six", "6\n", named("Saturday")},
    {"seven", "7\n", named("Sunday")},
    {"leading_zeros", "007\n", named("Sunday")},
    {"number_then_letters", "3abc\n", named("Wednesday")},
    {"zero", "0\n", ask},
    {"eight", "8\n", ask},
    {"minus_one", "-1\n", ask},
    {"minus_seven", "-7\n", ask},
    {"not_a_number", "x\n", ask},
    {"largest_int", "2147483647\n", ask},
    {"smallest_int", "-2147483648\n", ask},
    {"beyond_largest_int", "2147483648\n", ask},
    {"empty_input", "", ask},
});
