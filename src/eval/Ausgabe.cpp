#include "eval/Ausgabe.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "eval/Sets.h"
#include "search/Names.h"
#include "state/TextTable.h"

namespace mr {

namespace {

const char* const TAB = "\t";

// Health: "HEALTH" adds to the base health (percentages of it), then
// "HEALTH_MULT" multiplies. Bonuses that take more than all of it leave 0,
// never a negative health.
double Health(const TObjecte& Z, const TModifierLists& SL) {
    const double h = Z.Health->Wert;
    return std::max(0.0, ZahlModifier("HEALTH_MULT", SL, ZahlModifier("HEALTH", SL, h, h, 1), 0, 2));
}

// The time per shot of the game's firing cycle under "RATE_OF_FIRE".
double AttackDuration(const TWeapon& W, const TModifierLists& SL) {
    return ZahlModifier("RATE_OF_FIRE", SL, FiringCycle(W), 0, 4);
}

double AttackRange(const TWeapon& W, const TModifierLists& SL) {
    const double r = W.Range->Wert;
    return ZahlModifier("RANGE", SL, r, r, 1);
}

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The unit block and armor page of the report as figures; the weapon's
// lines add theirs as they are written.
void FillUnit(TFigures& F, const TObjecte& Z, const TArmor* A, const TWeapon& W, double health, const TEvalContext& K,
              const TModifierLists& SL) {
    const double n = Z.Anzahl->Wert;
    // A horde of more members than any army holds is read as that many, so
    // that no figure computed per member runs away.
    F.Members = n >= 1 ? int(std::min(n, 1e6)) : 1;
    F.Cost = Z.BuildCost->Wert;
    F.BuildTime = Z.BuildTime->Wert;
    F.CommandPoints = Z.CP->Wert;
    F.Health = health;
    F.ArmorName = A->Name;
    F.ArmorBonus = ArmorBonus(K, SL).Wert;
    F.Armor.clear();
    // Each row with its own bonus, as the armor page shows it.
    for (const TArmorZeile* z : A->ArmorZeilenList)
        if (!z->DamageType.empty())
            F.Armor.push_back({z->DamageType, (1 - ArmorBonus(K, SL, z->DamageType).Wert) * z->Wert});
    F.HasArmor = !F.Armor.empty();
    F.KindOf = Z.KindOf;
    F.WeaponName = W.Name;
    F.Damage.clear();
    F.Dot.clear();
    F.OtherWeapons.clear();
    F.Notes.clear();
}

// The weapons of a state: the one in the slot an ability locks (the unit's
// WeaponPosition other than "primary") alone, else every slot of the weapon
// set in force, the PRIMARY one (or the first) as the main weapon.
struct TArmament {
    TWeapon* Main = nullptr;
    std::string MainSlot;                            // empty for a weapon that no set gives
    std::vector<const TWeaponPositionList*> Slots;   // every slot, the main one included
    std::vector<const TWeaponPositionList*> Others;  // the slots besides the main one, one per position
};

TArmament Armament(const TEvalContext& K, const TObjecte& Z, const TCheckList& Check) {
    TArmament a;
    if (Z.WeaponPosition != "primary") {
        a.Main = WeaponName(K, Z.WeaponSet, Z.WeaponUpgrade, Z.Conditions, Check, Z.WeaponPosition, false);
        a.MainSlot = Z.WeaponPosition;
        return a;
    }
    const TWeaponSet* set = WeaponSetName(K, Z.WeaponSet, Z.WeaponUpgrade, Z.Conditions, Check, false);
    if (set == nullptr) {
        a.Main = K.DefaultWeapon;
        return a;
    }
    // The set's header line makes a slot of no position: it is none.
    for (const TWeaponPositionList* slot : set->WeaponList)
        if (!slot->Position.empty()) a.Slots.push_back(slot);
    const TWeaponPositionList* main = a.Slots.front();
    for (const TWeaponPositionList* slot : a.Slots)
        if (slot->Position == "primary") {
            main = slot;
            break;
        }
    a.Main = main->Weapon;
    a.MainSlot = main->Position;
    // The first slot of a position counts, as the game's slot holds one weapon.
    std::vector<std::string_view> seen{main->Position};
    for (const TWeaponPositionList* slot : a.Slots) {
        if (std::find(seen.begin(), seen.end(), slot->Position) != seen.end()) continue;
        seen.push_back(slot->Position);
        a.Others.push_back(slot);
    }
    return a;
}

// The object filters of a weapon's damage parts: "" (every target) first,
// then each filter in the order of its first part.
TStringList Filters(const TWeapon& W, const TWeapon& W2) {
    TStringList r{""};
    for (const TWeapon* w : {&W, &W2})
        for (const TDamageNugget* n : w->DamageNugget)
            if (std::find(r.begin(), r.end(), n->SpecialObjectFilter) == r.end()) r.push_back(n->SpecialObjectFilter);
    return r;
}

// The damage parts of W with the filter f.
std::vector<TDamageNugget*> WithFilter(const TWeapon& W, const std::string& f) {
    std::vector<TDamageNugget*> r;
    for (TDamageNugget* n : W.DamageNugget)
        if (n->SpecialObjectFilter == f) r.push_back(n);
    return r;
}

// The damage type's heading: the filter of its parts beside it.
std::string TypeText(const std::string& T, const std::string& f) { return f.empty() ? T : T + " (" + f + ")"; }

// A slot's name as the data writes it.
std::string SlotText(std::string slot) {
    for (char& c : slot)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return slot;
}

// The damage type with the most damage per attack; the first of equals.
std::string MainType(const std::vector<TDamageFigure>& D) {
    const TDamageFigure* best = nullptr;
    for (const TDamageFigure& d : D)
        if (best == nullptr || d.Damage > best->Damage) best = &d;
    return best != nullptr ? best->DamageType : std::string();
}

// One run of the report: the unit, its two states A and B, and what the
// steps below write of them.
class TReport {
public:
    TReport(const TEvalContext& K, TObjecte& Z, const TModifierLists& SL, const TModifierLists& SL2,
            const TCheckList& CheckA, const TCheckList& CheckB, bool ChooseWeapons, TFigures* F);

