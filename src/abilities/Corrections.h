#pragma once
// The user's corrections of ability texts: the string-table entries of the
// chosen commands as the user edited them, and the reasons, appended to a
// pair of files per interface language in "Einstellungen\Strings".

#include <filesystem>

#include "eval/ViewState.h"
#include "state/ProgramState.h"

namespace mr {

struct TCorrectionFiles {
    std::filesystem::path Entries;  // Strings1<Language>.txt: the corrected entries
    std::filesystem::path Reasons;  // Strings2<Language>.txt: the reasons
    bool German = false;
};

// The pair of the interface language: English for "Englisch", else German
// (also before any language is applied).
TCorrectionFiles CorrectionFiles(const TProgramState& st);

// Appends the label (memo16) and description (memo17) entries to the
// entries file and the reasons (memo19) with the key of the first label to
// the reasons file, in the record layout of the language. A missing folder
// or file is created. Each file is read whole and written whole, the
// entries file first, under the lock of the "Einstellungen" folder. Throws
// TFileError naming the file that failed; a protected file is found before
// either is written; otherwise a file already written stays written, the
// other keeps what it held.
void SaveCorrections(const TProgramState& st, const TMemo& memo16, const TMemo& memo17, const TMemo& memo19);

}  // namespace mr
