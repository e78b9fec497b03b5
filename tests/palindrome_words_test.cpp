/*
 * Runs palindrome_words_minmax through a table of dialogues, each row pairing an input with the
 * output expected for it. The helpers build that output from the prompt and either two result
 * lines or two refusals, so a row states just its words.
 */
#include "dialogue.hpp"

namespace {

const std::string prompt = "Enter a string: ";
// Expected twice in a row without palindromes, once for the smallest word and once for the
// biggest.
const std::string none = "No palindrome word found.\n";

std::string found(const std::string& smallest, const std::string& biggest) {
    return prompt + "Smallest palindrome word: " + smallest + "\nBiggest palindrome word: " + biggest + "\n";
}

}  // namespace

// Words are split at whitespace and compared byte by byte, so "Noon" and "racecar," fail. Ties
// keep the earlier word: level is as long as madam, yet madam stays the biggest.
DIALOGUES(palindrome_words_minmax, {
    {"first_of_equal_length_stays", "madam level noon\n", found("noon", "madam")},
    {"no_palindrome", "hello world\n", prompt + none + none},
    {"empty_line", "\n", prompt + none + none},
    {"blanks_and_tabs_only", "  \t \t\n", prompt + none + none},
    {"end_of_input", "", prompt + none + none},
    {"case_matters", "Noon\n", prompt + none + none},
    {"one_two_three_letters", "x yy zzz\n", found("x", "zzz")},
    // The third word is longer than the smallest and shorter than the biggest:
    // each result is compared with its own word, so it replaces neither.
    {"middle_length_after_longest_and_shortest", "aaa a aa\n", found("a", "aaa")},
    {"equal_lengths_first_stays", "a b\n", found("a", "a")},
    {"single_word", "level\n", found("level", "level")},
    {"punctuation_belongs_to_word", "racecar, wow\n", found("wow", "wow")},
    {"tab_separates", "noon\tabba\n", found("noon", "noon")},
    {"blanks_around", "   kayak   \n", found("kayak", "kayak")},
    {"digits", "707\n", found("707", "707")},
    {"bytes_not_letters", "\xc3\xa9t\xc3\xa9 \xc3\xa9\xc3\xa9\n", prompt + none + none},
    {"symmetric_bytes", "\xc3\xa9\xc3\n", found("\xc3\xa9\xc3", "\xc3\xa9\xc3")},
    {"last_line_without_line_end", "abba xyx", found("xyx", "abba")},
    {"only_first_line_is_read", "ab\nnoon\n", prompt + none + none},
    {"empty_first_line_is_the_line", "\nnoon\n", prompt + none + none},
    {"carriage_return_is_whitespace", "wow\r\n", found("wow", "wow")},
});
