// Starts a child that closes its standard streams and waits for a minute,
// writes the child's process id and exits with 0 at once.
#include <unistd.h>

#include <iostream>

int main() {
    const pid_t child = fork();
    if (child == 0) {
        close(0);
        close(1);
        close(2);
        sleep(60);
        _exit(0);
    }
    std::cout << child << std::endl;
    return 0;
}
