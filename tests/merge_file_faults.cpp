// Loaded into merge_files (LD_PRELOAD) by its fault-injection test. The
// setting FAIL_MERGE_FILE=write:N makes the Nth write to MergeFile fail with
// "no space left", as on a disk that is full for a moment; close:N makes the
// Nth close of MergeFile report a failure. Every other call goes through.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool on_merge_file(int fd) {
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0) return false;
    target[length] = '\0';
    const char* name = std::strrchr(target, '/');
    return name != nullptr && std::strcmp(name, "/MergeFile") == 0;
}

// Whether the call, counted among the calls of its kind on MergeFile, is the
// one to fail.
bool fails(const std::string& kind, int& count) {
    const char* setting = std::getenv("FAIL_MERGE_FILE");
    if (setting == nullptr) return false;
    const std::string wanted = setting;
    ++count;
    return wanted == kind + ":" + std::to_string(count);
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    static int writes = 0;
    if (on_merge_file(fd) && fails("write", writes)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, data, size);
}

// The file streams close their files with fclose.
extern "C" int fclose(FILE* file) {
    using Close = int (*)(FILE*);
    static const auto real = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "fclose"));
    static int closes = 0;
    const bool fail = on_merge_file(fileno(file)) && fails("close", closes);
    const int result = real(file);
    if (fail) {
        errno = EIO;
        return EOF;
    }
    return result;
}
