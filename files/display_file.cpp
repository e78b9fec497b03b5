#include <fstream>
#include <iostream>
#include <string>

int main() {
    std::ifstream file;
    std::string line;
    file.open("File2");

    // Each read replaces the line, so the last piece of the file stays. A file
    // that could not be opened or read never reaches its end, so a failed
    // stream ends the loop as well.
    while (!file.eof() && !file.fail()) {
        std::getline(file, line);
    }

    if (file.bad() || !file.eof()) {
        std::cout << "File2 could not be read.";
    } else {
        std::cout << "Data inside file : " << std::endl;
        std::cout << line;
    }
    file.close();
    return 0;
}
