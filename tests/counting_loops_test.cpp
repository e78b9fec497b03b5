/*
 * Tables of dialogues for programs that loop up to a number read or a fixed bound, and a
 * hand-written test for one that prints a time. The helpers put the expected numbers into each
 * program's wording. Rows sit on both sides of the point where an int result stops being exact,
 * and the wrapped results are the true ones modulo 2^32. Rows that loop up to the largest int
 * carry Builds::default_only.
 */
#include "dialogue.hpp"

#include <cctype>
#include <chrono>
#include <thread>

namespace {

std::string sum(const std::string& s) { return "Enter number: \nThe sum of n number is: " + s + "\n"; }
// A second program with the same sums but its own wording, and no line end after the number.
std::string sum_one(const std::string& s) { return "Enter n number: \nSum of n number: " + s; }

std::string factorial(const std::string& n, const std::string& f) {
    return "Enter number: \nThe factorial of " + n + " is: " + f + "\n";
}

const std::string ask_cubes = "Enter number: \n";
// The cube is passed in rather than computed, so that a wrapped value can be given for a line.
std::string cube_line(long long i, long long cube) {
    return "Number is: " + std::to_string(i) + " and cube of " + std::to_string(i) + " is: " + std::to_string(cube) +
           "\n";
}
// The lines for 1 to n, where every cube is below 2^31.
std::string exact_cubes(int n) {
    std::string lines = ask_cubes;
    // The long long counter makes the product 64 bits wide, so the expected cubes do not depend on
    // int arithmetic.
    for (long long i = 1; i <= n; ++i) lines += cube_line(i, i * i * i);
    return lines;
}

// Products come as text, so the wrapped ones are written out instead of being computed the way the
// program does it.
std::string table(const std::string& n, const std::vector<std::string>& products) {
    std::string text = "Enter Number: \n\n\nThe Multiplication table of " + n + " is: \n";
    for (const std::string& p : products) text += p + "\n";
    return text;
}

const std::string build_time_label = "Time of system is: ";

// hh:mm:ss on the 24-hour clock, two digits each.
bool is_time_of_day(const std::string& t) {
    // The length is tested first because the indexing and substr calls below rely on eight
    // characters.
    if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7}) {
        // isdigit is undefined for negative values other than EOF, which a plain char can hold;
        // hence the cast.
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    }
    // Each pair is known to be two digits by now, so stoi cannot throw.
    return std::stoi(t.substr(0, 2)) < 24 && std::stoi(t.substr(3, 2)) < 60 && std::stoi(t.substr(6, 2)) < 60;
}

}  // namespace

DIALOGUES(sum_up_to_n, {
    {"one", "1\n", sum("1")},
    {"ten", "10\n", sum("55")},
    {"hundred", "100\n", sum("5050")},
    {"zero", "0\n", sum("0")},
    {"negative", "-7\n", sum("0")},
    {"smallest_int", "-2147483648\n", sum("0")},
    {"not_a_number_counts_as_zero", "abc\n", sum("0")},
    {"end_of_input", "", sum("0")},
    {"largest_exact_sum", "65535\n", sum("2147450880")},
    {"first_sum_that_wraps", "65536\n", sum("-2147450880")},
    // The loop ends after its pass for the largest int; the sum has wrapped.
    {"largest_int", "2147483647\n", sum("-1073741824"), {}, {}, 60, Builds::default_only},
    {"beyond_largest_int_reads_largest_int", "2147483648\n", sum("-1073741824"), {}, {}, 60,
     Builds::default_only},
});

DIALOGUES(sum_one_to_n, {
    {"one", "1\n", sum_one("1")},
    {"ten", "10\n", sum_one("55")},
    {"hundred", "100\n", sum_one("5050")},
    {"zero", "0\n", sum_one("0")},
    {"negative", "-7\n", sum_one("0")},
    {"not_a_number_counts_as_zero", "abc\n", sum_one("0")},
    {"end_of_input", "", sum_one("0")},
    {"largest_exact_sum", "65535\n", sum_one("2147450880")},
    {"largest_int", "2147483647\n", sum_one("-1073741824"), {}, {}, 60, Builds::default_only},
    {"beyond_largest_int_reads_largest_int", "2147483648\n", sum_one("-1073741824"), {}, {}, 60,
     Builds::default_only},
});

