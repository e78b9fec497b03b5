// Writes a line, then waits for a minute.
#include <chrono>
#include <iostream>
#include <thread>

int main() {
    std::cout << "waiting" << std::endl;
    std::this_thread::sleep_for(std::chrono::minutes(1));
    return 0;
}
