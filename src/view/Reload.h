#pragma once
// The modder's loop: after a save the data is read again beside the
// window, and everything the player had on screen comes back: the shown
// units and hordes, their level, stance, ticked upgrades and switched-on
// abilities, and the open pages. The status line says what changed; load
// problems go to the status line and the problem list, never to a box.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ini/Analysieren.h"
#include "state/Ui.h"
#include "view/Roster.h"
#include "view/Session.h"
#include "view/View.h"

namespace mr {

// What the player chose for one shown unit, by name, so that it survives a
// new database.
struct TKeptUnit {
    std::string Unit, Horde;
    bool HordeTicked = false;
    int Level = -1;                     // item of the level box; -1: none chosen
    int Stance = -1;                    // item of the stance box
    std::vector<std::string> Upgrades;  // the ticked items the player can tick (not those a level grants)
    std::vector<int> Abilities;         // command-set slots of the ability buttons shown pressed
};

struct TKeptView {
    bool Shown = false;  // an evaluation was on screen
    bool Two = false;    // "2 Einheiten anzeigen"
    TKeptUnit Unit1, Unit2;
    std::vector<std::pair<std::string, int>> Pages;  // every page control's page
};

TKeptView KeepShown(const TSession& s, const TView& v);

// The start of a reload: like a load's, but the panes stay as they are
// until the new data is there. False when there is no archive to read.
bool ReloadBegin(TSession& s, TView& v, TUi& ui);

// The end of a reload: takes the new database, evaluates the kept units
// again with the kept choices (a choice the new data no longer offers is
// left out), and writes the status line: how many files were saved, a
// unit that no longer exists (its panes empty), how many places could not
// be read. Returns the status line.
std::string ReloadEnd(TSession& s, TView& v, TUi& ui, TLoadResult r, const TKeptView& kept, std::size_t saved);

// The objects whose computed figures differ between two loads (added,
// removed or changed rows of their rosters).
std::vector<TRosterDiffEntry> DiffLoads(const TSession& before, const TSession& after);

// The status line once the figures are compared: "2 Dateien gespeichert:
// 3 Objekte geändert" ("2 files saved: 3 objects changed").
std::string SavedText(const TSession& s, std::size_t saved, std::size_t changed);

}  // namespace mr
