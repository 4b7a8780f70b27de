#include "model/Objecte.h"

#include "model/NewValue.h"
#include "model/Records.h"

#include <vector>

namespace mr {

namespace {

// A tracked value still at its start value counts as not given by the data,
// so the other object's value (the same record) takes its place.
void TakeValue(TDouble*& mine, TDouble* theirs) {
    // Only the pointer moves, no number is written, and neither side may be null. A Wert that
    // happens to equal the start value cannot be told from an unset one: a BuildTime of 1 (start
    // 1) gives way to a parent's 30.
    if (mine->Wert == mine->Anfangswert) mine = theirs;
}

// A reference to a nameless record has not been set; share the other's.
template <class T>
void TakeRecord(T*& mine, T* theirs) {
    // The null test has to come first, as Name is read through the pointer. theirs is not tested,
    // so a null on the other side is taken over as well.
    if (mine == nullptr || mine->Name.empty()) mine = theirs;
}

void TakeText(std::string& mine, const std::string& theirs) {
    if (mine.empty()) mine = theirs;
}

// Appends the entries of `from` behind those of `to`. The count is taken
// first: an object that names itself as its parent doubles its entries
// instead of appending forever.
template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
    // When both arguments are the same list, from.size() grows with each push_back; the fixed
    // count turns 3 entries into 6 and stops there.
    const std::size_t n = from.size();
    to.reserve(to.size() + n);
    for (std::size_t i = 0; i < n; ++i) to.push_back(from[i]);
}

// Set while TrackedValues lists the values of an object being made.
thread_local std::vector<TDouble* TObjecte::*>* Listing = nullptr;

enum class TKind { Plain, Int, Prozent };

// A value of its own for an object that starts on none: out of the way of
// the objects of the database, which share the placeholder's.
#if defined(_MSC_VER)
__declspec(noinline)
#else
[[gnu::noinline]]
#endif
    TDouble* NewStart(TDouble* TObjecte::*self, TKind kind, TKeyword wort, double start, char vorzeichen) {
    if (Listing != nullptr) Listing->push_back(self);
    TArena& arena = TMaking::Now().Arena;
    switch (kind) {
        case TKind::Int:
            return NewInt(arena, wort, start, vorzeichen);
        case TKind::Prozent:
            return NewProzent(arena, wort, start, vorzeichen);
        case TKind::Plain:
            break;
    }
    return NewPlain(arena, wort, start, vorzeichen);
}

// The placeholder's value, shared, or one of its own.
inline TDouble* Start(TDouble* TObjecte::*self, TKind kind, TKeyword wort, double start, char vorzeichen) {
    if (const TObjecte* blank = TMaking::Now().Blank<TObjecte>()) return SharedStart(blank->*self);
    return NewStart(self, kind, wort, start, vorzeichen);
}

}  // namespace

TDouble* TObjecte::Plain(TDouble* TObjecte::*self, TKeyword wort, double start, char vorzeichen) {
    return Start(self, TKind::Plain, wort, start, vorzeichen);
}
TDouble* TObjecte::Int(TDouble* TObjecte::*self, TKeyword wort, double start) {
    return Start(self, TKind::Int, wort, start, '=');
}
TDouble* TObjecte::Prozent(TDouble* TObjecte::*self, TKeyword wort, double start, char vorzeichen) {
    return Start(self, TKind::Prozent, wort, start, vorzeichen);
}

TObjecte::TObjecte(TArena& arena) : TObjecte(TMaking(arena)) {}
TObjecte::TObjecte(TArena& arena, const TObjecte& Blank) : TObjecte(TMaking(arena, &Blank)) {}
TObjecte::TObjecte(const TMaking&) {}

const std::vector<TDouble * TObjecte::*>& TObjecte::TrackedValues() {
    // Read once from the initialisers themselves: an object made for this
    // alone names each field that makes a tracked value.
    static const std::vector<TDouble* TObjecte::*> all = [] {
        std::vector<TDouble * TObjecte::*> list;
        TArena arena;
        Listing = &list;
        const TObjecte probe(arena);
        Listing = nullptr;
        return list;
    }();
    return all;
}

TObjecte* TObjecte::WorkingCopy(TArena& arena, const TObjecte* O) {
    // Built without a Blank, so every value stands at its start and every record is nameless,
    // which is what makes Kopieren2 take all of O's. With a null O the result is simply this empty
    // object.
    TObjecte* copy = arena.Neu<TObjecte>(arena);
    copy->Kopieren1(O);
    return copy;
}

void TObjecte::InheritFrom(const TObjecte& Parent) {
    if (&Parent == this) return;
    std::string name = std::move(Name);
    std::string parentName = std::move(ChildObject);
    *this = Parent;
    Name = std::move(name);
    ChildObject = std::move(parentName);
    for (TDouble* TObjecte::*v : TrackedValues()) SharedStart(this->*v);
}

