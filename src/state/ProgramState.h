#pragma once
// The program-wide state the window's handlers share: which archives are
// loaded, the interface language and texts, and the flags through which the
// finder, the evaluation and the ability buttons cooperate. The database of
// a load is kept beside it by the load itself.

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "model/Values.h"
#include "state/Sprache.h"

namespace mr {

// The user's locale as far as the program shows numbers and dates: the
// decimal separator of every shown number, and the patterns (as Qt writes
// them: "dd.MM.yyyy", "HH:mm:ss") of the archive's date stamp.
struct TLocale {
    char DecimalSeparator = '.';
    std::string ShortDateFormat = "dd.MM.yyyy";
    std::string LongTimeFormat = "HH:mm:ss";
};

struct TProgramState {
    // Folder under which "Einstellungen" lies; empty means the working directory.
    std::filesystem::path Root;
    std::filesystem::path Einstellungen() const { return Root / "Einstellungen"; }
    std::filesystem::path SettingsFile() const { return Einstellungen() / "Einstellungen.txt"; }

    std::string Datei;       // the main archive
    std::string Datei2;      // the archive with the English string table; empty when none
    std::string Ordner;      // the working folder over the main archive ("Ordner darüber"); empty when none
    bool Beobachten = true;  // the window reloads the data when one of its files is saved
    std::string Sprache;     // "Deutsch" or "Englisch": folder of the description files
    // The one test of the interface language: German unless English is set
    // (also before the settings are read, as the program starts German).
    bool Deutsch() const { return Sprache != "Englisch"; }
    TSprache SS;  // interface texts of the current language

    bool Geladen = false;   // a load has completed
    bool Analyse = false;   // an evaluation is on screen: level, stance, upgrades and Qyx re-evaluate at once
    bool Anzeigen = false;  // the finder refreshes its list when a name field changes
    bool bAutoComplete1 = false, bAutoComplete2 = false, bAutoComplete3 = false, bAutoComplete4 = false;
    bool Horde1 = false, Horde2 = false;  // the horde box of unit 1 / unit 2 is ticked
    bool Einheit2 = false;                // "2 Einheiten anzeigen": a second unit is shown
    bool Spellbook = false;               // unit 1 is a spellbook object
    bool ButtonBool = false;              // the evaluation was started from an ability button
    int ButtonEinheit = 0;         // whose ability button that was: 1 or 2 (the other unit's choice stays as it is)
    int ButtonX = 0, ButtonY = 0;  // chosen ability slot of unit 1 / unit 2, 0 = none
    int PlayerInt = 0;             // faction whose heroes were listed last
    bool Qyx = false;              // the extra output option of the report

    // Name keys of the last evaluated units; the start value matches no
    // object, so the first evaluation sets both units up.
    std::string Eingabe1 = "qwertz", Eingabe2 = "qwertz";

    // The cap of the armor bonus and the neutral number source O0 belong to
    // the database of a load: the game constants of that load set the cap.
    // An empty condition list.
    TStringList Empty;

    // Messages already shown once this session (ReportOnce): a protected
    // own file is told once, not on every click that would save it.
    std::set<std::string> Reported;
    // "Andere Datei auswählen" could not forget the stored archive in the
    // protected settings: the next DateiPfad asks all the same.
    bool AskForArchive = false;

    // How the user writes numbers, dates and times; the window sets it once
    // from the system's locale, and a restart of the state keeps it.
    TLocale Locale;
};

// The three moments of a load: its start, the end of reading both
// archives and its end. The load hook sets NOW3; the window the others.
struct TLoadTimes {
    std::chrono::system_clock::time_point NOW1, NOW3, NOW2;
};

}  // namespace mr
