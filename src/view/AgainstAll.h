#pragma once
// Unit 1 against everyone: its matchup with every unit, horde and hero that
// a player can field (ini/BuildTree.h), each at its start settings through the same evaluation as
// the window, ranked from the best matchup to the worst.

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "eval/Figures.h"
#include "eval/Matchup.h"
#include "model/Values.h"
#include "state/Ui.h"
#include "view/Session.h"
#include "view/View.h"

namespace mr {

// An opponent as the name fields take it: a horde with the unit the finder
// pairs it with (its member), a unit or hero alone.
struct TOpponent {
    std::string Unit, Horde;
};

// Every playable unit, horde and hero of the database, each once: the units, then
// the hordes with their members, then the heroes, each in list order. A
// horde without a member is taken as a unit of its own.
std::vector<TOpponent> Opponents(const TDatabase& Db);

struct TAgainstAllRow {
    TOpponent Opponent;
    std::string Name;  // the horde's name, else the unit's
    std::string InGameName;
    TCategory Category = TCategory::Other;
    TWinner Winner = TWinner::Nobody;      // Side1: unit 1 wins
    double Time = 0;                       // s; 0 when nobody wins
    int Survivors = 0;                     // the winner's members left
    double SurvivingPercent = 0;           // the winner's health left, % of its start
    std::optional<double> CostEfficiency;  // unit 1's: the opponent's cost destroyed per 100 of its own
};

// How far a computation beside the window is: the opponents done of all,
// counted as the threads go. Stop set ends it early; its rows are then
// not all there and are dropped.
struct TAgainstAllProgress {
    std::atomic<std::size_t> Done{0}, Total{0};
    std::atomic<bool> Stop{false};
};

// The matchups of unit 1 (its figures, with whatever it was shown with)
// against every opponent, ranked (SortAgainstAll). Threads: how many to
// use, 0 for as many as the machine has (at most the opponents); the rows
// are the same for any number.
std::vector<TAgainstAllRow> AgainstAll(const TSession& s, const TFigures& unit1, unsigned threads = 0,
                                       TAgainstAllProgress* progress = nullptr);

// The ranking: unit 1's cost efficiency from high to low (none last), then
// wins before draws, stalemates and losses, quick wins and slow losses
// first, then by name.
void SortAgainstAll(std::vector<TAgainstAllRow>& rows);

// The winner as a table shows it: a side's name, or draw or nobody in the
// language of the texts.
std::string WinnerText(const TAgainstAllRow& r, const TFigures& unit1, const TTextTable& texts);

// One cell of the against-all table: its text, and the number a sort by
// its column orders by (none: by the text).
struct TAgainstAllCell {
    std::string Text;
    std::optional<double> Key;
    bool operator==(const TAgainstAllCell&) const = default;
};

// The table of the rows as the window and the report show it, built once
// here: headings in the language of the texts (rank "#", name, in-game name,
// category, winner, time, survivors, cost efficiency), then one row per
// opponent in rank order. The rank's key is the row's index into the rows.
struct TAgainstAllTable {
    std::vector<std::string> Columns;
    std::vector<std::vector<TAgainstAllCell>> Rows;
};
TAgainstAllTable AgainstAllTable(const std::vector<TAgainstAllRow>& rows, const TFigures& unit1,
                                 const TTextTable& texts, char separator);

// The table without its rank as tab-separated lines under a header line:
// name, in-game name, category, winner, time, survivors, cost efficiency.
TStringList AgainstAllLines(const std::vector<TAgainstAllRow>& rows, const TFigures& unit1, const TTextTable& texts,
                            char separator);

// An opponent chosen in the table: it goes into unit 2's name fields (the
// horde box ticked for a horde, cleared for a unit alone), a second unit is
// shown if it was not, and the units are evaluated; unit 1 keeps its
// choices.
void PickOpponent(TSession& s, TView& v, TUi& ui, const TOpponent& o);

}  // namespace mr
