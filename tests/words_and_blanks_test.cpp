#include "dialogue.hpp"

#include <vector>

namespace {

// The heading and then one line per word.
std::string split(const std::vector<std::string>& words) {
    std::string text = "Enter the string : Words: \n";
    for (const std::string& word : words) text += word + "\n";
    return text;
}

// "w0 w1 ... w<count-1>" and the list of those words.
std::string numbered_line(int count) {
    std::string line;
    for (int i = 0; i < count; ++i) line += (i == 0 ? "w" : " w") + std::to_string(i);
    return line;
}
std::vector<std::string> numbered_words(int first, int count) {
    std::vector<std::string> words;
    for (int i = first; i < first + count; ++i) words.push_back("w" + std::to_string(i));
    return words;
}

std::string counted(int count) {
    return "Enter a string: Number of words in the string is: " + std::to_string(count) + "\n";
}

std::string removed(const std::string& result) { return "Enter the string : Resulting String : " + result + "\n"; }

std::string trimmed(const std::string& result) { return "Enter string: \nString after trim : " + result; }

}  // namespace

DIALOGUES(split_into_words, {
    {"run_of_blanks_separates_once", "one two  three\n", split({"one", "two", "three"})},
    {"leading_blank_gives_empty_word", " hi\n", split({"", "hi"})},
    {"leading_blanks_give_one_empty_word", "  hi  there \n", split({"", "hi", "there"})},
    {"trailing_blanks_add_no_word", "hi   \n", split({"hi"})},
    {"tab_belongs_to_word", "a\tb\n", split({"a\tb"})},
    // A tab is no blank: after a blank it starts the next word, and does not join the run.
    {"tab_after_blank_starts_word", "a \tb\n", split({"a", "\tb"})},
    {"high_bytes_belong_to_word", "caf\xe9 na\xefve\n", split({"caf\xe9", "na\xefve"})},
    {"empty_line", "\n", split({})},
    {"end_of_input", "", split({})},
    {"one_blank_only", " \n", split({""})},
    {"blanks_only", "    \n", split({""})},
    {"nul_byte_ends_word", std::string("ab\0cd\n", 6), split({"ab", "cd"})},
    {"only_first_line_is_read", "a b\nc d\n", split({"a", "b"})},
    {"last_line_without_line_end", "x yz", split({"x", "yz"})},
    {"hundred_words_kept", numbered_line(100) + "\n", split(numbered_words(0, 100))},
    {"words_beyond_hundred_dropped", numbered_line(150) + "\n", split(numbered_words(0, 100))},
    {"empty_first_word_counts_among_hundred", " " + numbered_line(150) + "\n",
     [] {
         std::vector<std::string> words = numbered_words(0, 99);
         words.insert(words.begin(), "");
         return split(words);
     }()},
    {"word_of_hundred_characters_kept", std::string(100, 'x') + " y\n", split({std::string(100, 'x'), "y"})},
    {"longer_word_keeps_hundred_characters", std::string(150, 'x') + "z y\n",
     split({std::string(100, 'x'), "y"})},
    // A word that ends the line has nothing after it to look at. At 15
    // characters the line fills the string's inline buffer, and at 30 and 120
    // the sizes it grows to while the line is read, so that a look one byte
    // past the end of the line leaves the line's storage.
    {"line_end_word_fills_inline_buffer", std::string(15, 'x') + "\n", split({std::string(15, 'x')})},
    {"line_end_word_fills_grown_buffer_no_line_end", std::string(30, 'x'), split({std::string(30, 'x')})},
    {"line_end_word_longer_than_row_fills_buffer", std::string(120, 'x') + "\n",
     split({std::string(100, 'x')})},
});

DIALOGUES(count_words, {
    {"two_words", "hello world\n", counted(2)},
    {"trailing_blank", "hello world \n", counted(2)},
    {"runs_and_ends_of_whitespace", "  one   two\t\tthree  \n", counted(3)},
    {"empty_line", "\n", counted(0)},
    {"blanks_only", "     \n", counted(0)},
    {"end_of_input", "", counted(0)},
    {"tab_separates", "a\tb\n", counted(2)},
    {"other_whitespace_separates", "a\vb\fc\rd\n", counted(4)},
    {"high_bytes_are_no_whitespace", "a\xa0" "b \x85 \xe9t\xe9\n", counted(3)},
    {"only_first_line_is_read", "a b\nc d e\n", counted(2)},
    {"empty_first_line_is_the_line", "\none two\n", counted(0)},
    {"nul_byte_ends_line", std::string("a b\0c d\n", 8), counted(2)},
    // 99 characters are kept: the 98 letters and the blank, not the last word.
    {"only_99_characters_counted", std::string(98, 'a') + " bc\n", counted(1)},
    {"word_cut_at_99_characters_counts", std::string(97, 'a') + " bc\n", counted(2)},
    {"many_words_in_long_line", repeated("ab ", 40) + "\n", counted(33)},
});

DIALOGUES(remove_blanks, {
    {"blanks_and_runs_go", "a b  c\n", removed("abc")},
    {"blanks_at_both_ends_go", "  lead and trail  \n", removed("leadandtrail")},
    {"tab_stays", "a\tb\n", removed("a\tb")},
    {"tab_at_line_start_stays", "\ta b\n", removed("\tab")},
    {"other_bytes_stay", "x,\xe9 y\r\n", removed("x,\xe9y\r")},
    {"blanks_only", "   \n", removed("")},
    {"empty_line", "\n", removed("")},
    {"end_of_input", "", removed("")},
    {"only_first_line_is_read", "a b\nc d\n", removed("ab")},
    {"empty_first_line_is_the_line", "\na b\n", removed("")},
    {"long_line_is_not_cut", std::string(200, 'x') + " " + std::string(200, 'y') + "\n",
     removed(std::string(200, 'x') + std::string(200, 'y'))},
});

DIALOGUES(string_trim, {
    {"single_blank_goes", "hello world\n", trimmed("helloworld")},
    {"two_blanks_leave_one", "a  b\n", trimmed("a b")},
    {"three_blanks_leave_one", "a   b\n", trimmed("a b")},
    {"four_blanks_leave_two", "a    b\n", trimmed("a  b")},
    {"five_blanks_leave_two", "a     b\n", trimmed("a  b")},
    {"leading_blank_goes", " hi\n", trimmed("hi")},
    {"two_leading_blanks_leave_one", "  hi\n", trimmed(" hi")},
    {"trailing_blank_goes", "hi \n", trimmed("hi")},
    {"two_trailing_blanks_leave_one", "hi  \n", trimmed("hi ")},
    {"every_single_blank_goes", "a b c\n", trimmed("abc")},
    {"tab_stays", "a\t b\n", trimmed("a\tb")},
    {"empty_line", "\n", trimmed("")},
    {"end_of_input", "", trimmed("")},
    {"only_first_line_is_read", "a b\nc d\n", trimmed("ab")},
    // 99 characters are kept: the letters and the blank, which goes.
    {"only_99_characters_kept", std::string(98, 'x') + " yz\n", trimmed(std::string(98, 'x'))},
    {"line_of_99_characters_kept_whole", std::string(49, 'x') + " " + std::string(49, 'y') + "\n",
     trimmed(std::string(49, 'x') + std::string(49, 'y'))},
    // Each deletion shortens the text that the next one shifts.
    {"two_blanks_in_line_of_99", std::string(48, 'x') + " " + std::string(48, 'y') + " z\n",
     trimmed(std::string(48, 'x') + std::string(48, 'y') + "z")},
});
