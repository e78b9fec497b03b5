/*
 * Tables of dialogues for programs that read a few values and sort them into classes, such as
 * vowel or consonant, a sign or a grade. The helpers build the whole expected output, prompts
 * included, around the answer, so a row states its name, its input and that answer. Many rows rest
 * on the rules of stream reads: a number out of range stores the nearest limit, text stores 0, and
 * both fail the stream, after which later reads leave their variables as they were.
 */
#include "dialogue.hpp"

namespace {

std::string vowel_answer(const std::string& result) { return "Enter character: \n" + result + "\n"; }
const std::string vowel = vowel_answer("It is a vowel");
const std::string consonant = vowel_answer("It is a consonant");

// The three prompts are expected in every row, also when the input ends early or a read fails, so
// a failed read must not cut the dialogue short.
std::string smallest(const std::string& value) {
    return "Enter First Number: \nEnter Second Number: \nEnter Third Number: \n"
           "The Smallest Number Among Three Numbers is: " + value + "\n";
}

// Two programs share this frame: zero_positive_negative answers with the first three constants,
// positive_or_negative with the last two.
std::string sign(const std::string& result) { return "Enter Number: \n" + result + "\n"; }
const std::string zero = sign("It is Zero");
const std::string positive_integer = sign("It is a Poistive Integer");
const std::string negative_integer = sign("It is Negative Integer");
const std::string positive = sign("Number is positive");
const std::string negative = sign("Number is negative");

std::string three(const std::string& result) {
    return "Enter First Value: \nEnter Second Value: \nEnter Third Value: \nThe First, Second and Third value are " +
           result + "\n";
}
const std::string all_equal = three("equal");
const std::string not_all_equal = three("not equal");

// Neither the name nor the roll number appears in the output, so a row can show a misread of them
// just through the grade.
std::string grade(const std::string& result) {
    return "Enter Name of the student: \nEnter Roll No. of the student: \nEnter Marks of the student: \n" + result +
           "\n";
}

std::string two(const std::string& result) { return "Enter a: \nEnter b: \n" + result + "\n"; }
const std::string same = two("a and b are same");
const std::string not_same = two("a and b are not same");

}  // namespace

DIALOGUES(vowel_or_consonant, {
    {"a", "a\n", vowel},
    {"e", "e\n", vowel},
    {"i", "i\n", vowel},
    {"o", "o\n", vowel},
    {"u", "u\n", vowel},
    // Upper-case vowels count like lower-case ones.
    {"upper_a", "A\n", vowel},
    {"upper_e", "E\n", vowel},
    {"upper_i", "I\n", vowel},
    {"upper_o", "O\n", vowel},
    {"upper_u", "U\n", vowel},
    {"b", "b\n", consonant},
    {"z", "z\n", consonant},
    {"upper_b", "B\n", consonant},
    {"y_is_no_vowel", "y\n", consonant},
    {"digit", "7\n", consonant},
    {"punctuation", "!\n", consonant},
    {"leading_blanks_skipped", "   e\n", vowel},
    {"leading_tab_and_line_ends_skipped", "\t\n\n u\n", vowel},
    {"only_first_character_counts", "ob\n", vowel},
    {"first_character_decides", "bo\n", consonant},
    {"nul_byte", std::string("\0a\n", 3), consonant},
    {"high_byte", "\xc3\xa9\n", consonant},
    {"empty_input", "", consonant},
    {"blanks_only", "   \n", consonant},
});

