#include <iostream>

// Generated on every build: BUILD_TIME is the build's local time of day.
#include "build_time.hpp"

int main() {
    std::cout << "Time of system is: " BUILD_TIME << std::endl;
    return 0;
}
