#include "dialogue.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace dialogue {
namespace {

// A program that writes more than this is taken to be looping without end.
constexpr std::size_t output_limit = 64 << 20;

std::string program_path(const std::string& program) {
    const char* dir = std::getenv("PROGRAM_DIR");
    return std::string(dir != nullptr ? dir : PROGRAM_DIR) + "/" + program;
}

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

void lay(const fs::path& dir, const Files& files) {
    std::vector<std::string> links;
    for (const auto& [name, content] : files) {
        if (name.find(" -> ") != std::string::npos || name.find(" == ") != std::string::npos) {
            links.push_back(name);
        } else if (!name.empty() && name.back() == '/') {
            fs::create_directories(dir / name);
        } else {
            std::ofstream(dir / name, std::ios::binary) << content;
        }
    }
    for (const std::string& link : links) {
        const std::size_t arrow = link.find(" -> ");
        if (arrow != std::string::npos) {
            fs::create_symlink(link.substr(arrow + 4), dir / link.substr(0, arrow));
        } else {
            const std::size_t equals = link.find(" == ");
            fs::create_hard_link(dir / link.substr(equals + 4), dir / link.substr(0, equals));
        }
    }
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

// Feeds the input and drains both outputs together, so that neither side can
// block the other, until the program closes its outputs or the time is up.
// Returns false when the time ran out or the output had no end.
bool exchange(Pipe& in, Pipe& out, Pipe& err, const std::string& input, Outcome& result,
              std::chrono::steady_clock::time_point deadline) {
    std::size_t written = 0;
    if (input.empty()) in.close_write();
    while (out.read_end() >= 0 || err.read_end() >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd fds[3] = {{out.read_end(), POLLIN, 0}, {err.read_end(), POLLIN, 0}, {in.write_end(), POLLOUT, 0}};
        if (poll(fds, 3, static_cast<int>(left.count()) + 1) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        Pipe* sources[2] = {&out, &err};
        std::string* sinks[2] = {&result.output, &result.errors};
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[65536];
            ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
                if (sinks[i]->size() > output_limit) return false;
            } else if (got == 0 || errno != EINTR) {
                sources[i]->close_read();
            }
        }
        if (fds[2].fd >= 0 && fds[2].revents != 0) {
            ssize_t put = ::write(fds[2].fd, input.data() + written, input.size() - written);
            if (put > 0) written += static_cast<std::size_t>(put);
            // The program may end without reading all of its input.
            if ((put < 0 && errno != EINTR && errno != EAGAIN) || written == input.size()) in.close_write();
        }
    }
    return true;
}

}  // namespace

Outcome run(const std::string& program, const std::string& input, const Files& files, int seconds) {
    // A program that stops reading must not kill the test with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    TempDir dir;
    lay(dir.path(), files);
    const std::string path = program_path(program);
    Pipe in, out, err;

    pid_t pid = fork();
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (pid == 0) {
        // A group of its own, so that a time-out ends anything it started too.
        setpgid(0, 0);
        if (chdir(dir.path().c_str()) != 0) _exit(126);
        dup2(in.read_end(), 0);
        dup2(out.write_end(), 1);
        dup2(err.write_end(), 2);
        char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
        execv(path.c_str(), argv);
        _exit(127);
    }
    in.close_read();
    out.close_write();
    err.close_write();
    fcntl(in.write_end(), F_SETFL, O_NONBLOCK);

    Outcome result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    bool ended = exchange(in, out, err, input, result, deadline);
    in.close_write();
    int status = 0;
    while (ended && waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ended = false;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!ended) {
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
        result.timed_out = true;
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.files = collect(dir.path());
    return result;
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

namespace {

void check(const Param& param) {
    const Case& row = param.row;
#ifdef SANITIZED
    if (row.builds == Builds::default_only) GTEST_SKIP() << "runs in the default build only";
#endif
    const Outcome result = run(param.program, row.input, row.files, row.seconds);

    ASSERT_FALSE(result.timed_out) << param.program << " did not end within " << row.seconds
                                   << " s (or wrote without end)";
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, "");
    if (result.output != row.output) {
        ADD_FAILURE() << "standard output, expected:\n" << visible(row.output) << "\nactual:\n"
                      << visible(result.output);
    }
    for (const auto& [name, content] : row.expect_files) {
        auto found = result.files.find(name);
        if (found == result.files.end()) {
            ADD_FAILURE() << "no file \"" << name << "\" after the run";
        } else if (found->second != content) {
            ADD_FAILURE() << "file \"" << name << "\", expected:\n" << visible(content) << "\nactual:\n"
                          << visible(found->second);
        }
    }
}

}  // namespace

TEST_P(Dialogue, Matches) { check(GetParam()); }
TEST_P(LongDialogue, Matches) { check(GetParam()); }

}  // namespace dialogue