DIALOGUES(smallest_of_three, {
    {"first_two_equal_and_smallest", "3\n3\n5\n", smallest("3")},
    {"last_two_equal_and_smallest", "5\n3\n3\n", smallest("3")},
    {"outer_two_equal_and_smallest", "3\n5\n3\n", smallest("3")},
    {"all_equal", "2\n2\n2\n", smallest("2")},
    {"third_smallest", "1\n2\n0\n", smallest("0")},
    {"first_smallest", "-1\n0\n1\n", smallest("-1")},
    {"second_smallest", "4\n-9\n8\n", smallest("-9")},
    {"third_between_the_others", "2\n5\n3\n", smallest("2")},
    {"larger_two_equal", "5\n5\n1\n", smallest("1")},
    {"on_one_line", "9 8 7\n", smallest("7")},
    {"int_limits", "2147483647\n-2147483648\n0\n", smallest("-2147483648")},
    {"all_largest", "2147483647\n2147483647\n2147483647\n", smallest("2147483647")},
    // The number is taken as the smallest int; the later reads take nothing.
    {"beyond_smallest_int", "-2147483649\n5\n6\n", smallest("-2147483648")},
    {"second_beyond_smallest_int", "5\n-2147483649\n6\n", smallest("-2147483648")},
    {"third_beyond_smallest_int", "5\n6\n-2147483649\n", smallest("-2147483648")},
    {"beyond_largest_int_then_nothing_read", "2147483648\n5\n6\n", smallest("0")},
    {"not_a_number", "x\n-5\n-6\n", smallest("0")},
    {"second_not_a_number", "5\nx\n-6\n", smallest("0")},
    // A number is read up to the point; the read after it fails there and stores 0.
    {"first_with_a_fraction", "2.5\n5\n6\n", smallest("0")},
    {"second_with_a_fraction", "4\n3.5\n6\n", smallest("0")},
    {"number_then_letters", "12abc\n", smallest("0")},
    // A value that is never read stays 0.
    {"input_ends_before_third", "2\n2\n", smallest("0")},
    {"empty_input", "", smallest("0")},
});

DIALOGUES(zero_positive_negative, {
    {"zero", "0\n", zero},
    {"one", "1\n", positive_integer},
    {"minus_one", "-1\n", negative_integer},
    {"not_a_number", "x\n", zero},
    {"minus_zero", "-0\n", zero},
    {"plus_sign", "+5\n", positive_integer},
    {"largest_int", "2147483647\n", positive_integer},
    {"smallest_int", "-2147483648\n", negative_integer},
    {"beyond_largest_int", "2147483648\n", positive_integer},
    {"beyond_smallest_int", "-2147483649\n", negative_integer},
    {"number_then_letters", "12abc\n", positive_integer},
    {"empty_input", "", zero},
});

// There is no third answer here, so 0 counts as positive, and so does input that leaves the value
// at 0.
DIALOGUES(positive_or_negative, {
    {"zero_is_positive", "0\n", positive},
    {"one", "1\n", positive},
    {"minus_one", "-1\n", negative},
    {"largest_int", "2147483647\n", positive},
    {"smallest_int", "-2147483648\n", negative},
    {"beyond_smallest_int", "-2147483649\n", negative},
    {"not_a_number", "x\n", positive},
    {"empty_input", "", positive},
});

DIALOGUES(three_values_equal, {
    {"all_equal", "4\n4\n4\n", all_equal},
    {"third_differs", "4\n4\n5\n", not_all_equal},
    {"first_differs", "5\n4\n4\n", not_all_equal},
    {"second_differs", "4\n5\n4\n", not_all_equal},
    {"third_smaller", "5\n5\n4\n", not_all_equal},
    {"all_differ", "1\n2\n3\n", not_all_equal},
    {"smallest_int_three_times", "-2147483648 -2147483648 -2147483648\n", all_equal},
    {"limits_differ", "2147483647 -2147483648 2147483647\n", not_all_equal},
    // A number below the int range reads as the smallest int.
    {"third_beyond_smallest_int", "-2147483648 -2147483648 -2147483649\n", all_equal},
    // The later reads take nothing: 7, 0, 0.
    {"second_not_a_number", "7\nx\n7\n", not_all_equal},
    // A number is read up to the point; the read after it fails there and stores 0.
    {"first_with_a_fraction", "5.5\n5\n5\n", not_all_equal},
    {"second_with_a_fraction", "5\n5.5\n5\n", not_all_equal},
    {"not_a_number", "x\n", all_equal},
    {"empty_input", "", all_equal},
});

