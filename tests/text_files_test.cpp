#include "dialogue.hpp"

#include <cstdlib>

namespace {

const std::string merged = "Data merged in one file.";
const std::string not_read = "Data could not be merged: File1 or File3 could not be read.";
const std::string not_written = "Data could not be merged: MergeFile could not be written.";
const std::string same_file = "Data could not be merged: MergeFile is the same file as File1 or File3.";

std::string words(const std::string& count) { return "Number of words in the file: " + count; }

const std::string heading = "Data inside file : \n";

}  // namespace

DIALOGUES(merge_files, {
    {"inputs_ending_in_line_feeds", "", merged,
     {{"File1", "one\ntwo\n"}, {"File3", "three\n"}},
     {{"MergeFile", "one\ntwo\n\nthree\n\n"}}},
    {"inputs_without_final_line_feed", "", merged,
     {{"File1", "one\ntwo"}, {"File3", "three"}},
     {{"MergeFile", "one\ntwo\nthree\n"}}},
    {"empty_inputs", "", merged,
     {{"File1", ""}, {"File3", ""}},
     {{"MergeFile", "\n\n"}}},
    {"earlier_merge_is_replaced", "", merged,
     {{"File1", "a"}, {"File3", "b"}, {"MergeFile", "old content\nthat must go\n"}},
     {{"MergeFile", "a\nb\n"}}},
    {"inputs_are_left_as_they_are", "", merged,
     {{"File1", "one\n"}, {"File3", "three\n"}},
     {{"File1", "one\n"}, {"File3", "three\n"}, {"MergeFile", "one\n\nthree\n\n"}}},
    {"blank_lines_and_odd_bytes_kept", "", merged,
     {{"File1", "\n\n  x\t\xff\n"}, {"File3", "\r\n"}},
     {{"MergeFile", "\n\n  x\t\xff\n\n\r\n\n"}}},
    // Without both inputs nothing is merged: MergeFile is not made, and an
    // earlier merge stays as it was.
    {"first_input_missing", "", not_read,
     {{"File3", "three\n"}},
     {{"MergeFile", no_file}}},
    {"second_input_missing", "", not_read,
     {{"File1", "one"}},
     {{"MergeFile", no_file}}},
    {"both_inputs_missing", "", not_read, {}, {{"MergeFile", no_file}}},
    {"first_input_missing_keeps_earlier_merge", "", not_read,
     {{"File3", "three\n"}, {"MergeFile", "one\n\nthree\n\n"}},
     {{"MergeFile", "one\n\nthree\n\n"}}},
    {"second_input_missing_keeps_earlier_merge", "", not_read,
     {{"File1", "one\n"}, {"MergeFile", "one\n\nthree\n\n"}},
     {{"MergeFile", "one\n\nthree\n\n"}}},
    // An input that opens but cannot be read is not reported as merged; what
    // can be read is copied.
    {"input_is_a_directory", "", not_read,
     {{"File1/", ""}, {"File3", "three"}},
     {{"MergeFile", "three\n"}}},
    {"merge_file_cannot_be_written", "", not_written,
     {{"File1", "one\n"}, {"File3", "three\n"}, {"MergeFile/", ""}}},
    // The file opens, and only writing the lines fails: the device is full.
    {"merge_file_on_a_full_device", "", not_written,
     {{"File1", "one\n"}, {"File3", "three\n"}, {"MergeFile -> /dev/full", ""}}},
    {"second_input_is_a_directory", "", not_read,
     {{"File1", "one\ntwo"}, {"File3/", ""}},
     {{"MergeFile", "one\ntwo\n"}}},
    // A MergeFile that is an input under another name is neither emptied nor
    // appended to (which would read back its own writing without end).
    {"merge_file_links_to_first_input", "", same_file,
     {{"File1", "one\ntwo\n"}, {"File3", "three\n"}, {"MergeFile -> File1", ""}},
     {{"File1", "one\ntwo\n"}, {"File3", "three\n"}, {"MergeFile", "one\ntwo\n"}}},
    {"merge_file_links_to_second_input", "", same_file,
     {{"File1", "one\n"}, {"File3", "three\n"}, {"MergeFile -> File3", ""}},
     {{"File1", "one\n"}, {"File3", "three\n"}, {"MergeFile", "three\n"}}},
    {"second_input_links_to_merge_file", "", same_file,
     {{"File1", "one\n"}, {"MergeFile", "three\n"}, {"File3 -> MergeFile", ""}},
     {{"File1", "one\n"}, {"File3", "three\n"}, {"MergeFile", "three\n"}}},
    {"merge_file_hard_link_of_second_input", "", same_file,
     {{"File1", "one\n"}, {"File3", "three\n"}, {"MergeFile == File3", ""}},
     {{"File1", "one\n"}, {"File3", "three\n"}, {"MergeFile", "three\n"}}},
    {"merge_file_links_to_first_input_second_missing", "", same_file,
     {{"File1", "one\n"}, {"MergeFile -> File1", ""}},
     {{"File1", "one\n"}, {"File3", no_file}, {"MergeFile", "one\n"}}},
    {"merge_file_hard_link_of_first_input", "", same_file,
     {{"File1", "one\n"}, {"File3", "three\n"}, {"MergeFile == File1", ""}},
     {{"File1", "one\n"}, {"File3", "three\n"}, {"MergeFile", "one\n"}}},
    // Two inputs that are one file are merged as any two inputs.
    {"second_input_links_to_first", "", merged,
     {{"File1", "one\n"}, {"File3 -> File1", ""}},
     {{"File1", "one\n"}, {"File3", "one\n"}, {"MergeFile", "one\n\none\n\n"}}},
});

