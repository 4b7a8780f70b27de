#pragma once
// A table of figures for scripts and spreadsheets (the roster, the diff of
// two rosters) and its writers: CSV after RFC 4180, tab-separated text and
// JSON. Numbers are written as the program shows them, rounded to two
// decimals, with "." as decimal point whatever the locale (a "," for German
// spreadsheets when asked). A text cell a spreadsheet would take for a
// formula is written so that it shows as text.

#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace mr {

// A cell: nothing (the value does not apply), a number or a text.
using TCell = std::variant<std::monostate, double, std::string>;

struct TTable {
    std::vector<std::string> Columns;
    std::vector<std::vector<TCell>> Rows;  // each as long as Columns
};

// How a CSV or TSV text is laid out for a spreadsheet.
struct TSheetOptions {
    bool Bom = false;      // a UTF-8 byte-order mark first
    bool ExcelDe = false;  // German spreadsheets: ";" between fields, "," as decimal point
};

// One field of a CSV record: quoted when it holds the separator, a double
// quote, a line break or leading or trailing blanks; a double quote doubled.
std::string CsvField(std::string_view text, char separator = ',');

// A text cell as a spreadsheet must show it: one that begins with "=",
// "+", "-", "@", a tab or a carriage return (a formula to a spreadsheet)
// gets a leading apostrophe; control bytes other than tab and line breaks
// are dropped. Numbers never pass here.
std::string SheetText(std::string_view text);

// The cell as text: a number rounded to two decimals with the decimal
// point given, nothing as "".
std::string CellText(const TCell& cell, char decimal = '.');

// The header row and every row as CSV records, each ended by CR LF, UTF-8.
std::string CsvText(const TTable& table, const TSheetOptions& sheet = {});
void WriteCsv(std::ostream& out, const TTable& table);

// The same with tabs between the fields; a tab or line break inside a text
// becomes a blank, so that every row stays one line.
std::string TsvText(const TTable& table, const TSheetOptions& sheet = {});
void WriteTsv(std::ostream& out, const TTable& table);

// An array with one object per row, the columns as keys: numbers as JSON
// numbers (rounded to two decimals), texts as strings, nothing and an
// empty text as null.
nlohmann::json TableJson(const TTable& table);

}  // namespace mr
