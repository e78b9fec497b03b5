// Runs a built program as a user would: given bytes on standard input, a
// fresh working directory with given files, and a time limit.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace dialogue {

// File name -> content. A name ending in '/' is laid as an empty directory,
// "name -> target" as a symbolic link and "name == target" as a hard link
// (links are laid after the files and directories).
using Files = std::map<std::string, std::string>;

// In the files expected after a run, this content stands for a file that must
// not be there.
extern const std::string no_file;

struct Outcome {
    std::string output;         // everything written to standard output
    std::string errors;         // everything written to standard error
    int status = -1;            // exit status; -1 when the program did not exit
    int signal = 0;             // the signal that ended it; 0 when none did
    int seconds = 0;            // the time limit it ran with
    bool timed_out = false;     // still running at the time limit, and killed
    bool endless = false;       // wrote more than the output limit, and killed
    bool left_running = false;  // a process it started outlived it, and was killed
    std::string trouble;        // why the run could not be made: a fixture not laid,
                                // the program not started, its end not learnt
    Files files;                // regular files in the working directory afterwards
};

// The time limit of most rows. A row given a longer one is a long row: long
// rows form a test suite of their own, LongDialogue, which CTest starts first.
constexpr int usual_seconds = 10;

// Runs a program of the build by its name, or any program by a path that holds
// a '/'. It starts as from a shell: every signal at its default disposition,
// none blocked, and only standard input, output and error open.
Outcome run(const std::string& program, const std::string& input, const Files& files = {},
        int seconds = usual_seconds);

// Whether the run ended as every row must: the program exited by itself, with
// status 0, in time, and left nothing running.
bool ended_cleanly(const Outcome& result);

// How the run ended, in words: "exited with status 0", "was killed by signal
// 11 (SIGSEGV)", "could not start ...", and so on.
std::string ending(const Outcome& result);

// piece written times times over (no text for a count of 0 or less).
std::string repeated(const std::string& piece, int times);

// The text as C string literals, one per line, so that tabs, line ends,
// odd bytes and a missing final line end can be seen in a failure.
std::string visible(const std::string& text);

// The builds a row runs in. A row that only spins a loop over plain values
// some 2^31 times gives the sanitizers nothing to check and takes them
// minutes: it runs in the default build and is skipped in the sanitizer build.
enum class Builds { all, default_only };

// One row of a dialogue table.
struct Case {
    std::string name;
    std::string input;
    std::string output;        // expected standard output, byte for byte
    Files files = {};          // laid in the working directory before the run
    Files expect_files = {};   // files expected afterwards, byte for byte
    int seconds = usual_seconds;  // time limit
    Builds builds = Builds::all;
};

struct Param {
    std::string program;
    Case row;
};

// The rows of a table within the usual time limit, and the long ones.
std::vector<Param> usual_rows(const std::string& program, const std::vector<Case>& rows);
std::vector<Param> long_rows(const std::string& program, const std::vector<Case>& rows);
std::string row_name(const testing::TestParamInfo<Param>& info);
void PrintTo(const Param& param, std::ostream* out);

// Runs one row and reports each way in which it fails as a test failure.
void check_row(const std::string& program, const Case& row);

class Dialogue : public testing::TestWithParam<Param> {};
class LongDialogue : public testing::TestWithParam<Param> {};

}  // namespace dialogue

// DIALOGUES(program, { {name, stdin, stdout}, ... }); the table may also be
// any expression that gives a std::vector<dialogue::Case>. It is built once.
// A table may stand at any namespace scope of a test file: the macro opens a
// namespace dialogue of its own (nested, where it stands in another one), so
// the harness's names (Builds, Files, repeated) need no prefix in the table.
#define DIALOGUES(program, ...)                                                               \
    namespace dialogue {                                                                      \
    using namespace ::dialogue;                                                               \
    static std::vector<Case> program##_dialogue_table() { return __VA_ARGS__; }               \
    static const std::vector<Case>& program##_dialogue_rows() {                               \
        static const std::vector<Case> rows = program##_dialogue_table();                     \
        return rows;                                                                          \
    }                                                                                         \
    INSTANTIATE_TEST_SUITE_P(program, Dialogue,                                               \
                             testing::ValuesIn(usual_rows(#program, program##_dialogue_rows())), \
                             row_name);                                                       \
    INSTANTIATE_TEST_SUITE_P(program, LongDialogue,                                           \
                             testing::ValuesIn(long_rows(#program, program##_dialogue_rows())), \
                             row_name);                                                       \
    }
