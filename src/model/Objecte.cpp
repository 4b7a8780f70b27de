#include "model/Objecte.h"

#include "model/NewValue.h"
#include "model/Records.h"

#include <initializer_list>

namespace mr {

namespace {

// A tracked value still at its start value counts as not given by the data,
// so the other object's value (the same record) takes its place.
void TakeValue(TDouble*& mine, TDouble* theirs) {
    if (mine->Wert == mine->Anfangswert) mine = theirs;
}

// A reference to a nameless record has not been set; share the other's.
template <class T>
void TakeRecord(T*& mine, T* theirs) {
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
    const std::size_t n = from.size();
    to.reserve(to.size() + n);
    for (std::size_t i = 0; i < n; ++i) to.push_back(from[i]);
}

}  // namespace

TObjecte::TObjecte(TArena& arena) : TObjecte(arena, nullptr) {}

TObjecte::TObjecte(TArena& arena, const TObjecte& Blank) : TObjecte(arena, &Blank) {}

TObjecte::TObjecte(TArena& arena, const TObjecte* Blank)
    : Lotr1(Blank ? Blank->Lotr1 : arena.Neu<TLotr>()),
      Lotr2(Blank ? Blank->Lotr2 : arena.Neu<TLotr>()),
      BuildCost(Blank ? SharedStart(Blank->BuildCost) : NewInt(arena, "BuildCost", 0)),
      BuildTime(Blank ? SharedStart(Blank->BuildTime) : NewInt(arena, "BuildTime", 1)),
      CP(Blank ? SharedStart(Blank->CP) : NewInt(arena, "CommandPoints", 0)),
      Health(Blank ? SharedStart(Blank->Health) : NewInt(arena, "MaxHealth", 0)),
      Anzahl(Blank ? SharedStart(Blank->Anzahl) : NewInt(arena, "Slots", 0)),
      MinLifetime(Blank ? SharedStart(Blank->MinLifetime) : NewPlain(arena, "MinLifetime", -1)),
      MaxLifetime(Blank ? SharedStart(Blank->MaxLifetime) : NewPlain(arena, "MaxLifetime", -1)),
      BountyValue(Blank ? SharedStart(Blank->BountyValue) : NewPlain(arena, "BountyValue", 0)),
      FrontAngle(Blank ? SharedStart(Blank->FrontAngle) : NewPlain(arena, "FrontAngle", 0)),
      FlankedDelay(Blank ? SharedStart(Blank->FlankedDelay) : NewPlain(arena, "FlankedDelay", 0)),
      ShroudClearingRange(Blank ? SharedStart(Blank->ShroudClearingRange) : NewPlain(arena, "ShroudClearingRange", 0)),
      VisionRange(Blank ? SharedStart(Blank->VisionRange) : NewPlain(arena, "VisionRange", 0)),
      VisionSide(Blank ? SharedStart(Blank->VisionSide) : NewProzent(arena, "VisionSide", 0)),
      VisionRear(Blank ? SharedStart(Blank->VisionRear) : NewProzent(arena, "VisionRear", 0)),
      MaxVisionBonusPercent(Blank ? SharedStart(Blank->MaxVisionBonusPercent)
                                  : NewProzent(arena, "MaxVisionBonusPercent", 0)),
      VisionBonusTestRadius(Blank ? SharedStart(Blank->VisionBonusTestRadius)
                                  : NewPlain(arena, "VisionBonusTestRadius", 0)),
      VisionBonusPercentPerFoot(Blank ? SharedStart(Blank->VisionBonusPercentPerFoot)
                                      : NewProzent(arena, "VisionBonusPercentPerFoot", 0)),
      Crushed_Decelerate(Blank ? SharedStart(Blank->Crushed_Decelerate) : NewProzent(arena, "", 0, ' ')),
      MinCrushVelocityPercent(Blank ? SharedStart(Blank->MinCrushVelocityPercent)
                                    : NewProzent(arena, "MinCrushVelocityPercent", 0)),
      CrushDecelerationPercent(Blank ? SharedStart(Blank->CrushDecelerationPercent)
                                     : NewProzent(arena, "CrushDecelerationPercent", 0)),
      Weapon(Blank ? Blank->Weapon : arena.Neu<TWeapon>(arena)),
      CrushWeapon(Blank ? Blank->CrushWeapon : arena.Neu<TWeapon>(arena)),
      CrushRevengeWeapon(Blank ? Blank->CrushRevengeWeapon : arena.Neu<TWeapon>(arena)),
      Armor(Blank ? Blank->Armor : arena.Neu<TArmor>()),
      CommandSet(Blank ? Blank->CommandSet : arena.Neu<TCommandSet>(arena.Neu<TCommandButton>(arena))),
      CommandSet0(Blank ? Blank->CommandSet0 : arena.Neu<TCommandSet>(arena.Neu<TCommandButton>(arena))),
      Stances(Blank ? Blank->Stances : arena.Neu<TStances>(arena.Neu<TModifierList>(arena))),
      OCL(Blank ? Blank->OCL : arena.Neu<TObjectCreationList>()),
      FormationModifierList(Blank ? Blank->FormationModifierList : arena.Neu<TModifierList>(arena)) {}

TObjecte* TObjecte::WorkingCopy(TArena& arena, const TObjecte* O) {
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
    // Every tracked value of the class.
    for (TDouble* TObjecte::*v : {&TObjecte::BuildCost,
                                  &TObjecte::BuildTime,
                                  &TObjecte::CP,
                                  &TObjecte::Health,
                                  &TObjecte::Anzahl,
                                  &TObjecte::MinLifetime,
                                  &TObjecte::MaxLifetime,
                                  &TObjecte::BountyValue,
                                  &TObjecte::FrontAngle,
                                  &TObjecte::FlankedDelay,
                                  &TObjecte::ShroudClearingRange,
                                  &TObjecte::VisionRange,
                                  &TObjecte::VisionSide,
                                  &TObjecte::VisionRear,
                                  &TObjecte::MaxVisionBonusPercent,
                                  &TObjecte::VisionBonusTestRadius,
                                  &TObjecte::VisionBonusPercentPerFoot,
                                  &TObjecte::Crushed_Decelerate,
                                  &TObjecte::MinCrushVelocityPercent,
                                  &TObjecte::CrushDecelerationPercent})
        SharedStart(this->*v);
}

void TObjecte::Kopieren1(const TObjecte* O) {
    if (O == nullptr) return;
    Append(ExperienceLevel, O->ExperienceLevel);
    Name = O->Name;
    Lotr1 = O->Lotr1;
    Lotr2 = O->Lotr2;
    DisplayName = O->DisplayName;
    Description = O->Description;
    AlternateFormationObject = O->AlternateFormationObject;
    DeathOCL = O->DeathOCL;
    Kopieren2(O);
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
