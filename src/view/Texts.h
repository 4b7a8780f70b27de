#pragma once
// The window's own texts in the interface language: the status line, the
// messages of the start-up, the load message, the problem list and the
// help. They live beside the other description files, in
// "Einstellungen/Beschreibung/<Sprache>/Fenster.txt" as "Key=Text" lines
// ("\n" in a text is a line break) and "Hilfe.txt" (the help, as it is
// shown), so that a translator finds every text of a language in one folder.

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace mr {

struct TWindowTexts {
    std::map<std::string, std::string, std::less<>> Items;
    std::string Help;

    // The text of a key; the key itself when the file lacks it, so that a
    // missing line shows up plainly instead of as an empty message.
    std::string operator()(std::string_view key) const;
    // The text with "{0}", "{1}", ... replaced by the arguments.
    std::string Format(std::string_view key, std::initializer_list<std::string> args) const;
};

// Reads both files of a language folder. A missing file leaves its part
// empty (the keys show); a file that exists but cannot be read throws
// TFileError naming it.
TWindowTexts LoadWindowTexts(const std::filesystem::path& folder);

}  // namespace mr
