/*
 * Checks the start state of the game-data records: which values and sub-records each constructor
 * makes, which ones it shares, and how the database's lists and constant lookup behave. A record
 * built with just an arena makes tracked values of its own there. One built on a list's entry 0
 * borrows from that placeholder, and for an object this includes the tracked values, marked by
 * Geteilt. Such a shared value has to pass through OwnValue before it is written, otherwise the
 * write reaches every record that shares it. Arenas are declared before the records that use them,
 * so the pointers stay valid until the end of a test.
 */
#include "model/Database.h"
#include "model/NewValue.h"
#include "model/Records.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace mr {
namespace {

// What a tracked value must start as: the keyword its line is found by, the
// separator, the start value and whether it is a percentage or a whole number.
struct ValueCase {
    // Names the row in the failure trace. Several rows carry the same keyword, so the keyword
    // alone would not tell which value failed.
    const char* what;
    // Not owned: it points into the arena of the calling test and is valid only as long as that
    // arena.
    const TDouble* value;
    const char* wort;
    // A blank goes with an empty keyword, as in the rows for Crushed_Decelerate and the weapon's
    // Duration; the other rows use '='.
    char vorzeichen;
    // Compared exactly with both Wert and Anfangswert. The two have to agree at the start, because
    // inheritance treats a value equal to its start value as not given.
    double start;
    bool prozent;
    // Either 0 or -1 in the table below; every percentage row there has 0.
    int komma;
};

// One row is checked after another under its own trace. The EXPECT lines let the run go on after a
// mismatch, while a null pointer ends the whole function through ASSERT_NE, so the rows behind it
// are not looked at.
void CheckValues(const std::vector<ValueCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.value, nullptr);
        EXPECT_EQ(c.value->Wort, c.wort);
        EXPECT_EQ(c.value->Vorzeichen, c.vorzeichen);
        EXPECT_EQ(c.value->Wert, c.start);
        EXPECT_EQ(c.value->Anfangswert, c.start);
        EXPECT_EQ(c.value->Prozent, c.prozent);
        EXPECT_EQ(c.value->Komma, c.komma);
        // Nothing has been read into the value yet, so this text must still be empty.
        EXPECT_TRUE(c.value->GameData.empty());
    }
}

