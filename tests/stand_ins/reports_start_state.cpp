// Writes the signals that are not at their default disposition, the blocked
// signals and the open descriptors beyond standard input, output and error.
#include <fcntl.h>
#include <signal.h>

#include <iostream>

int main() {
    std::cout << "ignored or caught:";
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction action {};
        if (sigaction(sig, nullptr, &action) == 0 && action.sa_handler != SIG_DFL) std::cout << " " << sig;
    }
    std::cout << "\nblocked:";
    sigset_t blocked;
    sigprocmask(SIG_BLOCK, nullptr, &blocked);
    for (int sig = 1; sig < NSIG; ++sig) {
        if (sigismember(&blocked, sig) == 1) std::cout << " " << sig;
    }
    std::cout << "\nopen:";
    for (int fd = 3; fd < 1024; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) std::cout << " " << fd;
    }
    std::cout << "\n";
    return 0;
}
