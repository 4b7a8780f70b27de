#pragma once
// The roster: every unit, horde, hero and building of a modification in one
// table, each evaluated through the same set-up and display assembly as the
// window's unit 1, at its first and at its last level (stance Normal, no
// upgrades, no abilities). The balance table of the window, morvane-table
// and morvane-diff are built on it.
//
// Which objects get a row: every object of the database whose category is
// unit, horde, hero or building and that a playable faction's build tree
// reaches (ini/BuildTree.h); with "all", also every other such object that
// has an in-game name. A horde is evaluated merged with its member unit, as
// the finder pairs them; the member unit gets a row of its own as well.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "eval/Figures.h"
#include "state/Console.h"
#include "state/Table.h"
#include "view/Report.h"
#include "view/Session.h"
#include "view/View.h"

namespace mr {

struct TRosterRow {
    std::string Object;      // the object of the row: the unit, hero, building or the horde
    std::string Unit;        // the evaluated unit: the horde's member unit, else Object
    std::string Horde;       // the horde merged into Unit; empty for all but hordes
    std::string InGameName;  // in the interface language of the session
    TCategory Category = TCategory::Other;
    std::string Faction;   // the factions whose build tree reaches it, "; " between; empty for none
    TFigures First, Last;  // at the first and at the last level
    bool operator==(const TRosterRow&) const = default;
};

// The attack of a row's figures as the roster shows it: the weapon the unit
// fires at a foot soldier (a target of kind INFANTRY) without armor, chosen
// as the matchup chooses; a unit whose weapons hit only structures is shown
// against a structure. Not the matchup's DPS, which counts the other side's
// armor: this is the damage rate before any armor.
struct TRosterAttack {
    bool Computed = false;  // false: no weapon hits either target; the figures below are 0
    bool StructuresOnly = false;
    std::string Weapon;          // "SLOT name" as the report writes it
    std::string MainDamageType;  // the type with the most damage per attack
    double DamagePerAttack = 0;  // every damage type and the damage-over-time totals
    double AttackDuration = 0;   // ms; 0 for a weapon that never fires
    double Range = 0;
    double DamageRatePerMember = 0;  // damage per attack x 1000 / attack duration
    double DamageRateTotal = 0;      // x members
};
TRosterAttack RosterAttack(const TFigures& F);

// Progress of a long build: objects done of all; called on the calling thread.
using TRosterProgress = std::function<void(std::size_t done, std::size_t total)>;

// The roster of the session's database, objects in the database's name
// order. Threads: how many evaluate at once (0: one per core); the rows do
// not depend on it. All: the wider list, with the named objects that no
// faction fields. Empty before the first load.
std::vector<TRosterRow> BuildRoster(const TSession& s, const TRosterProgress& progress = {}, unsigned threads = 0,
                                    bool all = false);

// One column of the roster, of the one list below that the table, the
// window and the README follow.
struct TRosterColumn {
    enum class TPart {
        Row,    // a cell of the row (its names, its note)
        Level,  // a figure, once at the first level and once more with "_last" at the last
        Armor,  // a figure of one column per damage type any armor of the roster names, Name + type
    };
    std::string_view Name;
    TPart Part = TPart::Level;
    bool ShownAtFirst = false;      // the window shows it before the user chooses
    bool LastShownAtFirst = false;  // the same for its "_last" column
    std::string_view Unit;          // of its numbers: "s", "ms", "%", "per s"; empty for none
    // The cell: of the row (Row), of the figures of one level and the attack
    // the roster shows of them (Level); an Armor column's cell is the share
    // of its damage type.
    TCell (*RowCell)(const TRosterRow& row, const TTextTable& texts) = nullptr;
    TCell (*LevelCell)(const TFigures& F, const TRosterAttack& attack) = nullptr;
};

// The columns in the table's order: the row's columns before the first
// figure, the figures at the first level, the same at the last level,
// then the row's columns after the figures.
const std::vector<TRosterColumn>& RosterColumns();

// Whether the window shows the column of a RosterTable before the user chooses.
bool RosterColumnShownAtFirst(std::string_view column);

// The roster as a table with English column names, the same for CSV, JSON
// and the window (see the README for each column), as RosterColumns lists
// them. A figure the program cannot compute is empty, and the row's note
// says why. Category names and notes are in the language of the texts
// (the session's, "Vergleich.txt").
TTable RosterTable(const std::vector<TRosterRow>& rows, const TTextTable& texts);

// The columns that name the object (object, in_game_name, category,
// faction) come first in a RosterTable; its figures start here.
constexpr std::size_t RosterNameColumns = 4;

// A double-click on a row of the window's roster: the row's unit and horde
// into the name fields of unit 1 (eins) or unit 2 (which turns on the
// second unit), the horde box as the row needs it, and the evaluation.
void RosterRowClick(TSession& s, TView& v, TUi& ui, const TRosterRow& r, bool eins);

// --- For the tools. ---

// The console of the roster tools: messages to err, the load's progress on
// standard error when it is a terminal.
class TToolUi : public TConsoleUi {
public:
    explicit TToolUi(std::ostream& err) : TConsoleUi(&err) {}
    void Progress(int position, int max) override { Line(std::size_t(position), std::size_t(max)); }

private:
    TProgressLine Line{"loading"};
};

// Loads the archives into s as the window does, with the interface language
// (deutsch), its texts and the in-game names in it; root is the folder of
// "Einstellungen". main and english may be folders; over, when not empty,
// is a working folder over the main archive. Throws what the load throws.
void LoadForTool(TSession& s, const std::string& main, const std::string& english, bool deutsch,
                 const std::filesystem::path& root, TUi& ui, const std::string& over = {});

// --- The difference of two rosters: a modder's patch notes. ---

struct TRosterChange {
    std::string Column;
    TCell Old, New;
};
struct TRosterDiffEntry {
    enum class TKind { Added, Removed, Changed } Kind = TKind::Changed;
    std::string Category, Object, InGameName;  // of the new roster, of the old for a removed object
    std::vector<TRosterChange> Changes;        // Changed only: every value that differs, in column order
};

// Objects added, removed and changed between two roster tables (matched by
// the object column, in any letter case), sorted by category, then object
// name; an object whose values all equal is left out. A column that only
// one table has counts as empty in the other.
std::vector<TRosterDiffEntry> DiffRosters(const TTable& old, const TTable& now);

// The diff as text for people: a block per category, per object its name,
// in-game name and what happened, each changed value as "old -> new (+d)".
std::string DiffText(const std::vector<TRosterDiffEntry>& diff);

// The diff as a table for scripts: change (added, removed, changed),
// category, object, in_game_name, column, old, new, difference (new - old
// where both are numbers); one row per changed value, one per added or
// removed object.
TTable DiffTable(const std::vector<TRosterDiffEntry>& diff);

}  // namespace mr
