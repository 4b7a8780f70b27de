/*
 * Turns what the user types or clicks in the four name fields into result lists, completed names
 * and evaluations. A key press sets two flags, Anzeigen (may the list be refilled) and the field's
 * AutoComplete (may the name be completed). EditChange reads both on the text change that follows.
 * Code that writes a name itself goes through SetEditText, which fires the same EditChange, so
 * completion and list clicks clear Anzeigen beforehand to keep the list on screen. The remaining
 * handlers fill the lists from the history, the factions, the building plots or the partner of a
 * unit or horde.
 */
#include "view/Finder.h"

#include <algorithm>
#include <stdexcept>

#include "model/Command.h"
#include "model/Database.h"
#include "model/Objecte.h"
#include "model/Text.h"
#include "search/Names.h"
#include "state/Errors.h"
#include "state/TextFile.h"
#include "view/Auswerten.h"

namespace mr {

namespace {

// The database of the last load, or an empty one before the first.
const TDatabase& Data(TSession& s) {
    // Static, because the function returns a reference that must outlive the call.
    static const TDatabase none;
    return s.Db() ? *s.Db() : none;
}

// The category index that counts: an index outside 1 to 7 is index 0.
int CategoryIndex(const TComboBoxView& ComboBox) {
    // ItemIndex is -1 when nothing is chosen; that and, say, 8 both count as 0.
    const int i = ComboBox.ItemIndex;
    return i >= 1 && i <= 7 ? i : 0;
}

// Selections count characters, not bytes: in UTF-8 "Bär" has 4 bytes but 3 characters.
int Characters(std::string_view s) { return int(CodePoints(s)); }

// The result lines for a text, with the line that counts the rest.
TStringList FoundLines(const TFinderListIndex& List, const TWindowTexts& Texts, std::string_view Text, int Mode,
                       bool CategoryZero) {
    TFinderLines found = ObjectEAnzeigen(List, Text, Mode, CategoryZero);
    if (found.More > 0) found.Lines.push_back(MoreLine(Texts, found.More));
    // A member of a local is not moved implicitly on return; without std::move the lines would be
    // copied.
    return std::move(found.Lines);
}

// Replaces the lines and drops the selection together, so that an index into the old lines can't
// pick an unrelated new one.
void SetLines(TListBoxView& ListBox, TStringList Lines) {
    ListBox.Lines = std::move(Lines);
    ListBox.ItemIndex = -1;
}

}  // namespace

// Binds a field number to its controls and its completion flag. The result refers to them rather
// than copying, so writes through it reach the view and the state. Fields 1 and 3 take units, 2
// and 4 the hordes of the same side; any other number throws.
TNameField NameField(TSession& s, TView& v, int Field) {
    TProgramState& st = s.State;
    switch (Field) {
        case 1:
            return {v.Edit1, v.ListBox1, v.ComboBox2, v.ComboBox7, st.bAutoComplete1, true};
        case 2:
            return {v.Edit2, v.ListBox2, v.ComboBox3, v.ComboBox8, st.bAutoComplete2, false};
        case 3:
            return {v.Edit3, v.ListBox3, v.ComboBox4, v.ComboBox9, st.bAutoComplete3, true};
        case 4:
            return {v.Edit4, v.ListBox4, v.ComboBox5, v.ComboBox10, st.bAutoComplete4, false};
        default:
            throw std::out_of_range("There is no name field " + std::to_string(Field));
    }
}

// Must run before the text change of the same key, since EditChange acts on the flags set here.
// Setting Anzeigen also ends the hold that a completion or a list click left on the list.
void EditKeyPress(TSession& s, TView& v, TUi& ui, int Field, char32_t Key) {
    TNameField f = NameField(s, v, Field);
    s.State.Anzeigen = true;
    f.AutoComplete = Key != 8;  // backspace never completes
    if (Key == 13) {
        PairHordes(s, v);
        Auswerten(s, v, ui);
    }
}

TFinderList EditChange(const TComboBoxView& ComboBox, bool E) { return FinderListOf(CategoryIndex(ComboBox), E); }

// The list is filled before the completion, so it shows the matches for the typed text and not for
// the completed name. Completing calls this function again through SetEditText, with Anzeigen
// already false.
void EditChange(TSession& s, TView& v, TUi& ui, int Field) {
    TNameField f = NameField(s, v, Field);
    s.State.Analyse = false;
    const TFinderList L = EditChange(f.Category, f.Unit);
    if (s.State.Anzeigen) ObjectEAnzeigen(s, f, L);
    if (f.AutoComplete) EditAutoComplete(s, v, ui, Field, L);
}

// Refills the list for the current category and mode without altering the field's text or its
// flags.
void FinderBoxChange(TSession& s, TView& v, TUi&, int Field) {
    TNameField f = NameField(s, v, Field);
    if (!s.Db() || f.Edit.Text.empty()) return;
    // A completed part selected at the end is not what the user typed: the
    // list is for the typed part, as it was while typing.
    TEditView typed = f.Edit;
    if (typed.SelLength > 0 && typed.SelStart + typed.SelLength == Characters(typed.Text)) {
        std::size_t at = 0;
        // Finds the byte where character SelStart begins; UTF-8 continuation bytes are not
        // counted, so no character is cut in half. With "gondor", SelStart 3 and SelLength 3, the
        // loop stops at byte 3 and "gon" remains.
        for (int n = 0; at < typed.Text.size(); ++at)
            if ((static_cast<unsigned char>(typed.Text[at]) & 0xC0) != 0x80 && n++ == typed.SelStart) break;
        typed.Text.resize(at);
    }
    // Same field, but with the shortened copy as its edit; the visible text keeps its completed
    // part.
    TNameField g{typed, f.ListBox, f.Category, f.Mode, f.AutoComplete, f.Unit};
    ObjectEAnzeigen(s, g, EditChange(f.Category, f.Unit));
}

void ObjectEAnzeigen(TSession& s, TNameField& f, TFinderList OL) {
    SetLines(f.ListBox,
             FoundLines(s.Finder().List(OL), s.Texts, f.Edit.Text, f.Mode.ItemIndex, CategoryIndex(f.Category) == 0));
}

// The list and completion of one key press worked out from plain values, with no session or view
// changed. The caller has to apply the result. Completion stays empty unless Complete is set and a
// completion is found.
TKeyAnswer KeyAnswer(const TFinderIndex& Index, const TWindowTexts& Texts, std::string_view Text, int Category,
                     int Mode, bool Unit, bool Complete) {
    const int c = Category >= 1 && Category <= 7 ? Category : 0;
    const TFinderListIndex& list = Index.List(FinderListOf(c, Unit));
    TKeyAnswer r{FoundLines(list, Texts, Text, Mode, c == 0), std::nullopt};
    if (Complete) r.Completion = EditAutoComplete(list, Text);
    return r;
}

std::string MoreLine(const TWindowTexts& Texts, std::size_t More) {
    std::string line = Texts.Format("WeitereTreffer", {std::to_string(More)});
    // A translation that drops the ellipsis still makes a line no click takes.
    if (!IsMoreLine(line)) line = std::string(MoreLinePrefix) + " " + line;
    return line;
}

// Anzeigen has to be false before SetEditText, or the nested EditChange would refill the list for
// the completed name. The selection is set last, because SetEditText puts the caret at the end and
// selects nothing. FinderBoxChange later tells the typed part from the completed one by this
// selection.
void EditAutoComplete(TSession& s, TView& v, TUi& ui, int Field, TFinderList Items) {
    TNameField f = NameField(s, v, Field);
    std::optional<TCompletion> c = EditAutoComplete(s.Finder().List(Items), f.Edit.Text);
    if (!c) return;
    s.State.Anzeigen = false;
    // The change this fires keeps the list and finds the name complete.
    SetEditText(s, v, ui, Field, c->Text);
    f.Edit.SelStart = c->SelStart;
    f.Edit.SelLength = c->SelLength;
}

// Behaves like an edit control whose text is set by code: a different text fires EditChange, an
// equal one does nothing. That early return also stops a completion that yields the text already
// there from recursing. The caret is set before EditChange so that a selection made by a nested
// completion survives.
void SetEditText(TSession& s, TView& v, TUi& ui, int Field, const std::string& Text) {
    TEditView& e = NameField(s, v, Field).Edit;
    if (e.Text == Text) return;
    e.Text = Text;
    e.SelStart = Characters(Text);  // the caret after the text
    e.SelLength = 0;
    EditChange(s, v, ui, Field);
}

// While the side's horde flag is set, a click into one field lists what fits the name in its
// partner field. The partner is checked for being empty first, so a mere click never brings up the
// message of EinheitSuchen or HordeSuchen.
void EditClick(TSession& s, TView& v, TUi& ui, int Field) {
    const TProgramState& st = s.State;
    switch (Field) {
        case 1:
            if (st.Horde1 && !v.Edit2.Text.empty()) EinheitSuchen(s, ui, v.Edit2, v.ListBox1);
            break;
        case 2:
            if (st.Horde1 && !v.Edit1.Text.empty()) HordeSuchen(s, ui, v.Edit1, v.ListBox2);
            break;
        case 3:
            if (st.Horde2 && !v.Edit4.Text.empty()) EinheitSuchen(s, ui, v.Edit4, v.ListBox3);
            break;
        case 4:
            if (st.Horde2 && !v.Edit3.Text.empty()) HordeSuchen(s, ui, v.Edit3, v.ListBox4);
            break;
        default:
            throw std::out_of_range("There is no name field " + std::to_string(Field));
    }
}

// Handles three kinds of line: the one counting the rest is ignored, one with a tab is a faction
// and opens its heroes in the same list, and any other starts with an object name. Both flags are
// cleared first so that writing the field neither refills the list nor completes the name.
void ListBoxClick(TSession& s, TView& v, TUi& ui, int List) {
    TNameField f = NameField(s, v, List);
    const int i = f.ListBox.ItemIndex;
    if (i < 0 || std::size_t(i) >= f.ListBox.Lines.size()) return;
    f.AutoComplete = false;
    s.State.Anzeigen = false;
    // A copy, since HeldenAnzeigen replaces the lines this text comes from.
    const std::string S = f.ListBox.Lines[std::size_t(i)];
    if (IsMoreLine(S)) return;
    if (S.find('\t') != std::string::npos) {
        SetEditText(s, v, ui, List, "");
        HeldenAnzeigen(s, v, f.ListBox, FactionIndex(S));
    } else {
        // The name ends at the first space; without a space, find gives npos and substr takes the
        // whole line.
        const std::string name = S.substr(0, S.find(' '));
        SetEditText(s, v, ui, List, name);
        if (f.Unit) ClearForeignHorde(s, v, ui, List == 1, name);
    }
}

// Keeps the horde only if both names are in the data and the horde's Einheit is the new unit,
// ignoring case. Otherwise the box is unticked, and its change handler is called by hand because
// setting Checked here is a plain assignment.
void ClearForeignHorde(TSession& s, TView& v, TUi& ui, bool eins, const std::string& Unit) {
    TCheckBoxView& box = eins ? v.CheckBox11 : v.CheckBox15;
    if (!box.Checked || !s.Db()) return;
    const TEditView& horde = eins ? v.Edit2 : v.Edit4;
    const TObjecte* h = FindObject(*s.Db(), horde.Text);
    const TObjecte* u = FindObject(*s.Db(), Unit);
    if (h && u && LowerFull(h->Einheit) == LowerFull(u->Name)) return;
    box.Checked = false;
    if (eins)
        CheckBox11Change(s, v, ui);
    else
        CheckBox15Change(s, v, ui);
    SetEditText(s, v, ui, eins ? 2 : 4, "");
}

// Only evaluates: the name must already be in the field, as ListBoxClick puts it there.
void ListBox1DblClick(TSession& s, TView& v, TUi& ui, int List) {
    const TListBoxView& l = NameField(s, v, List).ListBox;
    const int i = l.ItemIndex;
    if (i < 0 || std::size_t(i) >= l.Lines.size()) return;
    if (l.Lines[std::size_t(i)].find('\t') != std::string::npos) return;  // a faction line
    if (IsMoreLine(l.Lines[std::size_t(i)])) return;
    PairHordes(s, v);
    Auswerten(s, v, ui);
}

// Keeps the order of the names and shows an object once, even if the history holds it in two
// spellings such as "Abc" and "abc".
TStringList HistoryLines(TSession& s, const TStringList& Names) {
    TStringList lines;
    if (!s.Db()) return lines;
    std::vector<const TObjecte*> shown;
    for (const std::string& n : Names) {
        if (n.empty()) continue;
        const TObjecte* o = Suchen(LowerAZ(n), s.Db()->ObjectList);
        // The search result is accepted only if its full name matches, so a different object it
        // may return is not listed.
        if (o == nullptr || LowerFull(o->Name) != LowerFull(n)) continue;  // not in this data
        if (std::find(shown.begin(), shown.end(), o) != shown.end()) continue;
        shown.push_back(o);
        lines.push_back(ResultLine(*o));
    }
    return lines;
}

void Button2Click(TSession& s, TView& v, TUi&, int Sender) {
    const bool two = Sender == 28;
    // The unit list first: an unreadable horde history leaves it filled.
    SetLines(two ? v.ListBox3 : v.ListBox1, HistoryLines(s, LoadHistory(s.State.Einstellungen() / "Suchverlauf1.txt")));
    SetLines(two ? v.ListBox4 : v.ListBox2, HistoryLines(s, LoadHistory(s.State.Einstellungen() / "Suchverlauf2.txt")));
}

// An empty field brings a message and leaves the list as it was.
void EinheitSuchen(TSession& s, TUi& ui, const TEditView& Edit, TListBoxView& ListBox) {
    if (Edit.Text.empty()) {
        ui.ShowMessage(s.State.SS.ObjectnameHorde);
        return;
    }
    SetLines(ListBox, EinheitSuchen(s.Finder().List(TFinderList::ObjectList), Edit.Text));
}

void HordeSuchen(TSession& s, TUi& ui, const TEditView& Edit, TListBoxView& ListBox) {
    if (Edit.Text.empty()) {
        ui.ShowMessage(s.State.SS.ObjectnameEinheit);
        return;
    }
    SetLines(ListBox, HordeSuchen(s.Finder().List(TFinderList::ObjectList), Edit.Text));
}

void Armeen(TSession& s, TListBoxView& ListBox) { SetLines(ListBox, Armeen(Data(s))); }

void HeldenAnzeigen(TSession& s, TView& v, TListBoxView& ListBox, int I) {
    const std::vector<TPlayerTemplate*>& pt = Data(s).PlayerTemplate;
    // Checked before anything is stored, so a bad index leaves PlayerInt, the buttons and the list
    // unchanged.
    if (I < 0 || std::size_t(I) >= pt.size())
        throw std::out_of_range("There is no faction with the index " + std::to_string(I));
    // Remembered for Button9Click, which evaluates the spell book of the faction listed last.
    s.State.PlayerInt = I;
    // Compares addresses, as the question is which list box was passed, not what it holds.
    if (&ListBox == &v.ListBox1) {
        v.Button9.Enabled = true;
        v.Button10.Enabled = true;
        v.Button31.Enabled = true;
    }
    SetLines(ListBox, HeldenLines(*pt[std::size_t(I)]));
}

void Siedlungen(TSession& s, TUi& ui, TListBoxView& ListBox) {
    const TSprache& ss = s.State.SS;
    SetLines(ListBox, Siedlungen(Data(s), ss.FestungsBauplatz, ss.VorpostenBauplatz, ss.SiedlungsBauplatz));
    // Tested after the list was replaced: the message comes with an already emptied list.
    if (ListBox.Lines.empty()) ui.ShowMessage(ss.KeinBauplatz);
}

// Buttons 3, 5, 6 and 10 fill the lists of the first side, 29, 8, 11 and 31 those of the second.
void Button3Click(TSession& s, TView& v, TUi&) { Armeen(s, v.ListBox1); }
void Button29Click(TSession& s, TView& v, TUi&) { Armeen(s, v.ListBox3); }
void Button5Click(TSession& s, TView& v, TUi& ui) { EinheitSuchen(s, ui, v.Edit2, v.ListBox1); }
void Button8Click(TSession& s, TView& v, TUi& ui) { EinheitSuchen(s, ui, v.Edit4, v.ListBox3); }
void Button6Click(TSession& s, TView& v, TUi& ui) { HordeSuchen(s, ui, v.Edit1, v.ListBox2); }
void Button11Click(TSession& s, TView& v, TUi& ui) { HordeSuchen(s, ui, v.Edit3, v.ListBox4); }
void Button10Click(TSession& s, TView& v, TUi& ui) { Siedlungen(s, ui, v.ListBox1); }
void Button31Click(TSession& s, TView& v, TUi& ui) { Siedlungen(s, ui, v.ListBox3); }

void Button9Click(TSession& s, TView& v, TUi& ui) {
    const std::vector<TPlayerTemplate*>& pt = Data(s).PlayerTemplate;
    // A reload may have fewer factions than the one listed last: the placeholder stands in.
    const std::size_t i = std::size_t(s.State.PlayerInt);
    // With PlayerInt 5 and only 4 factions after a reload, the first entry is used.
    const TPlayerTemplate* p = s.State.PlayerInt >= 0 && i < pt.size() ? pt[i] : pt.front();
    SetEditText(s, v, ui, 1, p->SpellBookMPName);
    Auswerten(s, v, ui);
}

}  // namespace mr