// Every tracked value of every record kind, as a record made on its own
// starts it.
TEST(Records, TrackedValuesStartWithTheirKeywordAndStartValue) {
    // Declared first and therefore destroyed last: the records below are locals, but the values
    // they point to live in this arena.
    TArena arena;
    const TObjecte o(arena);
    const TWeapon w(arena);
    const TUpgrade u(arena);
    const TModifierList list(arena);
    // Some records are built on another one. The list passed here is only there to satisfy the
    // constructor; the rows below look at the level's own values.
    const TExperienceLevel level(arena, arena.Neu<TModifierList>(arena));
    const TCreateObject create(arena, arena.Neu<TObjecte>(arena));
    const TSpecialPower power(arena);
    const TSpecialPowerModule module(arena);
    const TWeaponFireSpecialAbilityUpdate fire(arena);
    const THeroModeSpecialAbilityUpdate hero(arena);
    const TAttributeModifierAuraUpdate aura(arena);
    const TWeaponModeSpecialPowerUpdate mode(arena);
    const TMoneyproduction money(arena);
    const TDOTNugget dot(arena);
    const TLocomotorSet loco(arena);
    // A null spellbook object is accepted here, since only StartMoney is examined.
    const TPlayerTemplate faction(arena, nullptr);
    // The start value is not zero everywhere: a build time starts at 1, the two lifetimes at -1
    // and HitPercentage at 1. ClipReloadTime, ClipMin and ClipMax are three separate values found
    // by the same keyword, so a keyword does not identify a single field.
    CheckValues({
        {"object BuildCost", o.BuildCost, "BuildCost", '=', 0, false, 0},
        {"object BuildTime", o.BuildTime, "BuildTime", '=', 1, false, 0},
        {"object CP", o.CP, "CommandPoints", '=', 0, false, 0},
        {"object Health", o.Health, "MaxHealth", '=', 0, false, 0},
        {"object Anzahl", o.Anzahl, "Slots", '=', 0, false, 0},
        {"object MinLifetime", o.MinLifetime, "MinLifetime", '=', -1, false, -1},
        {"object MaxLifetime", o.MaxLifetime, "MaxLifetime", '=', -1, false, -1},
        {"object BountyValue", o.BountyValue, "BountyValue", '=', 0, false, -1},
        {"object FrontAngle", o.FrontAngle, "FrontAngle", '=', 0, false, -1},
        {"object FlankedDelay", o.FlankedDelay, "FlankedDelay", '=', 0, false, -1},
        {"object ShroudClearingRange", o.ShroudClearingRange, "ShroudClearingRange", '=', 0, false, -1},
        {"object VisionRange", o.VisionRange, "VisionRange", '=', 0, false, -1},
        {"object VisionSide", o.VisionSide, "VisionSide", '=', 0, true, 0},
        {"object VisionRear", o.VisionRear, "VisionRear", '=', 0, true, 0},
        {"object MaxVisionBonusPercent", o.MaxVisionBonusPercent, "MaxVisionBonusPercent", '=', 0, true, 0},
        {"object VisionBonusTestRadius", o.VisionBonusTestRadius, "VisionBonusTestRadius", '=', 0, false, -1},
        {"object VisionBonusPercentPerFoot", o.VisionBonusPercentPerFoot, "VisionBonusPercentPerFoot", '=', 0, true, 0},
        {"object Crushed_Decelerate", o.Crushed_Decelerate, "", ' ', 0, true, 0},
        {"object MinCrushVelocityPercent", o.MinCrushVelocityPercent, "MinCrushVelocityPercent", '=', 0, true, 0},
        {"object CrushDecelerationPercent", o.CrushDecelerationPercent, "CrushDecelerationPercent", '=', 0, true, 0},
        {"weapon Duration", w.Duration, "", ' ', 0, false, -1},
        {"weapon Range", w.Range, "AttackRange", '=', 0, false, -1},
        {"weapon PreAttackDelay", w.PreAttackDelay, "PreAttackDelay", '=', 0, false, -1},
        {"weapon DelayBetweenShots", w.DelayBetweenShots, "DelayBetweenShots", '=', 0, false, -1},
        {"weapon FiringDuration", w.FiringDuration, "FiringDuration", '=', 0, false, -1},
        {"weapon ClipReloadTime", w.ClipReloadTime, "ClipReloadTime", '=', 0, false, -1},
        {"weapon ClipMin", w.ClipMin, "ClipReloadTime", '=', 0, false, -1},
        {"weapon ClipMax", w.ClipMax, "ClipReloadTime", '=', 0, false, -1},
        {"weapon ClipSize", w.ClipSize, "ClipSize", '=', 0, false, 0},
        {"weapon HitPercentage", w.HitPercentage, "HitPercentage", '=', 1, true, 0},
        {"dot Damage", dot.Damage, "Damage", '=', 0, false, -1},
        {"dot Radius", dot.Radius, "Radius", '=', 0, false, -1},
        {"dot DamageInterval", dot.DamageInterval, "DamageInterval", '=', 0, false, -1},
        {"dot DamageDuration", dot.DamageDuration, "DamageDuration", '=', 0, false, -1},
        {"locomotor Speed", loco.Speed, "Speed", '=', 0, false, -1},
        {"upgrade BuildCost", u.BuildCost, "BuildCost", '=', 0, false, 0},
        {"upgrade BuildTime", u.BuildTime, "BuildTime", '=', 1, false, 0},
        {"modifier list Duration", list.Duration, "Duration", '=', 0, false, -1},
        {"level Rank", level.Rank, "Rank", '=', 0, false, -1},
        {"level Exp1", level.Exp1, "RequiredExperience", '=', 0, false, -1},
        {"level Exp2", level.Exp2, "ExperienceAward", '=', 0, false, -1},
        {"power ReloadTime", power.ReloadTime, "ReloadTime", '=', 0, false, -1},
        {"power module AttributeModifierRange", module.AttributeModifierRange, "AttributeModifierRange", '=', 0, false,
         -1},
        {"fire StartAbilityRange", fire.StartAbilityRange, "StartAbilityRange", '=', 0, false, -1},
        {"fire AwardXPForTriggering", fire.AwardXPForTriggering, "AwardXPForTriggering", '=', 0, false, -1},
        {"fire UnpackTime", fire.UnpackTime, "UnpackTime", '=', 0, false, -1},
        {"fire PackTime", fire.PackTime, "PackTime", '=', 0, false, -1},
        {"fire BusyForDuration", fire.BusyForDuration, "BusyForDuration", '=', 0, false, -1},
        {"fire PreparationTime", fire.PreparationTime, "PreparationTime", '=', 0, false, -1},
        {"fire PersistentPrepTime", fire.PersistentPrepTime, "PersistentPrepTime", '=', 0, false, -1},
        {"fire WhichSpecialWeapon", fire.WhichSpecialWeapon, "WhichSpecialWeapon", '=', 0, false, 0},
        {"hero HeroEffectDuration", hero.HeroEffectDuration, "HeroEffectDuration", '=', 0, false, -1},
        {"aura RefreshDelay", aura.RefreshDelay, "RefreshDelay", '=', 0, false, -1},
        {"aura Range", aura.Range, "Range", '=', 0, false, -1},
        {"weapon mode Duration", mode.Duration, "Duration", '=', 0, false, -1},
        {"income MaxIncome", money.MaxIncome, "MaxIncome", '=', 0, false, -1},
        {"income IncomeInterval", money.IncomeInterval, "IncomeInterval", '=', 0, false, -1},
        {"income DepositAmount", money.DepositAmount, "DepositAmount", '=', 0, false, -1},
        {"income DepositTiming", money.DepositTiming, "DepositTiming", '=', 0, false, -1},
        {"income UpgradeBonusPercent", money.UpgradeBonusPercent, "UpgradeBonusPercent", '=', 0, true, 0},
        {"creation Count", create.Count, "Count", '=', 0, false, 0},
        {"faction StartMoney", faction.StartMoney, "StartMoney", '=', 0, false, -1},
    });
}

