#include "view/Auswerten.h"

#include <algorithm>
#include <optional>

#include "model/Records.h"
#include "model/Text.h"
#include "search/Names.h"
#include "state/Errors.h"
#include "state/Reports.h"
#include "state/TextFile.h"
#include "view/Objecte.h"

namespace mr {

namespace {

bool SameNoCase(const std::string& a, const std::string& b) { return LowerFull(a) == LowerFull(b); }

// A horde is made of the unit its container brings in.
bool MadeOf(const TObjecte& Horde, const TObjecte& Unit) { return SameNoCase(Horde.Einheit, Unit.Name); }

// The boxes are the truth; the flags follow them.
void SyncHordeFlags(TSession& s, const TView& v) {
    s.State.Horde1 = v.CheckBox11.Checked;
    s.State.Horde2 = v.CheckBox15.Checked;
}

// Merges the horde into the working unit: what a player builds and how it
// moves is the horde's, the fighting stays the unit's.
void MergeHorde(TObjecte& W, const TObjecte& found) {
    // The horde's record as a working copy of its own: W.Horde.
    TObjecte* H = W.Horde;
    H->Kopieren1(&found);
    W.Anzahl = H->Anzahl;
    W.BuildCost = H->BuildCost;
    W.BuildTime = H->BuildTime;
    W.CP = H->CP;
    W.CommandSet = H->CommandSet;
    W.CommandSet0 = H->CommandSet;
    W.Lotr1 = H->Lotr1;
    W.Lotr2 = H->Lotr2;
    W.Conditions = H->Conditions;
    // The unit's own movement stays beside the horde's.
    W.LocomotorSet2 = W.LocomotorSet;
    W.LocomotorSetUpgrade2 = W.LocomotorSetUpgrade;
    W.LocomotorSet = H->LocomotorSet;
    W.LocomotorSetUpgrade = H->LocomotorSetUpgrade;
    W.Stances = H->Stances;
    W.AlternateFormationObject = H->AlternateFormationObject;
    // The other formation of a horde carries its formation bonus
    // always, as if its toggle had been clicked on the main horde.
    if (H->MainFormation == "no" && !H->FormationModifierName.empty() && !H->FormationModifierList->Name.empty())
        W.Boni.push_back(H->FormationModifierList);
    W.Upgrades.insert(W.Upgrades.end(), H->Upgrades.begin(), H->Upgrades.end());
}

// The in-game names of a check list's upgrades, in the language shown now.
void LabelUpgrades(const TDatabase& Db, TCheckListBoxView& list) {
    list.Labels.clear();
    for (const TCheckListItem& i : list.Items) {
        const std::string name = LowerAZ(i.Text);
        const TUpgrade* u = Suchen(name, Db.UpgradeList);
        list.Labels.emplace_back(u != nullptr && u->Name == name && u->Lotr != nullptr ? u->Lotr->Wert
                                                                                       : std::string_view());
    }
}

// What the check list shows of item k.
const std::string& Shown(const TCheckListBoxView& list, std::size_t k) {
    return k < list.Labels.size() && !list.Labels[k].empty() ? list.Labels[k] : list.Items[k].Text;
}

// The first evaluation of a unit that is a member of playable hordes
// offers the horde: a player builds the horde, not its member. One such
// horde is ticked and named in the horde field; several are listed in the
// horde list. Only a unit name not seen before pairs, so that a horde box
// the user clears stays clear.
// Names Horde in the horde field of unit 1 (eins) or 2 and ticks its box.
void TickHorde(TSession& s, TView& v, bool eins, const std::string& Horde) {
    (eins ? v.CheckBox11 : v.CheckBox15).Checked = true;
    TEditView& field = eins ? v.Edit2 : v.Edit4;
    field.Enabled = true;
    field.Text = Horde;
    field.SelStart = int(CodePoints(field.Text));
    field.SelLength = 0;
    SyncHordeFlags(s, v);
}

// A horde named in the unit field is shown as a player meets it, as the
// button that recruits it fills the fields: its member in the unit field,
// the horde ticked in the horde field. The horde alone has neither health
// nor weapons of its own.
void PairMember(TSession& s, TView& v, bool eins, const TObjecte& Horde) {
    const TObjecte* member = FindObject(*s.Db(), Horde.Einheit);
    if (member == nullptr || member == &Horde || !member->Einheit.empty()) return;
    TEditView& unitField = eins ? v.Edit1 : v.Edit3;
    unitField.Text = member->Name;
    unitField.SelStart = int(CodePoints(unitField.Text));
    unitField.SelLength = 0;
    TickHorde(s, v, eins, Horde.Name);
    s.Pairing[eins ? 0 : 1] = {member->Name, Horde.Name, s.Texts.Format("HordeAlsEinheit", {Horde.Name, member->Name})};
}

void PairHorde(TSession& s, TView& v, bool eins) {
    TSession::TPairing& p = s.Pairing[eins ? 0 : 1];
    const TEditView& unitField = eins ? v.Edit1 : v.Edit3;
    if (!s.Db() || unitField.Text.empty() || SameNoCase(unitField.Text, p.Unit)) return;
    p = {unitField.Text, "", ""};
    TCheckBoxView& box = eins ? v.CheckBox11 : v.CheckBox15;
    if (box.Checked) return;  // the user chose the horde, or none
    const TObjecte* unit = FindObject(*s.Db(), unitField.Text);
    if (!unit) return;
    if (!unit->Einheit.empty()) return PairMember(s, v, eins, *unit);
    TStringList hordes;
    for (const TObjecte* o : s.Db()->ObjectList)
        if (o->Playable && o != unit && MadeOf(*o, *unit)) hordes.push_back(o->Name);
    if (hordes.empty()) return;
    if (hordes.size() == 1) {
        TickHorde(s, v, eins, hordes.front());
        p.Horde = hordes.front();
        p.Note = s.Texts.Format("HordeGepaart", {unit->Name, hordes.front()});
        return;
    }
    std::string list;
    for (const std::string& h : hordes) list += (list.empty() ? "" : ", ") + h;
    TListBoxView& hordeList = eins ? v.ListBox2 : v.ListBox4;
    hordeList.Lines = hordes;
    hordeList.ItemIndex = -1;
    p.Note = s.Texts.Format("HordenMehrere", {unit->Name, list});
}

// The pairing's note while the unit and its horde box stand as it left them.
const std::string* PairingNote(const TSession& s, const TView& v, bool eins) {
    const TSession::TPairing& p = s.Pairing[eins ? 0 : 1];
    if (p.Note.empty() || !SameNoCase((eins ? v.Edit1 : v.Edit3).Text, p.Unit)) return nullptr;
    const bool ticked = (eins ? v.CheckBox11 : v.CheckBox15).Checked;
    if (p.Horde.empty() ? ticked : !ticked || !SameNoCase((eins ? v.Edit2 : v.Edit4).Text, p.Horde)) return nullptr;
    return &p.Note;
}

}  // namespace

TObjecte* FindObject(const TDatabase& Db, const std::string& name) {
    // The list is sorted by lowered name and holds each name once, so the
    // lookup finds the first entry of that name; the nameless placeholder
    // answers the empty name.
    const std::string key = LowerAZ(name);
    TObjecte* o = Suchen(key, Db.ObjectList);
    if (o == nullptr || o->Name != key) return nullptr;
    return o;
}

std::filesystem::path HistoryFile(const TSession& s, int n) {
    return s.State.Einstellungen() / (n == 1 ? "Suchverlauf1.txt" : "Suchverlauf2.txt");
}

std::string NameKey(const TSession& s, const TView& v, bool eins) {
    if (eins) return v.Edit1.Text + (v.CheckBox11.Checked ? " " + v.Edit2.Text : "");
    if (!s.State.Einheit2) return "";
    return v.Edit3.Text + (v.CheckBox15.Checked ? " " + v.Edit4.Text : "");
}

void ObjectFestlegen(TSession& s, TView& v, TUi&, const std::string& S1, const std::string& S2, bool eins) {
    TProgramState& st = s.State;
    const TDatabase& Db = *s.Db();
    TEvalContext& K = s.Context();
    TCheckListBoxView& list = eins ? v.CheckListBox1 : v.CheckListBox2;
    TComboBoxView& levels = eins ? v.ComboBox1 : v.ComboBox12;
    list.Items.clear();
    levels.Items.clear();
    levels.ItemIndex = -1;

    TObjecte* W = s.NewUnit(eins);
    bool hordeWish = eins ? st.Horde1 : st.Horde2;
    (eins ? st.ButtonX : st.ButtonY) = 0;

    // Names not found go to the status line once the evaluation is shown.
    TStringList& missing = eins ? s.Missing1 : s.Missing2;
    missing.clear();
    TStringList& notes = eins ? s.Notes1 : s.Notes2;
    notes.clear();
    s.SwitchedOn[eins ? 0 : 1].clear();
    const TObjecte* unit = FindObject(Db, S1);
    if (unit)
        W->Kopieren1(unit);
    else
        missing.push_back(S1);
    if (W->Spellbook) hordeWish = false;

    TArena& arena = s.UnitArena(eins);
    W->Horde = arena.Neu<TObjecte>(arena);
    if (hordeWish) {
        const TObjecte* found = FindObject(Db, S2);
        // A horde of other members would lend the unit a count, a cost and
        // a name that are not its own: the unit is shown alone.
        if (found && unit && !MadeOf(*found, *unit)) {
            notes.push_back(s.Texts.Format("HordeNichtAus", {found->Name, unit->Name}));
        } else if (found) {
            MergeHorde(*W, *found);
        } else {
            missing.push_back(S2);
        }
    }

    // The upgrades of the unit and those its weapons' damage parts name.
    TStringList names = W->Upgrades;
    for (const TWeaponSet* set : W->WeaponSet)
        for (const TWeaponPositionList* slot : set->WeaponList)
            for (const TDamageNugget* n : slot->Weapon->DamageNugget) {
                names.insert(names.end(), n->Triggers.Required.begin(), n->Triggers.Required.end());
                names.insert(names.end(), n->Triggers.ConflictsWith.begin(), n->Triggers.ConflictsWith.end());
            }
    for (std::string& n : Sortieren(names)) list.Items.push_back({std::move(n), false, true});

    // A level's upgrades go to the end, disabled: the chosen level ticks them.
    for (const TExperienceLevel* L : W->ExperienceLevel) {
        levels.Items.push_back("Level " + K.SR(L->Rank->Wert));
        for (const std::string& U : L->Upgrade) {
            auto it = std::find_if(list.Items.begin(), list.Items.end(),
                                   [&](const TCheckListItem& i) { return i.Text == U; });
            if (it != list.Items.end()) list.Items.erase(it);
            list.Items.push_back({U, false, false});
        }
    }

    if (st.PlayerInt >= 0 && std::size_t(st.PlayerInt) < Db.PlayerTemplate.size())
        for (const std::string& U : Db.PlayerTemplate[std::size_t(st.PlayerInt)]->InitialUpgrades)
            for (TCheckListItem& i : list.Items)
                if (i.Text == U) i.Checked = true;

    if (!levels.Items.empty()) levels.ItemIndex = 0;
}

void Auswerten(TSession& s, TView& v, TUi& ui) {
    TProgramState& st = s.State;
    if (!s.Db() || s.Loading) return;  // nothing loaded yet: nothing to show
    SyncHordeFlags(s, v);
    if (v.Edit1.Text.empty()) {
        // No name: a blank unit would tell nothing; the panes say where to start.
        st.Analyse = false;
        ShowStartHint(s, v);
        return;
    }
    st.Analyse = true;
    // An evaluation shows the unit's own bonuses; an ability click turns
    // to the ability's page again below.
    if (!st.ButtonBool) v.PageControl5.PageIndex = v.PageControl6.PageIndex = 0;
    for (int m : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18}) v.Memo(m).Lines.clear();
    for (TButtonView* b : v.CBL1()) b->Visible = false;
    for (TButtonView* b : v.CBL2()) b->Visible = false;

