#pragma once
// The plain ways of the line stream's accelerated routines: a byte at a
// time, written as the rules read, with nothing of the word or the sixteen-
// byte steps. The tests and the fuzz target of the lines compare the fast
// routines with these on every length and place around the steps.

#include <string>
#include <string_view>
#include <vector>

#include "model/Text.h"

namespace mr::reference {

// A normalised line: converted, cut at the first "//" or the first ";"
// (with OutsideQuotes only outside double quotes, a backslash inside them
// escaping the next ASCII byte), tabs to blanks, trimmed.
inline std::string Normalised(std::string_view Raw, bool OutsideQuotes) {
    std::string s = IniToUtf8(Raw);
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (OutsideQuotes && c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            if (c == '\\' && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0x80) ++i;
        } else if (c == ';' || (c == '/' && i + 1 < s.size() && s[i + 1] == '/')) {
            s.erase(i);
            break;
        }
    }
    for (char& c : s)
        if (c == '\t') c = ' ';
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 0x20) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 0x20) --e;
    return s.substr(b, e - b);
}

// The lines of a text, split at CR LF, LF or CR; nothing after the last
// line end.
inline std::vector<std::string_view> Lines(std::string_view Text) {
    std::vector<std::string_view> out;
    std::size_t from = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != '\n' && Text[i] != '\r') continue;
        out.push_back(Text.substr(from, i - from));
        if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
        from = i + 1;
    }
    if (from < Text.size()) out.push_back(Text.substr(from));
    return out;
}

}  // namespace mr::reference
