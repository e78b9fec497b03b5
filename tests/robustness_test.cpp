// Every program, whatever it is given, ends in time with exit status 0 and
// writes nothing to standard error (where a sanitizer would report). What it
// writes to standard output is the dialogue tables' business, not this file's.
#include "dialogue.hpp"

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using dialogue::Files;
using dialogue::repeated;

std::vector<std::string> names_in(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream in(list);
    for (std::string name; std::getline(in, name, ',');) names.push_back(name);
    return names;
}

std::vector<std::string> all_programs() { return names_in(PROGRAM_NAMES); }

// Programs whose work grows with an entered count or bound (a loop up to n, n
// values read, n lines written, an array of n elements), as marked in their
// folders' lists. They honour counts near the 32-bit limit, which would take
// minutes or gigabytes here, so the positive limits are replaced by a smaller
// count for them.
const std::vector<std::string> growing = names_in(GROWING_PROGRAMS);
const std::set<std::string> work_grows_with_input(growing.begin(), growing.end());

std::string odd_bytes() {
    std::string text("1\0" "2\0\n", 5);
    for (int c = 128; c < 256; ++c) text += static_cast<char>(c);
    text += std::string("\n\0\0 7\n", 6);
    return repeated(text, 20);
}

std::string large_file() {
    std::string text = repeated("alpha beta  gamma\tdelta\n", 100000);
    text += std::string(300000, 'w');  // one very long last line without a line end
    return text;
}

// The time limit of each run: the large inputs take the sanitizer build a
// few seconds.
constexpr int hostile_seconds = 20;

struct Hostile {
    std::string name;
    std::string input;
    Files files;
};

std::vector<Hostile> hostile_runs(const std::string& program) {
    const bool grows = work_grows_with_input.count(program) != 0;
    const std::string big = grows ? "99999\n" : "2147483647\n";
    const std::string beyond = grows ? "99999\n" : "2147483648\n";
    const std::string huge = grows ? "99999\n" : "99999999999999999999\n";
    const std::string long_number = grows ? std::string(300000, '0') + "99999\n" : std::string(300000, '9') + "\n";
    return {
        {"empty_input", "", {}},
        {"ends_after_one_answer", "3\n", {}},
        {"ends_without_line_end", "4 5", {}},
        {"not_numbers", repeated("abc x\n", 40), {}},
        {"largest_int", repeated(big, 40), {}},
        {"smallest_int", repeated("-2147483648\n", 40), {}},
        {"beyond_largest_int", repeated(beyond, 40), {}},
        {"beyond_smallest_int", repeated("-2147483649\n", 40), {}},
        {"far_beyond_int", repeated(huge + "-99999999999999999999\n", 20), {}},
        {"zeros_and_minus_ones", repeated("0 -1\n", 40), {}},
        {"long_token", std::string(300000, 'x') + "\n", {}},
        {"long_number", long_number, {}},
        {"long_line", repeated("ab ", 100000) + "\n", {}},
        {"nul_and_high_bytes", odd_bytes(), {}},
        {"empty_files", "", {{"File1", ""}, {"File2", ""}, {"File3", ""}}},
        {"large_files", "", {{"File1", large_file()}, {"File2", large_file()}, {"File3", large_file()}}},
        {"odd_byte_files", "", {{"File1", odd_bytes()}, {"File2", odd_bytes()}, {"File3", odd_bytes()}}},
        // A directory opens but cannot be read: a stream that fails while reading.
        {"unreadable_files", "", {{"File1/", ""}, {"File2/", ""}, {"File3/", ""}}},
    };
}

// One test per program runs all of its hostile runs, so that the large
// inputs are built once per program.
class Robustness : public testing::TestWithParam<std::string> {};

TEST_P(Robustness, EndsSoundly) {
    const std::string& program = GetParam();
    for (const Hostile& run : hostile_runs(program)) {
        const dialogue::Outcome result = dialogue::run(program, run.input, run.files, hostile_seconds);
        if (result.timed_out || result.endless) {
            ADD_FAILURE() << run.name << ": " << dialogue::ending(result) << ". A program whose work grows "
                             "with an entered count is marked GROWS_WITH_INPUT after its name in its "
                             "folder's add_programs() list, and is then given smaller counts.";
            continue;
        }
        EXPECT_TRUE(dialogue::ended_cleanly(result)) << run.name << ": " << dialogue::ending(result);
        EXPECT_EQ(result.errors, "") << run.name << ", standard error:\n" << dialogue::visible(result.errors);
    }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, Robustness, testing::ValuesIn(all_programs()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