// The object lists its tracked values from their initialisers: every one,
// once, each making a value of its own at its start.
TEST(Records, AnObjectListsEveryTrackedValueOnce) {
    TArena arena;
    const TObjecte o(arena);
    // The list holds pointers to members, not values, so one list serves every object: o.*v picks
    // the value of the object at hand.
    const auto& values = TObjecte::TrackedValues();
    std::set<const TDouble*> made;
    for (TDouble* TObjecte::*v : values) {
        const TDouble* value = o.*v;
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->Wert, value->Anfangswert) << value->Wort;
        // This object was built without a placeholder, so its values are its own and a line may
        // write to them directly.
        EXPECT_FALSE(value->Geteilt) << value->Wort;
        made.insert(value);
    }
    // The set drops repeated pointers. If a field were listed twice, or two fields pointed to one
    // value, it would end up smaller than the list.
    EXPECT_EQ(made.size(), values.size());
    // The first and the last field that make one, so that a field the list
    // lost at either end shows.
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), &TObjecte::BuildCost);
    EXPECT_EQ(values.back(), &TObjecte::CrushDecelerationPercent);
    // Comparing addresses shows that a second call hands back the same list object and does not
    // build another.
    EXPECT_EQ(&TObjecte::TrackedValues(), &values);  // read once
}

// Records of the database start on the load's placeholder of their kind:
// an object shares its values (marked, so that a line of its own copies
// first) and its records; the other kinds share the records named here and
// make values of their own.
TEST(Records, RecordsOfTheDatabaseStartOnTheirPlaceholder) {
    // Building the database already creates the placeholders, each at index 0 of its list.
    TDatabase db;
    // Counts the tracked values in the database's arena by visiting them, so that a record making
    // values unnoticed shows up as a higher number.
    auto values = [&db] {
        int n = 0;
        db.Arena.ForEach<TDouble>([&](const TDouble&) { ++n; });
        return n;
    };
    const TObjecte& blankObject = *db.ObjectList[0];
    // Taken after the database is complete, because the placeholders have made values in the same
    // arena. Only the difference from here on belongs to the new object.
    const int before = values();
    // Passing the placeholder selects the sharing constructor. With the arena alone, the object
    // would make a full set of values, as in the tests above.
    const TObjecte* o = db.Neu<TObjecte>(db.Arena, blankObject);
    EXPECT_EQ(values(), before);  // not one value of its own
    for (TDouble* TObjecte::*v : TObjecte::TrackedValues()) {
        EXPECT_EQ(o->*v, blankObject.*v) << (o->*v)->Wort;
        // The pointers are equal, so the mark is visible through the placeholder as well. It is
        // what tells a writer that the value has other users.
        EXPECT_TRUE((o->*v)->Geteilt) << (o->*v)->Wort;
    }
    // The three members have the same type and fit into one list; the references below differ in
    // type and are compared singly.
    for (auto r : {&TObjecte::Weapon, &TObjecte::CrushWeapon, &TObjecte::CrushRevengeWeapon})
        EXPECT_EQ(o->*r, blankObject.*r);
    EXPECT_EQ(o->Lotr1, blankObject.Lotr1);
    EXPECT_EQ(o->Lotr2, blankObject.Lotr2);
    EXPECT_EQ(o->Armor, blankObject.Armor);
    EXPECT_EQ(o->CommandSet, blankObject.CommandSet);
    EXPECT_EQ(o->CommandSet0, blankObject.CommandSet0);
    EXPECT_EQ(o->Stances, blankObject.Stances);
    EXPECT_EQ(o->OCL, blankObject.OCL);
    EXPECT_EQ(o->FormationModifierList, blankObject.FormationModifierList);
    // There is no empty record to share here: the reference stays null, so code using it has to
    // check first.
    EXPECT_EQ(o->DeathOCL, nullptr);

    // Unlike an object, an upgrade takes only the text entry from its placeholder. Its two tracked
    // values are new, and the build time still begins at 1 and not at 0.
    const TUpgrade& blankUpgrade = *db.UpgradeList[0];
    const TUpgrade* u = db.Neu<TUpgrade>(db.Arena, blankUpgrade);
    EXPECT_EQ(u->Lotr, blankUpgrade.Lotr);
    EXPECT_NE(u->BuildCost, blankUpgrade.BuildCost);
    EXPECT_NE(u->BuildTime, blankUpgrade.BuildTime);
    EXPECT_EQ(u->BuildTime->Wert, 1);

    const TCommandButton& blankButton = *db.CommandButton[0];
    const TCommandButton* b = db.Neu<TCommandButton>(db.Arena, blankButton);
    EXPECT_EQ(b->Upgrade, blankButton.Upgrade);
    EXPECT_EQ(b->SpecialPower, blankButton.SpecialPower);

    // The faction placeholder's spellbook is the object placeholder itself. A new faction
    // therefore points to a nameless object instead of null, while its start money is its own.
    const TPlayerTemplate& blankFaction = *db.PlayerTemplate[0];
    const TPlayerTemplate* f = db.Neu<TPlayerTemplate>(db.Arena, blankFaction);
    EXPECT_EQ(f->Lotr, blankFaction.Lotr);
    EXPECT_EQ(f->SpellBookMP, blankFaction.SpellBookMP);
    EXPECT_EQ(f->SpellBookMP, db.ObjectList[0]);
    EXPECT_NE(f->StartMoney, blankFaction.StartMoney);
}

