#pragma once
// The window's own texts in the interface language: the status line, the
// messages of the start-up, the load message, the problem list, the help,
// and the texts of the matchup, against all and the roster. They live
// beside the other description files, in
// "Einstellungen/Beschreibung/<Sprache>/Fenster.txt", "Probleme.txt" (the
// reasons of load problems) and "Vergleich.txt" as "Key=Text" lines
// (state/TextTable.h) and "Hilfe.txt" (the help, as it is shown), so that
// a translator finds every text of a language in one folder.

#include <filesystem>

#include "state/TextTable.h"

namespace mr {

struct TWindowTexts : TTextTable {
    std::string Help;
};

// Reads the files of a language folder over the texts shipped with the
// program: a key or a file the folder lacks keeps the shipped text. A file
// that exists but cannot be read throws TFileError naming it.
TWindowTexts LoadWindowTexts(const std::filesystem::path& folder);

}  // namespace mr
