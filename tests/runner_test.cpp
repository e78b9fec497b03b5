// The runner itself: each way in which a run can go wrong is reported, and
// a row that meets one fails with a message that says which. The stand-in
// programs each go wrong in one way.
#include "dialogue.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using dialogue::Case;
using dialogue::Outcome;
using testing::HasSubstr;

// The result is also the name that messages begin with, which is why expected texts below are
// built from it.
std::string stand_in(const std::string& name) { return std::string(STAND_IN_DIR) + "/" + name; }

// The messages of every failure that checking the row reports, each followed
// by a line feed.
std::string failures_of(const std::string& program, const Case& row) {
    testing::TestPartResultArray results;
    {
        // While this object lives, failures on this thread go to results instead of failing the
        // running test. Its destructor puts the former reporter back, so the block has to close
        // before the test makes its own checks.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        dialogue::check_row(program, row);
    }
    const std::string heading = "Failed\n";  // what GoogleTest puts before each message
    std::string text;
    for (int i = 0; i < results.size(); ++i) {
        std::string message = results.GetTestPartResult(i).message();
        // Only a heading at the very start is cut, and a message without one is kept whole. A row
        // that passes leaves no message, so the result is "".
        if (message.compare(0, heading.size(), heading) == 0) message.erase(0, heading.size());
        text += message + "\n";
    }
    return text;
}

// The steady clock is not moved when the system time is set, so the limits checked with it hold.
double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(Runner, NamesTheSignalThatKilledTheProgram) {
    const Outcome result = dialogue::run(stand_in("dies_by_signal"), "");
    EXPECT_EQ(result.signal, SIGSEGV);
    EXPECT_FALSE(dialogue::ended_cleanly(result));
    EXPECT_THAT(failures_of(stand_in("dies_by_signal"), {"row", "", "before\n"}),
                HasSubstr("was killed by signal 11 (SIGSEGV)"));
}

TEST(Runner, EndsAProgramAtItsTimeLimit) {
    const auto start = std::chrono::steady_clock::now();
    // The last value is the row's time limit in seconds. The bound of 5 s below leaves room for a
    // slow machine, yet shows that the program was stopped early.
    const std::string failures = failures_of(stand_in("runs_past_time_limit"), {"row", "", "waiting\n", {}, {}, 1});
    EXPECT_LT(seconds_since(start), 5);
    EXPECT_THAT(failures, HasSubstr("did not end within its time limit of 1 s, and was killed"));
}

TEST(Runner, EndsAProgramThatWritesWithoutEnd) {
    const Outcome result = dialogue::run(stand_in("writes_without_end"), "");
    EXPECT_TRUE(result.endless);
    EXPECT_FALSE(dialogue::ended_cleanly(result));
    EXPECT_THAT(failures_of(stand_in("writes_without_end"), {"row", "", ""}), HasSubstr("wrote more than 64 MiB"));
}

TEST(Runner, ShowsStandardErrorWithItsTabsAndLineEnds) {
    const Outcome result = dialogue::run(stand_in("writes_to_error"), "");
    EXPECT_EQ(result.errors, "a\tproblem\n");
    EXPECT_TRUE(dialogue::ended_cleanly(result));
    // The row expects the right output and the program ends cleanly, so text on standard error is
    // enough by itself to fail a row. Comparing the whole text shows that nothing else was
    // reported.
    EXPECT_EQ(failures_of(stand_in("writes_to_error"), {"row", "", "out\n"}),
              "standard error:\n" + dialogue::visible("a\tproblem\n") + "\n");
}

TEST(Runner, ReportsAnExitStatusOtherThanZero) {
    const Outcome result = dialogue::run(stand_in("exits_non_zero"), "");
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(failures_of(stand_in("exits_non_zero"), {"row", "", "out\n"}),
              stand_in("exits_non_zero") + " exited with status 3\n");
}

TEST(Runner, EndsAndReportsAProcessLeftRunning) {
    const auto start = std::chrono::steady_clock::now();
    const Outcome result = dialogue::run(stand_in("leaves_child_running"), "");
    // The run must not wait for the left process to finish by itself.
    EXPECT_LT(seconds_since(start), 5);
    EXPECT_TRUE(result.left_running);
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(dialogue::ending(result), HasSubstr("a process it started was still running, and was killed"));
    // Ended and waited for: no such process any more.
    const pid_t child = static_cast<pid_t>(std::atol(result.output.c_str()));
    ASSERT_GT(child, 0) << dialogue::visible(result.output);
    // Signal 0 is not delivered and only asks whether the process exists. One that has ended but
    // was not waited for still exists, so killing it alone would not pass.
    EXPECT_NE(kill(child, 0), 0);
}