// A child inherits every tracked value of its parent shared: a line of the
// child gives it a value of its own and leaves the parent's as it was.
TEST(Records, AChildWritesNoValueOfItsParent) {
    TDatabase db;
    TObjecte* parent = db.Neu<TObjecte>(db.Arena, *db.ObjectList[0]);
    // The fresh parent still shares the placeholder's values. OwnValue replaces each with a copy
    // before the 5 is written; a direct write would change the placeholder and with it the child
    // made next. 5 is none of the start values (0, 1 or -1), so each one counts as given.
    for (TDouble* TObjecte::*v : TObjecte::TrackedValues()) OwnValue(db.Arena, parent->*v).Wert = 5;
    TObjecte* child = db.Neu<TObjecte>(db.Arena, *db.ObjectList[0]);
    // Run while the child is still at its start values, so nothing of its own stands in the way
    // and each pointer is taken from the parent.
    child->InheritFrom(*parent);
    for (TDouble* TObjecte::*v : TObjecte::TrackedValues()) {
        SCOPED_TRACE((parent->*v)->Wort.c_str());
        EXPECT_EQ(child->*v, parent->*v);
        // OwnValue takes the pointer by reference and redirects it: before the call both sides
        // hold the same record with 5, afterwards the child's holds 7 and the parent's still 5.
        OwnValue(db.Arena, child->*v).Wert = 7;
        EXPECT_EQ((parent->*v)->Wert, 5);
        EXPECT_EQ((child->*v)->Wert, 7);
    }
}

// A record made while another is being made makes its values in its own
// arena, and the outer making is in force again afterwards.
TEST(Records, MakingsNest) {
    TArena outerArena, innerArena;
    // Takes the arena as a parameter, so that the same count can show where a value landed and
    // where it did not.
    auto count = [](const TArena& arena) {
        int n = 0;
        arena.ForEach<TDouble>([&](const TDouble&) { ++n; });
        return n;
    };
    // Puts the outer arena in force for as long as this local lives.
    const TMaking outer(outerArena);
    // The constructor opens a making of its own for innerArena and closes it before returning. Its
    // one value, Speed, must land there although the outer making is still open.
    const TLocomotorSet inner(innerArena);
    // Compared by address: the very same outer making has to be back, not an equal one.
    EXPECT_EQ(&TMaking::Now(), &outer);
    EXPECT_EQ(count(innerArena), 1);
    EXPECT_EQ(count(outerArena), 0);
    // No arena is passed, so the value goes to that of the making in force. The outer count rising
    // from 0 to 1 proves that the nested making has restored it.
    const TDouble* speed = NewPlain("Speed", 0);  // the outer making's arena again
    EXPECT_EQ(count(outerArena), 1);
    EXPECT_NE(speed, inner.Speed);
}

