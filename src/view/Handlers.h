#pragma once
// The handlers of the window's frame: the start-up and every later load,
// the interface language, the help text and the "2 Einheiten anzeigen" and
// Qyx boxes. Each works on the session and the view; the window copies the
// user's changes into the view before and the handler's changes out after.

#include "state/Beschreibung.h"
#include "state/Ui.h"
#include "view/Session.h"
#include "view/View.h"

namespace mr {

// The program's start: a fresh program state (the window has set the
// locale's date and time formats in s.State before) and the hidden helpers.
void FormCreate(TSession& s, TView& v);
void Allgemeines(TSession& s, TView& v);

// The start-up timer: locate the archives, load them, enable "Suchen".
void Timer1Timer(TSession& s, TView& v, TUi& ui);
// Reads the settings into the state and the view (language buttons, Qyx
// box, path label); asks for what is missing.
void DateiPfad(TSession& s, TView& v, TUi& ui);
// The frame of a load: empties the panes and lists, loads (replacing the
// database only when the load completed), shows the load-finished message
// and applies the interface language.
void Analysieren(TSession& s, TView& v, TUi& ui);
// "Andere Datei auswählen".
void Button4Click(TSession& s, TView& v, TUi& ui);
// "Hilfe".
void Button13Click(TSession& s, TView& v, TUi& ui);
// "2 Einheiten anzeigen" was ticked or cleared in v.CheckBox14.
void CheckBox14Change(TSession& s, TView& v, TUi& ui);
// The Qyx box was ticked or cleared in v.CheckBox17.
void CheckBox17Change(TSession& s, TView& v, TUi& ui);
// One of the language buttons became ticked (v.RadioButton5: German).
void RadioGroup2ChangeBounds(TSession& s, TView& v, TUi& ui);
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
