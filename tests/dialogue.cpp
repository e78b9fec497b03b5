#include "dialogue.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace dialogue {

const std::string no_file("\0(no such file)\0", 16);

namespace {

// A program that writes more than this is taken to be looping without end.
constexpr std::size_t output_limit = 64 << 20;

// How long the outputs may stay open after the program has exited, held by a
// process that it started.
constexpr std::chrono::milliseconds after_exit{200};

std::string program_path(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    const char* dir = std::getenv("PROGRAM_DIR");
    return std::string(dir != nullptr ? dir : PROGRAM_DIR) + "/" + program;
}

std::string error_text(int error) { return std::error_code(error, std::generic_category()).message(); }

class Pipe {
public:
    Pipe() {
        if (pipe2(ends_, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    }
    ~Pipe() { close_read(); close_write(); }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    int read_end() const { return ends_[0]; }
    int write_end() const { return ends_[1]; }
    void close_read() { close_end(ends_[0]); }
    void close_write() { close_end(ends_[1]); }

private:
    static void close_end(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    int ends_[2] = {-1, -1};
};

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "dialogue-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Lays the files in dir. Returns what went wrong, naming the fixture, or an
// empty text when every fixture was laid.
std::string lay(const fs::path& dir, const Files& files) {
    std::vector<std::string> links;
    std::error_code error;
    for (const auto& [name, content] : files) {
        if (name.find(" -> ") != std::string::npos || name.find(" == ") != std::string::npos) {
            links.push_back(name);
        } else if (!name.empty() && name.back() == '/') {
            fs::create_directories(dir / name, error);
        } else {
            errno = 0;
            std::ofstream file(dir / name, std::ios::binary);
            file << content;
            file.close();
            if (!file) error.assign(errno != 0 ? errno : EIO, std::generic_category());
        }
        if (error) return "could not lay the fixture \"" + name + "\": " + error.message();
    }
    for (const std::string& link : links) {
        const std::size_t arrow = link.find(" -> ");
        if (arrow != std::string::npos) {
            fs::create_symlink(link.substr(arrow + 4), dir / link.substr(0, arrow), error);
        } else {
            const std::size_t equals = link.find(" == ");
            fs::create_hard_link(dir / link.substr(equals + 4), dir / link.substr(0, equals), error);
        }
        if (error) return "could not lay the fixture \"" + link + "\": " + error.message();
    }
    return "";
}

Files collect(const fs::path& dir) {
    Files files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string content;
        char buffer[65536];
        while (content.size() < output_limit && in.read(buffer, sizeof buffer).gcount() > 0) {
            content.append(buffer, static_cast<std::size_t>(in.gcount()));
        }
        files[entry.path().filename().string()] = content;
    }
    return files;
}

// In the child, between fork and exec: the program starts as from a shell, in
// a group of its own so that a time-out ends anything it started too. Why it
// could not start goes back as an errno value through the report pipe, which
// closes by itself when the program starts.
[[noreturn]] void start(const std::string& path, const fs::path& dir, const Pipe& in, const Pipe& out,
                        const Pipe& err, const Pipe& report) {
    setpgid(0, 0);
    // An ignored signal stays ignored across exec, and the test ignores SIGPIPE.
    for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (chdir(dir.c_str()) == 0 && dup2(in.read_end(), 0) == 0 && dup2(out.write_end(), 1) == 1 &&
        dup2(err.write_end(), 2) == 2 && close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) {
        char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
        execv(path.c_str(), argv);
    }
    const int error = errno;
    ssize_t ignored = write(report.write_end(), &error, sizeof error);
    (void)ignored;
    _exit(127);
}

enum class Stop { ended, time_up, endless };

// Feeds the input and drains both outputs together, so that neither side can
// block the other, until the program has exited and its outputs are closed,
// the time is up or the output has no end. Reaps the program when it exits.
Stop exchange(pid_t pid, int exit_fd, Pipe& in, Pipe& out, Pipe& err, const std::string& input,
              std::chrono::steady_clock::time_point deadline, Outcome& result, bool& exited, int& status) {
    std::size_t written = 0;
    if (input.empty()) in.close_write();
    auto outputs_close_by = deadline;
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (exited && ((out.read_end() < 0 && err.read_end() < 0) || now >= outputs_close_by)) return Stop::ended;
        if (now >= deadline) return Stop::time_up;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::min(deadline, outputs_close_by) - now);
        pollfd fds[4] = {{out.read_end(), POLLIN, 0}, {err.read_end(), POLLIN, 0},
                         {in.write_end(), POLLOUT, 0}, {exited ? -1 : exit_fd, POLLIN, 0}};
        if (poll(fds, 4, static_cast<int>(wait.count())) < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "poll");
        }
        Pipe* sources[2] = {&out, &err};
        std::string* sinks[2] = {&result.output, &result.errors};
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
                if (sinks[i]->size() > output_limit) return Stop::endless;
            } else if (got == 0 || errno != EINTR) {
                sources[i]->close_read();
            }
        }
        if (fds[2].fd >= 0 && fds[2].revents != 0) {
            const ssize_t put = ::write(fds[2].fd, input.data() + written, input.size() - written);
            if (put > 0) written += static_cast<std::size_t>(put);
            // The program may end without reading all of its input.
            if ((put < 0 && errno != EINTR && errno != EAGAIN) || written == input.size()) in.close_write();
        }
        if (fds[3].fd >= 0 && fds[3].revents != 0) {
            pid_t waited;
            do {
                waited = waitpid(pid, &status, 0);
            } while (waited < 0 && errno == EINTR);
            if (waited != pid) {
                result.trouble = "could not learn how the program ended: waitpid: " + error_text(errno);
            }
            exited = true;
            outputs_close_by = std::chrono::steady_clock::now() + after_exit;
        }
    }
}