    const std::string key1 = NameKey(s, v, true);
    const std::string key2 = NameKey(s, v, false);
    if (s.Object1 == nullptr || !SameNoCase(key1, st.Eingabe1))
        ObjectFestlegen(s, v, ui, v.Edit1.Text, v.Edit2.Text, true);

    st.Spellbook = s.Object1->Spellbook;
    if (st.Spellbook) {
        // A spellbook is shown alone and without horde.
        if (v.CheckBox14.Checked) {
            v.CheckBox14.Checked = false;
            CheckBox14Change(s, v, ui);
        }
        if (v.CheckBox11.Checked) {
            v.CheckBox11.Checked = false;
            CheckBox11Change(s, v, ui);
        }
    }
    if (s.Object2 == nullptr || !SameNoCase(key2, st.Eingabe2))
        ObjectFestlegen(s, v, ui, v.Edit3.Text, v.Edit4.Text, false);
    st.Eingabe1 = key1;
    st.Eingabe2 = key2;

    Objecte(s, v, ui, true);

    if (st.Einheit2) Objecte(s, v, ui, false);

    // The history: unit names to file 1, horde names to file 2, newest
    // first. Both files are read, changed and written under the folder's
    // lock, so that a second window's names are kept. A file that cannot be
    // read or written is reported once; both units are shown all the same.
    try {
        std::error_code ec;
        std::filesystem::create_directories(st.Einstellungen(), ec);
        TFolderLock lock(st.Einstellungen());
        TStringList h1 = LoadHistory(HistoryFile(s, 1));
        TStringList h2 = LoadHistory(HistoryFile(s, 2));
        Einfuegen(h1, v.Edit1.Text, 0, 15);
        if (st.Horde1) Einfuegen(h2, v.Edit2.Text, 0, 15);
        if (st.Einheit2) {
            Einfuegen(h1, v.Edit3.Text, 0, 15);
            if (st.Horde2) Einfuegen(h2, v.Edit4.Text, 0, 15);
        }
        SaveLines(HistoryFile(s, 1), h1);
        SaveLines(HistoryFile(s, 2), h2);
    } catch (const TFileError& e) {
        ReportOnce(st, ui, e);
    } catch (const std::exception& e) {
        ReportOnce(st, ui, e.what());
    }

