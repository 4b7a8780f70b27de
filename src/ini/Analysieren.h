#pragma once
// The load: reads the main archive's definition files into a new database,
// the English string table from the second archive, and resolves the
// database (CrossLink). The window runs it on a worker thread and reaches
// the user only through Ui, whose calls (progress, messages) the window
// carries over to its own thread. The window's part of a load (hiding the
// progress bar, the first unit page, the focus, the message box, Geladen
// and the interface descriptions) runs on the window's thread once the
// load has finished; it shows LoadFinishedText.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Database.h"
#include "model/LoadProblems.h"
#include "state/ProgramState.h"
#include "state/Sprache.h"
#include "state/Ui.h"

namespace mr {

// What one load reads.
struct TLoadRequest {
    std::string Datei;            // the main archive (UTF-8 path)
    std::string Datei2;           // the archive with the English string table; empty when none
    std::filesystem::path Root;   // folder under which "Einstellungen" lies; empty: the working directory
    char DecimalSeparator = '.';  // of the numbers the load writes into texts (a macro's result)
    std::string Ordner{};         // a working folder over the main archive (its files win); empty when none
    int Readers = 0;  // readers of the main archive at once (1 to 3; 1 also links on one thread); 0: as many as help
};

// What one load leaves behind.
struct TLoadResult {
    std::unique_ptr<TDatabase> Db;  // every list resolved, the category lists filled
    TLoadProblems Problems;         // values and entries of the data that could not be read
    TLoadTimes Times;               // start, both archives read, end
    std::size_t WordsLowered = 0;   // words of trigger and word lists lowered: each once, however long a block
    std::size_t FolderEntries = 0;  // entries that came from the working folder over the main archive
};

// Runs one complete load. Progress goes to Ui.Progress(position, 1000),
// one step per archive entry at most and 1000 positions at most.
// Throws TFileError when "Einstellungen\NuggetList.txt" cannot be read.
// The main archive and the English one may each be a folder (see
// ReadFolder); a working folder (Request.Ordner) lies over the main archive.
// When an archive cannot be opened, shows SS.DateiNichtLaden and throws
// TCloseWindow (the window closes). Nothing of a failed load is kept: the
// caller's previous database stays as it was.
TLoadResult Analysieren(const TLoadRequest& Request, const TSprache& SS, TUi& Ui);

// The same for the archives and the interface texts of the program state.
TLoadResult Analysieren(const TProgramState& State, TUi& Ui);

// The load of a main archive already in memory, with the nugget list given
// and no English archive (tests, benchmarks, fuzzing). An image that is no
// archive leaves every list with its placeholder and the reason in Problems.
// IncludeBudget replaces the include budget of the walk when not 0.
TLoadResult LoadImage(std::vector<char> Image, const TStringList& NuggetList, TUi& Ui, std::size_t IncludeBudget = 0);

// The parser that reads an archive entry of the main archive, by its
// trimmed, lower-cased name (exact comparisons, first rule wins); of the
// object folder only the ".ini" files.
enum class TEntryKind {
    None,  // not read on its own (may still be read through "#include")
    Object,
    LotrStr,
    GameData,
    Stances,
    Armor,
    AttributeModifier,
    ExperienceLevels,
    Weapon,
    CommandSet,
    CommandButton,
    SpecialPower,
    Upgrade,
    ObjectCreationList,
    PlayerTemplate,
};
TEntryKind EntryKind(std::string_view Name);

// The message at the end of a load: the load-finished text of the
// interface language with the time of the whole load, then CR LF and the
// time of reading both archives, then CR LF and the time of the resolution,
// each as a time of day in the long time format. When values of the data
// could not be read, a blank line, how many, and the first ten with entry,
// line and text follow, so that a modder can mend the files.
std::string LoadFinishedText(const TSprache& SS, bool Deutsch, const TLoadTimes& Times, const TLoadProblems& Problems,
                             std::string_view LongTimeFormat);

// The same with the language and the time format of the program state.
std::string LoadFinishedText(const TProgramState& State, const TLoadTimes& Times, const TLoadProblems& Problems);

}  // namespace mr