// Covers objects built with the arena alone. The sharing seen with a placeholder does not apply
// here, neither between two objects nor between the fields of one.
TEST(Records, EveryRecordHasValuesAndStartRecordsOfItsOwn) {
    TArena arena;
    const TObjecte a(arena);
    const TObjecte b(arena);
    // Two objects never share a start value or a start record: a line read
    // into one must not show in the other.
    EXPECT_NE(a.BuildCost, b.BuildCost);
    EXPECT_NE(a.Weapon, b.Weapon);
    // The three weapon references have the same type, so a mix-up between them would compile; each
    // must have its own empty weapon.
    EXPECT_NE(a.Weapon, a.CrushWeapon);
    EXPECT_NE(a.CrushWeapon, a.CrushRevengeWeapon);
    EXPECT_NE(a.Lotr1, a.Lotr2);
    // The two command sets each stand on a button of their own.
    EXPECT_NE(a.CommandSet, a.CommandSet0);
    // Different sets alone would not be enough: if both stood on one button, a change to that
    // button would show in both.
    EXPECT_NE(a.CommandSet->CommandButton[0], a.CommandSet0->CommandButton[0]);
    EXPECT_TRUE(a.CommandSet->CommandButton[0]->Name.empty());
    // Every value of the object is a record of its own.
    std::set<const TDouble*> values{a.BuildCost,
                                    a.BuildTime,
                                    a.CP,
                                    a.Health,
                                    a.Anzahl,
                                    a.MinLifetime,
                                    a.MaxLifetime,
                                    a.BountyValue,
                                    a.FrontAngle,
                                    a.FlankedDelay,
                                    a.ShroudClearingRange,
                                    a.VisionRange,
                                    a.VisionSide,
                                    a.VisionRear,
                                    a.MaxVisionBonusPercent,
                                    a.VisionBonusTestRadius,
                                    a.VisionBonusPercentPerFoot,
                                    a.Crushed_Decelerate,
                                    a.MinCrushVelocityPercent,
                                    a.CrushDecelerationPercent};
    // Twenty fields go in, and a set keeps equal pointers only once, so 20 entries mean that no
    // two fields share a value.
    EXPECT_EQ(values.size(), 20u);
    // A single null would still count as one distinct entry and leave the size at 20, hence the
    // separate check.
    EXPECT_EQ(values.count(nullptr), 0u);
}

// Distinguishes the references that may be followed at once from those that start as null and need
// a check first.
TEST(Records, ReferencesStartOnEmptyRecordsOrNone) {
    TArena arena;
    const TObjecte o(arena);
    EXPECT_EQ(o.DeathOCL, nullptr);
    EXPECT_EQ(o.AlternateFormationObject, nullptr);
    EXPECT_EQ(o.Horde, nullptr);
    // The cast to void pointers lets references of different record types go through one loop.
    for (const void* p : {static_cast<const void*>(o.Lotr1), static_cast<const void*>(o.Weapon),
                          static_cast<const void*>(o.Armor), static_cast<const void*>(o.Stances),
                          static_cast<const void*>(o.OCL), static_cast<const void*>(o.FormationModifierList)})
        EXPECT_NE(p, nullptr);
    // The three stances begin on one common modifier list, so changing that list through one of
    // them changes it for the others too.
    EXPECT_EQ(o.Stances->OffensivModifierList, o.Stances->NormalModifierList);
    EXPECT_EQ(o.Stances->NormalModifierList, o.Stances->DeffensivModifierList);
    EXPECT_EQ(o.WeaponPosition, "primary");

    const TCommandButton button(arena);
    EXPECT_EQ(button.Objecte, nullptr);  // none until the cross-linking step
    EXPECT_NE(button.Upgrade, nullptr);
    EXPECT_NE(button.SpecialPower, nullptr);

    // Records built on a record start with it, in every slot for a command set.
    TCommandButton* start = arena.Neu<TCommandButton>(arena);
    // The set stores the given pointer in each slot and makes no buttons, so a change to the start
    // button is seen through every slot still pointing to it. The slot names stay empty.
    const TCommandSet set(start);
    for (int slot = 0; slot < TCommandSet::SlotCount; ++slot) {
        EXPECT_EQ(set.CommandButton[slot], start) << slot;
        EXPECT_TRUE(set.CommandButtonName[slot].empty());
    }
    TWeapon* weapon = arena.Neu<TWeapon>(arena);
    EXPECT_EQ(TWeaponPositionList(weapon).Weapon, weapon);
    TArmor* armor = arena.Neu<TArmor>();
    EXPECT_EQ(TArmorSet(armor).Armor, armor);
    TModifierList* list = arena.Neu<TModifierList>(arena);
    EXPECT_EQ(TExperienceLevel(arena, list).MModifier, list);

    // This module makes two command sets, each with a button of its own. Slot 1 stands for the
    // others, since a set fills its slots with one button.
    const TMonitorConditionUpdate monitor(arena);
    EXPECT_NE(monitor.CommandSet1, monitor.CommandSet2);
    EXPECT_NE(monitor.CommandSet1->CommandButton[1], monitor.CommandSet2->CommandButton[1]);
    TObjecte* none = arena.Neu<TObjecte>(arena);
    EXPECT_EQ(TToggleMountedSpecialAbilityUpdate(arena, none).MountedTemplate, none);
    EXPECT_EQ(TPlayerTemplate(arena, none).SpellBookMP, none);
    EXPECT_NE(TPlayerTemplate(arena, none).Lotr, nullptr);
    EXPECT_EQ(TCreateObject(arena, none).Objecte, none);
}