TEST(Runner, TakesAProgramThatLeavesItsInputUnread) {
    const auto start = std::chrono::steady_clock::now();
    // 14 bytes taken 262144 times make 3.5 MiB, far more than a Linux pipe holds by default. A
    // runner that waited for all of it to be read would hang.
    const std::string input = dialogue::repeated("1 2 3 4 5 6 7\n", 1 << 18);
    EXPECT_EQ(failures_of(stand_in("leaves_input_unread"), {"row", input, "done\n"}), "");
    EXPECT_LT(seconds_since(start), 5);
}

TEST(Runner, ReportsAProgramThatCannotStart) {
    const std::string missing = stand_in("no_such_program");
    EXPECT_EQ(failures_of(missing, {"row", "", ""}),
              missing + " could not start " + missing + ": No such file or directory\n");

    const std::string not_executable = testing::TempDir() + "not_executable";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is run.
    std::ofstream(not_executable) << "#!/bin/sh\n";
    // With no execute bit set the file exists but cannot be started, which gives a different error
    // from the missing program above.
    chmod(not_executable.c_str(), 0644);
    const Outcome result = dialogue::run(not_executable, "");
    EXPECT_FALSE(dialogue::ended_cleanly(result));
    EXPECT_EQ(result.trouble, "could not start " + not_executable + ": Permission denied");
    std::remove(not_executable.c_str());
}

// With SIGCHLD ignored, an ended child is reaped by the system and waitpid fails.
TEST(Runner, NeverTakesAFailedWaitForACleanExit) {
    signal(SIGCHLD, SIG_IGN);
    const Outcome result = dialogue::run(stand_in("leaves_input_unread"), "");
    // Put back before the checks, since later tests in this process need their children to stay
    // until they are waited for.
    signal(SIGCHLD, SIG_DFL);
    EXPECT_FALSE(dialogue::ended_cleanly(result));
    EXPECT_THAT(result.trouble, HasSubstr("could not learn how the program ended: "));
}

// Whatever this process ignores, blocks or holds open, the program starts
// with none of it.
TEST(Runner, StartsAProgramAsAShellWould) {
    // Ignored signals, the blocked mask and open descriptors all pass through fork and exec unless
    // they are reset, so one of each is set up here.
    signal(SIGUSR1, SIG_IGN);
    sigset_t usr2;
    sigemptyset(&usr2);
    sigaddset(&usr2, SIGUSR2);
    sigprocmask(SIG_BLOCK, &usr2, nullptr);
    // Opened without O_CLOEXEC, so a started program would inherit it.
    const int extra = open("/dev/null", O_RDONLY);

    const Outcome result = dialogue::run(stand_in("reports_start_state"), "");

    close(extra);
    sigprocmask(SIG_UNBLOCK, &usr2, nullptr);
    signal(SIGUSR1, SIG_DFL);
    // Checked after the clean-up because a failed ASSERT leaves the test at once. A value below 3
    // would mean that open failed or took the place of a standard stream, and the run would prove
    // nothing about extra descriptors.
    ASSERT_GE(extra, 3);
    EXPECT_EQ(result.output, "ignored or caught:\nblocked:\nopen:\n") << dialogue::visible(result.output);
}

TEST(Runner, FailsARowWhoseFixtureCannotBeLaid) {
    const std::string program = stand_in("leaves_input_unread");
    // The program would write the expected "done", so the row fails because of its fixture alone:
    // the directory sub does not exist.
    EXPECT_EQ(failures_of(program, {"row", "", "done\n", {{"sub/File1", "text"}}}),
              program + " could not lay the fixture \"sub/File1\": No such file or directory\n");
    EXPECT_EQ(failures_of(program, {"row", "", "done\n", {{"File1 == File9", ""}}}),
              program + " could not lay the fixture \"File1 == File9\": No such file or directory\n");
}

TEST(Runner, RunsTheProgramsFoundInProgramDir) {
    setenv("PROGRAM_DIR", STAND_IN_DIR, 1);
    const Outcome result = dialogue::run("exits_non_zero", "");
    // Removed before the checks so that later runs do not look in this directory.
    unsetenv("PROGRAM_DIR");
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.output, "out\n");
}

}  // namespace
