#pragma once
// The settings file "Einstellungen\Einstellungen.txt": five lines, read
// whole, one line changed by its index, written whole. Booleans are written
// "-1" and "0"; any number and the words true/false are read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Values.h"

namespace mr {

// The boolean text of a file line: zero is false, any other number true,
// "true"/"false" in any letter case; nothing for every other text
// (blanks included).
std::optional<bool> TryStrToBool(std::string_view s);
inline const char* BoolToStr(bool b) { return b ? "-1" : "0"; }

class TSettingsFile {
public:
    // Line indices.
    static constexpr int Hauptdatei = 0;    // path of the main archive; empty: none chosen
    static constexpr int Fehler = 1;        // "Fehler=" and a boolean, read but without effect
    static constexpr int QyxZeile = 2;      // the Qyx output option
    static constexpr int SpracheZeile = 3;  // true: German, false: English
    static constexpr int Englisch = 4;      // stored path of the English archive
    static constexpr int Zeilen = 5;
    // Optional lines after the five: a file without them is valid.
    static constexpr int Ordner = 5;      // the working folder over the main archive; empty: none
    static constexpr int Beobachten = 6;  // a boolean: a save reloads the data (missing: yes)

    explicit TSettingsFile(std::filesystem::path file) : File(std::move(file)) {}

    // The whole file. Throws TFileError when it is missing or has fewer than five lines.
    TStringList Read() const;
    // Writes the lines back whole, under the lock of the file's folder.
    void Write(const TStringList& lines) const;
    // Reads the file, replaces one line and writes it back, all under the
    // lock of the file's folder, so that a second window's change in between
    // is not lost. A file that holds no valid settings (too few lines, a
    // boolean line that is no boolean text) is first kept as
    // "Einstellungen.txt.bak"; the lines of the new file that were valid
    // stay, the others take their defaults. Returns the path of that copy
    // when one was made. Throws TFileError when the file cannot be read or
    // written (a protected file or folder: Protected()).
    std::optional<std::filesystem::path> SetLine(int index, const std::string& text) const;
    // True when the lines are valid settings.
    static bool Valid(const TStringList& lines);
    // The boolean of a line. Throws TFileError naming file and line when it is no boolean text.
    bool Bool(const TStringList& lines, int index) const;
    // The boolean after "Fehler=" of line 1, checked when the line begins with it.
    void CheckFehler(const TStringList& lines) const;

    std::filesystem::path File;
};

// The folder part of an archive path, up to and including its last "\" or
// "/" (whichever comes later); empty when the path names no folder.
std::string ArchiveFolder(std::string_view path);

// Where the English string table is looked for, in this order: beside the
// main archive ("_____english_ini.big", its ".bak", "lang\English.big", its
// ".bak"), then the path stored in the settings.
std::vector<std::string> EnglishArchiveCandidates(std::string_view mainArchive, std::string_view stored);

// The first candidate that exists, or empty.
std::string FindEnglishArchive(std::string_view mainArchive, std::string_view stored);

}  // namespace mr
