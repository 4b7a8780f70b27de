#pragma once
// What the tools that load a modification share after their command line:
// the checks of their paths before any work, the end of a run (its exit
// code and the message of a fault), and their output, which is complete or
// a failure: a file is replaced only once its new content is whole, and
// standard output is flushed and checked.
//
// Exit codes: 0 done; 1 the work failed (an archive that cannot be read,
// an output that could not be written); 2 nothing was done, the command
// line cannot be used (see CommandLine.h), an archive is missing or a
// device or a pipe, or the output is an input or cannot be created.

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/CommandLine.h"
#include "model/FsPath.h"
#include "state/Errors.h"
#include "state/Table.h"
#include "state/TextFile.h"

namespace mr::cli {

inline constexpr int WorkFailed = 1;

// Every archive or folder named (empty ones are left out) can be read as
// a source: else the message names it and what it is, and the answer is
// UsageError; -1 when all can.
inline int CheckArchives(const std::string& tool, const std::vector<std::string>& archives) {
    for (const std::string& f : archives) {
        if (f.empty()) continue;
        if (const std::string why = WhyNotASource(f); !why.empty()) {
            std::cerr << tool << ": the archive \"" << f << "\" " << why << "\n";
            return UsageError;
        }
    }
    return -1;
}

// The output (empty: standard output) is none of the inputs, by the
// file's identity, and can be created: else the message (German with
// deutsch) and UsageError; -1 when the work may start.
inline int CheckOutputPath(const std::string& tool, const std::string& output, const std::vector<std::string>& inputs,
                           bool deutsch = false) {
    if (output.empty()) return -1;
    for (const std::string& in : inputs)
        if (SameFile(FsPath(output), FsPath(in))) {
            std::cerr << tool << ": the output \"" << output << "\" is the input \"" << in
                      << "\"; it is not overwritten\n";
            return UsageError;
        }
    try {
        CheckOutput(FsPath(output));
    } catch (const TFileError& e) {
        std::cerr << tool << ": " << e.Text(deutsch) << "\n";
        return UsageError;
    }
    return -1;
}

// The bytes to the output file (replaced only when they are written
// whole) or, without one, to standard output.
inline void Emit(const std::string& output, std::string_view bytes) {
    if (output.empty())
        WriteStandardOutput(bytes);
    else
        SaveOutput(FsPath(output), bytes);
}

// Runs the tool's work and returns its exit code: the work's own, 2 when the
// load has already told why it cannot open an archive, 1 after any other
// fault, which is printed as "tool: what" (a file's fault in German with
// deutsch).
template <class Work>
int Run(const std::string& tool, bool deutsch, Work&& work) {
    try {
        return work();
    } catch (const TCloseWindow&) {
        return UsageError;
    } catch (const std::exception& e) {
        std::cerr << tool << ": " << ErrorText(e, deutsch) << "\n";
        return WorkFailed;
    }
}
// The same with a file's fault in English.
template <class Work>
int Run(const std::string& tool, Work&& work) {
    return Run(tool, false, std::forward<Work>(work));
}

// "--bom" and "--excel-de" of the tools that write tables; formats names
// the formats they apply to ("csv", "csv and tsv").
inline void AddSheetOptions(CLI::App& app, TSheetOptions& sheet, const std::string& formats) {
    app.add_flag("--bom", sheet.Bom, formats + ": begin with a UTF-8 byte-order mark");
    app.add_flag("--excel-de", sheet.ExcelDe,
                 formats + " for German spreadsheets: a byte-order mark, \";\" between fields, \",\" as decimal point");
}

// The table as "json" (an array of objects, one per row), "tsv"
// (tab-separated) or else CSV (RFC 4180), with the spreadsheet choices.
inline std::string TableText(const TTable& table, const std::string& format, const TSheetOptions& sheet = {}) {
    if (format == "json") return TableJson(table).dump(2) + "\n";
    return format == "tsv" ? TsvText(table, sheet) : CsvText(table, sheet);
}

}  // namespace mr::cli