// Ends every process left in the program's group, and waits for them.
// Returns whether there was any.
bool end_group(pid_t group) {
    int ignored;
    while (waitpid(-group, &ignored, WNOHANG) > 0) {
    }
    if (kill(-group, 0) != 0) return false;
    kill(-group, SIGKILL);
    while (waitpid(-group, &ignored, 0) > 0 || errno == EINTR) {
    }
    return true;
}

}  // namespace

Outcome run(const std::string& program, const std::string& input, const Files& files, int seconds) {
    // A program that stops reading must not kill the test with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    // What a program leaves running comes back to this process, to be found and ended.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    Outcome result;
    result.seconds = seconds;
    TempDir dir;
    result.trouble = lay(dir.path(), files);
    if (!result.trouble.empty()) return result;
    const std::string path = program_path(program);
    Pipe in, out, err, report;

    const pid_t pid = fork();
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (pid == 0) start(path, dir.path(), in, out, err, report);
    // The parent sets the group too, so that it stands before anything below.
    setpgid(pid, pid);
    in.close_read();
    out.close_write();
    err.close_write();
    report.close_write();

    int error = 0;
    ssize_t got;
    do {
        got = ::read(report.read_end(), &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    if (got > 0) {
        int ignored;
        waitpid(pid, &ignored, 0);
        result.trouble = "could not start " + path + ": " + error_text(error);
        return result;
    }

    // Becomes readable when the program exits, so that one poll waits for both.
    const int exit_fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (exit_fd < 0) {
        // The program may be gone already, reaped by the system when SIGCHLD is ignored.
        result.trouble = "could not learn how the program ended: pidfd_open: " + error_text(errno);
        kill(-pid, SIGKILL);
        end_group(pid);
        return result;
    }
    fcntl(in.write_end(), F_SETFL, O_NONBLOCK);
    bool exited = false;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    const Stop stop = exchange(pid, exit_fd, in, out, err, input, deadline, result, exited, status);
    ::close(exit_fd);
    in.close_write();
    if (stop != Stop::ended) {
        kill(-pid, SIGKILL);
        if (!exited) waitpid(pid, &status, 0);
        result.timed_out = stop == Stop::time_up;
        result.endless = stop == Stop::endless;
    }
    result.left_running = end_group(pid) && stop == Stop::ended;
    if (result.trouble.empty() && !result.timed_out && !result.endless) {
        if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    }
    result.files = collect(dir.path());
    return result;
}

bool ended_cleanly(const Outcome& result) {
    return result.trouble.empty() && !result.timed_out && !result.endless && !result.left_running &&
           result.signal == 0 && result.status == 0;
}

std::string ending(const Outcome& result) {
    std::string text;
    if (!result.trouble.empty()) {
        text = result.trouble;
    } else if (result.timed_out) {
        text = "did not end within its time limit of " + std::to_string(result.seconds) + " s, and was killed";
    } else if (result.endless) {
        text = "wrote more than " + std::to_string(output_limit >> 20) + " MiB, as without end, and was killed";
    } else if (result.signal != 0) {
        const char* name = sigabbrev_np(result.signal);
        text = "was killed by signal " + std::to_string(result.signal) + " (SIG" +
               (name != nullptr ? name : "unknown") + ")";
    } else {
        text = "exited with status " + std::to_string(result.status);
    }
    if (result.left_running) text += "; a process it started was still running, and was killed";
    return text;
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

std::string visible(const std::string& text) {
    constexpr std::size_t shown = 4000;
    std::string out = "  \"";
    for (std::size_t i = 0; i < text.size() && i < shown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '\n': out += (i + 1 < text.size()) ? "\\n\"\n  \"" : "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            default:
                if (c < 0x20 || c >= 0x7f) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02x", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    if (text.size() > shown) out += " ... (" + std::to_string(text.size()) + " bytes in all)";
    if (text.empty() || text.back() != '\n') out += "   <- no line end at the end";
    return out;
}

namespace {

// The rows of a table that are long rows, or those that are not.
std::vector<Param> rows_of(const std::string& program, const std::vector<Case>& rows, bool long_ones) {
    std::vector<Param> params;
    for (const Case& row : rows) {
        if ((row.seconds > usual_seconds) == long_ones) params.push_back({program, row});
    }
    return params;
}

}  // namespace

std::vector<Param> usual_rows(const std::string& program, const std::vector<Case>& rows) {
    return rows_of(program, rows, false);
}

std::vector<Param> long_rows(const std::string& program, const std::vector<Case>& rows) {
    return rows_of(program, rows, true);
}

std::string row_name(const testing::TestParamInfo<Param>& info) {
    std::string name = info.param.row.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

void PrintTo(const Param& param, std::ostream* out) { *out << param.program << ": " << param.row.name; }

// A test binary without dialogue tables (the robustness test), or without
// long rows, still links these.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Dialogue);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LongDialogue);

void check_row(const std::string& program, const Case& row) {
#ifdef SANITIZED
    if (row.builds == Builds::default_only) GTEST_SKIP() << "runs in the default build only";
#endif
    const Outcome result = run(program, row.input, row.files, row.seconds);

    if (!result.errors.empty()) ADD_FAILURE() << "standard error:\n" << visible(result.errors);
    if (!ended_cleanly(result)) {
        ADD_FAILURE() << program << " " << ending(result);
        if (!result.trouble.empty() || result.timed_out || result.endless) return;
    }
    if (result.output != row.output) {
        ADD_FAILURE() << "standard output, expected:\n" << visible(row.output) << "\nactual:\n"
                      << visible(result.output);
    }
    for (const auto& [name, content] : row.expect_files) {
        auto found = result.files.find(name);
        if (content == no_file) {
            if (found != result.files.end()) {
                ADD_FAILURE() << "a file \"" << name << "\" after the run, which should not be there:\n"
                              << visible(found->second);
            }
        } else if (found == result.files.end()) {
            ADD_FAILURE() << "no file \"" << name << "\" after the run";
        } else if (found->second != content) {
            ADD_FAILURE() << "file \"" << name << "\", expected:\n" << visible(content) << "\nactual:\n"
                          << visible(found->second);
        }
    }
}

TEST_P(Dialogue, Matches) { check_row(GetParam().program, GetParam().row); }
TEST_P(LongDialogue, Matches) { check_row(GetParam().program, GetParam().row); }

}  // namespace dialogue
