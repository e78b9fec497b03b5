/*
 * Holds the dialogues of four programs that pick characters out of a string by position. Each
 * program has helpers that put its prompts in front of the expected answer, and a constant for its
 * refusal where it has one. The table for char_at_index is completed by code that adds rows for
 * the indexes left out; the other three are written out in full.
 */
#include "dialogue.hpp"

#include <algorithm>

namespace {

const std::string index_prompt = "Enter the index of the character (0 to 34): ";
// The index is the number the program read, not what was typed: "5x" is answered as index 5 and
// "abc" as index 0.
std::string at_index(const std::string& index, const std::string& character) {
    return index_prompt + "Character at index " + index + ": " + character + "\n";
}
const std::string index_refused = index_prompt + "Invalid index. Please enter a value between 0 and 34\n";

// The given rows, then one row for each index of the program's fixed text
// that no given row enters: together they read back the whole text,
// character by character.
std::vector<dialogue::Case> with_every_index(std::vector<dialogue::Case> rows) {
    // Must equal the text built into the program. Its 35 characters give the indexes 0 to 34 that
    // the prompt names.
    const std::string text = "This is the 27th program of strings";
    // The search below goes through this copy, so appending to rows neither disturbs it nor adds
    // to what it looks at.
    const std::vector<dialogue::Case> given = rows;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string index = std::to_string(i);
        // The whole input has to match, so "5x\n" does not count as entering 5 and index_5 is
        // still added. The given rows enter 0, 4, 12 and 34 exactly, which leaves 31 rows to add.
        const auto enters_index = [&](const dialogue::Case& row) { return row.input == index + "\n"; };
        if (std::none_of(given.begin(), given.end(), enters_index)) {
            rows.push_back({"index_" + index, index + "\n", at_index(index, text.substr(i, 1))});
        }
    }
    return rows;
}

// The input is not echoed into the output, so both prompts stand on one line with nothing between
// them.
const std::string range_prompt = "Enter the string  : Enter the  starting and ending position for substring : ";
std::string substring(const std::string& part) { return range_prompt + "Substring : " + part; }
// The blank at the end belongs to the expected text, and no line feed follows it.
const std::string range_refused = range_prompt + "Invalid Range ";

const std::string nth_prompt = "Enter a string : Enter index to find character : ";
std::string nth(const std::string& index, const std::string& character) {
    return nth_prompt + "\nCharacter at index " + index + " : " + character;
}
// The refusal comes after both prompts, even when the input ended before an index was given.
const std::string nth_refused = nth_prompt + "\nInvalid Index";

// Each character is followed by a blank, the last one too, so "abc" is listed as "a b c " and an
// empty word as "".
std::string listed(const std::string& characters) {
    return "Enter string: Individual characters in the string is: " + characters + "\n";
}

}  // namespace

// Indexes count from 0. A number beyond int reads as the largest int and is refused, while input
// without a number reads as 0 and shows the T.
DIALOGUES(char_at_index, with_every_index({
    {"first", "0\n", at_index("0", "T")},
    {"last", "34\n", at_index("34", "s")},
    {"blank", "4\n", at_index("4", " ")},
    {"digit", "12\n", at_index("12", "2")},
    {"number_then_letters", "5x\n", at_index("5", "i")},
    {"just_beyond_last", "35\n", index_refused},
    {"minus_one", "-1\n", index_refused},
    {"largest_int", "2147483647\n", index_refused},
    {"smallest_int", "-2147483648\n", index_refused},
    {"beyond_int_reads_largest", "99999999999\n", index_refused},
    {"not_a_number_counts_as_zero", "abc\n", at_index("0", "T")},
    {"end_of_input_shows_first", "", at_index("0", "T")},
}));