    for (auto [list, name] : {std::pair{&v.CheckListBox1, "CheckListBox1"}, {&v.CheckListBox2, "CheckListBox2"}}) {
        LabelUpgrades(*s.Db(), *list);
        int widest = 0;
        for (std::size_t k = 0; k < list->Items.size(); ++k)
            widest = std::max(widest, ui.TextWidth(name, Shown(*list, k)));
        list->ScrollWidth = widest + 50;
    }
    st.ButtonBool = false;
    st.ButtonEinheit = 0;
    ShowMissing(s, v);
}

void ShowMissing(TSession& s, TView& v) {
    TStringList names = s.Missing1;
    if (s.State.Einheit2)
        for (const std::string& n : s.Missing2)
            if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    std::string line = list.empty() ? "" : s.Texts.Format("NichtGefunden", {list});
    TStringList notes = s.Notes1;
    if (const std::string* n = PairingNote(s, v, true)) notes.push_back(*n);
    if (s.State.Einheit2) {
        notes.insert(notes.end(), s.Notes2.begin(), s.Notes2.end());
        if (const std::string* n = PairingNote(s, v, false)) notes.push_back(*n);
    }
    for (const std::string& n : notes) line += (line.empty() ? "" : "  ") + n;
    v.Label3.Caption = line;
}

