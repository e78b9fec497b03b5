#include <iostream>

// The build writes build_time.hpp, whose BUILD_TIME is the local time of day
// of that build. A file compiled by hand, without the build, takes the
// compiler's own time of compilation, which has the same hh:mm:ss form.
#if __has_include("build_time.hpp")
#include "build_time.hpp"
#else
#define BUILD_TIME __TIME__
#endif

int main() {
    std::cout << "Time of system is: " BUILD_TIME << std::endl;
    return 0;
}