    void UnitBlock(TMemo& M1, TMemo& M3, TMemo& M4, TMemo& M5);
    void WeaponSection(TMemo& M1);
    void Notes();
    void UnitExtras(TMemo& M1);
    void DamageDifferences(TMemo& M2);
    void UnitDifferences(TMemo& M2);
    void AttackDifferences(TMemo& M2);
    void CrushDifferences(TMemo& M2);

private:
    std::string SR(double x) const { return K.SR(x); }
    std::string Q(const TVar& v) const { return SQyx(v, K.Qyx); }
    TStringList DamageTypes(const TWeapon& A, const TWeapon& B) const;
    TWeaponFigure WeaponLines(TMemo& M1, const TWeapon& W);
    void DamageOverTime(TMemo& M1, const TWeapon& W, TWeaponFigure& R);
    void ModderValues(TMemo& M1);

    const TEvalContext& K;
    const TSprache& S;
    TObjecte& Z;
    const TModifierLists& SL;
    const TModifierLists& SL2;
    const TCheckList& CheckA;
    const TCheckList& CheckB;
    TFigures* F;
    TWeapon* WA;
    TWeapon* WB;
    TArmament ArmsA;
    TArmor* AA;
    TArmorBonus BonusA;
    const TLocomotorSet* LocoA;
    double SpeedA;
};

// The weapon of each state: chosen by the ticked upgrades for the unit
// (ChooseWeapons), as the caller set it for an ability's weapon. The
// weapon and armor of state A are stored in the unit.
TReport::TReport(const TEvalContext& K, TObjecte& Z, const TModifierLists& SL, const TModifierLists& SL2,
                 const TCheckList& CheckA, const TCheckList& CheckB, bool ChooseWeapons, TFigures* F)
    : K(K), S(K.SS), Z(Z), SL(SL), SL2(SL2), CheckA(CheckA), CheckB(CheckB), F(F), WA(Z.Weapon), WB(Z.Weapon) {
    if (ChooseWeapons) {
        ArmsA = Armament(K, Z, CheckA);
        WA = ArmsA.Main;
        WB = Armament(K, Z, CheckB).Main;
        Z.Weapon = WA;
    }
    AA = ArmorSetName(K, Z.ArmorSet, Z.ArmorUpgrade, Z.Conditions, CheckA, false)->Armor;
    Z.Armor = AA;
    if (F != nullptr) FillUnit(*F, Z, AA, *WA, Health(Z, SL), K, SL);
    BonusA = ArmorBonus(K, SL);
    LocoA = LocomotorSetName(K, Z.LocomotorSet, Z.LocomotorSetUpgrade, Z.Conditions, CheckA, false);
    SpeedA = ZahlModifier("SPEED", SL, LocoA->Speed->Wert, 0, 2);
}

// The unit block, the armor table and the definition texts of the weapon
// and the crush weapon.
void TReport::UnitBlock(TMemo& M1, TMemo& M3, TMemo& M4, TMemo& M5) {
    if (Z.Anzahl->Wert > 0) M1.push_back(S.Anzahl + TAB + TAB + SR(Z.Anzahl->Wert) + Q(*Z.Anzahl));
    M1.push_back(S.Baukosten + TAB + TAB + SR(Z.BuildCost->Wert) + Q(*Z.BuildCost));
    M1.push_back(S.Bauzeit + TAB + SR(Z.BuildTime->Wert) + Q(*Z.BuildTime));
    M1.push_back(S.CP + TAB + TAB + SR(Z.CP->Wert) + Q(*Z.CP));
    M1.push_back(S.Leben + TAB + SR(Health(Z, SL)) + Q(*Z.Health));
    M1.push_back(S.Armor + TAB + TAB + AA->Name);

    // Each row with its own bonus: one naming damage types counts for those rows only.
    TArmorBonus capped = BonusA;
    M3.push_back("Armor " + AA->Name);
    for (const TArmorZeile* z : AA->ArmorZeilenList) {
        std::string a = std::string(z->Anfang) + z->DamageType;
        // The long names of these types already reach the column.
        if (!Has(a, "RANGED") && !Has(a, "STRUCTURAL")) a += TAB;
        const TArmorBonus row = ArmorBonus(K, SL, z->DamageType);
        if (row.Capped && !capped.Capped) capped = row;
        M3.push_back(a + TAB + SR((1 - row.Wert) * (100 * z->Wert)) + "%");
    }
    M3.push_back("End");
    if (capped.Capped) M1.push_back(S.MaxArmor + SR(capped.Wert) + S.MaxArmor2);

    // A building (or anything immobile) does not move: no "speed 0" for it.
    if (SpeedA != 0 || (!Has(Z.KindOf, "STRUCTURE") && !Has(Z.KindOf, "IMMOBILE")))
        M1.push_back(S.Geschwindigkeit + TAB + SR(SpeedA) + Q(*LocoA->Speed));
    if (F != nullptr) F->Speed = SpeedA;
    M4.insert(M4.end(), WA->StringList.begin(), WA->StringList.end());
    M5 = Z.CrushWeapon->Text();
}

// The damage types of both weapons, sorted.
TStringList TReport::DamageTypes(const TWeapon& A, const TWeapon& B) const {
    TStringList types;
    for (const TDamageNugget* n : A.DamageNugget) types.push_back(n->DamageType);
    for (const TDamageNugget* n : B.DamageNugget) types.push_back(n->DamageType);
    return Sortieren(types);
}

// The weapons of state A: the main weapon, then those of the set's other
// slots, each under a line naming its slot where the set has more than one
// (or only another than PRIMARY).
void TReport::WeaponSection(TMemo& M1) {
    const bool named = !ArmsA.Others.empty() || (!ArmsA.MainSlot.empty() && ArmsA.MainSlot != "primary");
    if (named) M1.push_back(S.Waffe + TAB + TAB + SlotText(ArmsA.MainSlot) + " " + WA->Name);
    TWeaponFigure main = WeaponLines(M1, *WA);
    for (const TWeaponPositionList* slot : ArmsA.Others) {
        M1.push_back(S.Waffe + TAB + TAB + SlotText(slot->Position) + " " + slot->Weapon->Name);
        TWeaponFigure other = WeaponLines(M1, *slot->Weapon);
        other.Slot = slot->Position;
        other.Name = slot->Weapon->Name;
        if (F != nullptr) F->OtherWeapons.push_back(std::move(other));
    }
    if (F != nullptr) {
        F->WeaponSlot = ArmsA.MainSlot;
        F->Damage = std::move(main.Damage);
        F->Dot = std::move(main.Dot);
        F->AttackDuration = main.AttackDuration;
        F->Range = main.Range;
        F->WeaponFilter = std::move(main.Filter);
        F->MainDamageType = MainType(F->Damage);
        Notes();
    }
}

// One weapon: damage per type (the parts for every target, then those of
// each object filter), damage over time, attack duration and range.
TWeaponFigure TReport::WeaponLines(TMemo& M1, const TWeapon& W) {
    TWeaponFigure r;
    // A weapon that fires only at some targets says so first.
    if (!W.SpecialObjectFilter.empty()) M1.push_back("SpecialObjectFilter" + std::string(TAB) + W.SpecialObjectFilter);
    r.Filter = W.SpecialObjectFilter;
    // The types of the differences' weapon too, as the report has always listed them.
    const TStringList types = DamageTypes(W, &W == WA ? *WB : W);
    for (const std::string& f : Filters(W, W)) {
        const std::vector<TDamageNugget*> parts = WithFilter(W, f);
        if (parts.empty()) continue;
        for (const std::string& T : types) {
            const TDouble damage = DamageUpgrade(parts, SL, CheckA, T, 1);
            if (!(damage.Wert > 0)) continue;
            M1.push_back(S.Schadensart + TAB + TypeText(T, f));
            M1.push_back(S.Schaden + TAB + TAB + SR(damage.Wert) + Q(damage));
            const TDouble radius = DamageUpgrade(parts, SL, CheckA, T, 2);
            if (radius.Wert > 0) M1.push_back(S.Radius + TAB + TAB + SR(radius.Wert) + Q(radius));
            r.Damage.push_back({T, damage.Wert, std::max(radius.Wert, 0.0), f});
        }
    }
    DamageOverTime(M1, W, r);
    // A rate of fire of 0 leaves no attack duration (NaN): no line.
    const double duration = AttackDuration(W, SL);
    if (std::isfinite(duration) && duration > 0) M1.push_back(S.AngriffsDauer + TAB + SR(duration) + " ms");
    const double range = AttackRange(W, SL);
    if (range > 0) M1.push_back(S.AngriffsReichweite + TAB + SR(range) + Q(*W.Range));
    r.AttackDuration = std::isfinite(duration) && duration > 0 ? duration : 0;
    r.Range = range > 0 ? range : 0;
    return r;
}

// Why figures of the unit's attack are missing: no weapon in any slot, a
// slot whose weapon the data lacks, a weapon whose damage comes from
// nuggets the program does not read.
void TReport::Notes() {
    bool any = false;
    for (const TWeaponPositionList* slot : ArmsA.Slots) {
        if (slot->Weapon->Name.empty() && !slot->WeaponName.empty())
            F->Notes.push_back(FillIn(S.WaffeFehlt, {SlotText(slot->Position), slot->WeaponName}));
        if (!slot->Weapon->Name.empty()) any = true;
    }
    if (ArmsA.Slots.empty() && WA != nullptr && !WA->Name.empty()) any = true;
    if (!any && F->Notes.empty()) F->Notes.push_back(S.KeineWaffe);
    std::vector<const TWeapon*> weapons{WA};
    for (const TWeaponPositionList* slot : ArmsA.Others) weapons.push_back(slot->Weapon);
    for (const TWeapon* w : weapons) {
        if (w->OtherNuggets.empty() || !w->DamageNugget.empty() || !w->DOTNugget.empty()) continue;
        std::string parts;
        for (const std::string& n : w->OtherNuggets) parts += (parts.empty() ? "" : ", ") + n;
        F->Notes.push_back(FillIn(S.NichtBerechnet, {w->Name, parts}));
    }
}

// The damage-over-time parts of W that the ticked upgrades of state A
// switch on.
void TReport::DamageOverTime(TMemo& M1, const TWeapon& W, TWeaponFigure& R) {
    const TStringList ticked = CheckListBoxToStringList(CheckA);
    for (const TDOTNugget* n : W.DOTNugget) {
        if (!Vergleichen(n->Triggers, ticked)) continue;
        const TDotFigures D = DotUpgrade(*n, SL);
        const double interval = D.DamageInterval->Wert;
        const double duration = D.DamageDuration->Wert;
        M1.push_back(S.DOT);
        M1.push_back(S.Schadensart + TAB + TypeText(D.DamageType, n->SpecialObjectFilter));
        M1.push_back(S.SchadenProIntervall + TAB + SR(D.Damage.Wert) + Q(*n->Damage));
        M1.push_back(S.IntervallDauer + TAB + SR(interval) + " ms" + Q(*D.DamageInterval));
        M1.push_back(S.Dauer + TAB + TAB + SR(duration / 1000) + " s" + Q(*D.DamageDuration));
        // The first tick comes at once. Without an interval there is no
        // count of ticks, and so no total to show.
        double shownTotal = 0;
        if (interval != 0) {
            const double total = (std::trunc(duration / interval) + 1) * D.Damage.Wert;
            if (std::isfinite(total)) M1.push_back(S.GesamtSchaden + TAB + SR(total)), shownTotal = total;
        }
        R.Dot.push_back({D.DamageType, D.Damage.Wert, interval, duration, shownTotal, n->SpecialObjectFilter});
        if (n->Radius->Wert > 0) M1.push_back(S.Radius + TAB + TAB + SR(n->Radius->Wert));
    }
}

// Crush damage, income, life time and, for modders, the stored values.
void TReport::UnitExtras(TMemo& M1) {
    const TDouble crush = DamageUpgrade(Z.CrushWeapon->DamageNugget, SL, CheckA, "", 1);
    if (crush.Wert > 0) M1.push_back(S.UeberreitSchaden + TAB + SR(crush.Wert) + Q(crush));
    if (F != nullptr) F->CrushDamage = std::max(crush.Wert, 0.0);
    const TDouble revenge = DamageUpgrade(Z.CrushRevengeWeapon->DamageNugget, SL, CheckA, "", 1);
    if (revenge.Wert > 0) M1.push_back(S.AntiUeberreitSchaden + TAB + SR(revenge.Wert) + Q(revenge));

    for (const TMoneyproduction* m : Z.MoneyProduction) {
        if (m->MaxIncome->Wert != 0) {
            M1.push_back("");
            M1.push_back(S.RohstoffProduktion + TAB + SR(m->MaxIncome->Wert) + Q(*m->MaxIncome));
            M1.push_back(S.RohstoffIntervall + TAB + SR(m->IncomeInterval->Wert / 1000) + " s" + Q(*m->IncomeInterval));
        }
        if (m->DepositAmount->Wert != 0) {
            M1.push_back("");
            M1.push_back(S.RohstoffProduktion + TAB + SR(m->DepositAmount->Wert) + Q(*m->DepositAmount));
            M1.push_back(S.RohstoffIntervall + TAB + SR(m->DepositTiming->Wert / 1000) + " s" + Q(*m->DepositTiming));
        }
    }
    if (Z.MaxLifetime->Wert > 0)
        M1.push_back(std::string("LifeTime") + TAB + TAB + SR(Z.MaxLifetime->Wert) + Q(*Z.MaxLifetime));
    if (K.Qyx) ModderValues(M1);
}

// Values for modders, as stored, without modifiers.
void TReport::ModderValues(TMemo& M1) {
    M1.push_back("");
    M1.push_back("Extra für dich Qyx (Die 2 steht für Horde):");
    for (const TAttributeModifier* a : Z.AttributeModifier) {
        if (Has(a->BonusName, "Crushed_Decelerate")) {
            M1.push_back(std::string("CRUSHED_DECELERATE") + TAB + a->BonusName);
            break;
        }
    }
    const TObjecte* H = Z.Horde != nullptr ? Z.Horde : K.EmptyObject;
    auto row = [&](const char* label, const TDouble* v) {
        M1.push_back(label + std::string(TAB) + SR(v->Wert) + Q(*v));
    };
    const TLocomotorSet* own =
        LocomotorSetName(K, Z.LocomotorSet2, Z.LocomotorSetUpgrade2, Z.Conditions, CheckA, false);
    row("Speed-Einheit", own->Speed);
    M1.push_back(std::string("PreAttackType") + TAB + WA->PreAttackType);
    row("PreAttackDelay", WA->PreAttackDelay);
    row("DelayBetweenShots", WA->DelayBetweenShots);
    row("FiringDuration", WA->FiringDuration);
    row("ClipReloadTime", WA->ClipReloadTime);
    row("ClipSize", WA->ClipSize);
    row("HitPercentage", WA->HitPercentage);
    row("BountyValue", Z.BountyValue);
    row("FlankedDelay", H->FlankedDelay);
    row("FrontAngle", H->FrontAngle);
    const std::pair<const char*, TDouble * TObjecte::*> vision[] = {
        {"ShroudClearingRange", &TObjecte::ShroudClearingRange},
        {"VisionRange", &TObjecte::VisionRange},
        {"VisionSide", &TObjecte::VisionSide},
        {"VisionRear", &TObjecte::VisionRear},
        {"MaxVisionBonusPercent", &TObjecte::MaxVisionBonusPercent},
        {"VisionBonusTestRadius", &TObjecte::VisionBonusTestRadius},
        {"VisionBonusPercentPerFoot", &TObjecte::VisionBonusPercentPerFoot},
        {"MinCrushVelocityPercent", &TObjecte::MinCrushVelocityPercent},
        {"CrushDecelerationPercent", &TObjecte::CrushDecelerationPercent},
    };
    for (const auto& [label, field] : vision) row(label, Z.*field);
    for (const auto& [label, field] : vision) row((std::string(label) + "2").c_str(), H->*field);
    for (const TWeaponSet* set : H->WeaponSet)
        for (const TWeaponPositionList* slot : set->WeaponList)
            M1.push_back(std::string("HordeWeapon") + TAB + slot->Position + TAB + slot->WeaponName);
}

// What the weapon of state A has over that of state B, per damage type; a
// line only where they differ.
void TReport::DamageDifferences(TMemo& M2) {
    const TStringList types = DamageTypes(*WA, *WB);
    for (const std::string& f : Filters(*WA, *WB)) {
        const std::vector<TDamageNugget*> a = WithFilter(*WA, f), b = WithFilter(*WB, f);
        for (const std::string& T : types) {
            const double d = DamageUpgrade(a, SL, CheckA, T, 1).Wert - DamageUpgrade(b, SL2, CheckB, T, 1).Wert;
            if (d == 0) continue;
            M2.push_back(S.Schadensart + TAB + TypeText(T, f));
            M2.push_back(S.Schaden + TAB + TAB + SR(d) + "  ");
        }
    }
}

// What the unit in state A has over state B: health, armor, speed.
void TReport::UnitDifferences(TMemo& M2) {
    const double health = Health(Z, SL) - Health(Z, SL2);
    if (health != 0) M2.push_back(S.Leben + TAB + SR(health));
    const double bonus = BonusA.Wert - ArmorBonus(K, SL2).Wert;
    if (bonus != 0) M2.push_back(S.Ruestung + TAB + TAB + SR(bonus * 100) + "%");
    // A bonus against named damage types, per type, beside the one for all.
    TStringList typed = ArmorBonusTypes(SL);
    for (std::string& t : ArmorBonusTypes(SL2)) typed.push_back(std::move(t));
    for (const std::string& t : Sortieren(typed)) {
        const double d = TypedArmorBonus(SL, t) - TypedArmorBonus(SL2, t);
        if (d != 0) M2.push_back(S.Ruestung + " " + t + TAB + SR(d * 100) + "%");
    }
    const TArmor* AB = ArmorSetName(K, Z.ArmorSet, Z.ArmorUpgrade, Z.Conditions, CheckB, false)->Armor;
    if (AB->Name != AA->Name) M2.push_back(S.ArmorSetAenderung);
    const TLocomotorSet* locoB =
        LocomotorSetName(K, Z.LocomotorSet, Z.LocomotorSetUpgrade, Z.Conditions, CheckB, false);
    const double speed = SpeedA - ZahlModifier("SPEED", SL2, locoB->Speed->Wert, 0, 2);
    if (speed != 0) M2.push_back(S.Geschwindigkeit + SR(speed));
}

// Attack duration and range of state A against state B.
void TReport::AttackDifferences(TMemo& M2) {
    // No line where either state has no attack duration (a rate of fire of 0).
    const double duration = AttackDuration(*WA, SL) - AttackDuration(*WB, SL2);
    if (std::isfinite(duration) && duration != 0) M2.push_back(S.AngriffsDauer + TAB + SR(duration) + " ms");
    const double range = AttackRange(*WA, SL) - AttackRange(*WB, SL2);
    if (range != 0) M2.push_back(S.AngriffsReichweite + TAB + SR(range));
}

// Crush and anti-crush damage of state A against state B.
void TReport::CrushDifferences(TMemo& M2) {
    const double crush = DamageUpgrade(Z.CrushWeapon->DamageNugget, SL, CheckA, "", 1).Wert -
                         DamageUpgrade(Z.CrushWeapon->DamageNugget, SL2, CheckB, "", 1).Wert;
    if (crush != 0) M2.push_back(S.UeberreitSchaden + TAB + SR(crush));
    const double revenge = DamageUpgrade(Z.CrushRevengeWeapon->DamageNugget, SL, CheckA, "", 1).Wert -
                           DamageUpgrade(Z.CrushRevengeWeapon->DamageNugget, SL2, CheckB, "", 1).Wert;
    if (revenge != 0) M2.push_back(S.AntiUeberreitSchaden + TAB + SR(revenge));
}

}  // namespace

void Ausgabe(const TEvalContext& K, TObjecte& ObjectZ, const TModifierLists& SL, const TModifierLists& SL2,
             const TCheckList& CheckListBox, const TCheckList& CheckListBox2, TMemo& M1, TMemo& M2, TMemo& M3,
             TMemo& M4, TMemo& M5, int I, TFigures* F) {
    if (I < 1 || I > 4) return;
    TReport R(K, ObjectZ, SL, SL2, CheckListBox, CheckListBox2, I <= 2, I == 1 ? F : nullptr);
    switch (I) {
        case 1:  // the full report
            R.UnitBlock(M1, M3, M4, M5);
            R.WeaponSection(M1);
            R.UnitExtras(M1);
            break;
        case 2:  // what state A has over state B
            R.DamageDifferences(M2);
            R.UnitDifferences(M2);
            R.AttackDifferences(M2);
            R.CrushDifferences(M2);
            break;
        case 3:  // an ability's weapon
            R.WeaponSection(M1);
            break;
        case 4:  // the differences of an ability's weapon
            R.DamageDifferences(M2);
            R.AttackDifferences(M2);
            break;
    }
}

}  // namespace mr