void AuswertenButton(TSession& s, TView& v, TUi& ui) {
    if (!s.Db() || s.Loading) return;
    if (v.Edit1.Text.empty()) return Auswerten(s, v, ui);
    SyncHordeFlags(s, v);
    ObjectFestlegen(s, v, ui, v.Edit1.Text, v.Edit2.Text, true);
    if (s.State.Einheit2) ObjectFestlegen(s, v, ui, v.Edit3.Text, v.Edit4.Text, false);
    Auswerten(s, v, ui);
}

void Button1Click(TSession& s, TView& v, TUi& ui) { AuswertenButton(s, v, ui); }

void PairHordes(TSession& s, TView& v) {
    if (s.Loading) return;
    PairHorde(s, v, true);
    if (s.State.Einheit2) PairHorde(s, v, false);
}

void SuchenClick(TSession& s, TView& v, TUi& ui) {
    PairHordes(s, v);
    Button1Click(s, v, ui);
}

namespace {

// A unit was shown, and a name field has changed since: the panes are of
// the shown units, the level, stance and upgrade boxes too.
bool NamedAnew(const TSession& s, const TView& v) {
    return !s.State.Analyse && s.Db() && !s.Loading && s.Object1 != nullptr && !v.Edit1.Text.empty();
}

}  // namespace

