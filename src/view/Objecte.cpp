#include "view/Objecte.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>

#include "abilities/Abilities.h"
#include "eval/Ausgabe.h"
#include "eval/Modifiers.h"
#include "eval/Sets.h"
#include "ini/LineReaders.h"
#include "model/Command.h"
#include "model/Records.h"
#include "model/Text.h"
#include "search/Names.h"

namespace mr {

namespace {

// The controls of one unit.
struct TUnitControls {
    TMemo &M1, &M2, &M3, &M4, &M5, &M6, &M7;
    TCheckListBoxView& List;
    TComboBoxView& Level;
    TComboBoxView& Stance;
    TPageControlView& PageA;  // "Armor", "Weapon", "Fähigkeit", "CrushWeapon"
    TPageControlView& PageB;  // "Erhaltene Boni", "Boni für die Fähigkeit"
    std::vector<TRunButtonView>& Runs;
    std::vector<TButtonView*> Cbl;
    int& ButtonZ;
};

TUnitControls Controls(TSession& s, TView& v, bool eins) {
    if (eins)
        return {v.Memo1.Lines,  v.Memo2.Lines,  v.Memo3.Lines,   v.Memo4.Lines, v.Memo5.Lines,
                v.Memo6.Lines,  v.Memo14.Lines, v.CheckListBox1, v.ComboBox1,   v.ComboBox6,
                v.PageControl1, v.PageControl5, v.ButtonList1,   v.CBL1(),      s.State.ButtonX};
    return {v.Memo11.Lines, v.Memo12.Lines, v.Memo7.Lines,   v.Memo8.Lines, v.Memo9.Lines,
            v.Memo10.Lines, v.Memo15.Lines, v.CheckListBox2, v.ComboBox12,  v.ComboBox11,
            v.PageControl2, v.PageControl6, v.ButtonList2,   v.CBL2(),      s.State.ButtonY};
}

// The names of the fixed buttons of a unit, in the order of its CBL.
std::vector<std::string> CblNames(bool eins) {
    const std::vector<int>& n = TView::AbilityButtonNumbers();
    const std::size_t from = eins ? 0 : 8;
    std::vector<std::string> r;
    for (std::size_t k = 0; k < 8; ++k) r.push_back("Button" + std::to_string(n[from + k]));
    for (std::size_t k = 0; k < 8; ++k) r.push_back("Button" + std::to_string(n[16 + from + k]));
    return r;
}

// The lists in sorted form: by lowered name, one entry per name (the
// first), the nameless ones first. The records' names stay as they are.
void Sorted(TModifierLists& SL) {
    std::vector<std::pair<std::string, TModifierList*>> keyed;
    keyed.reserve(SL.size());
    for (TModifierList* m : SL) keyed.emplace_back(LowerAZ(m->Name), m);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return CompareNames(a.first, b.first) < 0; });
    SL.clear();
    for (std::size_t i = 0; i < keyed.size(); ++i)
        if (i == 0 || keyed[i].first != keyed[i - 1].first) SL.push_back(keyed[i].second);
}

// The modifier lists a level switches on: every list its AttributeModifiers
// line names (a level built without the cross-linking has only MModifier).
void AddLevel(TModifierLists& SL, const TExperienceLevel* E) {
    if (E->MModifiers.empty())
        SL.push_back(E->MModifier);
    else
        SL.insert(SL.end(), E->MModifiers.begin(), E->MModifiers.end());
}

