#pragma once
// Texts looked up by key, read from the "Key=Text" description files of a
// language folder ("Einstellungen/Beschreibung/<Sprache>/Fenster.txt" and
// its kin): one line per text, "#" starts a comment line, "\n" in a text is
// a line break, "{0}", "{1}", ... stand for values.
//
// The texts shipped with the program (state/ShippedTexts.h) come first and
// the folder's file goes over them: a key the folder lacks (an Einstellungen
// folder of an older version) still shows its text, and a translator's or
// modder's edits in the folder hold.

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "model/Values.h"

namespace mr {

struct TTextTable {
    std::map<std::string, std::string, std::less<>> Items;

    // The text of a key; the key itself when no file has it, so that a
    // missing line shows up plainly instead of as an empty message.
    std::string operator()(std::string_view key) const;
    // The text with "{0}", "{1}", ... replaced by the arguments.
    std::string Format(std::string_view key, std::initializer_list<std::string> args) const;
};

// The text with "{0}", "{1}", ... replaced by the arguments, in one pass:
// a value that holds a mark stays as it is, a mark without its value too.
std::string FillIn(std::string_view text, std::initializer_list<std::string> args);

// Adds the "Key=Text" lines; a key the table has takes the new text.
void AddTexts(TTextTable& t, const TStringList& lines);

// Adds the texts of the key file `name` of a language folder: the shipped
// texts of the folder's language, then the folder's own file over them. A
// missing file leaves the shipped texts; a file that exists but cannot be
// read throws TFileError naming it.
void AddTextFile(TTextTable& t, const std::filesystem::path& folder, std::string_view name);

// The lines of a shipped file of the language of the folder (its last
// part); none for a file that is not shipped.
TStringList ShippedLines(const std::filesystem::path& folder, std::string_view name);

// The shipped texts of a key file of a language ("Deutsch", "Englisch").
TTextTable ShippedTexts(std::string_view language, std::string_view name);

}  // namespace mr