void CheckListBox1ClickCheck(TSession& s, TView& v, TUi& ui) {
    if (NamedAnew(s, v)) PairHordes(s, v);
    if (s.State.Analyse || NamedAnew(s, v)) Auswerten(s, v, ui);
}

void ComboBox1Change(TSession& s, TView& v, TUi& ui) {
    if (s.State.Analyse) return Auswerten(s, v, ui);
    if (!NamedAnew(s, v)) return;
    PairHordes(s, v);
    // A unit set up anew starts at its first level; the level the box
    // showed is taken over where the unit has it.
    TComboBoxView* boxes[2] = {&v.ComboBox1, &v.ComboBox12};
    const int wanted[2] = {v.ComboBox1.ItemIndex, v.ComboBox12.ItemIndex};
    const bool anew[2] = {!SameNoCase(NameKey(s, v, true), s.State.Eingabe1),
                          !SameNoCase(NameKey(s, v, false), s.State.Eingabe2)};
    Auswerten(s, v, ui);
    bool again = false;
    for (std::size_t u = 0; u < 2; ++u) {
        TComboBoxView& box = *boxes[u];
        if (!anew[u] || wanted[u] <= 0 || box.Items.empty()) continue;
        const int level = std::min(wanted[u], int(box.Items.size()) - 1);
        if (box.ItemIndex != level) {
            box.ItemIndex = level;
            again = true;
        }
    }
    if (again) Auswerten(s, v, ui);
}

void Timer2Timer(TSession& s, TView& v, TUi& ui) {
    v.Timer2 = false;
    Auswerten(s, v, ui);
}

TStringList LoadHistory(const std::filesystem::path& File) {
    TStringList lines = LoadLinesOrNone(File);
    std::erase_if(lines, [](const std::string& l) { return l.size() > HistoryLineMax; });
    return lines;
}

void CheckBox11Change(TSession& s, TView& v, TUi&) {
    v.Edit2.Enabled = v.CheckBox11.Checked;
    s.State.Horde1 = v.CheckBox11.Checked;
}

void CheckBox15Change(TSession& s, TView& v, TUi&) {
    v.Edit4.Enabled = v.CheckBox15.Checked;
    s.State.Horde2 = v.CheckBox15.Checked;
}

void CheckBox14Change(TSession& s, TView& v, TUi& ui) {
    const bool on = v.CheckBox14.Checked;
    s.State.Einheit2 = on;
    v.TabSheet10.Visible = on;
    v.TabSheet12.Visible = on;
    v.Memo11.Visible = on;
    v.Memo12.Visible = on;
    v.PageControl2.Visible = on;
    v.PageControl6.Visible = on;
    // Only an evaluation on screen is repeated with or without unit 2.
    if (s.State.Analyse) Auswerten(s, v, ui);
}

void ShowStartHint(TSession& s, TView& v) {
    for (int m : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}) v.Memo(m).Lines.clear();
    for (TButtonView* b : v.CBL1()) b->Visible = false;
    for (TButtonView* b : v.CBL2()) b->Visible = false;
    v.ButtonList1.clear();
    v.ButtonList2.clear();
    TMemo hint;
    const std::string t = s.Texts("Start");
    for (std::size_t from = 0;;) {
        const std::size_t nl = t.find('\n', from);
        hint.push_back(t.substr(from, nl - from));
        if (nl == std::string::npos) break;
        from = nl + 1;
    }
    v.Memo1.Lines = hint;
}

}  // namespace mr
