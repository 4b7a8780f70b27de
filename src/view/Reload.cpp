/*
 * Carries what is on screen from one database to the next. KeepShown copies the choices out of the
 * view as texts and indices, ReloadBegin locks the buttons, and ReloadEnd swaps the database in,
 * evaluates again and applies the copy. The copy has to be taken before ReloadEnd, whose
 * evaluation rewrites the controls it comes from. DiffLoads and SavedText supply the changed
 * objects and the wording for the status line.
 */
#include "view/Reload.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "view/Auswerten.h"
#include "view/Handlers.h"
#include "view/UnitChoice.h"

namespace mr {

namespace {

TKeptUnit KeepUnit(const TView& v, bool eins) {
    TKeptUnit u;
    u.Unit = (eins ? v.Edit1 : v.Edit3).Text;
    u.Horde = (eins ? v.Edit2 : v.Edit4).Text;
    u.HordeTicked = (eins ? v.CheckBox11 : v.CheckBox15).Checked;
    u.Level = (eins ? v.ComboBox1 : v.ComboBox12).ItemIndex;
    u.Stance = (eins ? v.ComboBox6 : v.ComboBox11).ItemIndex;
    // A greyed item is left out: a level or a modifier list ticked it, and the evaluation grants
    // it again.
    for (const TCheckListItem& i : (eins ? v.CheckListBox1 : v.CheckListBox2).Items)
        if (i.Checked && i.Enabled) u.Upgrades.push_back(i.Text);
    for (const TButtonView* b : eins ? v.CBL1() : v.CBL2())
        if (b->Visible && b->Down && b->Slot > 0) u.Abilities.push_back(b->Slot);
    return u;
}

// The kept choices of one unit; what the new data no longer offers is
// passed over.
void RestoreUnit(TSession& s, TView& v, TUi& ui, const TKeptUnit& u, bool eins) {
    // u.Level is the box's index already and goes in unchanged, where the report command first
    // subtracts 1.
    ApplyUnitChoice(s, v, ui, TUnitChoice{u.Level, u.Stance, u.Upgrades, u.Abilities}, eins);
}

bool Exists(const TSession& s, const std::string& name) {
    return !name.empty() && s.Db() && FindObject(*s.Db(), name) != nullptr;
}

}  // namespace

TKeptView KeepShown(const TSession& s, const TView& v) {
    TKeptView k;
    k.Shown = s.State.Analyse;
    k.Two = s.State.Einheit2;
    k.Unit1 = KeepUnit(v, true);
    if (k.Two) k.Unit2 = KeepUnit(v, false);
    v.ForEach([&](std::string_view name, const auto& c) {
        if constexpr (std::is_same_v<std::decay_t<decltype(c)>, TPageControlView>)
            k.Pages.emplace_back(name, c.PageIndex);
    });
    return k;
}

// An empty Datei returns before a control is touched, so false needs no ReloadEnd to undo it.
bool ReloadBegin(TSession& s, TView& v, TUi& ui) {
    if (s.State.Datei.empty()) return false;
    s.Loading = true;
    v.Button1.Enabled = false;
    v.Button4.Enabled = false;
    v.ProgressBar1.Visible = true;
    ui.Progress(0, 1000);
    return true;
}

std::string ReloadEnd(TSession& s, TView& v, TUi& ui, TLoadResult r, const TKeptView& kept, std::size_t saved) {
    s.Loading = false;
    v.Button4.Enabled = true;
    v.ProgressBar1.Visible = false;
    s.ReplaceDatabase(std::move(r.Db), std::move(r.Problems));
    s.State.Analyse = false;
    s.State.Geladen = true;
    s.State.Eingabe1 = s.State.Eingabe2 = "qwertz";  // both units are set up anew
    s.PrepareFinder();
    v.Button1.Enabled = true;

    // A unit the new data no longer has is named; its panes empty.
    TStringList gone;
    const bool unit1 = Exists(s, kept.Unit1.Unit);
    const bool unit2 = kept.Two && Exists(s, kept.Unit2.Unit);
    if (!kept.Unit1.Unit.empty() && !unit1) gone.push_back(kept.Unit1.Unit);
    if (kept.Two && !kept.Unit2.Unit.empty() && !unit2) gone.push_back(kept.Unit2.Unit);
    if (kept.Shown && (unit1 || unit2)) {
        if (!unit1) v.Edit1.Text.clear();
        if (kept.Two && !unit2) v.Edit3.Text.clear();
        AuswertenButton(s, v, ui);
        // The choices come after AuswertenButton because they are applied to the unit it has just
        // set up.
        if (unit1) RestoreUnit(s, v, ui, kept.Unit1, true);
        if (unit2) RestoreUnit(s, v, ui, kept.Unit2, false);
    } else if (kept.Shown) {
        ShowStartHint(s, v);
    }
    // The pages come last, since evaluating a clicked ability turns pages itself: Objecte sets
    // PageIndex for it.
    v.ForEach([&](std::string_view name, auto& c) {
        if constexpr (std::is_same_v<std::decay_t<decltype(c)>, TPageControlView>)
            for (const auto& [n, page] : kept.Pages)
                if (n == name) c.PageIndex = page;
    });

    std::string status = SavedText(s, saved, std::size_t(-1));
    if (!gone.empty()) {
        std::string list;
        for (const std::string& n : gone) list += (list.empty() ? "" : ", ") + n;
        status += ". " + s.Texts.Format("Entfallen", {list});
    }
    if (!s.LoadProblems().Items.empty())
        status += ". " + s.Texts.Format("ProblemeKurz", {std::to_string(s.LoadProblems().Items.size())});
    v.Label3.Caption = status;
    return status;
}

// Both tables are built with after.Texts, so a change of interface texts alone does not make rows
// differ.
std::vector<TRosterDiffEntry> DiffLoads(const TSession& before, const TSession& after) {
    return DiffRosters(RosterTable(BuildRoster(before), after.Texts), RosterTable(BuildRoster(after), after.Texts));
}

// Exactly 1 picks the singular text, so 0 takes the plural. With saved 2 and changed 1 the line is
// Gespeichert with 2, then Geaendert1 with 1; std::size_t(-1) for changed means not compared yet
// and leaves the second half out.
std::string SavedText(const TSession& s, std::size_t saved, std::size_t changed) {
    std::string text = s.Texts.Format(saved == 1 ? "Gespeichert1" : "Gespeichert", {std::to_string(saved)});
    if (changed != std::size_t(-1))
        text += s.Texts.Format(changed == 1 ? "Geaendert1" : "Geaendert", {std::to_string(changed)});
    return text;
}

}  // namespace mr
