#include "dialogue.hpp"

namespace {

std::string interest(const std::string& time, const std::string& amount) {
    return "Enter the Principal Amount: \nEnter Rate of Interest: \nEnter the Time Period in years: \n"
           "Compound Interest after " + time + " years is: " + amount + "\n";
}

std::string notes(const std::string& count) {
    return "Enter the amount :  Total no. of notes for this amount : " + count;
}

std::string average(const std::string& name, const std::string& value) {
    return "Enter the Cricketer Name: \nEnter the total numbers of runs they have scored: \n"
           "Enter the number of times they have been out: \nThe Batting average of " + name + " is: " + value + "\n";
}

std::string marks(const std::string& count, const std::string& total, const std::string& percentage) {
    return "Enter the no. of subjects : Enter the marks of " + count + " subjects : Total marks of student : " +
           total + "\nPercentage : " + percentage + "%\n";
}

const std::string name_of_29 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabc";

}  // namespace

DIALOGUES(compound_interest, {
    {"five_percent_two_years", "1000\n5\n2\n", interest("2", "102.5")},
    {"ten_percent_two_years", "1000\n10\n2\n", interest("2", "210")},
    {"half_a_year", "1000\n10\n0.5\n", interest("0.5", "48.8088")},
    // In double precision this is 51.0101; 1051.01 in single precision is
    // 1051.0100098.
    {"single_precision", "1000\n1\n5\n", interest("5", "51.01")},
    // Each entered value is held in single precision. The rate 11.1 is held as
    // 11.1000004 (held in double: 7208.82; in double throughout: 7208.83).
    {"rate_held_in_single_precision", "1000\n11.1\n20\n", interest("20", "7208.84")},
    // 50000001 is held as 50000000, and 1.25 cubed is exactly 1.953125: the
    // interest is 47656248 in single precision; on 50000001 it would be
    // 47656250.95, written 4.76563e+07.
    {"principal_held_in_single_precision", "50000001\n25\n3\n", interest("3", "4.76562e+07")},
    // The time 100.1 is held as 100.0999985; 1.5 to the power 100.1 would give
    // 4.23385e+20.
    {"time_held_in_single_precision", "1000\n50\n100.1\n", interest("100.1", "4.23384e+20")},
    {"time_zero", "1000\n5\n0\n", interest("0", "0")},
    {"rate_zero", "1000\n0\n7\n", interest("7", "0")},
    {"rate_minus_hundred_loses_all", "1000\n-100\n2\n", interest("2", "-1000")},
    {"negative_principal", "-1000\n5\n2\n", interest("2", "-102.5")},
    {"all_on_one_line", "1000 5 2\n", interest("2", "102.5")},
    // A number ends where its digits end: the sign that follows begins the next answer.
    {"negative_rate_typed_against_principal", "1000-50\n2\n", interest("2", "-750")},
    // The rate ends at the percent sign, which the time's read then fails on.
    {"percent_sign_after_rate_fails_the_time", "1000\n5%\n2\n", interest("0", "0")},
    {"zero_base_negative_time_is_infinite", "1000\n-100\n-1\n", interest("-1", "inf")},
    {"negative_base_fractional_time", "1000\n-200\n0.5\n", interest("0.5", "-nan")},
    {"time_beyond_float_range", "1000\n5\n1e39\n", interest("3.40282e+38", "inf")},
    {"time_not_a_number", "1000\n5\nabc\n", interest("0", "0")},
    {"rate_not_a_number", "1000\nabc\n2\n", interest("0", "0")},
    {"principal_not_a_number", "abc\n5\n2\n", interest("0", "0")},
    {"empty_input", "", interest("0", "0")},
});

DIALOGUES(currency_note_count, {
    {"zero", "0\n", notes("0")},
    {"one", "1\n", notes("1")},
    {"three_is_two_and_one", "3\n", notes("2")},
    {"four_is_two_twos", "4\n", notes("2")},
    {"nine_is_five_two_two", "9\n", notes("3")},
    {"one_big_note", "2000\n", notes("1")},
    {"big_note_and_one", "2001\n", notes("2")},
    {"just_below_big_note", "1999\n", notes("11")},
    {"every_denomination", "3888\n", notes("12")},
    {"number_then_letters", "12abc\n", notes("2")},
    {"largest_int_less_2000", "2147481647\n", notes("1073748")},
    // Beyond that the count is still the greedy one, without overflow.
    {"just_above_accepted_range", "2147481648\n", notes("1073749")},
    {"largest_int", "2147483647\n", notes("1073749")},
    {"amount_beyond_range_reads_as_largest", "2147483648\n", notes("1073749")},
    {"negative_takes_no_notes", "-1\n", notes("0")},
    {"smallest_int", "-2147483648\n", notes("0")},
    {"not_a_number_counts_as_zero", "abc\n", notes("0")},
    {"empty_input", "", notes("0")},
});