// Positions count from 1 and both ends are included: 2 and 4 of hello give ell. A start below 1, a
// negative end or an end beyond the word is refused. A start after the end is accepted and gives
// an empty part, even when it lies beyond the word, as 9 and 5 do.
DIALOGUES(substring_by_positions, {
    {"middle", "hello\n2 4\n", substring("ell")},
    {"whole_word", "hello\n1 5\n", substring("hello")},
    {"one_character", "hello\n3 3\n", substring("l")},
    {"last_character", "hello\n5 5\n", substring("o")},
    {"positions_on_two_lines", "hello\n2\n4\n", substring("ell")},
    {"all_on_one_line", "hello 2 4\n", substring("ell")},
    {"start_after_end_is_empty", "hello\n4 2\n", substring("")},
    {"end_zero_is_empty", "hello\n1 0\n", substring("")},
    {"start_beyond_word_is_empty", "hello\n9 5\n", substring("")},
    {"largest_start_is_empty", "hello\n2147483647 5\n", substring("")},
    {"start_zero", "hello\n0 3\n", range_refused},
    {"start_negative", "hello\n-1 3\n", range_refused},
    {"smallest_start", "hello\n-2147483648 3\n", range_refused},
    {"end_beyond_word", "hello\n2 6\n", range_refused},
    {"end_negative", "hello\n2 -1\n", range_refused},
    {"smallest_end", "hello\n1 -2147483648\n", range_refused},
    {"end_beyond_int_reads_largest", "hello\n1 99999999999\n", range_refused},
    {"second_word_is_no_start", "hello world\n2 4\n", range_refused},
    {"end_not_a_number_counts_as_zero", "hello\n2 x\n", substring("")},
    {"end_missing_counts_as_zero", "hello\n2", substring("")},
    {"end_missing_after_first_position", "abc 1", substring("")},
    // The start reads as the largest int and the end is left at 0.
    {"start_beyond_int_leaves_end_unread", "hello\n2147483648 6\n", substring("")},
    {"positions_missing", "hello\n", range_refused},
    {"end_of_input", "", range_refused},
});

// Positions count from 1 here, so 0 is refused and the length itself is the last one accepted: 5
// gives the o of hello, 6 is refused.
DIALOGUES(nth_character, {
    {"first_counts_as_one", "hello\n1\n", nth("1", "h")},
    {"middle", "hello\n3\n", nth("3", "l")},
    {"last_is_at_length", "hello\n5\n", nth("5", "o")},
    {"index_on_same_line", "hello 2\n", nth("2", "e")},
    {"just_beyond_length", "hello\n6\n", nth_refused},
    {"far_beyond_length", "hello\n100\n", nth_refused},
    {"zero", "hello\n0\n", nth_refused},
    {"negative", "hello\n-1\n", nth_refused},
    {"largest_int", "hello\n2147483647\n", nth_refused},
    {"smallest_int", "hello\n-2147483648\n", nth_refused},
    {"not_a_number_counts_as_zero", "hello\nx\n", nth_refused},
    {"high_byte", "\xe9t\xe9\n3\n", nth("3", "\xe9")},
    // Only the terminator ends the scan: letters, digits, punctuation and high
    // bytes before the target are all passed.
    {"scan_passes_every_kind_of_character", "xX0!~\xe9-z\n8\n", nth("8", "z")},
    {"word_of_19_kept_whole", "abcdefghijklmnopqrs 19\n", nth("19", "s")},
    // Of a longer word the first 19 characters are kept, and the rest of it is
    // skipped, so the index is still read.
    {"longer_word_cut_at_19", "abcdefghijklmnopqrstuvwxy\n19\n", nth("19", "s")},
    // One character beyond the buffer: that one is skipped, and the line end
    // after it is left for the index.
    {"word_of_20_cut_at_19", "abcdefghijklmnopqrst\n19\n", nth("19", "s")},
    {"longer_word_has_length_19", "abcdefghijklmnopqrstuvwxy\n20\n", nth_refused},
    {"longer_word_then_index_on_same_line", "abcdefghijklmnopqrstuvwxy 2\n", nth("2", "b")},
    {"index_missing", "hello\n", nth_refused},
    {"end_of_input", "", nth_refused},
});

// Characters are single bytes: a two-byte UTF-8 letter is listed as two entries with a blank
// between them.
DIALOGUES(list_characters, {
    {"three_letters", "abc\n", listed("a b c ")},
    {"one_letter", "x\n", listed("x ")},
    {"only_first_word", "ab cd\n", listed("a b ")},
    {"bytes_one_by_one", "\xc3\xa9!\n", listed("\xc3 \xa9 ! ")},
    {"end_of_input", "", listed("")},
});
