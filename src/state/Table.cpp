/*
 * Turns a table into CSV, tab-separated text or JSON. Both sheet formats run through Records,
 * which puts texts through SheetText and numbers through CellText, then hands each result to the
 * format's own field function for quoting or blanking. TableJson goes its own way: it keeps texts
 * unchanged and cuts numbers to their shown value. No state is kept between calls.
 */
#include "state/Table.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "model/Numbers.h"
#include "model/Compat.h"

namespace mr {

std::string CsvField(std::string_view text, char separator) {
    const bool quote = text.find_first_of("\"\r\n") != std::string_view::npos ||
                       text.find(separator) != std::string_view::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) return std::string(text);
    std::string r = "\"";
    for (const char c : text) {
        // A quote inside the field is doubled: a"b comes out as "a""b".
        if (c == '"') r += '"';
        r += c;
    }
    return r + '"';
}

std::string SheetText(std::string_view text) {
    std::string r;
    r.reserve(text.size() + 1);
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) r += '\'';
    for (const char c : text) {
        // Where char is signed, the bytes of a UTF-8 umlaut are negative; without the cast they
        // would count as below 0x20 and be dropped.
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t' && c != '\r' && c != '\n') || u == 0x7F) continue;
        r += c;
    }
    return r;
}

std::string CellText(const TCell& cell, char decimal) {
    // Infinity and NaN give an empty text, the same as a cell that holds nothing.
    if (const double* d = std::get_if<double>(&cell)) return std::isfinite(*d) ? SRunden(*d, decimal) : std::string();
    if (const std::string* s = std::get_if<std::string>(&cell)) return *s;
    return {};
}

namespace {

// The number of its shown text, so that JSON carries 0.35, not the 0.35000000000000003 of 35 x 0.01.
double Shown(double d) {
    const std::string text = SRunden(d, '.');
    double r = 0;
    FromChars(text.data(), text.data() + text.size(), r);
    return r;
}

// Every record; a text cell through SheetText, then field().
template <class Field>
std::string Records(const TTable& table, const TSheetOptions& sheet, char separator, const char* end, Field field) {
    std::string out = sheet.Bom ? "\xEF\xBB\xBF" : "";
    const char decimal = sheet.ExcelDe ? ',' : '.';
    auto record = [&](auto first, auto last, auto text) {
        for (auto i = first; i != last; ++i) {
            if (i != first) out += separator;
            // The field function runs last, so an apostrophe added by SheetText ends up inside the
            // CSV quotes.
            out += field(text(*i));
        }
        out += end;
    };
    record(table.Columns.begin(), table.Columns.end(), [](const std::string& s) { return SheetText(s); });
    for (const std::vector<TCell>& row : table.Rows)
        record(row.begin(), row.end(), [&](const TCell& c) {
            // Numbers bypass SheetText, so -5 keeps its plain minus, while the text "-5" becomes
            // '-5.
            return std::holds_alternative<std::string>(c) ? SheetText(std::get<std::string>(c)) : CellText(c, decimal);
        });
    return out;
}

std::string TsvField(std::string s) {
    for (char& c : s)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return s;
}

}  // namespace

std::string CsvText(const TTable& table, const TSheetOptions& sheet) {
    // With a decimal comma the separator must differ: 1,5 then stays one unquoted field between
    // semicolons.
    const char separator = sheet.ExcelDe ? ';' : ',';
    return Records(table, sheet, separator, "\r\n", [&](const std::string& s) { return CsvField(s, separator); });
}

void WriteCsv(std::ostream& out, const TTable& table) { out << CsvText(table); }

std::string TsvText(const TTable& table, const TSheetOptions& sheet) {
    return Records(table, sheet, '\t', "\n", TsvField);
}

void WriteTsv(std::ostream& out, const TTable& table) { out << TsvText(table); }

nlohmann::json TableJson(const TTable& table) {
    nlohmann::json rows = nlohmann::json::array();
    for (const std::vector<TCell>& row : table.Rows) {
        nlohmann::json o = nlohmann::json::object();
        // Stops at the shorter of the two: surplus cells are left out, and a short row's object
        // lacks the remaining keys. Of two columns with the same name, the later value stays.
        for (std::size_t k = 0; k < table.Columns.size() && k < row.size(); ++k) {
            const TCell& c = row[k];
            if (const double* d = std::get_if<double>(&c))
                o[table.Columns[k]] = std::isfinite(*d) ? nlohmann::json(Shown(*d)) : nlohmann::json();
            else if (const std::string* s = std::get_if<std::string>(&c); s != nullptr && !s->empty())
                o[table.Columns[k]] = *s;
            else
                o[table.Columns[k]] = nullptr;
        }
        rows.push_back(std::move(o));
    }
    return rows;
}

}  // namespace mr