DIALOGUES(batting_average, {
    {"runs_per_out", "Sachin\n250\n4\n", average("Sachin", "62")},
    {"negative_runs_truncate_toward_zero", "Dhoni\n-7\n2\n", average("Dhoni", "-3")},
    {"negative_outs_truncate_toward_zero", "Dhoni\n7\n-2\n", average("Dhoni", "-3")},
    {"minus_one_out_negates_negative_runs", "Dhoni\n-7\n-1\n", average("Dhoni", "7")},
    // The runs end where their digits end: the sign that follows begins the outs.
    {"negative_outs_typed_against_runs", "Sachin\n250-4\n", average("Sachin", "-62")},
    {"name_of_29_characters_whole", name_of_29 + "\n100\n3\n", average(name_of_29, "33")},
    // A longer name keeps 29 characters; the rest of the word is the next answer.
    {"longer_name_rest_is_runs", name_of_29 + "123\n5\n", average(name_of_29, "24")},
    {"longer_name_rest_not_a_number", name_of_29 + "defgh\n10\n2\n", average(name_of_29, "undefined")},
    {"never_out", "Virat\n10\n0\n", average("Virat", "undefined")},
    {"smallest_int_by_minus_one_wraps", "Rohit\n-2147483648\n-1\n", average("Rohit", "-2147483648")},
    {"largest_int_by_minus_one", "Rohit\n2147483647\n-1\n", average("Rohit", "-2147483647")},
    {"smallest_int_by_one", "Rohit\n-2147483648\n1\n", average("Rohit", "-2147483648")},
    {"outs_beyond_range_read_as_largest", "Rohit\n2147483647\n2147483648\n", average("Rohit", "1")},
    {"two_word_name_second_is_runs", "Virat Kohli\n10\n2\n", average("Virat", "undefined")},
    {"outs_not_a_number", "Virat\n10\nabc\n", average("Virat", "undefined")},
    {"name_may_be_digits", "42\n84\n2\n", average("42", "42")},
    {"empty_input", "", average("", "undefined")},
});

DIALOGUES(marks_percentage, {
    {"three_subjects", "3\n70 80 95\n", marks("3", "245", "81.6667")},
    {"four_subjects", "4\n50 60 70 80\n", marks("4", "260", "65")},
    {"two_subjects", "2\n45 46\n", marks("2", "91", "45.5")},
    {"marks_on_several_lines", "3\n70\n80\n95\n", marks("3", "245", "81.6667")},
    {"negative_count_reads_nothing", "-3\n70\n", marks("-3", "0", "-0")},
    {"smallest_int_count", "-2147483648\n", marks("-2147483648", "0", "-0")},
    {"count_beyond_range_reads_as_smallest", "-2147483649\n", marks("-2147483648", "0", "-0")},
    // The passes end at the largest count; the marks missing after the first two count as 0.
    {"largest_int_count", "2147483647\n1 2\n", marks("2147483647", "3", "1.39698e-09"), {}, {}, 240,
     Builds::default_only},
    {"zero_subjects", "0\n", marks("0", "0", "-nan")},
    {"count_not_a_number", "abc\n", marks("0", "0", "-nan")},
    {"mark_not_a_number_rest_count_zero", "3\n70 abc 90\n", marks("3", "70", "23.3333")},
    // The first comma fails the second mark: only 70 is counted.
    {"marks_separated_by_commas", "3\n70,80,95\n", marks("3", "70", "23.3333")},
    // The count ends at the point; the first mark's read fails on ".5".
    {"count_with_a_fraction_fails_the_marks", "2.5\n70 80\n", marks("2", "0", "0")},
    {"input_ends_before_all_marks", "3\n70\n", marks("3", "70", "23.3333")},
    {"negative_mark", "2\n-10 4\n", marks("2", "-6", "-3")},
    {"largest_int_mark", "1\n2147483647\n", marks("1", "2147483647", "2.14748e+09")},
    {"total_beyond_range_wraps", "2\n2147483647 1\n", marks("2", "-2147483648", "-1.07374e+09")},
    // A mark beyond the int range reads as 2147483647; the marks after it count as 0.
    {"mark_beyond_range_reads_as_largest_rest_count_zero", "2\n2147483648 5\n",
     marks("2", "2147483647", "1.07374e+09")},
    // 234567499 in single precision is 234567504.
    {"rounded_to_single_precision", "1\n234567499\n", marks("1", "234567499", "2.34568e+08")},
    // The total is divided whole: the mean 134218502 is held as 134218496. The total
    // held in single precision first (402655520) would give 134218512, written 1.34219e+08.
    {"total_divided_before_rounding_to_single", "3\n134218502 134218502 134218502\n",
     marks("3", "402655506", "1.34218e+08")},
    {"extra_marks_stay_unread", "1\n50 60\n", marks("1", "50", "50")},
    // Nothing is read: the count keeps its starting 0.
    {"empty_input", "", marks("0", "0", "-nan")},
});