void TObjecte::Kopieren1(const TObjecte* O) {
    if (O == nullptr) return;
    // Levels are joined here and not in Kopieren2, so a plain merge with a parent does not hand
    // them down.
    Append(ExperienceLevel, O->ExperienceLevel);
    Name = O->Name;
    // These two entries are also copied only here; Kopieren2 passes on the texts DisplayName and
    // Description without them.
    Lotr1 = O->Lotr1;
    Lotr2 = O->Lotr2;
    DisplayName = O->DisplayName;
    Description = O->Description;
    AlternateFormationObject = O->AlternateFormationObject;
    DeathOCL = O->DeathOCL;
    // Must run on an object that has set nothing yet: a value already changed would survive and
    // the copy would differ from O.
    Kopieren2(O);
    // Has to follow Kopieren2, since before it CommandSet still points at the empty record of the
    // constructor. Both pointers now name the same set; pointing CommandSet elsewhere later leaves
    // CommandSet0 as it is.
    CommandSet0 = CommandSet;
}

void TObjecte::Kopieren2(const TObjecte* O) {
    if (O == nullptr) return;
    Spellbook = Spellbook || O->Spellbook;
    // A child without its own name or description line is shown with the
    // parent's texts, as in the game.
    TakeText(DisplayName, O->DisplayName);
    TakeText(Description, O->Description);
    TakeText(KindOf, O->KindOf);
    TakeText(Einheit, O->Einheit);
    TakeValue(Anzahl, O->Anzahl);
    TakeText(CommandSetName, O->CommandSetName);
    TakeText(StancesName, O->StancesName);

    TakeRecord(CommandSet, O->CommandSet);
    TakeRecord(Weapon, O->Weapon);
    TakeRecord(OCL, O->OCL);
    TakeRecord(CrushWeapon, O->CrushWeapon);
    TakeRecord(CrushRevengeWeapon, O->CrushRevengeWeapon);
    TakeRecord(Armor, O->Armor);
    TakeRecord(Stances, O->Stances);

    TakeValue(BuildCost, O->BuildCost);
    TakeValue(BuildTime, O->BuildTime);
    TakeValue(CP, O->CP);
    TakeValue(Health, O->Health);
    TakeValue(MinLifetime, O->MinLifetime);
    TakeValue(MaxLifetime, O->MaxLifetime);

    TakeText(CrushWeaponName, O->CrushWeaponName);
    TakeText(CrushRevengeWeaponName, O->CrushRevengeWeaponName);
    TakeText(AlternateFormation, O->AlternateFormation);
    TakeText(FormationModifierName, O->FormationModifierName);
    TakeText(MainFormation, O->MainFormation);
    TakeRecord(FormationModifierList, O->FormationModifierList);
    TakeText(DeathOCLName, O->DeathOCLName);

    Append(Upgrades, O->Upgrades);
    Append(Conditions, O->Conditions);
    if (WeaponPosition == "primary") WeaponPosition = O->WeaponPosition;

    TakeValue(BountyValue, O->BountyValue);
    TakeValue(FlankedDelay, O->FlankedDelay);
    TakeValue(FrontAngle, O->FrontAngle);
    TakeValue(ShroudClearingRange, O->ShroudClearingRange);
    TakeValue(VisionRange, O->VisionRange);
    TakeValue(VisionSide, O->VisionSide);
    TakeValue(VisionRear, O->VisionRear);
    TakeValue(MaxVisionBonusPercent, O->MaxVisionBonusPercent);
    TakeValue(VisionBonusTestRadius, O->VisionBonusTestRadius);
    TakeValue(VisionBonusPercentPerFoot, O->VisionBonusPercentPerFoot);
    TakeValue(MinCrushVelocityPercent, O->MinCrushVelocityPercent);
    TakeValue(CrushDecelerationPercent, O->CrushDecelerationPercent);

    Append(Modifier, O->Modifier);
    Append(ArmorSet, O->ArmorSet);
    Append(ArmorUpgrade, O->ArmorUpgrade);
    Append(WeaponSet, O->WeaponSet);
    Append(WeaponUpgrade, O->WeaponUpgrade);
    Append(LocomotorSet, O->LocomotorSet);
    Append(LocomotorSetUpgrade, O->LocomotorSetUpgrade);
    Append(LocomotorSet2, O->LocomotorSet2);
    Append(LocomotorSetUpgrade2, O->LocomotorSetUpgrade2);
    Append(AttributeModifier, O->AttributeModifier);
    Append(UnpauseSpecialPowerUpgrade, O->UnpauseSpecialPowerUpgrade);
    Append(SpecialPowerModule, O->SpecialPowerModule);
    Append(WeaponFireSpecialAbilityUpdate, O->WeaponFireSpecialAbilityUpdate);
    Append(AttributeModifierAuraUpdate, O->AttributeModifierAuraUpdate);
    Append(OCLSpecialPower, O->OCLSpecialPower);
    Append(MoneyProduction, O->MoneyProduction);
    Append(HeroModeSpecialAbilityUpdate, O->HeroModeSpecialAbilityUpdate);
    Append(WeaponModeSpecialPowerUpdate, O->WeaponModeSpecialPowerUpdate);
    Append(CommandSetUpgrade, O->CommandSetUpgrade);
    Append(MonitorConditionUpdate, O->MonitorConditionUpdate);
    Append(ToggleMountedSpecialAbilityUpdate, O->ToggleMountedSpecialAbilityUpdate);
    Append(AbilityModule, O->AbilityModule);
}

}  // namespace mr
