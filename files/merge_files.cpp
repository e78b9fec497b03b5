#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

int main() {
    std::ifstream first;
    std::ifstream third;
    std::ofstream merged;
    std::string line;

    first.open("File1");
    third.open("File3");

    // Opening MergeFile empties it: were it File1 under another name (a link)
    // that would lose File1's text, and were it File3 the append would read
    // back what it writes without end. A missing file is never the same file.
    std::error_code missing;
    if (std::filesystem::equivalent("MergeFile", "File1", missing) ||
        std::filesystem::equivalent("MergeFile", "File3", missing)) {
        std::cout << "Data could not be merged: MergeFile is the same file as File1 or File3.";
        return 0;
    }
    // Without both inputs there is nothing to merge, and an earlier merge stays.
    if (!first.is_open() || !third.is_open()) {
        std::cout << "Data could not be merged: File1 or File3 could not be read.";
        return 0;
    }
    merged.open("MergeFile");

    // Every piece is written with a line feed, the last one too, even when empty.
    // An input that fails while it is read never reaches its end, so a failed
    // stream ends the copy as well.
    while (!first.eof() && !first.fail()) {
        std::getline(first, line);
        if (first.bad()) {
            break;
        }
        merged << line << "\n";
        merged.flush();
    }
    first.close();
    merged.close();
    // Opening MergeFile again clears its state, which would forget a write
    // that failed in this first copy.
    bool first_copy_written = !merged.fail();

    merged.open("MergeFile", std::ios::app);
    while (!third.eof() && !third.fail()) {
        std::getline(third, line);
        if (third.bad()) {
            break;
        }
        merged << line << "\n";
        merged.flush();
    }

    // Only inputs read to their end, stored in full, make a merge; the last
    // write may fail as late as the close.
    bool read_in_full = first.eof() && !first.bad() && third.eof() && !third.bad();
    third.close();
    merged.close();
    bool written = first_copy_written && !merged.fail();
    if (!read_in_full) {
        std::cout << "Data could not be merged: File1 or File3 could not be read.";
    } else if (!written) {
        std::cout << "Data could not be merged: MergeFile could not be written.";
    } else {
        std::cout << "Data merged in one file.";
    }
    return 0;
}