// A write to MergeFile that fails once, in either copy or at either close, is
// never reported as a merge, even though the writes after it succeed.
// File1 "a\nb\n" and File3 "c\n" are written as five lines, one write each,
// and MergeFile is closed twice. The failures come from a library loaded into
// the program, which a sanitized program does not take.
TEST(MergeFiles, AWriteThatFailsOnceIsNeverAMerge) {
#ifdef SANITIZED
    GTEST_SKIP() << "runs in the default build only";
#endif
    for (const char* failure : {"write:1", "write:2", "write:3", "write:4", "write:5", "close:1", "close:2"}) {
        setenv("LD_PRELOAD", MERGE_FILE_FAULTS, 1);
        setenv("FAIL_MERGE_FILE", failure, 1);
        const dialogue::Outcome result = dialogue::run("merge_files", "", {{"File1", "a\nb\n"}, {"File3", "c\n"}});
        unsetenv("FAIL_MERGE_FILE");
        unsetenv("LD_PRELOAD");
        EXPECT_TRUE(dialogue::ended_cleanly(result)) << failure << ": " << dialogue::ending(result);
        EXPECT_EQ(result.output, not_written) << failure;
    }
}

DIALOGUES(file_word_count, {
    {"blanks_tabs_and_line_feeds_separate", "", words("3"), {{"File1", "  alpha beta\n\tgamma"}}},
    {"punctuation_belongs_to_a_word", "", words("2"), {{"File1", "a, b"}}},
    {"count_of_two_digits", "", words("12"), {{"File1", "the quick brown fox\njumps over the lazy dog\nagain and again\n"}}},
    {"whitespace_only", "", words("0"), {{"File1", "  \n \n\n"}}},
    {"empty_file", "", words("0"), {{"File1", ""}}},
    {"missing_file", "", words("0")},
    {"last_word_without_line_end", "", words("4"), {{"File1", "one two\nthree\r\nfour"}}},
    {"vertical_tab_and_form_feed_separate", "", words("3"), {{"File1", "a\vb\fc\n"}}},
    {"high_bytes_are_not_whitespace", "", words("1"), {{"File1", "\xa0\xff\x85"}}},
    {"other_files_are_not_read", "", words("1"), {{"File1", "x"}, {"File2", "a b c"}, {"File3", "d e"}}},
});

DIALOGUES(display_file, {
    {"last_line_without_line_end", "", heading + "second", {{"File2", "first\nsecond"}}},
    {"last_line_ending_in_line_feed", "", heading, {{"File2", "first\nsecond\n"}}},
    {"empty_file", "", heading, {{"File2", ""}}},
    {"one_line", "", heading + "only line", {{"File2", "only line"}}},
    {"blanks_kept", "", heading + "  a\tb  ", {{"File2", "x\n  a\tb  "}}},
    {"missing_file", "", "File2 could not be read."},
    {"directory", "", "File2 could not be read.", {{"File2/", ""}}},
});
