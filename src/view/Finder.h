#pragma once
// The handlers of the object finder: the four name fields with their result
// lists, category and search-mode boxes, the history buttons and the horde
// boxes, and the buttons that pair units with hordes and list factions,
// heroes, the spellbook and build plots.
//
// The four name fields are alike; their handlers take the field's number:
// 1 unit of unit 1 (Edit1, ListBox1, ComboBox2, ComboBox7), 2 its horde
// (Edit2, ListBox2, ComboBox3, ComboBox8), 3 unit of unit 2 (Edit3,
// ListBox3, ComboBox4, ComboBox9), 4 its horde (Edit4, ListBox4, ComboBox5,
// ComboBox10). Fields 1 and 3 are unit fields, 2 and 4 horde fields.

#include <filesystem>
#include <string>

#include "search/Finder.h"
#include "state/Ui.h"
#include "view/Auswerten.h"
#include "view/Session.h"
#include "view/View.h"

namespace mr {

// The controls and the completion flag of one name field.
struct TNameField {
    TEditView& Edit;
    TListBoxView& ListBox;
    TComboBoxView& Category;  // ComboBox2 ... ComboBox5
    TComboBoxView& Mode;      // ComboBox7 ... ComboBox10
    bool& AutoComplete;       // bAutoComplete1 ... bAutoComplete4
    bool Unit;                // a unit field (E), not a horde field
};
// Throws std::out_of_range for a number outside 1 to 4.
TNameField NameField(TSession& s, TView& v, int Field);

// Edit1KeyPress ... Edit4KeyPress, with the typed character before it
// changes the text: backspace (8) turns completion off, every other
// character on; Enter (13) evaluates.
void EditKeyPress(TSession& s, TView& v, TUi& ui, int Field, char32_t Key);
// Edit1Change ... Edit4Change: the field's text changed.
void EditChange(TSession& s, TView& v, TUi& ui, int Field);
// The list a category box selects, for a unit field (E) or a horde field.
TFinderList EditChange(const TComboBoxView& ComboBox, bool E);
// The category or the search mode of a name field changed: its result list
// follows at once for the text in the field (a field without text keeps
// its list, which may hold the history or a faction's heroes).
void FinderBoxChange(TSession& s, TView& v, TUi& ui, int Field);
// Edit1Click ... Edit4Click: pairs units with hordes while the horde box is ticked.
void EditClick(TSession& s, TView& v, TUi& ui, int Field);

// Sets a name field's text as the program does: a change runs the field's
// change handler.
void SetEditText(TSession& s, TView& v, TUi& ui, int Field, const std::string& Text);

// Refills the field's result list for its text: every match, and beyond
// the lines a list shows one line that counts the rest.
void ObjectEAnzeigen(TSession& s, TNameField& f, TFinderList OL);
// That last line, "… and N more" in the interface language.
std::string MoreLine(const TWindowTexts& Texts, std::size_t More);
// What a key in a name field gives the field, from the finder's lists
// alone: the result list for the text after the key (category and mode as
// their boxes' item indices, Unit for a unit field) and, when Complete (any
// key but backspace), the completed text. The same as EditKeyPress and
// EditChange give the field; the web page answers a key from it at once.
struct TKeyAnswer {
    TStringList Lines;
    std::optional<TCompletion> Completion;
};
TKeyAnswer KeyAnswer(const TFinderIndex& Index, const TWindowTexts& Texts, std::string_view Text, int Category,
                     int Mode, bool Unit, bool Complete);
// Completes the field's text from the list and selects the added part.
void EditAutoComplete(TSession& s, TView& v, TUi& ui, int Field, TFinderList Items);

// ListBox1Click ... ListBox4Click: takes the selected line into the field
// above; a faction line lists that faction's heroes instead.
void ListBoxClick(TSession& s, TView& v, TUi& ui, int List);
// A unit picked from a list (a hero, a faction's object, any line) brings
// no horde along: a ticked horde box of that unit (eins: unit 1) whose
// horde is not made of Unit is cleared, and its horde field emptied.
void ClearForeignHorde(TSession& s, TView& v, TUi& ui, bool eins, const std::string& Unit);
// The double click of every result list: evaluates, unless the line is a
// faction line.
void ListBox1DblClick(TSession& s, TView& v, TUi& ui, int List);

// The history buttons: Sender 2 (Button2) fills ListBox1 and ListBox2,
// Sender 28 (Button28) ListBox3 and ListBox4, from "Suchverlauf1.txt" and
// "Suchverlauf2.txt".
void Button2Click(TSession& s, TView& v, TUi& ui, int Sender);
// The history's names as result lines (object name and in-game name), each
// object once; empty lines and names the loaded data lacks are left out.
TStringList HistoryLines(TSession& s, const TStringList& Names);

// The listings into a result list.
void EinheitSuchen(TSession& s, TUi& ui, const TEditView& Edit, TListBoxView& ListBox);
void HordeSuchen(TSession& s, TUi& ui, const TEditView& Edit, TListBoxView& ListBox);
void Armeen(TSession& s, TListBoxView& ListBox);
void HeldenAnzeigen(TSession& s, TView& v, TListBoxView& ListBox, int I);
void Siedlungen(TSession& s, TUi& ui, TListBoxView& ListBox);

// "Völker" of page 1 and 2.
void Button3Click(TSession& s, TView& v, TUi& ui);
void Button29Click(TSession& s, TView& v, TUi& ui);
// "Einheit Suchen": the unit of the horde, page 1 and 2.
void Button5Click(TSession& s, TView& v, TUi& ui);
void Button8Click(TSession& s, TView& v, TUi& ui);
// "Horde Suchen": the hordes of the unit, page 1 and 2.
void Button6Click(TSession& s, TView& v, TUi& ui);
void Button11Click(TSession& s, TView& v, TUi& ui);
// The spellbook of the faction listed last.
void Button9Click(TSession& s, TView& v, TUi& ui);
// The build plots, page 1 and 2.
void Button10Click(TSession& s, TView& v, TUi& ui);
void Button31Click(TSession& s, TView& v, TUi& ui);

}  // namespace mr