// Fixes the texts and flags that hold when a record's block leaves them out. Most are not empty or
// false, so leaving out an initialiser would change behaviour without an error.
TEST(Records, TextAndFlagDefaults) {
    TArena arena;
    EXPECT_EQ(TUpgrade(arena).UpgradeType, "OBJECT");
    EXPECT_EQ(TArmorUpgrade().Conditions, "player_upgrade");
    EXPECT_EQ(TWeaponUpgrade().Conditions, "player_upgrade");
    EXPECT_EQ(TLocomotorSetUpgrade().Conditions, "SET_NORMAL_UPGRADED");
    EXPECT_EQ(TArmorZeile().Anfang, "Armor = ");
    EXPECT_TRUE(TDamageNugget(arena).DamageAdd);
    EXPECT_TRUE(TWeapon(arena).DamageAdd);
    EXPECT_TRUE(THeroModeSpecialAbilityUpdate(arena).SkipContinue);
    EXPECT_FALSE(THeroModeSpecialAbilityUpdate(arena).MustFinishAbility);
    EXPECT_TRUE(TAttributeModifierAuraUpdate(arena).StartsActive);
    EXPECT_FALSE(TAttributeModifierAuraUpdate(arena).AllowSelf);
    EXPECT_FALSE(TSpecialPowerModule(arena).StartsPaused);
    EXPECT_FALSE(TPlayerTemplate(arena, nullptr).PlayableSide);

    // An entry keeps copies of its texts in the arena, a label already in
    // lower case once; a copy of the entry shares them.
    std::string label = "Key", text = "Does not exist";
    // The arguments are the name for lookup, the label as written and the text; they come back as
    // Name, RealName and Wert.
    const TLotr entry(arena, "key", label, text);
    // Overwriting the sources shows that the entry holds no view into the caller's strings.
    label = "XXX";
    text = "changed";
    EXPECT_EQ(entry.Name, "key");
    EXPECT_EQ(entry.RealName, "Key");
    EXPECT_EQ(entry.Wert, "Does not exist");
    const TLotr lower(arena, "key", "key", "");
    // Equal data pointers mean one stored text for both fields. With "Key" the two differ in case
    // and need separate texts.
    EXPECT_EQ(lower.Name.data(), lower.RealName.data());
    EXPECT_TRUE(lower.Wert.empty());
    const TLotr copy = entry;
    // Copying an entry copies only the references to its text, so the copy must not outlive the
    // arena either.
    EXPECT_EQ(copy.Wert.data(), entry.Wert.data());
    EXPECT_EQ(TName("-1").Name, "-1");
}

// Two kinds of record start with RequiresAllTriggers set, the other seven listed with it clear. A
// new record kind with triggers has to choose its default deliberately.
TEST(Records, OnlyDamagePartsRequireAllTheirUpgrades) {
    TArena arena;
    struct Case {
        const char* what;
        // Held by value: the records in the table are temporaries that are gone once the table is
        // built, so a reference would dangle.
        TTriggers triggers;
        bool requiresAll;
    };
    const Case cases[] = {
        {"damage nugget", TDamageNugget(arena).Triggers, true},
        {"damage over time", TDOTNugget(arena).Triggers, true},
        {"armor upgrade", TArmorUpgrade().Triggers, false},
        {"attribute modifier upgrade", TAttributeModifier(arena).Triggers, false},
        {"command set upgrade", TCommandSetUpgrade(arena).Triggers, false},
        {"aura", TAttributeModifierAuraUpdate(arena).Triggers, false},
        {"income", TMoneyproduction(arena).Triggers, false},
        {"creation entry", TCreateObject(arena, nullptr).Triggers, false},
        {"command button", TCommandButton(arena).Triggers, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.triggers.RequiresAllTriggers, c.requiresAll);
        EXPECT_FALSE(c.triggers.RequiresAllConflictingTriggers);
        EXPECT_TRUE(c.triggers.Required.empty());
        EXPECT_TRUE(c.triggers.ConflictsWith.empty());
    }
}

