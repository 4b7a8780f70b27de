/*
 * Turns "Key=Text" lines into a map and fills the numbered marks of the texts it holds.
 * AddTextFile runs AddTexts twice, first on the shipped lines and then on the folder's, and since
 * a later line overwrites an earlier one, that order decides which text wins. Format looks a text
 * up and hands it to FillIn, which needs no table.
 */
#include "state/TextTable.h"

#include <charconv>
#include <vector>

#include "model/Text.h"
#include "state/ShippedTexts.h"
#include "state/TextFile.h"

namespace mr {

std::string TTextTable::operator()(std::string_view key) const {
    auto it = Items.find(key);
    return it != Items.end() ? it->second : std::string(key);
}

std::string TTextTable::Format(std::string_view key, std::initializer_list<std::string> args) const {
    if (Items.find(key) == Items.end()) {
        // Without its text the key and the values still say what happened.
        std::string t(key);
        for (const std::string& a : args) t += " " + a;
        return t;
    }
    return FillIn((*this)(key), args);
}

std::string FillIn(std::string_view text, std::initializer_list<std::string> args) {
    const std::vector<std::string> values(args);
    std::string t;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Without a closing brace, close is npos and the range given to from_chars is empty, so
        // the character is copied as plain text.
        const std::size_t close = text[at] == '{' ? text.find('}', at) : std::string::npos;
        std::size_t n = 0;
        const char* from = text.data() + at + 1;
        const char* to = close == std::string::npos ? from : text.data() + close;
        auto [end, ec] = std::from_chars(from, to, n);
        // Digits must fill the whole mark: with two values "{1}" gives the second, while "{}",
        // "{1x}" and "{2}" are copied as they stand.
        if (close != std::string::npos && close > at + 1 && ec == std::errc() && end == to && n < values.size()) {
            t += values[n];
            at = close;
        } else {
            t += text[at];
        }
    }
    return t;
}

void AddTexts(TTextTable& t, const TStringList& lines) {
    for (const std::string& line : lines) {
        // The first "=" splits the line: "A=b=c" gives key "A" and text "b=c".
        const std::size_t eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
        std::string text = line.substr(eq + 1);
        // Two characters become one, so at + 1 is the first place after the new line break.
        for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
            text.replace(at, 2, "\n");
        t.Items[line.substr(0, eq)] = std::move(text);
    }
}

TStringList ShippedLines(const std::filesystem::path& folder, std::string_view name) {
    // A path that ends in a separator has no filename; its parent then names the language, so
    // "x/Deutsch/" and "x/Deutsch" both give "Deutsch".
    const std::filesystem::path language = folder.has_filename() ? folder.filename() : folder.parent_path().filename();
    const std::optional<std::string_view> bytes = ShippedDescription(language.string(), name);
    if (!bytes) return {};
    std::string_view v = *bytes;
    // A UTF-8 byte order mark left in place would become part of the first line's key.
    if (v.starts_with("\xEF\xBB\xBF")) v.remove_prefix(3);
    return SplitLines(v);
}

TTextTable ShippedTexts(std::string_view language, std::string_view name) {
    TTextTable t;
    AddTexts(t, ShippedLines(std::filesystem::path(language), name));
    return t;
}

void AddTextFile(TTextTable& t, const std::filesystem::path& folder, std::string_view name) {
    AddTexts(t, ShippedLines(folder, name));
    AddTexts(t, LoadLinesOrNone(folder / name));
}

}  // namespace mr
