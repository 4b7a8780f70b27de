#pragma once
// What the tools that load a modification share after their command line:
// the end of a run (its exit code and the message of a fault) and a table
// written in the format the command line names.

#include <exception>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "state/Errors.h"
#include "state/Table.h"

namespace mr::cli {

// Runs the tool's work and returns its exit code: the work's own, 2 when the
// load has already told why it cannot open an archive, 1 after any other
// fault, which is printed as "tool: what".
template <class Work>
int Run(const std::string& tool, Work&& work) {
    try {
        return work();
    } catch (const TCloseWindow&) {
        return 2;
    } catch (const std::exception& e) {
        std::cerr << tool << ": " << e.what() << "\n";
        return 1;
    }
}

// The table as "json" (an array of objects, one per row), "tsv"
// (tab-separated) or else CSV (RFC 4180).
inline void WriteTable(std::ostream& out, const TTable& table, const std::string& format) {
    if (format == "json")
        out << TableJson(table).dump(2) << "\n";
    else if (format == "tsv")
        WriteTsv(out, table);
    else
        WriteCsv(out, table);
}

}  // namespace mr::cli