// Breaks a caption into lines no wider than the ability column's text,
// at blanks; a single word wider than that stays whole on its line.
std::string WrapCaption(const std::string& caption, const std::function<int(const std::string&)>& width) {
    std::string out, line;
    std::size_t from = 0;
    while (from <= caption.size()) {
        std::size_t blank = caption.find(' ', from);
        if (blank == std::string::npos) blank = caption.size();
        const std::string word = caption.substr(from, blank - from);
        from = blank + 1;
        if (word.empty()) continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && width(longer) > TView::AbilityTextWidth) {
            out += (out.empty() ? "" : "\n") + line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
    return out;
}

// The fixed buttons as the column shows them: all as wide as the column
// (the window places the column), each caption wrapped to be read in full,
// a button tall enough for its lines and below the one above it; pressed
// while its ability is switched on or its upgrade bought.
void ColumnButtons(const TObjecte& Z, const std::vector<TButtonView*>& cbl, const std::vector<std::string>& names,
                   const std::map<int, const TModifierList*>& switched, const TCheckList& upgrades, TUi& ui) {
    constexpr int LineHeight = 15, Padding = 8, Gap = 4;
    int below = -1;
    for (std::size_t j = 0; j < cbl.size(); ++j) {
        TButtonView& b = *cbl[j];
        b.Down = false;
        if (!b.Visible || b.Slot <= 0) continue;
        b.Caption = WrapCaption(b.Caption, [&](const std::string& t) { return ui.TextWidth(names[j], t); });
        const int lines = 1 + int(std::count(b.Caption.begin(), b.Caption.end(), '\n'));
        b.Left = -1;
        b.Width = TView::AbilityColumnWidth;
        b.Height = std::max(b.Height, lines * LineHeight + Padding);
        if (below >= 0 && b.Top < below + Gap) b.Top = below + Gap;
        below = b.Top + b.Height;

        auto on = switched.find(b.Slot);
        if (on != switched.end() && std::find(Z.Boni.begin(), Z.Boni.end(), on->second) != Z.Boni.end()) b.Down = true;
        const TCommandButton* cb = std::size_t(b.Slot) < Z.CommandSet->CommandButton.size()
                                       ? Z.CommandSet->CommandButton[std::size_t(b.Slot)]
                                       : nullptr;
        // A toggle (mounted, a weapon set, a mode) stays pressed while its flag is in force.
        if (cb != nullptr)
            for (const std::string& f : ToggleFlags(Z, *cb))
                if (std::any_of(Z.Conditions.begin(), Z.Conditions.end(),
                                [&](const std::string& c) { return LowerAZ(c) == f; }))
                    b.Down = true;
        if (cb != nullptr && (cb->Command == "OBJECT_UPGRADE" || cb->Command == "PLAYER_UPGRADE") &&
            cb->Upgrade != nullptr)
            for (const TCheckListItem& u : upgrades)
                if (u.Checked && u.Text == cb->Upgrade->Name) b.Down = true;
    }
}

// Ticks the upgrades the chosen level grants (Level is the level's index,
// 0 for level 1) and clears those of the levels above it.
void TickLevelUpgrades(const TObjecte& Z, TCheckList& Upgrades, int Level) {
    for (const TExperienceLevel* E : Z.ExperienceLevel)
        for (const std::string& U : E->Upgrade)
            for (TCheckListItem& item : Upgrades)
                if (item.Text == U) item.Checked = Level + 1 >= E->Rank->Wert;
}

// The command set in force: condition monitors, then command-set upgrades;
// the last match wins.
void ChooseCommandSet(TObjecte& Z, const TCheckList& Upgrades) {
    Z.CommandSet = Z.CommandSet0;
    for (const TMonitorConditionUpdate* M : Z.MonitorConditionUpdate) {
        if (!M->ModelConditionCommandSet.empty() && Vergleichen2(M->ModelConditionFlags, {}, true, true, Z.Conditions))
            Z.CommandSet = M->CommandSet1;
        if (!M->WeaponToggleCommandSet.empty() && Vergleichen2(M->WeaponSetFlags, {}, true, true, Z.Conditions))
            Z.CommandSet = M->CommandSet2;
    }
    const TStringList ticked = CheckListBoxToStringList(Upgrades);
    for (const TCommandSetUpgrade* U : Z.CommandSetUpgrade) {
        if (!Vergleichen(U->Triggers, ticked)) continue;
        // With its TriggerAlt upgrade there too, the alternative set is in force.
        const bool alt = !U->TriggerAlt.empty() && !U->CommandSetAltName.empty() &&
                         std::any_of(ticked.begin(), ticked.end(),
                                     [&](const std::string& t) { return LowerAZ(t) == U->TriggerAlt; });
        Z.CommandSet = alt ? U->CommandSetAlt : U->CommandSet;
    }
}

// The fixed ability buttons of the unit's command set, placed and captioned.
void PlaceAbilityButtons(const TObjecte& Z, bool eins, bool Spellbook, const std::vector<TButtonView*>& Cbl, TUi& ui) {
    std::vector<TAbilityButton> cbl(Cbl.size());
    const std::vector<std::string> names = CblNames(eins);
    Buttons1(Z, eins, Spellbook, cbl,
             [&](int j, const std::string& caption) { return ui.TextWidth(names[std::size_t(j)], caption); });
    for (std::size_t j = 0; j < cbl.size(); ++j) {
        if (cbl[j].Slot == 0) continue;  // not placed: stays hidden
        TButtonView& b = *Cbl[j];
        b.Caption = cbl[j].Caption;
        b.Hint = cbl[j].Hint;
        b.Visible = cbl[j].Visible;
        b.Left = cbl[j].Left;
        b.Top = cbl[j].Top;
        b.Width = cbl[j].Width;
        b.Height = cbl[j].Height;
        b.Slot = cbl[j].Slot;
    }
}

// The lists of the parts, one after the other, in sorted form.
TModifierLists Joined(std::initializer_list<const TModifierLists*> Parts) {
    TModifierLists r;
    for (const TModifierLists* p : Parts) r.insert(r.end(), p->begin(), p->end());
    Sorted(r);
    return r;
}

// The modifier lists of the levels up to index Last.
TModifierLists LevelLists(const TObjecte& Z, int Last) {
    TModifierLists r;
    for (int i = 0; i <= Last && std::size_t(i) < Z.ExperienceLevel.size(); ++i)
        AddLevel(r, Z.ExperienceLevel[std::size_t(i)]);
    return r;
}

// A level of the unit grants the upgrade (its items stand greyed for good).
bool LevelGrants(const TObjecte& Z, const std::string& U) {
    for (const TExperienceLevel* E : Z.ExperienceLevel)
        if (std::find(E->Upgrade.begin(), E->Upgrade.end(), U) != E->Upgrade.end()) return true;
    return false;
}

// The attribute-modifier modules whose lists can grant upgrades: the
// unit's, and a merged horde's (a horde's purchased tier may grant its
// members' weapons).
std::vector<TAttributeModifier*> GrantingModules(const TObjecte& Z) {
    std::vector<TAttributeModifier*> r = Z.AttributeModifier;
    if (Z.Horde != nullptr) r.insert(r.end(), Z.Horde->AttributeModifier.begin(), Z.Horde->AttributeModifier.end());
    return r;
}

// The stance's own list (none for the normal stance).
TModifierLists StanceLists(const TObjecte& Z, int Stance) {
    TModifierLists r;
    if (Stance == 0 && Z.Stances->OffensivModifierList != nullptr) r.push_back(Z.Stances->OffensivModifierList);
    if (Stance == 2 && Z.Stances->DeffensivModifierList != nullptr) r.push_back(Z.Stances->DeffensivModifierList);
    return r;
}

// The upgrades that the modifier lists in force grant, ticked: the grants
// of the evaluation before are taken back first (a granted item is greyed;
// those of the levels stay as the levels leave them), then the lists of
// Fixed and those the ticked upgrades switch on grant theirs.
void GrantUpgrades(const TObjecte& Z, TCheckList& Upgrades, const TModifierLists& Fixed) {
    for (TCheckListItem& item : Upgrades)
        if (!item.Enabled && !LevelGrants(Z, item.Text)) {
            item.Enabled = true;
            item.Checked = false;
        }
    TickGrantedUpgrades(GrantingModules(Z), Fixed, Upgrades);
}

// The bonus list a click on the ability in Slot switched on (null without
// a click) joins the unit's, a second click takes it away again; then the
// upgrades the lists in force grant are ticked, before anything asks for the
// ticked upgrades: the command set, the sets, the damage parts.
void SwitchBonuses(TObjecte& Z, std::map<int, const TModifierList*>& Switched, TModifierList* Clicked, int Slot,
                   TCheckList& Upgrades, int Level, int Stance) {
    if (Clicked != nullptr) {
        Z.Boni.push_back(Clicked);
        Switched[Slot] = Clicked;
    }
    ObjectListAussortieren(Z.Boni);
    const TModifierLists levels = LevelLists(Z, Level), stance = StanceLists(Z, Stance);
    GrantUpgrades(Z, Upgrades, Joined({&Z.Boni, &levels, &stance}));
}

// The unit's bonuses as they stand (Now), and the states each bonus block
// of the report compares Now with, with the upgrades ticked in each.
struct TBonusStates {
    TModifierLists Now;               // abilities, levels, upgrades and stance
    TModifierLists LevelBefore;       // as at the level before
    TModifierLists FromLevel1;        // without the levels and what they grant
    TModifierLists NormalStance;      // in the normal stance
    TModifierLists WithoutUpgrades;   // without the upgrades the player ticked
    TModifierLists WithoutAbilities;  // without the abilities switched on
    TCheckList Own;                   // the upgrades the player ticked alone
    TCheckList Before;                // the upgrades as they stood at the level before
    TCheckList LevelOnly;             // the upgrades the levels grant
};

// What a level's upgrades bring belongs to the level: the upgrades the
// player ticked alone, those a level grants, and the upgrades as they stood
// at the level before.
TBonusStates BonusStates(const TObjecte& Z, const TCheckList& Upgrades, int Level, int Stance) {
    TBonusStates B;
    B.Own = B.Before = B.LevelOnly = Upgrades;
    for (TCheckListItem& item : B.Own)
        if (!item.Enabled) item.Checked = false;
    for (TCheckListItem& item : B.LevelOnly)
        if (item.Enabled) item.Checked = false;
    for (const TExperienceLevel* E : Z.ExperienceLevel)
        for (const std::string& U : E->Upgrade)
            for (TCheckListItem& item : B.Before)
                if (item.Text == U) item.Checked = Level >= E->Rank->Wert;
    const TModifierLists stance = StanceLists(Z, Stance);
    const TModifierLists levels = LevelLists(Z, Level), levelsBefore = LevelLists(Z, Level - 1);
    // What a list grants goes with the list in each state: with the
    // player's own upgrades, with those of the level before, with the levels'.
    GrantUpgrades(Z, B.Own, Joined({&Z.Boni, &stance}));
    GrantUpgrades(Z, B.Before, Joined({&Z.Boni, &levelsBefore, &stance}));
    GrantUpgrades(Z, B.LevelOnly, Joined({&Z.Boni, &levels, &stance}));
    const TModifierLists upgrades = AttributeModifier(Z.AttributeModifier, Upgrades);
    const TModifierLists chosen = AttributeModifier(Z.AttributeModifier, B.Own);
    const TModifierLists previous = AttributeModifier(Z.AttributeModifier, B.Before);
    TModifierLists granted = upgrades;
    for (const TModifierList* m : chosen)
        if (auto it = std::find(granted.begin(), granted.end(), m); it != granted.end()) granted.erase(it);
    const TModifierLists normal{Z.Stances->NormalModifierList};

    B.Now = Joined({&Z.Boni, &levels, &upgrades, &stance});
    B.LevelBefore = Joined({&Z.Boni, &previous, &levelsBefore, &stance});
    B.WithoutUpgrades = Joined({&Z.Boni, &levels, &granted, &stance});
    B.NormalStance = Joined({&Z.Boni, &levels, &upgrades, &normal});
    B.FromLevel1 = Joined({&Z.Boni, &chosen, &stance});
    B.WithoutAbilities = Joined({&levels, &upgrades, &stance});
    return B;
}

// One bonus block of the report: what the unit has over another state.
struct TBonusBlock {
    std::string Header;
    const TModifierLists* B;
    const TCheckList* ListB;
};

}  // namespace

