#include "model/Records.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace mr {
namespace {

// A parent object with values from its lines and a child that sets a few of
// its own, as the object parser leaves them before the cross-linking step.
class ObjecteCopy : public ::testing::Test {
protected:
    ObjecteCopy() {
        P.Name = "parent";
        P.BuildCost->Wert = 300;
        P.BuildTime->Wert = 20;
        P.Health->Wert = 800;
        P.VisionRange->Wert = 150;
        P.CommandSetName = "pcs";
        P.KindOf = "INFANTRY";
        P.Upgrades = {"upgrade_a", "upgrade_b"};
        P.WeaponPosition = "secondary";
        P.ArmorSet.push_back(arena.Neu<TArmorSet>(arena.Neu<TArmor>()));
        P.CommandSet->Name = "pcs";
        P.Weapon->Name = "parent_sword";

        C.Name = "child";
        C.ChildObject = "parent";
        C.Health->Wert = 500;
        C.BuildTime->Wert = 1;  // states the start value itself
        C.Upgrades = {"upgrade_b"};
        C.ArmorSet.push_back(arena.Neu<TArmorSet>(arena.Neu<TArmor>()));
    }

    TArena arena;
    TObjecte P{arena};
    TObjecte C{arena};
};

TEST_F(ObjecteCopy, ChildTakesOverWhatItHasNotSetItself) {
    TDouble* ownHealth = C.Health;
    TArmorSet* ownArmor = C.ArmorSet[0];
    C.Kopieren2(&P);

    EXPECT_EQ(C.BuildCost, P.BuildCost);  // the same record, not a copy
    EXPECT_EQ(C.BuildCost->Wert, 300);
    EXPECT_EQ(C.Health, ownHealth);
    EXPECT_EQ(C.Health->Wert, 500);
    // A value equal to its start value counts as not given.
    EXPECT_EQ(C.BuildTime, P.BuildTime);
    EXPECT_EQ(C.VisionRange, P.VisionRange);
    EXPECT_EQ(C.CommandSetName, "pcs");
    EXPECT_EQ(C.KindOf, "INFANTRY");
    ASSERT_EQ(C.ArmorSet.size(), 2u);
    EXPECT_EQ(C.ArmorSet[0], ownArmor);
    EXPECT_EQ(C.ArmorSet[1], P.ArmorSet[0]);
    // The child's names first, then the parent's, duplicates kept.
    EXPECT_EQ(C.Upgrades, (TStringList{"upgrade_b", "upgrade_a", "upgrade_b"}));
    // Nameless references are shared from the parent.
    EXPECT_EQ(C.CommandSet, P.CommandSet);
    EXPECT_EQ(C.Weapon, P.Weapon);
    EXPECT_EQ(C.WeaponPosition, "secondary");
}

TEST_F(ObjecteCopy, WhatTheChildSetsStays) {
    C.CommandSetName = "ccs";
    C.DisplayName = "object:child";
    P.DisplayName = "object:parent";
    P.Description = "object:parentdesc";
    C.KindOf = "CAVALRY";
    C.CrushWeaponName = "";
    P.CrushWeaponName = "trample";
    C.WeaponPosition = "tertiary";
    C.Weapon->Name = "child_axe";
    TWeapon* ownWeapon = C.Weapon;
    TCommandSet* ownSet = C.CommandSet;
    ownSet->Name = "ccs";

    C.Kopieren2(&P);

    EXPECT_EQ(C.CommandSetName, "ccs");
    EXPECT_EQ(C.DisplayName, "object:child");
    EXPECT_EQ(C.Description, "object:parentdesc");  // each text on its own
    EXPECT_EQ(C.KindOf, "CAVALRY");
    EXPECT_EQ(C.CrushWeaponName, "trample");
    EXPECT_EQ(C.WeaponPosition, "tertiary");
    EXPECT_EQ(C.Weapon, ownWeapon);
    EXPECT_EQ(C.CommandSet, ownSet);
}

TEST_F(ObjecteCopy, SpellbookOfEitherSideMakesTheChildASpellbook) {
    for (bool mine : {false, true})
        for (bool theirs : {false, true}) {
            TObjecte child(arena);
            TObjecte parent(arena);
            child.Spellbook = mine;
            parent.Spellbook = theirs;
            child.Kopieren2(&parent);
            EXPECT_EQ(child.Spellbook, mine || theirs) << mine << theirs;
        }
}

TEST_F(ObjecteCopy, InheritanceLeavesTheChildsOwnIdentityAlone) {
    P.DisplayName = "object:parent";
    P.Description = "object:parentdesc";
    P.Lotr1->Name = "object:parent";
    P.ExperienceLevel.push_back(arena.Neu<TExperienceLevel>(arena, arena.Neu<TModifierList>(arena)));
    P.DeathOCLName = "ocl_parent_death";
    P.DeathOCL = arena.Neu<TObjectCreationList>();
    P.Boni.push_back(arena.Neu<TModifierList>(arena));
    P.Crushed_Decelerate->Wert = 0.5;
    P.Horde = arena.Neu<TObjecte>(arena);
    P.AlternateFormationObject = arena.Neu<TObjecte>(arena);
    TLotr* ownLotr = C.Lotr1;
    TCommandSet* ownSet0 = C.CommandSet0;
    TDouble* ownCrushed = C.Crushed_Decelerate;

    C.Kopieren2(&P);

    EXPECT_EQ(C.Name, "child");
    EXPECT_EQ(C.ChildObject, "parent");
    // Texts the child's block does not name are the parent's; the string
    // entry behind them is looked up for the child later.
    EXPECT_EQ(C.DisplayName, "object:parent");
    EXPECT_EQ(C.Description, "object:parentdesc");
    EXPECT_EQ(C.Lotr1, ownLotr);
    EXPECT_TRUE(C.ExperienceLevel.empty());
    EXPECT_EQ(C.CommandSet0, ownSet0);
    EXPECT_EQ(C.Crushed_Decelerate, ownCrushed);
    EXPECT_TRUE(C.Boni.empty());
    EXPECT_EQ(C.DeathOCLName, "ocl_parent_death");  // the name is inherited ...
    EXPECT_EQ(C.DeathOCL, nullptr);                 // ... the record is not
    EXPECT_EQ(C.Horde, nullptr);
    EXPECT_EQ(C.AlternateFormationObject, nullptr);
}

// A record of any list element type, made in the arena.
template <class T>
T* Make(TArena& arena) {
    if constexpr (std::is_constructible_v<T, TArena&>)
        return arena.Neu<T>(arena);
    else if constexpr (std::is_constructible_v<T, TArmor*>)
        return arena.Neu<T>(arena.Neu<TArmor>());
    else if constexpr (std::is_constructible_v<T, TArena&, TModifierList*>)
        return arena.Neu<T>(arena, arena.Neu<TModifierList>(arena));
    else if constexpr (std::is_constructible_v<T, TArena&, TObjecte*>)
        return arena.Neu<T>(arena, arena.Neu<TObjecte>(arena));
    else
        return arena.Neu<T>();
}

// Puts one record into the list on both sides, inherits, and checks that the
// child's own entry comes first and the parent's shared one behind it.
template <class T>
void CheckAppended(TArena& arena, std::vector<T*> TObjecte::*list, const char* what) {
    SCOPED_TRACE(what);
    TObjecte parent(arena);
    TObjecte child(arena);
    T* theirs = Make<T>(arena);
    T* mine = Make<T>(arena);
    (parent.*list).push_back(theirs);
    (child.*list).push_back(mine);
    child.Kopieren2(&parent);
    ASSERT_EQ((child.*list).size(), 2u);
    EXPECT_EQ((child.*list)[0], mine);
    EXPECT_EQ((child.*list)[1], theirs);
    EXPECT_EQ((parent.*list).size(), 1u);
}

TEST_F(ObjecteCopy, EveryModuleAndSetListIsJoined) {
    CheckAppended(arena, &TObjecte::Modifier, "Modifier");
    CheckAppended(arena, &TObjecte::ArmorSet, "ArmorSet");
    CheckAppended(arena, &TObjecte::ArmorUpgrade, "ArmorUpgrade");
    CheckAppended(arena, &TObjecte::WeaponSet, "WeaponSet");
    CheckAppended(arena, &TObjecte::WeaponUpgrade, "WeaponUpgrade");
    CheckAppended(arena, &TObjecte::LocomotorSet, "LocomotorSet");
    CheckAppended(arena, &TObjecte::LocomotorSetUpgrade, "LocomotorSetUpgrade");
    CheckAppended(arena, &TObjecte::LocomotorSet2, "LocomotorSet2");
    CheckAppended(arena, &TObjecte::LocomotorSetUpgrade2, "LocomotorSetUpgrade2");
    CheckAppended(arena, &TObjecte::AttributeModifier, "AttributeModifier");
    CheckAppended(arena, &TObjecte::UnpauseSpecialPowerUpgrade, "UnpauseSpecialPowerUpgrade");
    CheckAppended(arena, &TObjecte::SpecialPowerModule, "SpecialPowerModule");
    CheckAppended(arena, &TObjecte::WeaponFireSpecialAbilityUpdate, "WeaponFireSpecialAbilityUpdate");
    CheckAppended(arena, &TObjecte::AttributeModifierAuraUpdate, "AttributeModifierAuraUpdate");
    CheckAppended(arena, &TObjecte::OCLSpecialPower, "OCLSpecialPower");
    CheckAppended(arena, &TObjecte::MoneyProduction, "MoneyProduction");
    CheckAppended(arena, &TObjecte::HeroModeSpecialAbilityUpdate, "HeroModeSpecialAbilityUpdate");
    CheckAppended(arena, &TObjecte::WeaponModeSpecialPowerUpdate, "WeaponModeSpecialPowerUpdate");
    CheckAppended(arena, &TObjecte::CommandSetUpgrade, "CommandSetUpgrade");
    CheckAppended(arena, &TObjecte::MonitorConditionUpdate, "MonitorConditionUpdate");
    CheckAppended(arena, &TObjecte::ToggleMountedSpecialAbilityUpdate, "ToggleMountedSpecialAbilityUpdate");
}

TEST_F(ObjecteCopy, AnObjectNamingItselfAsParentDoublesItsEntriesOnce) {
    C.Kopieren2(&C);
    EXPECT_EQ(C.ArmorSet.size(), 2u);
    EXPECT_EQ(C.ArmorSet[0], C.ArmorSet[1]);
    EXPECT_EQ(C.Upgrades, (TStringList{"upgrade_b", "upgrade_b"}));
    EXPECT_EQ(C.Health->Wert, 500);
}

TEST_F(ObjecteCopy, WorkingCopySharesTheDatabaseEntry) {
    P.ExperienceLevel.push_back(arena.Neu<TExperienceLevel>(arena, arena.Neu<TModifierList>(arena)));
    P.DisplayName = "object:parent";
    P.Lotr1->Wert = "Parent";
    P.AlternateFormationObject = arena.Neu<TObjecte>(arena);
    P.DeathOCL = arena.Neu<TObjectCreationList>();
    P.Conditions = {"mounted"};

    TArena work;  // a shown unit owns what its set-up creates
    TObjecte* copy = TObjecte::WorkingCopy(work, &P);

    EXPECT_EQ(copy->Name, "parent");
    EXPECT_EQ(copy->DisplayName, "object:parent");
    EXPECT_EQ(copy->Lotr1, P.Lotr1);
    EXPECT_EQ(copy->Lotr2, P.Lotr2);
    EXPECT_EQ(copy->ExperienceLevel, P.ExperienceLevel);
    EXPECT_EQ(copy->AlternateFormationObject, P.AlternateFormationObject);
    EXPECT_EQ(copy->DeathOCL, P.DeathOCL);
    EXPECT_EQ(copy->Conditions, P.Conditions);
    // Every value of a fresh object is at its start, so all of them are shared,
    // also those that the entry does not give (Anzahl).
    EXPECT_EQ(copy->Health, P.Health);
    EXPECT_EQ(copy->Anzahl, P.Anzahl);
    EXPECT_EQ(copy->CommandSet, P.CommandSet);
    EXPECT_EQ(copy->CommandSet0, copy->CommandSet);
    // A change through the copy reaches the database.
    copy->Health->Wert = 1000;
    EXPECT_EQ(P.Health->Wert, 1000);
    // Neither Horde nor the accumulated crush result come from the entry.
    EXPECT_EQ(copy->Horde, nullptr);
    EXPECT_NE(copy->Crushed_Decelerate, P.Crushed_Decelerate);
}

TEST_F(ObjecteCopy, WorkingCopyKeepsNoneAndGetsTheOwnCommandSetWhenTheEntryHasNone) {
    TArena work;
    TObjecte* copy = TObjecte::WorkingCopy(work, &C);  // C's command set is nameless
    EXPECT_EQ(copy->AlternateFormationObject, nullptr);
    EXPECT_EQ(copy->DeathOCL, nullptr);
    EXPECT_EQ(copy->CommandSet, C.CommandSet);
    EXPECT_EQ(copy->CommandSet0, C.CommandSet);
}

TEST_F(ObjecteCopy, InheritingAgainAfterACopyAppendsTheEntriesASecondTime) {
    TArena work;
    TObjecte* copy = TObjecte::WorkingCopy(work, &P);
    copy->Kopieren2(&P);
    ASSERT_EQ(copy->ArmorSet.size(), 2u);
    EXPECT_EQ(copy->ArmorSet[0], copy->ArmorSet[1]);
    EXPECT_EQ(copy->Upgrades.size(), 4u);
    EXPECT_EQ(copy->BuildCost, P.BuildCost);
}

}  // namespace
}  // namespace mr
