/*
 * Reads a language folder into a key table and a help text, and looks up or fills in the texts by
 * key. A lookup never fails: an unknown key stands for itself.
 */
#include "view/Texts.h"

#include "state/TextFile.h"

namespace mr {

std::string TWindowTexts::operator()(std::string_view key) const {
    auto it = Items.find(key);
    return it != Items.end() ? it->second : std::string(key);
}

std::string TWindowTexts::Format(std::string_view key, std::initializer_list<std::string> args) const {
    if (Items.find(key) == Items.end()) {
        // Without its text the key and the values still say what happened.
        std::string t(key);
        for (const std::string& a : args) t += " " + a;
        return t;
    }
    std::string t = (*this)(key);
    std::size_t n = 0;
    for (const std::string& a : args) {
        const std::string mark = "{" + std::to_string(n++) + "}";
        // The search resumes behind the inserted argument, so an argument that contains its own
        // mark cannot cause an endless loop.
        for (std::size_t at = t.find(mark); at != std::string::npos; at = t.find(mark, at + a.size()))
            t.replace(at, mark.size(), a);
    }
    return t;
}

TWindowTexts LoadWindowTexts(const std::filesystem::path& folder) {
    TWindowTexts t;
    // With the error code, exists does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    if (std::filesystem::exists(folder / "Fenster.txt", ec)) {
        for (const std::string& line : LoadLines(folder / "Fenster.txt")) {
            // Only the first "=" separates: "A=b=c" gives key "A" and text "b=c". A repeated key
            // keeps its last text.
            const std::size_t eq = line.find('=');
            if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
            std::string text = line.substr(eq + 1);
            for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
                text.replace(at, 2, "\n");
            t.Items[line.substr(0, eq)] = std::move(text);
        }
    }
    if (std::filesystem::exists(folder / "Hilfe.txt", ec)) {
        for (const std::string& line : LoadLines(folder / "Hilfe.txt")) t.Help += line + "\n";
    }
    return t;
}

}  // namespace mr