void Objecte(TSession& s, TView& v, TUi& ui, bool eins) {
    TProgramState& st = s.State;
    TObjecte* Z = eins ? s.Object1 : s.Object2;
    if (Z == nullptr) return;
    TEvalContext& K = s.Context();
    const TSprache& SS = K.SS;
    TUnitControls C = Controls(s, v, eins);
    C.Runs.clear();
    std::vector<TObjectButton> runs;

    st.Analyse = false;
    // Only the unit whose button was clicked switches its ability.
    const bool clicked = st.ButtonBool && (st.ButtonEinheit == 0 || st.ButtonEinheit == (eins ? 1 : 2));
    TAbilityEffects fx;

    const int L = C.Level.ItemIndex;
    TickLevelUpgrades(*Z, C.List.Items, L);
    Buttons(K, *Z, C.ButtonZ, clicked, {C.M5, v.Memo16.Lines, v.Memo17.Lines, v.Memo18.Lines}, C.List.Items, fx);
    ListAussortieren(Z->Conditions);

    std::map<int, const TModifierList*>& switched = s.SwitchedOn[eins ? 0 : 1];
    const int stance = C.Stance.ItemIndex;
    SwitchBonuses(*Z, switched, clicked ? fx.MModifierList : nullptr, C.ButtonZ, C.List.Items, L, stance);
    ChooseCommandSet(*Z, C.List.Items);
    PlaceAbilityButtons(*Z, eins, st.Spellbook, C.Cbl, ui);
    ColumnButtons(*Z, C.Cbl, CblNames(eins), switched, C.List.Items, ui);

    const TBonusStates B = BonusStates(*Z, C.List.Items, L, stance);
    const TModifierLists& SL = B.Now;

    // The unit: its name and description, then the full report.
    C.M1.clear();
    C.M2.clear();
    C.M1.push_back(SS.NameBeschreibung);
    C.M1.push_back(ReplaceAll(std::string(Z->Lotr1->Wert), "\\n", "\t"));
    for (std::string& line : Zeile3S(Z->Lotr2->Wert)) C.M1.push_back(std::move(line));

    TCheckList& list = C.List.Items;
    TFigures& F = eins ? s.Figures1 : s.Figures2;
    F = {};
    Ausgabe(K, *Z, SL, SL, list, list, C.M1, C.M2, C.M3, C.M4, C.M6, 1, &F);
    {
        const bool horde = Z->Horde != nullptr && !Z->Horde->Name.empty();
        F.ObjectName = Z->Name;
        F.HordeName = horde ? Z->Horde->Name : "";
        F.InGameName = Z->Lotr1->Wert;
        F.Category = CategoryOf(horde ? *Z->Horde : *Z, *s.Db());
    }

    // The bonus blocks: what the unit has over each other state.
    const std::string level = std::to_string(L + 1);
    const std::string stanceText =
        stance >= 0 && std::size_t(stance) < C.Stance.Items.size() ? C.Stance.Items[std::size_t(stance)] : "";
    const TBonusBlock blocks[] = {
        {SS.Boni + SS.Fuer + " Level " + level, &B.LevelBefore, &B.Before},
        {SS.Boni + SS.Von + " Level 1 " + SS.Bis + " Level " + level, &B.FromLevel1, &B.Own},
        {SS.Boni + SS.Fuer + " " + stanceText, &B.NormalStance, &list},
        {SS.Boni + SS.Fuer + SS.AusgewaehlteUpgrades, &B.WithoutUpgrades, &B.LevelOnly},
        {SS.Boni + SS.Fuer + SS.AusgewaehlteFaehigkeiten, &B.WithoutAbilities, &list},
    };
    // A unit without levels has no level blocks (no "Level 0").
    const std::size_t first = Z->ExperienceLevel.empty() ? 2 : 0;
    for (std::size_t i = first; i < std::size(blocks); ++i) {
        C.M2.push_back(blocks[i].Header);
        Ausgabe(K, *Z, SL, *blocks[i].B, list, *blocks[i].ListB, C.M1, C.M2, C.M3, C.M4, C.M6, 2);
        if (i + 1 < std::size(blocks)) C.M2.push_back("");
    }

    // The ability of the button clicked: its weapon, its bonuses and what it creates.
    C.M5.push_back("");
    if (TAbilityEffects::Found(fx.Weapon)) {
        // The unit with the ability's weapon in hand, for as long as the
        // weapon's figures are written.
        struct TSwap {
            TObjecte& Z;
            TWeapon* Weapon;
            TObjectCreationList* OCL;
            ~TSwap() {
                Z.Weapon = Weapon;
                Z.OCL = OCL;
            }
        } restore{*Z, Z->Weapon, Z->OCL};
        Z->Weapon = fx.Weapon;
        if (fx.OCL != nullptr) Z->OCL = fx.OCL;
        Ausgabe(K, *Z, SL, SL, list, list, C.M5, C.M7, C.M5, C.M7, C.M6, 3);
        C.M7.push_back(SS.FaehigkeitBoniVerstaerkt);
        for (std::size_t i = first; i < std::size(blocks); ++i) {
            C.M7.push_back(blocks[i].Header);
            Ausgabe(K, *Z, SL, *blocks[i].B, list, *blocks[i].ListB, C.M1, C.M7, C.M3, C.M7, C.M6, 4);
            if (i + 1 < std::size(blocks)) C.M7.push_back("");
        }
        C.M5.push_back("");
        if (clicked) C.PageB.PageIndex = 1;
    }
    if (TAbilityEffects::Found(fx.MModifierList)) {
        // A list without a duration lasts until the ability is switched off.
        const double duration = fx.MModifierList->Duration->Wert;
        if (duration > 0)
            C.M5.push_back(SS.Dauer + ": " + K.SR(duration / 1000) + "s");
        else
            C.M5.push_back(SS.Dauer + (st.Deutsch() ? ": bis zum Ausschalten" : ": until switched off"));
        C.M5.push_back("");
    }
    if (TAbilityEffects::Found(fx.OCL)) {
        OCLButtons(K, *fx.OCL, C.M7, runs, 0);
        C.PageB.PageIndex = 1;
    }
    if (TAbilityEffects::Found(fx.O)) ObjectButtons(*fx.O, runs);
    if (clicked) C.PageA.PageIndex = 2;

    for (const TObjectButton& b : runs) C.Runs.push_back({b.Caption, b.Hint, b.Left, b.Top, b.Width, b.Height});
    st.Analyse = true;
}

}  // namespace mr
