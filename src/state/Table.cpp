/*
 * Turns a TTable into CSV, tab-separated text or JSON. The two text formats share Write and differ
 * in separator, line end and the function that makes a field fit the format; TableJson walks the
 * rows itself to keep numbers and nulls typed. All three round through SRunden, so their figures
 * agree.
 */
#include "state/Table.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "model/Numbers.h"

namespace mr {

std::string CsvField(std::string_view text) {
    // The empty check guards front() and back(). Example: 5" gun, long becomes "5"" gun, long".
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) return std::string(text);
    std::string r = "\"";
    for (const char c : text) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + '"';
}

std::string CellText(const TCell& cell) {
    // Infinity and NaN give an empty field, as JSON gives null.
    if (const double* d = std::get_if<double>(&cell)) return std::isfinite(*d) ? SRunden(*d, '.') : std::string();
    if (const std::string* s = std::get_if<std::string>(&cell)) return *s;
    return {};
}

namespace {

// The number of its shown text, so that JSON carries 0.35, not the 0.35000000000000003 of 35 x 0.01.
double Shown(double d) {
    const std::string text = SRunden(d, '.');
    double r = 0;
    // Ignores the locale, matching the "." above; unparsable text leaves r at 0.
    std::from_chars(text.data(), text.data() + text.size(), r);
    return r;
}

template <class Field>
void Write(std::ostream& out, const TTable& table, char separator, const char* end, Field field) {
    auto record = [&](auto first, auto last, auto text) {
        for (auto i = first; i != last; ++i) {
            if (i != first) out << separator;
            out << field(text(*i));
        }
        out << end;
    };
    // Column names pass through the same field function as the cells.
    record(table.Columns.begin(), table.Columns.end(), [](const std::string& s) { return s; });
    for (const std::vector<TCell>& row : table.Rows) record(row.begin(), row.end(), CellText);
}

}  // namespace

void WriteCsv(std::ostream& out, const TTable& table) { Write(out, table, ',', "\r\n", CsvField); }

void WriteTsv(std::ostream& out, const TTable& table) {
    Write(out, table, '\t', "\n", [](std::string s) {
        for (char& c : s)
            if (c == '\t' || c == '\r' || c == '\n') c = ' ';
        return s;
    });
}

nlohmann::json TableJson(const TTable& table) {
    nlohmann::json rows = nlohmann::json::array();
    for (const std::vector<TCell>& row : table.Rows) {
        nlohmann::json o = nlohmann::json::object();
        // A short row lacks its last keys; surplus cells are dropped. Columns of equal name share
        // one key, the last winning.
        for (std::size_t k = 0; k < table.Columns.size() && k < row.size(); ++k) {
            const TCell& c = row[k];
            if (const double* d = std::get_if<double>(&c))
                o[table.Columns[k]] = std::isfinite(*d) ? nlohmann::json(Shown(*d)) : nlohmann::json();
            else if (const std::string* s = std::get_if<std::string>(&c))
                o[table.Columns[k]] = *s;
            else
                o[table.Columns[k]] = nullptr;
        }
        rows.push_back(std::move(o));
    }
    return rows;
}

}  // namespace mr