// Reads the kind through the base type, the way code holding only a TBehavior can tell modules
// apart. Each constructor has to set its own kind; one left at that of its base would show here.
TEST(Records, ModulesTellTheirKind) {
    TArena arena;
    struct Case {
        // A reference keeps the derived object whole, and it stays valid because the modules are
        // named locals that outlive the table.
        const TBehavior& module;
        TBehaviorKind kind;
    };
    const TBehavior plain;
    const TBehaviorUpgrade upgrade;
    const TArmorUpgrade armor;
    const TWeaponUpgrade weapon;
    const TLocomotorSetUpgrade loco;
    const TAttributeModifier attribute(arena);
    const TUnpauseSpecialPowerUpgrade unpause(arena);
    const TCommandSetUpgrade commandSet(arena);
    const TSpecialPowerModule power(arena);
    const TOCLSpecialPower ocl(arena);
    const TSpecialAbilityUpdate ability(arena);
    const TWeaponFireSpecialAbilityUpdate fire(arena);
    const THeroModeSpecialAbilityUpdate hero(arena);
    const TToggleMountedSpecialAbilityUpdate mounted(arena, arena.Neu<TObjecte>(arena));
    const TAttributeModifierAuraUpdate aura(arena);
    const TWeaponModeSpecialPowerUpdate mode(arena);
    const TMonitorConditionUpdate monitor(arena);
    const TMoneyproduction money(arena);
    const Case cases[] = {
        {plain, TBehaviorKind::Behavior},
        {upgrade, TBehaviorKind::BehaviorUpgrade},
        {armor, TBehaviorKind::ArmorUpgrade},
        {weapon, TBehaviorKind::WeaponUpgrade},
        {loco, TBehaviorKind::LocomotorSetUpgrade},
        {attribute, TBehaviorKind::AttributeModifier},
        {unpause, TBehaviorKind::UnpauseSpecialPowerUpgrade},
        {commandSet, TBehaviorKind::CommandSetUpgrade},
        {power, TBehaviorKind::SpecialPowerModule},
        {ocl, TBehaviorKind::OCLSpecialPower},
        {ability, TBehaviorKind::SpecialAbilityUpdate},
        {fire, TBehaviorKind::WeaponFireSpecialAbilityUpdate},
        {hero, TBehaviorKind::HeroModeSpecialAbilityUpdate},
        {mounted, TBehaviorKind::ToggleMountedSpecialAbilityUpdate},
        {aura, TBehaviorKind::AttributeModifierAuraUpdate},
        {mode, TBehaviorKind::WeaponModeSpecialPowerUpdate},
        {monitor, TBehaviorKind::MonitorConditionUpdate},
        {money, TBehaviorKind::Moneyproduction},
    };
    for (const auto& c : cases) {
        // The kind is a scoped enumeration, which has no stream output of its own, so the message
        // prints its number.
        EXPECT_EQ(c.module.Kind, c.kind) << static_cast<int>(c.kind);
        EXPECT_TRUE(c.module.Name.empty());
    }
}

// Index 0 of these lists is reserved for the placeholder; real records follow from index 1. Loops
// over real records therefore have to skip the first entry, and a list holding only that one
// counts as unfilled.
TEST(Database, EveryListButTheGermanStringsStartsWithANamelessPlaceholder) {
    const TDatabase db;
    // Generic, because the lists hold different record types. A failed ASSERT leaves only this
    // lambda, so the remaining lists are still checked.
    auto check = [](const auto& list, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(list.size(), 1u);
        ASSERT_NE(list[0], nullptr);
        EXPECT_TRUE(list[0]->Name.empty());
    };
    // The two constant lists are wrapped in a type with Add and Find, so their plain list is
    // reached through Items.
    check(db.GameDataList.Items, "GameDataList");
    check(db.GameDataList2.Items, "GameDataList2");
    check(db.ObjectList, "ObjectList");
    check(db.LotrList, "LotrList");
    check(db.LotrListE, "LotrListE");
    check(db.WeaponList, "WeaponList");
    check(db.ArmorList, "ArmorList");
    check(db.ExperienceList, "ExperienceList");
    check(db.ExperienceLevelList, "ExperienceLevelList");
    check(db.ExperienceObjectList, "ExperienceObjectList");
    check(db.ModifierList, "ModifierList");
    check(db.CommandSet, "CommandSet");
    check(db.CommandButton, "CommandButton");
    check(db.SpecialPower, "SpecialPower");
    check(db.ObjectCreationList, "ObjectCreationList");
    check(db.Stances, "Stances");
    check(db.PlayerTemplate, "PlayerTemplate");
    check(db.UpgradeList, "UpgradeList");
    // The one text list without a placeholder: it has no entry 0 to fall back on, so reading it
    // before it is filled would run past its end.
    EXPECT_TRUE(db.LotrListD.empty());

    // The placeholders that are built on a record stand on a nameless one.
    EXPECT_TRUE(db.ExperienceLevelList[0]->MModifier->Name.empty());
    EXPECT_TRUE(db.CommandSet[0]->CommandButton[5]->Name.empty());
    EXPECT_TRUE(db.Stances[0]->NormalModifierList->Modifier.empty());
    EXPECT_TRUE(db.GameDataList.Items[0]->Wert.empty());

    for (const auto* list :
         {&db.Standard, &db.Eggs, &db.OhneEggs, &db.Structure, &db.Einheiten, &db.Horden, &db.Helden, &db.Sonstiges})
        EXPECT_TRUE(list->empty());

    // This tracked value belongs to the database itself and not to a record. It starts as a
    // percentage at 0.
    ASSERT_NE(db.AttributeModifierArmorMaxBonus, nullptr);
    EXPECT_EQ(db.AttributeModifierArmorMaxBonus->Wort, "AttributeModifierArmorMaxBonus");
    EXPECT_EQ(db.AttributeModifierArmorMaxBonus->Vorzeichen, '=');
    EXPECT_TRUE(db.AttributeModifierArmorMaxBonus->Prozent);
    EXPECT_EQ(db.AttributeModifierArmorMaxBonus->Wert, 0);
    EXPECT_EQ(db.O0.Vorzeichen, ' ');
    EXPECT_TRUE(db.O0.Wort.empty());
}