DIALOGUES(factorial_of_n, {
    {"one", "1\n", factorial("1", "1")},
    {"five", "5\n", factorial("5", "120")},
    {"largest_exact", "12\n", factorial("12", "479001600")},
    {"first_that_wraps", "13\n", factorial("13", "1932053504")},
    {"zero", "0\n", factorial("0", "1")},
    {"negative_shows_the_number", "-3\n", factorial("-3", "1")},
    // A number below the int range is read, and shown, as the smallest int.
    {"below_smallest_int_reads_smallest_int", "-2147483649\n", factorial("-2147483648", "1")},
    {"not_a_number_counts_as_zero", "abc\n", factorial("0", "1")},
    {"end_of_input", "", factorial("0", "1")},
    // From 34 on the product holds 32 factors of 2 and wraps to 0.
    {"largest_int", "2147483647\n", factorial("2147483647", "0"), {}, {}, 60, Builds::default_only},
});

DIALOGUES(cubes_up_to_n, {
    {"three", "3\n", exact_cubes(3)},
    {"one", "1\n", exact_cubes(1)},
    {"zero", "0\n", ask_cubes},
    {"negative", "-2\n", ask_cubes},
    {"smallest_int", "-2147483648\n", ask_cubes},
    {"not_a_number_counts_as_zero", "abc\n", ask_cubes},
    {"end_of_input", "", ask_cubes},
    {"largest_exact_cube", "1290\n", exact_cubes(1290)},
    {"first_cube_that_wraps", "1291\n", exact_cubes(1290) + cube_line(1291, -2143282125)},
});

DIALOGUES(multiplication_table, {
    {"seven", "7\n", table("7", {"7", "14", "21", "28", "35", "42", "49", "56", "63", "70"})},
    {"negative", "-3\n", table("-3", {"-3", "-6", "-9", "-12", "-15", "-18", "-21", "-24", "-27", "-30"})},
    {"zero", "0\n", table("0", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"})},
    {"not_a_number_counts_as_zero", "abc\n", table("0", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"})},
    {"end_of_input", "", table("0", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"})},
    {"largest_exact", "214748364\n",
     table("214748364", {"214748364", "429496728", "644245092", "858993456", "1073741820", "1288490184",
                         "1503238548", "1717986912", "1932735276", "2147483640"})},
    {"largest_int_wraps", "2147483647\n",
     table("2147483647", {"2147483647", "-2", "2147483645", "-4", "2147483643", "-6", "2147483641", "-8",
                          "2147483639", "-10"})},
    {"smallest_int_wraps", "-2147483648\n",
     table("-2147483648", {"-2147483648", "0", "-2147483648", "0", "-2147483648", "0", "-2147483648", "0",
                           "-2147483648", "0"})},
});

DIALOGUES(first_five_naturals, {
    {"one_to_five", "", "The First Five natural numbers are: \n1\n2\n3\n4\n5\n"},
});

DIALOGUES(print_one_to_ten, {
    {"one_to_ten", "", "Numbers between 1 to 10 are: \n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n"},
});

// The line carries the time of its build, which a table cannot know: its shape
// is checked, and that every run writes the same line, as no clock is read.
TEST(BuildTimePrint, WritesTheBuildTimeOfDay) {
    const dialogue::Outcome first = dialogue::run("build_time_print", "");
    EXPECT_TRUE(dialogue::ended_cleanly(first)) << dialogue::ending(first);
    EXPECT_EQ(first.errors, "");
    // 27 characters and the line end.
    ASSERT_EQ(first.output.size(), 28u) << dialogue::visible(first.output);
    // The size assertion above ends the test on a mismatch, so these positions exist: 19
    // characters of label, 8 of time and the line end.
    EXPECT_EQ(first.output.substr(0, 19), build_time_label);
    EXPECT_TRUE(is_time_of_day(first.output.substr(19, 8))) << dialogue::visible(first.output);
    EXPECT_EQ(first.output.back(), '\n');

    // A second later a clock would show another time.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    // The pause is longer than one second, the smallest step the output shows, so a time taken
    // from a clock would have changed.
    const dialogue::Outcome second = dialogue::run("build_time_print", "");
    EXPECT_EQ(second.output, first.output);
}
