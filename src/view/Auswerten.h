#pragma once
// The evaluation driver: sets the shown units up and fills every pane.

#include <filesystem>
#include <string>

#include "state/Ui.h"
#include "view/Session.h"
#include "view/View.h"

namespace mr {

// Sets up a fresh working copy of unit 1 (eins) or unit 2 from the object
// named S1, merges the horde named S2 into it when its horde box is ticked,
// and fills that unit's upgrade check list and level box.
void ObjectFestlegen(TSession& s, TView& v, TUi& ui, const std::string& S1, const std::string& S2, bool eins);

// Evaluates the shown units into the panes of the view: a unit whose name
// key changed is set up anew, both are shown, the search history is written.
void Auswerten(TSession& s, TView& v, TUi& ui);

// The status line: the names the shown units' last set-up did not find,
// each once; empty when all were found.
void ShowMissing(TSession& s, TView& v);

// Sets both units up anew and evaluates ("Suchen").
void AuswertenButton(TSession& s, TView& v, TUi& ui);
void Button1Click(TSession& s, TView& v, TUi& ui);

// What a player asks for when evaluating a unit that is a member of
// playable hordes is the horde: a unit name evaluated for the first time
// whose horde box is clear gets its one playable horde ticked and named, or
// its several listed in the horde list, and the status line says so. The
// window runs it before the evaluations a player starts ("Suchen", Enter,
// a double click); the tools show the names they are given.
void PairHordes(TSession& s, TView& v);
// "Suchen" in the window: PairHordes, then Button1Click.
void SuchenClick(TSession& s, TView& v, TUi& ui);

// An upgrade was ticked or a stance chosen (either unit): evaluates again
// when an evaluation is on screen. When a name field has changed since
// (a name typed, or picked from a list, not yet shown), the boxes still
// hold the shown unit's choices: the named units are shown, as Enter
// shows them, so that the boxes and the panes never tell different things.
void CheckListBox1ClickCheck(TSession& s, TView& v, TUi& ui);
// A level was chosen (either unit): the same; a unit named anew is shown
// at the level chosen, or at its highest when it has fewer.
void ComboBox1Change(TSession& s, TView& v, TUi& ui);

// The deferred evaluation after an object button: Timer2 runs once.
void Timer2Timer(TSession& s, TView& v, TUi& ui);

// The name key of a unit: its unit field, and its horde field after a
// blank when its horde box is ticked; empty for an unshown unit 2.
std::string NameKey(const TSession& s, const TView& v, bool eins);

// The object of that name (any letter case); null when the data has none.
// The empty name finds the nameless placeholder.
TObjecte* FindObject(const TDatabase& Db, const std::string& name);

// The search history files, newest first, at most 15 lines.
std::filesystem::path HistoryFile(const TSession& s, int n);

// A history file's lines, newest first; none when the file does not exist
// yet (the first evaluation creates it). A line longer than
// HistoryLineMax bytes is dropped: no name is that long. Throws TFileError
// naming the file when it exists but cannot be read.
TStringList LoadHistory(const std::filesystem::path& File);
inline constexpr std::size_t HistoryLineMax = 256;

// The horde boxes of unit 1 and unit 2 enable their horde field.
void CheckBox11Change(TSession& s, TView& v, TUi& ui);
void CheckBox15Change(TSession& s, TView& v, TUi& ui);

// "2 Einheiten anzeigen" was ticked or cleared in v.CheckBox14.
void CheckBox14Change(TSession& s, TView& v, TUi& ui);

// Empties the panes and shows where to start (before the first search).
void ShowStartHint(TSession& s, TView& v);

}  // namespace mr
