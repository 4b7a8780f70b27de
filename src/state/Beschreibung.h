#pragma once
// Applying an interface language: the texts of SS, and the description
// files "Einstellungen\Beschreibung\<Sprache>\*.txt" that give the items of
// the drop-down boxes and the captions of pages, check boxes and buttons.
// The result is a list of control changes by control name that the window
// applies; a property that a change leaves empty stays as it is.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/Values.h"
#include "state/ProgramState.h"

namespace mr {

struct TControlChange {
    std::optional<std::string> Caption;  // button, check box, label, page tab
    std::optional<std::string> Hint;
    std::optional<std::vector<std::string>> Items;  // drop-down box items, set before ItemIndex
    std::optional<int> ItemIndex;
};
using TViewChanges = std::map<std::string, TControlChange>;

// What the language switch does to a loaded database: the string texts of
// the new language into the shown string table, then a new evaluation.
struct TLanguageHooks {
    std::function<void(bool deutsch)> SwapStringTexts;
    std::function<void()> Auswerten;
    // Shows a message once a session: the choice could not be stored (a
    // protected settings file or folder; the language is applied all the
    // same), or an invalid settings file was kept before it was replaced.
    // Without it such an error is thrown. The key tells which messages
    // are the same (ReportOnce).
    std::function<void(const std::string& text, const std::string& key)> ReportOnce;
};

// Line 3 of the settings file: true for German ("Deutsch" ticked).
bool Beschreibung0(const TProgramState& st);

// Applies German (deutsch) or English, in seven steps: store the choice in
// the settings; set Sprache and SS (and, after a load, swap the string
// texts and evaluate); box items and selections; page and check-box
// captions; button captions; hints and labels from SS. A missing or too
// short file throws TFileError; the changes of the steps before it are in
// `changes` already. buttonNames are the names of the window's buttons.
void Beschreibung(TProgramState& st, bool deutsch, const std::vector<std::string>& buttonNames,
                  const TLanguageHooks& hooks, TViewChanges& changes);

// The folder of the description files of the current language.
std::filesystem::path DescriptionFolder(const TProgramState& st);

// Sets the caption of every named button "ButtonN" from line N of the
// button file; an empty or missing line keeps the caption.
void ApplyButtonCaptions(const TStringList& lines, const std::vector<std::string>& buttonNames, TViewChanges& changes);

// Horizontal scroll range of a check list: the widest item text plus 50
// pixels, 0 for an empty list.
int CheckListScrollWidth(const std::vector<std::string>& items, const std::function<int(const std::string&)>& width);

// Fits a path into a pixel width: the file name stays whole; folders after
// the root give way to "...", from the front, until it fits.
std::string ShortenPathToWidth(const std::string& path, int maxWidth,
                               const std::function<int(const std::string&)>& width);

}  // namespace mr