// The game finds a constant however its letters are cased; nothing but
// the letters A to Z changes case. Names of every length up to past
// sixteen, so that each letter stands in the first and in the last eight
// bytes, and the neighbours of the two letter ranges and bytes above ASCII,
// which stay as they are.
TEST(Database, ConstantsAreFoundInAnyLetterCaseAndOnlyThere) {
    TDatabase db;
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Written out by hand so that the expected result changes A to Z alone, whatever the locale
    // says about other bytes.
    auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        return s;
    };
    std::vector<std::string> names;
    for (std::size_t n = 1; n <= 24; ++n)
        for (std::size_t from = 0; from < alphabet.size(); from += 5) {
            std::string name;
            // Wraps round at the end of the alphabet: length 3 from position 25 gives "ZAB".
            // Twenty-four lengths with six starting positions make 144 different names.
            for (std::size_t k = 0; k < n; ++k) name += alphabet[(from + k) % alphabet.size()];
            names.push_back(name);
        }
    // Bytes where clearing or setting the 0x20 bit alone would go wrong: '@' is 0x40 and '`' is
    // 0x60, '[' is 0x5B and '{' is 0x7B, yet neither pair is a letter in two cases.
    for (const char* odd : {"X@[", "\xC1\xDA_CAP", "TAVERN_\xC3\x84_COST", "ZZZZZZZZZ"}) names.emplace_back(odd);
    for (const std::string& name : names) {
        TGame* g = db.Neu<TGame>();
        g->Name = name;
        // The list is filled before the first lookup, so each search has to pick its record from
        // 148 names and the placeholder.
        db.GameDataList2.Add(g);
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const TGame* upper = db.GameDataList2.Find(name);
        ASSERT_NE(upper, nullptr);
        // Matching ignores case, but the stored name keeps its spelling.
        EXPECT_EQ(upper->Name, name);
        EXPECT_EQ(db.GameDataList2.Find(lower(name)), upper);
        std::string mixed = lower(name);
        // Puts the original byte back at every even position, so "ABCD" is looked up as "AbCd" and
        // both cases occur in one name.
        for (std::size_t k = 0; k < mixed.size(); k += 2) mixed[k] = name[k];
        EXPECT_EQ(db.GameDataList2.Find(mixed), upper);
    }
    struct Miss {
        const char* name;
        const char* why;
    };
    // Near misses of names that are in the list. Eight Z stand against the stored nine, and 25
    // letters against the stored 24, so a comparison that ignored the length would wrongly find
    // them. The umlaut pair differs only in its second byte, 0x84 against 0xA4.
    for (const Miss& m :
         {Miss{"x`{", "@ and [ are no letters"}, Miss{"\xE1\xFA_cap", "bytes above ASCII keep their case"},
          Miss{"tavern_\xC3\xA4_cost", "nor do umlauts"}, Miss{"ZZZZZZZZ", "one letter short"},
          Miss{"ABCDEFGHIJKLMNOPQRSTUVWXY", "one letter more"},
          Miss{"ABCDEFGHIJKLMNOPQRSTUVWX_", "the last byte differs"},
          Miss{"_BCDEFGHIJKLMNOPQRSTUVWX", "the first byte differs"}}) {
        SCOPED_TRACE(m.why);
        EXPECT_EQ(db.GameDataList2.Find(m.name), nullptr);
    }
}

// The list stores pointers, so it may move its own memory while it grows without moving the
// records. References between records rely on this.
TEST(Database, RecordsOfALoadLiveInItsArenaAndStayPut) {
    TDatabase db;
    TObjecte* first = db.ObjectList[0];
    // Enough additions to make the list reallocate several times after the first pointer was
    // noted.
    for (int i = 0; i < 200; ++i) {
        TObjecte* o = db.Neu<TObjecte>(db.Arena);
        o->Name = "unit" + std::to_string(i);
        db.ObjectList.push_back(o);
    }
    EXPECT_EQ(db.ObjectList[0], first);
    // The placeholder takes index 0, so the object made with i = 199 is at index 200.
    EXPECT_EQ(db.ObjectList[200]->Name, "unit199");
    // Dropping the database releases everything; the sanitizer build reports
    // any record that was not owned by the arena.
}

}  // namespace
}  // namespace mr
