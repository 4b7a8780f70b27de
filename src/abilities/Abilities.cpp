#include "abilities/Abilities.h"

#include <algorithm>
#include <cmath>

#include "eval/Sets.h"
#include "ini/LineReaders.h"
#include "model/Numbers.h"
#include "search/Names.h"

namespace mr {

namespace {

// A label without its hot-key mark: the first "&" goes.
std::string WithoutHotKey(std::string_view label) {
    std::string s(label);
    if (const std::size_t p = s.find('&'); p != std::string::npos) s.erase(p, 1);
    return s;
}

// One string-table entry in the layout of the game's string file.
void AppendEntry(TMemo& M, const TLotr& L) {
    M.emplace_back(L.RealName);
    M.push_back("\"" + std::string(L.Wert) + "\"");
    M.push_back("END");
}

// The German entry of the same key; the nameless one when there is none.
const TLotr& German(const TEvalContext& K, const TLotr& L) {
    static const TLotr none;
    const TLotr* d = Suchen(L.Name, K.Db.LotrListD);
    return d != nullptr ? *d : none;
}

// The first module of the list that belongs to the power (the same record).
template <class T>
T* FirstOf(const std::vector<T*>& modules, const TSpecialPower* P) {
    for (T* m : modules)
        if (m->SpecialPower == P) return m;
    return nullptr;
}

// A button that toggles a model flag sets it when clicked; it always counts
// as an effect.
bool ToggleFlag(TObjecte& Z, const TCommandButton& B, bool Clicked) {
    if (B.FlagsUsedForToggle.empty()) return false;
    if (Clicked) Z.Conditions.push_back(B.FlagsUsedForToggle);
    return true;
}

// What the unit's modules of a special power do: a weapon fired, a bonus
// list switched on, a hero mode, a mount, a weapon mode or objects
// created. The upgrades that unpause the power are required too. True when
// a module does something.
bool PowerEffects(TObjecte& Z, const TSpecialPower* Pw, bool Clicked, TStringList& Required, TAbilityEffects& Effects) {
    bool effect = false;
    for (const TUnpauseSpecialPowerUpgrade* u : Z.UnpauseSpecialPowerUpgrade)
        if (u->SpecialPower == Pw)
            Required.insert(Required.end(), u->Triggers.Required.begin(), u->Triggers.Required.end());
    if (auto* m = FirstOf(Z.WeaponFireSpecialAbilityUpdate, Pw)) {
        Effects.Weapon = m->Weapon;
        effect = true;
    }
    for (TSpecialPowerModule* m : Z.SpecialPowerModule)
        if (m->SpecialPower == Pw && !m->AttributeModifier.empty() && m->AttributeModifierAffectsSelf) {
            Effects.MModifierList = m->ModifierList;
            effect = true;
            break;
        }
    // Another ability module of the power that triggers a bonus list (a
    // plain SpecialAbilityUpdate's TriggerAttributeModifier) buffs the unit.
    for (const TAbilityModule* m : Z.AbilityModule)
        if (m->SpecialPower == Pw && Effects.MModifierList == nullptr && TAbilityEffects::Found(m->ModifierList)) {
            Effects.MModifierList = m->ModifierList;
            effect = true;
        }
    // A later module replaces the power's own bonus only when it names
    // one. While the hero mode is on, the sets for it are chosen.
    if (auto* m = FirstOf(Z.HeroModeSpecialAbilityUpdate, Pw)) {
        if (!m->HeroAttributeModifier.empty()) Effects.MModifierList = m->ModifierList;
        if (Clicked) {
            Z.Conditions.push_back("weaponset_hero_mode");
            Z.Conditions.push_back("armorset_hero_mode");
        }
        effect = true;
    }
    if (auto* m = FirstOf(Z.ToggleMountedSpecialAbilityUpdate, Pw)) {
        if (Clicked) Z.Conditions.push_back("set_mounted");
        Effects.O = m->MountedTemplate;
        effect = true;
    }
    if (auto* m = FirstOf(Z.WeaponModeSpecialPowerUpdate, Pw)) {
        if (!m->AttributeModifier.empty()) Effects.MModifierList = m->ModifierList;
        if (!m->WeaponSetFlags.empty() && Clicked) Z.Conditions.push_back(m->WeaponSetFlags);
        // The slot stays locked until the unit's next set-up.
        if (!m->LockWeaponSlot.empty()) Z.WeaponPosition = m->LockWeaponSlot;
        effect = true;
    }
    if (auto* m = FirstOf(Z.OCLSpecialPower, Pw)) {
        Effects.OCL = m->ObjectCreationList;
        effect = true;
    }
    return effect;
}

// What the other commands do: build an object, fire a weapon of the unit,
// change the horde's formation. True when the button does one of them.
bool CommandEffects(const TEvalContext& K, const TObjecte& Z, const TCommandButton& B, const TCheckList& CheckListBox,
                    TAbilityEffects& Effects) {
    if (B.Command == "UNIT_BUILD" || B.Command == "DOZER_CONSTRUCT" || B.Command == "FOUNDATION_CONSTRUCT" ||
        B.Command == "CASTLE_UNPACK_EXPLICIT_OBJECT") {
        Effects.O = B.Objecte;
        return true;
    }
    if (B.Command == "FIRE_WEAPON") {
        Effects.Weapon = WeaponName(K, Z.WeaponSet, Z.WeaponUpgrade, Z.Conditions, CheckListBox, B.WeaponSlot, false);
        return true;
    }
    if (B.Command == "HORDE_TOGGLE_FORMATION" && Z.AlternateFormationObject != nullptr) {
        Effects.MModifierList = Z.AlternateFormationObject->FormationModifierList;
        return true;
    }
    return false;
}

bool German(const TEvalContext& K) { return K.SS.Leben.starts_with("Leben"); }

bool HasFlag(const TStringList& flags, std::string_view f) {
    return std::any_of(flags.begin(), flags.end(), [&](const std::string& x) { return LowerAZ(x) == f; });
}

// The sets a toggle switches in: the unit's weapon and armor sets and the
// command sets of its condition monitors that ask for one of its flags.
void WriteSwitchedSets(const TEvalContext& K, const TObjecte& Z, const TStringList& Flags, TMemo& M5) {
    TMemo lines;
    auto conditions = [](const TStringList& c) {
        std::string r;
        for (const std::string& x : c) r += (r.empty() ? "" : " ") + x;
        return r;
    };
    auto asks = [&](const TStringList& c) {
        return std::any_of(Flags.begin(), Flags.end(), [&](const std::string& f) { return HasFlag(c, f); });
    };
    for (const TWeaponSet* set : Z.WeaponSet)
        if (asks(set->Conditions)) {
            std::string line = "WeaponSet " + conditions(set->Conditions) + ":";
            for (const TWeaponPositionList* w : set->WeaponList)
                if (!w->WeaponName.empty()) line += " " + w->Position + " " + w->WeaponName;
            lines.push_back(std::move(line));
        }
    for (const TArmorSet* set : Z.ArmorSet)
        if (asks(set->Conditions)) lines.push_back("ArmorSet " + conditions(set->Conditions) + ": " + set->Name);
    for (const TMonitorConditionUpdate* m : Z.MonitorConditionUpdate) {
        if (!m->WeaponToggleCommandSet.empty() && asks(m->WeaponSetFlags))
            lines.push_back("CommandSet " + conditions(m->WeaponSetFlags) + ": " + m->WeaponToggleCommandSet);
        if (!m->ModelConditionCommandSet.empty() && asks(m->ModelConditionFlags))
            lines.push_back("CommandSet " + conditions(m->ModelConditionFlags) + ": " + m->ModelConditionCommandSet);
    }
    if (lines.empty()) return;
    M5.push_back(German(K) ? "Schaltet um auf:" : "Switches to:");
    M5.insert(M5.end(), lines.begin(), lines.end());
    M5.push_back("");
}

// The level, the required upgrades and the reload time. A level that
// grants a required upgrade names the level instead of the upgrade.
void WriteRequirements(const TEvalContext& K, const TObjecte& Z, const TStringList& Required, double Reload,
                       TMemo& M5) {
    std::string upgrades = K.SS.Benoetigte + " Upgrades:";
    double level = 0;
    for (const std::string& n : Sortieren(Required)) {
        bool granted = false;
        for (const TExperienceLevel* lv : Z.ExperienceLevel)
            if (std::find(lv->Upgrade.begin(), lv->Upgrade.end(), n) != lv->Upgrade.end()) {
                level = lv->Rank->Wert;
                granted = true;
                break;
            }
        if (!granted) upgrades += " " + n;
    }
    M5.push_back("Level: " + K.SR(level));
    M5.push_back(upgrades);
    M5.push_back(K.SS.Aufladezeit + K.SR(Reload) + "s");
    M5.push_back("");
}

// An upgrade button: clicking buys the upgrade, clicking again sells it.
// True for an upgrade button.
bool UpgradeButton(const TEvalContext& K, const TCommandButton& B, bool Clicked, TCheckList& CheckListBox, TMemo& M5) {
    if (B.Command != "OBJECT_UPGRADE" && B.Command != "PLAYER_UPGRADE") return false;
    if (Clicked)
        for (TCheckListItem& item : CheckListBox)
            if (item.Text == B.Upgrade->Name) item.Checked = !item.Checked;
    M5.push_back("Upgrade: " + std::string(B.Upgrade->Lotr->Wert));
    M5.push_back(K.SS.UpgradeKosten + K.SR(B.Upgrade->BuildCost->Wert));
    M5.push_back(K.SS.UpgradeZeit + K.SR(B.Upgrade->BuildTime->Wert));
    M5.push_back("");
    return true;
}

// The button's label and description, and their string-table entries in
// English and German.
void WriteTexts(const TEvalContext& K, const TCommandButton& B, TAbilityPanes& P) {
    std::string label;
    for (std::size_t i = 0; i < B.TextLabel.size(); ++i) {
        const TLotr& T = *B.TextLabel[i];
        if (i > 0) label += " / ";
        label += WithoutHotKey(T.Wert);
        AppendEntry(P.Memo16, T);
        AppendEntry(P.Memo18, German(K, T));
    }
    P.M5.push_back(label);
    for (const TLotr* D : B.DescriptLabel) {
        for (std::string& line : Zeile3S(D->Wert)) P.M5.push_back(std::move(line));
        AppendEntry(P.Memo17, *D);
        AppendEntry(P.Memo18, German(K, *D));
    }
    P.M5.push_back("");
}

}  // namespace

namespace {

// Why the page shows no effect: the modules of the button's power whose
// working the program does not read, by kind; "No effect" without one.
std::string NoEffectText(const TEvalContext& K, const TObjecte& Z, const TCommandButton& B) {
    TStringList kinds;
    if (B.Command == "SPECIAL_POWER" || B.Command == "SPELL_BOOK")
        for (const TAbilityModule* m : Z.AbilityModule)
            if (m->SpecialPower == B.SpecialPower && TAbilityEffects::Found(B.SpecialPower) &&
                std::find(kinds.begin(), kinds.end(), m->Kind) == kinds.end())
                kinds.push_back(m->Kind);
    if (kinds.empty()) return K.SS.KeinEffekt;
    std::string names;
    for (const std::string& k : kinds) names += (names.empty() ? "" : ", ") + k;
    return German(K) ? "Die Wirkung wird nicht ausgewertet: das Programm liest das Modul " + names + " nicht."
                     : "The effect is not evaluated: the program does not read the module " + names + ".";
}

}  // namespace

TStringList ToggleFlags(const TObjecte& Z, const TCommandButton& B) {
    TStringList r;
    if (!B.FlagsUsedForToggle.empty()) r.push_back(LowerAZ(B.FlagsUsedForToggle));
    if (B.Command != "SPECIAL_POWER" && B.Command != "SPELL_BOOK") return r;
    const TSpecialPower* P = B.SpecialPower;
    if (FirstOf(Z.HeroModeSpecialAbilityUpdate, P) != nullptr) r.push_back("weaponset_hero_mode");
    if (FirstOf(Z.ToggleMountedSpecialAbilityUpdate, P) != nullptr) r.push_back("set_mounted");
    if (const auto* m = FirstOf(Z.WeaponModeSpecialPowerUpdate, P); m != nullptr && !m->WeaponSetFlags.empty())
        r.push_back(LowerAZ(m->WeaponSetFlags));
    return r;
}

void Buttons(const TEvalContext& K, TObjecte& ObjectZ, int ButtonZ, bool Clicked, TAbilityPanes P,
             TCheckList& CheckListBox, TAbilityEffects& Effects) {
    P.M5.clear();
    if (ButtonZ <= 0 || ButtonZ >= TCommandSet::SlotCount) return;
    const TCommandButton& B = *ObjectZ.CommandSet->CommandButton[std::size_t(ButtonZ)];
    TStringList required = B.Triggers.Required;
    double reload = 0;
    bool effect = ToggleFlag(ObjectZ, B, Clicked);
    if (B.Command == "SPECIAL_POWER" || B.Command == "SPELL_BOOK") {
        reload = Runden(B.SpecialPower->ReloadTime->Wert / 1000);
        if (PowerEffects(ObjectZ, B.SpecialPower, Clicked, required, Effects)) effect = true;
    }
    if (CommandEffects(K, ObjectZ, B, CheckListBox, Effects)) effect = true;
    WriteRequirements(K, ObjectZ, required, reload, P.M5);
    WriteSwitchedSets(K, ObjectZ, ToggleFlags(ObjectZ, B), P.M5);
    if (UpgradeButton(K, B, Clicked, CheckListBox, P.M5)) effect = true;
    WriteTexts(K, B, P);
    if (!effect) P.M5.push_back(NoEffectText(K, ObjectZ, B));
}

int Buttons2(const TCommandButton& CommandButton, TAbilityButton& Button, int Breite, int H, int T, int CaptionWidth) {
    Button.Caption.clear();
    Button.Hint.clear();
    Button.Left = 1520;
    for (std::size_t i = 0; i < CommandButton.TextLabel.size(); ++i) {
        if (i > 0) Button.Caption += " / ";
        Button.Caption += WithoutHotKey(CommandButton.TextLabel[i]->Wert);
    }
    for (const TLotr* D : CommandButton.DescriptLabel)
        Button.Hint += ReplaceAll(std::string(D->Wert), "\\n", "\r") + "\r";
    Button.Width = CaptionWidth + ButtonPadding;
    Button.Height = H == -1 ? 48 : H;
    if (T > -1) Button.Top = T;
    Button.Visible = !CommandButton.TextLabel.empty();
    if (Button.Width > Breite) return Button.Width;
    Button.Width = Breite;
    return Breite;
}

void Buttons1(const TObjecte& ObjectZ, bool Eins, bool Spellbook, std::vector<TAbilityButton>& Cbl,
              const TCaptionWidth& Width) {
    const int Top0 = Eins ? 24 : 504;
    const TCommandSet& set = *ObjectZ.CommandSet;
    auto qualifies = [&](int s) {
        const TCommandButton& b = *set.CommandButton[std::size_t(s)];
        return b.Radial || (b.InPalantir && s <= 6);
    };
    // The captions' widths do not change from pass to pass.
    std::vector<int> captionWidth(TCommandSet::SlotCount, -1);
    auto widthOf = [&](int j, int s) {
        if (captionWidth[std::size_t(s)] < 0) {
            const TCommandButton& b = *set.CommandButton[std::size_t(s)];
            std::string caption;
            for (std::size_t i = 0; i < b.TextLabel.size(); ++i)
                caption += (i > 0 ? " / " : "") + WithoutHotKey(b.TextLabel[i]->Wert);
            captionWidth[std::size_t(s)] = Width(j, caption);
        }
        return captionWidth[std::size_t(s)];
    };
    int Breite = 0;
    for (;;) {
        const int start = Breite;
        auto place = [&](int s, int j, double h) {
            if (j >= int(Cbl.size())) return;
            TAbilityButton& b = Cbl[std::size_t(j)];
            Breite = Buttons2(*set.CommandButton[std::size_t(s)], b, Breite, int(std::nearbyint(0.8 * h)),
                              Top0 + int(std::floor(j * h)), widthOf(j, s));
            b.Slot = s;
        };
        if (Eins && Spellbook) {
            for (int s = 1; s <= 15; ++s) place(s, s - 1, 60);
        } else {
            int C = 0, C2 = 0;
            for (int s = 1; s <= 32; ++s)
                if (qualifies(s)) {
                    ++C;
                    if (s > 6) ++C2;
                }
            if (C2 <= 2) {
                for (int s = 1; s <= 6; ++s) place(s, s - 1, 60);
                int j = 6;
                for (int s = 7; s <= 32; ++s)
                    if (qualifies(s)) place(s, j++, 60);
            } else {
                const double h = 480.0 / std::min(C, 16);
                int j = 0;
                for (int s = 1; s <= 32 && j < 16; ++s)
                    if (qualifies(s)) place(s, j++, h);
            }
        }
        if (Breite == start) break;
    }
}

void ObjectButtons(const TObjecte& O, std::vector<TObjectButton>& ButtonList) {
    TObjectButton b;
    b.Left = 10;
    b.Height = 25;
    b.Top = int(ButtonList.size()) * 30;
    b.Width = 250;
    b.Caption = O.Name;
    if (!O.Einheit.empty()) b.Caption += " " + O.Einheit;
    b.Hint = O.Lotr1->Wert;
    ButtonList.push_back(std::move(b));
}

void OCLButtons(const TEvalContext& K, const TObjectCreationList& OCL, TMemo& M7,
                std::vector<TObjectButton>& ButtonList, int I) {
    for (const TCreateObject* C : OCL.CreateObject) {
        const TObjecte* X = C->Objecte;
        if (X == nullptr || X->Name.empty()) {
            // Named by the data but defined nowhere: listed, without a button.
            if (C->ObjectNames.empty()) continue;
            const bool german = German(K);
            M7.push_back(C->ObjectNames + (german ? " (fehlt in den Daten)" : " (missing from the data)"));
            M7.push_back(K.SR(C->Count->Wert));
            M7.push_back("");
            continue;
        }
        if (X->MinLifetime->Wert < 1500 && X->MaxLifetime->Wert < 1500 && X->DeathOCL != nullptr &&
            !X->DeathOCL->Name.empty() && I < 5) {
            OCLButtons(K, *X->DeathOCL, M7, ButtonList, I + 1);
            continue;
        }
        M7.push_back(X->Name + " (" + std::string(X->Lotr1->Wert) + ")");
        M7.push_back(K.SR(C->Count->Wert));
        M7.push_back("");
        ObjectButtons(*X, ButtonList);
    }
}

}  // namespace mr
