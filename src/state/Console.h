#pragma once
// What a tool needs from the system around it: where the program's own
// files are when it is started from any folder, and whether standard error
// is a terminal a person watches.

#include <filesystem>
#include <string>

namespace mr {

// The folder of the running program (argv0 is the fallback where the system
// does not tell), empty when unknown.
std::filesystem::path ProgramFolder(const std::string& argv0);

// The folder under which a tool finds "Einstellungen" (NuggetList.txt, the
// description files): the working folder when it holds one (returned as an
// empty path, meaning the working folder), else the program's folder (the
// build prepares one beside the tools). Throws std::runtime_error naming
// both places when neither has one.
std::filesystem::path FindProgramRoot(const std::filesystem::path& working, const std::filesystem::path& program);

// FindProgramRoot from the current folder and the folder of the program argv0.
std::filesystem::path ToolRoot(const std::string& argv0);

// Standard error is a terminal (not a file or a pipe).
bool ErrorIsTerminal();

// Progress of long work on standard error, one line rewritten in place, only
// when standard error is a terminal; a script's logs stay clean. The line is
// cleared when the work ends.
class TProgressLine {
public:
    explicit TProgressLine(std::string label);
    ~TProgressLine();
    TProgressLine(const TProgressLine&) = delete;
    TProgressLine& operator=(const TProgressLine&) = delete;
    void operator()(std::size_t done, std::size_t total);

private:
    std::string Label;
    bool Shown;
    int Percent = -1;
};

}  // namespace mr
