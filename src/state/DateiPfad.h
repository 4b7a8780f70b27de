#pragma once
// Where the archives are: the main archive from the settings (asked for
// with a file dialog when it is missing), the archive with the English
// string table (looked for beside it, else asked for), and the path label.

#include <functional>
#include <string>

#include "state/ProgramState.h"
#include "state/Ui.h"

namespace mr {

// The window's part of DateiPfad: the controls it sets.
struct TDateiPfadHooks {
    // Ticks "Deutsch" (true) or "English"; a change of the buttons applies the language.
    std::function<void(bool deutsch)> SetLanguageButtons;
    // Ticks or clears the Qyx box; a change stores it normalised (CheckBox17Change).
    std::function<void(bool qyx)> SetQyxBox;
    // Label4: the shortened path, maybe with the optimized-copy mark.
    std::function<void(const std::string& text)> SetPathLabel;
};

// Reads the settings, applies language and Qyx flag, sets Datei and Datei2
// (asking when needed and storing the answers) and the path label.
// Throws TFileError when the settings file is missing, too short or holds a
// line that is no boolean text. A choice the protected settings file
// cannot take is reported once and holds for this session.
void DateiPfad(TProgramState& st, TUi& ui, const TDateiPfadHooks& hooks);

// The text of Label4 for the archive: the path shortened to 400 pixels and,
// when "Einstellungen\Kopien" holds a file named by its date stamp, a line
// break and "(Optimierte Kopie)".
std::string PathLabel(const TProgramState& st, TUi& ui);

// "Andere Datei auswählen": forget the stored main archive, so that
// DateiPfad asks for one. A protected settings file is reported once.
void ForgetMainArchive(TProgramState& st, TUi& ui);

// CheckBox17Change: store the Qyx flag. A protected settings file is
// reported once; the flag holds for this session all the same.
void SaveQyx(TProgramState& st, TUi& ui, bool qyx);

}  // namespace mr
