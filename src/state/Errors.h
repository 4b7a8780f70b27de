#pragma once
// Errors of the shell. A handler that meets one stops where it is; the
// window shows the message in an error dialog and keeps what was done.

#include <stdexcept>
#include <string>

namespace mr {

// A file of the program could not be read or written, or its content is not
// what the program needs. The message names the file.
class TFileError : public std::runtime_error {
public:
    TFileError(std::string file, const std::string& what)
        : std::runtime_error("\"" + file + "\": " + what), File(std::move(file)) {}
    std::string File;
};

// Thrown by a load that has told the user it cannot open an archive: the
// window closes and the program ends.
class TCloseWindow : public std::runtime_error {
public:
    TCloseWindow() : std::runtime_error("the main window closes") {}
};

}  // namespace mr
