#pragma once
// Errors of the shell. A handler that meets one stops where it is; the
// window shows the message in an error dialog and keeps what was done.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <system_error>

namespace mr {

// What is wrong with one of the program's own files.
enum class TFileProblem {
    Other,             // the text is given as it stands
    Missing,           // there is no such file
    NotAFile,          // a folder (or another non-file) stands in its place
    CannotRead,        // opening or reading failed (Reason)
    CannotWrite,       // writing or replacing failed (Reason)
    WriteProtected,    // the user protected the file: it is never replaced
    FolderProtected,   // the folder is write-protected: nothing can be saved there
    FolderNotCreated,  // the folder cannot be created (Reason)
    TooFewLines,       // Count lines, Need at least
    NotBoolean,        // Line (1-based) holds Text, which is no boolean text
};

// The particulars a message of a problem uses.
struct TFileDetail {
    std::error_code Reason;
    std::size_t Count = 0, Need = 0;
    int Line = 0;
    std::string Text;  // a quoted line, cut already (QuotedLine)
};
// The particulars of a system error.
inline TFileDetail Because(std::error_code reason) {
    TFileDetail d;
    d.Reason = reason;
    return d;
}

// The message of a file problem in a language: the file in quotes, then
// what is wrong and why.
std::string FileProblemText(const std::string& file, TFileProblem problem, const TFileDetail& detail, bool deutsch);
// The reason of a system error in a language.
std::string SystemReasonText(std::error_code reason, bool deutsch);

// A file of the program could not be read or written, or its content is not
// what the program needs. The message names the file; what() says it in
// English (the tools' and the logs' language), Text in the language the
// one who shows it passes (ErrorText below), as the code that throws knows
// no language.
class TFileError : public std::runtime_error {
public:
    TFileError(std::string file, TFileProblem problem, TFileDetail detail = {})
        : std::runtime_error(FileProblemText(file, problem, detail, false)),
          File(std::move(file)),
          Problem(problem),
          Detail(std::move(detail)) {}
    TFileError(std::string file, const std::string& what)
        : std::runtime_error("\"" + file + "\": " + what), File(std::move(file)), Problem(TFileProblem::Other) {}
    // The message in the given language.
    std::string Text(bool deutsch) const {
        return Problem == TFileProblem::Other ? std::string(what()) : FileProblemText(File, Problem, Detail, deutsch);
    }
    // A save the user's protection (of the file or of its folder) refuses.
    bool Protected() const {
        return Problem == TFileProblem::WriteProtected || Problem == TFileProblem::FolderProtected;
    }
    std::string File;
    TFileProblem Problem;
    TFileDetail Detail;
};

// The message of any error for the user: a file error's in the given
// language, any other's as it stands.
inline std::string ErrorText(const std::exception& e, bool deutsch) {
    if (const auto* f = dynamic_cast<const TFileError*>(&e)) return f->Text(deutsch);
    return e.what();
}

// Thrown by a load that has told the user it cannot open an archive: the
// window closes and the program ends.
class TCloseWindow : public std::runtime_error {
public:
    TCloseWindow() : std::runtime_error("the main window closes") {}
};

}  // namespace mr
