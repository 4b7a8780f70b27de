/*
 * Finds the folder a tool takes its files from and shows progress on standard error. ToolRoot
 * combines the two searches: ProgramFolder asks the system where the program lies, and
 * FindProgramRoot chooses between the working folder and that one. TProgressLine stands apart and
 * uses ErrorIsTerminal to decide once, when it is built, whether it writes.
 */
#include "state/Console.h"

#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "model/FsPath.h"

#ifdef _WIN32
#include <io.h>

#include "model/WinApi.h"
#else
#include <unistd.h>
#endif

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// A tool of the web build runs as node's script: its program is the script
// (process.argv[1]), not node itself. Writes the script's absolute path;
// 0 where there is none (in a browser) or it does not fit.
// clang-format off
EM_JS(int, mr_script_path, (char* buffer, int size), {
    if (typeof process === "undefined" || !process.argv || process.argv.length < 2) return 0;
    var p = require("path").resolve(process.argv[1]);
    if (lengthBytesUTF8(p) + 1 > size) return 0;
    stringToUTF8(p, buffer, size);
    return 1;
});
// clang-format on
#endif

namespace mr {

std::filesystem::path ProgramFolder(const std::string& argv0) {
    std::error_code ec;
#if defined(__EMSCRIPTEN__)
    // The buffer is filled with zeros and read back through c_str(), so the path ends at its first
    // zero.
    std::string script(4096, '\0');
    if (mr_script_path(script.data(), int(script.size())) != 0)
        return std::filesystem::path(script.c_str()).parent_path();
#elif defined(_WIN32)
    std::wstring buffer(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
    // A path that does not fit makes the call return the full buffer size, so n must stay below
    // it; a cut path is never used.
    if (n > 0 && n < buffer.size()) return std::filesystem::path(buffer.substr(0, n)).parent_path();
#else
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.parent_path();
#endif
    // Reached when the system gave no path. A bare name such as "tool" is made absolute against
    // the current folder, so the result is then that folder.
    if (argv0.empty()) return {};
    const std::filesystem::path p = std::filesystem::absolute(FsPath(argv0), ec);
    return ec ? std::filesystem::path() : p.parent_path();
}

std::filesystem::path FindProgramRoot(const std::filesystem::path& working, const std::filesystem::path& program) {
    std::error_code ec;
    if (std::filesystem::is_directory(working / "Einstellungen", ec)) return {};
    // An empty program must be skipped: joined with "Einstellungen" it would name the working
    // folder's own again.
    if (!program.empty() && std::filesystem::is_directory(program / "Einstellungen", ec)) return program;
    const std::string here = "\"" + PathText(working / "Einstellungen") + "\" (the working folder)";
    const std::string where = program.empty() ? here + " does not exist"
                                              : "neither " + here + " nor \"" + PathText(program / "Einstellungen") +
                                                    "\" (beside the program) exists";
    throw std::runtime_error("the program's folder Einstellungen is missing: " + where +
                             ". Start the tool in the program's working folder or keep that folder beside the tool.");
}

std::filesystem::path ToolRoot(const std::string& argv0) {
    std::error_code ec;
    std::filesystem::path working = std::filesystem::current_path(ec);
    if (ec) working = ".";
    return FindProgramRoot(working, ProgramFolder(argv0));
}

bool ErrorIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) != 0;
#endif
}

TProgressLine::TProgressLine(std::string label) : Label(std::move(label)), Shown(ErrorIsTerminal()) {}

TProgressLine::~TProgressLine() {
    // Percent is still -1 when nothing was written. The line is the label plus 6 characters (" 100
    // %" at its longest), so 8 more blanks than the label cover it.
    if (Shown && Percent >= 0) std::fprintf(stderr, "\r%*s\r", int(Label.size()) + 8, "");
}

void TProgressLine::operator()(std::size_t done, std::size_t total) {
    // The test for 0 also guards the division below.
    if (!Shown || total == 0) return;
    // Rounded down: 5 of 8 gives 62, and 100 appears only when done reaches total.
    const int percent = int(done * 100 / total);
    if (percent == Percent) return;  // a line per percent, not per object
    Percent = percent;
    std::fprintf(stderr, "\r%s %3d %%", Label.c_str(), percent);
    std::fflush(stderr);
}

}  // namespace mr
