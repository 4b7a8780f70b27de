#pragma once
// The command line of every tool, read by CLI11 from the UTF-8 arguments:
// "--help" lists every option, "--version" names the build, and a command
// line the tool cannot use ends with a message naming the fault and exit
// code 2.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "state/Errors.h"

#ifndef MR_VERSION
#define MR_VERSION "0"
#endif

namespace mr::cli {

// The bytes to standard output, flushed; a byte that could not be written
// throws TFileError naming "standard output" and the system's reason.
inline void WriteStandardOutput(std::string_view bytes) {
    std::cout.flush();
    errno = 0;
    const std::size_t n = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    int why = n == bytes.size() ? 0 : errno;
    if (std::fflush(stdout) != 0 && why == 0) why = errno;
    if (why == 0 && (std::ferror(stdout) || !std::cout)) why = EIO;
    if (why != 0)
        throw TFileError("standard output", TFileProblem::CannotWrite,
                         Because(std::error_code(why, std::generic_category())));
}

// The usage error's exit code.
inline constexpr int UsageError = 2;

// A tool's command line: its name, one line of what it does, "--version".
inline void Describe(CLI::App& app, const std::string& what) {
    app.description(what);
    app.set_version_flag("--version", app.get_name() + " " + MR_VERSION);
    // Options are "--name" on every system: a path that starts with "/" (as
    // wine and MSYS hand them over) is an archive, not a Windows-style option.
    app.allow_windows_style_options(false);
    app.get_formatter()->column_width(34);
}

// The help or the version on standard output: 0 when all of it was
// written, else the message and 1.
inline int Said(const CLI::App& app, const std::string& text) {
    try {
        WriteStandardOutput(text);
        return 0;
    } catch (const TFileError& e) {
        std::cerr << app.get_name() << ": " << e.Text(false) << "\n";
        return 1;
    }
}

// Reads args (the program's name first) into app. Returns -1 when the tool
// goes on, else its exit code: 0 after the help or the version was printed,
// UsageError after a fault of the command line.
inline int Parse(CLI::App& app, std::vector<std::string> args) {
    if (!args.empty()) args.erase(args.begin());
    std::reverse(args.begin(), args.end());  // CLI11 takes them last first
    try {
        app.parse(args);
        return -1;
    } catch (const CLI::CallForHelp&) {
        return Said(app, app.help());
    } catch (const CLI::CallForAllHelp&) {
        return Said(app, app.help("", CLI::AppFormatMode::All));
    } catch (const CLI::CallForVersion& e) {
        return Said(app, std::string(e.what()) + "\n");
    } catch (const CLI::ParseError& e) {
        std::cerr << app.get_name() << ": " << e.what() << "\nRun \"" << app.get_name()
                  << " --help\" for the options.\n";
        return UsageError;
    }
}

}  // namespace mr::cli
