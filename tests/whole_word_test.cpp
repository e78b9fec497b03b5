#include "dialogue.hpp"

namespace {

const std::string asked = "Enter First String : Enter Second String : ";
const std::string anagram = asked + "Both string are anagram.\n";
const std::string not_anagram = asked + "Both string are not anagram.\n";
const std::string unequal = asked + "Both string are not of equal legnth\n";

std::string palindrome(const std::string& word) { return "Enter String: " + word + " is a palindrome string.\n"; }
std::string not_palindrome(const std::string& word) {
    return "Enter String: " + word + " is not a palindrome string.\n";
}

// The alphabet many times over, and the same letters in another order.
std::string alphabets(int times) { return dialogue::repeated("qwertyuiopasdfghjklzxcvbnm", times); }
std::string sorted_alphabets(int times) {
    std::string text;
    for (char c = 'a'; c <= 'z'; ++c) text += std::string(times, c);
    return text;
}

}  // namespace

DIALOGUES(anagram_check, {
    {"same_letters", "listen\nsilent\n", anagram},
    {"case_matters", "Listen\nsilent\n", not_anagram},
    {"lengths_differ", "abc\nabcd\n", unequal},
    {"same_letters_other_counts", "aab\nabb\n", not_anagram},
    // The first word's letters sort after the second's.
    {"first_word_sorts_after_second", "abb\naab\n", not_anagram},
    // Everything but the letter that sorts last is the same.
    {"only_last_sorted_letter_differs", "bad\ncab\n", not_anagram},
    {"repeated_letters", "aabb\nbaba\n", anagram},
    {"identical_words", "level\nlevel\n", anagram},
    {"both_words_on_one_line", "dusty study\n", anagram},
    // The second word comes from the rest of the first line, not from "cab".
    {"second_word_from_rest_of_first_line", "abc xyz\ncab\n", not_anagram},
    {"digits_count_like_letters", "ab1\n1ba\n", anagram},
    {"high_bytes_count_like_letters", "\xe9t\xe9 t\xe9\xe9\n", anagram},
    {"high_bytes_other_counts", "\xe9tt t\xe9\xe9\n", not_anagram},
    {"long_words_same_letters", alphabets(40) + " " + sorted_alphabets(40) + "\n", anagram},
    {"long_words_one_letter_differs", alphabets(40) + " " + sorted_alphabets(40).replace(0, 1, "b") + "\n",
     not_anagram},
    {"second_word_missing", "abc\n", unequal},
    // Two empty words have the same length and the same bytes.
    {"end_of_input", "", anagram},
});

DIALOGUES(palindrome_word_check, {
    {"odd_length", "madam\n", palindrome("madam")},
    {"case_matters", "Madam\n", not_palindrome("Madam")},
    {"one_letter", "a\n", palindrome("a")},
    {"two_letters_differ", "ab\n", not_palindrome("ab")},
    {"even_length", "abba\n", palindrome("abba")},
    {"differs_inside", "abca\n", not_palindrome("abca")},
    // The first letter comes after the last one in the alphabet.
    {"first_letter_above_last", "top\n", not_palindrome("top")},
    {"only_first_word_is_read", "race car\n", not_palindrome("race")},
    {"leading_whitespace_skipped", " \t noon\n", palindrome("noon")},
    {"digits", "12321\n", palindrome("12321")},
    {"bytes_not_letters", "\xc3\xa9t\xc3\xa9\n", not_palindrome("\xc3\xa9t\xc3\xa9")},
    {"symmetric_bytes", "\xc3\xa9\xc3\n", palindrome("\xc3\xa9\xc3")},
    {"end_of_input", "", palindrome("")},
});