DIALOGUES(student_grade, {
    {"hundred", "Ann\n12\n100\n", grade("A Grade")},
    {"eighty_one", "Ann\n12\n81\n", grade("A Grade")},
    {"eighty", "Ann\n12\n80\n", grade("B Grade")},
    {"sixty_one", "Ann\n12\n61\n", grade("B Grade")},
    {"sixty", "Ann\n12\n60\n", grade("C Grade")},
    {"forty_one", "Ann\n12\n41\n", grade("C Grade")},
    {"forty", "Ann\n12\n40\n", grade("D Grade")},
    {"zero", "Ann\n12\n0\n", grade("D Grade")},
    {"hundred_one", "Ann\n12\n101\n", grade("Wrong Marks")},
    {"minus_one", "Ann\n12\n-1\n", grade("Wrong Marks")},
    {"largest_int", "Ann\n12\n2147483647\n", grade("Wrong Marks")},
    {"smallest_int", "Ann\n12\n-2147483648\n", grade("Wrong Marks")},
    {"all_on_one_line", "Ann 12 75\n", grade("B Grade")},
    {"blank_line_and_blanks_before_name", "\n  Ann\n12\n80\n", grade("B Grade")},
    {"roll_number_not_used", "Ann\n-2147483648\n95\n", grade("A Grade")},
    // A failed marks read stores 0.
    {"marks_not_a_number", "Ann\n12\nx\n", grade("D Grade")},
    // The marks are read from the point after the roll number, and fail there.
    {"roll_number_with_a_fraction", "Ann\n12.75\n90\n", grade("D Grade")},
    // Marks that were never read earn no grade.
    {"two_word_name_leaves_marks_unread", "Ann Lee\n12\n90\n", grade("Wrong Marks")},
    {"roll_number_not_a_number", "Ann\nx\n90\n", grade("Wrong Marks")},
    {"roll_number_beyond_int_range", "Ann\n10000000000\n35\n", grade("Wrong Marks")},
    {"input_ends_before_marks", "Ann\n12\n", grade("Wrong Marks")},
    {"empty_input", "", grade("Wrong Marks")},
    {"name_of_29_characters", std::string(29, 'n') + "\n12\n55\n", grade("C Grade")},
    {"name_of_30_characters", std::string(30, 'n') + "\n12\n55\n", grade("C Grade")},
    // A longer name is cut short; the roll number and the marks are still read.
    {"long_name", std::string(300000, 'n') + "\n12\n85\n", grade("A Grade")},
    {"long_name_then_marks_on_same_line", std::string(45, 'n') + " 12 35\n", grade("D Grade")},
    {"name_of_digits", "2024\n12\n65\n", grade("B Grade")},
});

DIALOGUES(equality_check, {
    {"same", "7\n7\n", same},
    {"opposite_signs", "7\n-7\n", not_same},
    {"first_smaller", "1\n2\n", not_same},
    {"zero_and_minus_zero", "0\n-0\n", same},
    {"limits", "2147483647\n-2147483648\n", not_same},
    {"smallest_int_twice", "-2147483648 -2147483648\n", same},
    // A number below the int range reads as the smallest int.
    {"second_beyond_smallest_int", "-2147483648\n-2147483649\n", same},
    // The second read takes nothing and b stays 0.
    {"beyond_largest_int", "2147483648\n2147483647\n", not_same},
    {"second_not_a_number", "5\nx\n", not_same},
    // a is read up to the point, and b, read from the point, is 0.
    {"first_with_a_fraction", "5.5\n5\n", not_same},
    {"not_a_number_then_zero", "x\n0\n", same},
    {"empty_input", "", same},
});
