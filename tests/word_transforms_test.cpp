/*
 * Checks six small string programs: four transform or measure a word they read, and two work on
 * fixed text and ignore their input. Helpers wrap the varying word or count in each program's
 * prompts. The inputs for long words are generated, so that the length at which a program cuts a
 * word can be tested exactly.
 */
#include "dialogue.hpp"

namespace {

std::string replaced(const std::string& word) {
    return "Enter String: \nYour Replacing String from D to F is: " + word + "\n";
}
std::string upper(const std::string& word) { return "Enter string: Upper Case of string is: " + word + "\n"; }
std::string reversed(const std::string& word) { return "Enter String: \nYour string is: " + word + "\n"; }
std::string length(const std::string& count) { return "Enter String: \nThe length of the string is: " + count + "\n"; }

// The letters a to z over and over, and their reversal.
std::string letters(int count) {
    std::string text;
    // The letters run in order, not one letter repeated, so a reversal or a cut in the wrong place
    // shows in the text.
    for (int i = 0; i < count; ++i) text += static_cast<char>('a' + i % 26);
    return text;
}
std::string backwards(std::string text) { return std::string(text.rbegin(), text.rend()); }

const std::string swapped =
    "Before swap: str1 = Hello, str2 = World\n"
    "After swap: str1 = World, str2 = Hello\n";

}  // namespace

DIALOGUES(replace_d_with_f, {
    {"every_d", "dad\n", replaced("faf")},
    {"upper_case_d_stays", "Dodo\n", replaced("Dofo")},
    {"no_d", "abc\n", replaced("abc")},
    {"all_d", "ddd\n", replaced("fff")},
    {"only_first_word", "dd dd\n", replaced("ff")},
    {"end_of_input", "", replaced("")},
});

// The characters "`" and "{" stand directly before a and after z, and "@" and "[" do so around A
// and Z, so a range test off by one would change one of them.
DIALOGUES(word_to_uppercase, {
    {"lower_case", "hello\n", upper("HELLO")},
    {"digits_and_upper_case_stay", "Hello123\n", upper("HELLO123")},
    {"first_and_last_letter", "a-z\n", upper("A-Z")},
    {"just_outside_the_letters", "`{@[\n", upper("`{@[")},
    {"high_bytes_stay", "\xe9t\xe0\n", upper("\xe9T\xe0")},
    {"only_first_word", "ab cd\n", upper("AB")},
    {"end_of_input", "", upper("")},
});

// The word is cut first and then reversed. Of 120 letters the first 99 stay, ending in u, so the
// result starts with u and not with p, the last letter typed.
DIALOGUES(reverse_word, {
    {"odd_length", "hello\n", reversed("olleh")},
    {"two_letters", "ab\n", reversed("ba")},
    {"one_letter", "a\n", reversed("a")},
    {"palindrome", "abba\n", reversed("abba")},
    {"only_first_word", "ab cd\n", reversed("ba")},
    {"bytes_reversed", "\xc3\xa9x\n", reversed("x\xa9\xc3")},
    {"word_of_99_reversed_whole", letters(99) + "\n", reversed(backwards(letters(99)))},
    {"longer_word_cut_at_99", letters(120) + "\n", reversed(backwards(letters(99)))},
    {"end_of_input", "", reversed("")},
});

// Lengths are in bytes: the five-byte word here would be three characters in UTF-8. At most 49
// bytes of a word are counted.
DIALOGUES(word_length, {
    {"five", "hello\n", length("5")},
    {"one", "a\n", length("1")},
    {"only_first_word", "ab cd\n", length("2")},
    {"counts_bytes", "\xc3\xa9t\xc3\xa9\n", length("5")},
    {"word_of_49_kept_whole", std::string(49, 'w') + "\n", length("49")},
    {"longer_word_cut_at_49", std::string(60, 'w') + "\n", length("49")},
    {"end_of_input", "", length("0")},
});

DIALOGUES(fixed_string_length, {
    {"no_input", "", "The number of characters in the string is: 11"},
    {"input_is_ignored", "abc\n", "The number of characters in the string is: 11"},
});

DIALOGUES(swap_char_arrays, {
    {"no_input", "", swapped},
    {"input_is_ignored", "abc\n", swapped},
});
