#pragma once
// The handlers of the window's frame: the start-up and every later load,
// the interface language, the help text and the "2 Einheiten anzeigen" and
// Qyx boxes. Each works on the session and the view; the window copies the
// user's changes into the view before and the handler's changes out after.

#include "state/Beschreibung.h"
#include "state/Ui.h"
#include "ini/Analysieren.h"
#include "view/Auswerten.h"
#include "view/Session.h"
#include "view/View.h"

namespace mr {

// The program's start: a fresh program state (the window has set the
// locale's date and time formats in s.State before) and the hidden helpers.
void FormCreate(TSession& s, TView& v);
void Allgemeines(TSession& s, TView& v);

// The start-up timer: locate the archives, load them, enable "Suchen".
// When no archive was chosen the program stays open without data and says
// how to choose one.
void Timer1Timer(TSession& s, TView& v, TUi& ui);

// The three parts of a load, so that the window can run the middle one
// beside its event loop. LoadBegin empties the panes and lists, shows the
// progress bar and disables what needs the database; it returns false when
// there is no archive to load (then it has said so). LoadArchives is the
// load itself: it reads only the program state it is given and reports
// through ui, so it may run on another thread. LoadEnd takes the result
// (only a completed load replaces the database), clears names the new data
// does not have, applies the language, and shows the load message last,
// when every control is up to date.
bool LoadBegin(TSession& s, TView& v, TUi& ui);
TLoadResult LoadArchives(const TSession& s, const TProgramState& state, TUi& ui);
void LoadEnd(TSession& s, TView& v, TUi& ui, TLoadResult r, const TLoadTimes& started);
// Reads the settings into the state and the view (language buttons, Qyx
// box, path label); asks for what is missing.
void DateiPfad(TSession& s, TView& v, TUi& ui);
// The frame of a load: empties the panes and lists, loads (replacing the
// database only when the load completed), shows the load-finished message
// and applies the interface language.
void Analysieren(TSession& s, TView& v, TUi& ui);
// "Andere Datei auswählen": asks for the main archive first. Cancel keeps
// everything as it was: no load, the settings untouched.
bool Button4Choose(TSession& s, TView& v, TUi& ui);
void Button4Click(TSession& s, TView& v, TUi& ui);
// "Ordner darüber": asks for a working folder of INI files to lie over the
// main archive and stores it in the settings; cancelled while a folder lies
// over the archive, it asks whether to take that folder away. True when the
// choice changed (the window loads again).
bool Button57Choose(TSession& s, TView& v, TUi& ui);
void Button57Click(TSession& s, TView& v, TUi& ui);
// "Hilfe": asks the window to show the help (v.ShowHelp).
void Button13Click(TSession& s, TView& v, TUi& ui);
// The Qyx box was ticked or cleared in v.CheckBox17.
void CheckBox17Change(TSession& s, TView& v, TUi& ui);
// One of the language buttons became ticked (v.RadioButton5: German).
void RadioGroup2ChangeBounds(TSession& s, TView& v, TUi& ui);
// The unit tabs (PageControl3) and the upgrade tabs (PageControl4) show
// the same unit: choosing one tab chooses the other.
void PageControl3Change(TSession& s, TView& v, TUi& ui);
void PageControl4Change(TSession& s, TView& v, TUi& ui);
// Applies the language of v.RadioButton5 to the state and the view.
void Beschreibung(TSession& s, TView& v, TUi& ui);

// Ticks a language button as the program does: a change applies the language.
void SetLanguageButtons(TSession& s, TView& v, TUi& ui, bool deutsch);
// Ticks or clears the Qyx box as the program does: a change runs its handler.
void SetQyxBox(TSession& s, TView& v, TUi& ui, bool qyx);

// Applies control changes of the description files to the view. Throws
// std::out_of_range for a control the view does not know.
void ApplyChanges(TView& v, const TViewChanges& changes);

}  // namespace mr
