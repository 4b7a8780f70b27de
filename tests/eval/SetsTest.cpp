/*
 * Pins down how ticked upgrades become active flags and how those flags pick an armor, locomotor
 * or weapon set. Trigger lists are first compared with the names present, active behaviours then
 * yield their flags, neutral flags are sorted out, and the best fitting set is taken. The
 * selection tests build their records in an EvalFixture and pass a TEvalContext over the same
 * database, whose default records come back when a list offers nothing usable. Results are
 * compared by pointer, so a record with equal contents but another identity would fail.
 */
#include "eval/Sets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "EvalFixture.h"

namespace mr {
namespace {

using test::EvalFixture;
using test::Ticked;

// One row of the trigger table. The rows are filled by position and the two bools stand side by
// side, so swapping them would still compile and quietly change what a row means.
struct TriggerCase {
    const char* what;
    TStringList required, conflicts;
    bool requiresAll, requiresAllConflicting;
    TStringList present;
    bool expected;
};

// Two conditions must hold together: the requirement is met and the conflicts do not block. An
// empty list neither demands nor blocks anything, even when its "all" flag is set. Example with
// both flags on, required a and b, conflicts x and y: with a, b, x present only one of two
// conflicts is there, so the answer is true; adding y makes it false.
TEST(Vergleichen, RequiredAndConflictingNamesUnderAllFourFlagCombinations) {
    const TriggerCase cases[] = {
        {"nothing required, nothing blocks, nothing present", {}, {}, false, false, {}, true},
        {"nothing required, nothing blocks, with all flags", {}, {}, true, true, {"a"}, true},
        {"any of: one of two present", {"a", "b"}, {}, false, false, {"b"}, true},
        {"any of: none present", {"a", "b"}, {}, false, false, {"c"}, false},
        {"all of: two of three present", {"a", "b", "c"}, {}, true, false, {"a", "b"}, false},
        {"all of: all three present", {"a", "b", "c"}, {}, true, false, {"c", "a", "b"}, true},
        {"any conflict blocks", {}, {"x", "y"}, false, false, {"y"}, false},
        {"no conflict present", {}, {"x", "y"}, false, false, {"z"}, true},
        {"all conflicts needed: one of two does not block", {}, {"x", "y"}, false, true, {"x"}, true},
        {"all conflicts needed: both block", {}, {"x", "y"}, false, true, {"x", "y"}, false},
        {"both flags: all required, one conflict", {"a", "b"}, {"x", "y"}, true, true, {"a", "b", "x"}, true},
        {"both flags: all required, all conflicts", {"a", "b"}, {"x", "y"}, true, true, {"a", "b", "x", "y"}, false},
        {"both flags: required missing", {"a", "b"}, {"x", "y"}, true, true, {"a"}, false},
        {"a conflict does not rescue a missing requirement", {"a"}, {"x"}, false, true, {}, false},
        {"names are compared with their letter case", {"upgrade_a"}, {}, false, false, {"Upgrade_A"}, false},
        {"a conflict in other letter case does not block", {}, {"upgrade_x"}, false, false, {"UPGRADE_X"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TTriggers t;
        t.Required = c.required;
        t.ConflictsWith = c.conflicts;
        t.RequiresAllTriggers = c.requiresAll;
        t.RequiresAllConflictingTriggers = c.requiresAllConflicting;
        EXPECT_EQ(Vergleichen(t, c.present), c.expected);
        // The same row goes through the form that takes loose lists, which keeps both entry points
        // in agreement on flag order and result.
        EXPECT_EQ(Vergleichen2(c.required, c.conflicts, c.requiresAll, c.requiresAllConflicting, c.present),
                  c.expected);
    }
}

TEST(CheckListBoxToStringList, TickedItemsInListOrderWhetherEnabledOrNot) {
    // The second member decides: b and c have it true and are returned, a has it false and is
    // dropped. The third member, false for c, has no influence. The result keeps list order and is
    // not sorted.
    const TCheckList list = {{"b", true, true}, {"a", false, true}, {"c", true, false}};
    EXPECT_EQ(CheckListBoxToStringList(list), (TStringList{"b", "c"}));
    EXPECT_TRUE(CheckListBoxToStringList(EmptyCheckList()).empty());
}

// A flag is on when any active behaviour switches it on, however many do.
TEST(ConditionsList, FlagsOfActiveBehavioursCountOnce) {
    EvalFixture f;
    // The first argument lists the triggering upgrades, the second is the flag switched on. Three
    // behaviours share the flag plate, and the one for always has no trigger at all, so it is
    // active with nothing ticked.
    std::vector<TArmorUpgrade*> ups = {
        f.Upgrade<TArmorUpgrade>({"up_a"}, "plate"), f.Upgrade<TArmorUpgrade>({"up_b"}, "plate"),
        f.Upgrade<TArmorUpgrade>({"up_c"}, "plate"), f.Upgrade<TArmorUpgrade>({}, "always"),
        f.Upgrade<TArmorUpgrade>({"up_d"}, "mail"),
    };
    EXPECT_EQ(ConditionsList(ups, Ticked({})), (TStringList{"always"}));
    // The flags come back sorted, not in the order of the behaviours, where plate stands before
    // always and mail.
    EXPECT_EQ(ConditionsList(ups, Ticked({"up_a", "up_d"})), (TStringList{"always", "mail", "plate"}));
    // Two behaviours now switch on plate, yet it may appear only once. ConditionsAussortieren
    // removes a pair of equal flags, so a duplicate handed on to it would turn the flag off again.
    EXPECT_EQ(ConditionsList(ups, Ticked({"up_a", "up_b"})), (TStringList{"always", "plate"}));
    EXPECT_EQ(ConditionsList(ups, Ticked({"up_a", "up_b", "up_c"})), (TStringList{"always", "plate"}));
}

// Neutral flags are matched exactly: SET_NORMAL, NONE and none are dropped, while set_normal and
// None stay. Equal flags cancel in twos, so plate twice leaves nothing and a three times leaves
// one a. What remains is sorted.
TEST(ConditionsAussortieren, NeutralFlagsGoAndTheDefaultTakesTheirPlace) {
    struct Case {
        const char* what;
        TStringList flags;
        // The default that is returned as the sole flag when nothing else remains. It is not added
        // beside a real flag: b, none, a, SET_NORMAL gives just a and b.
        const char* ergebnis;
        TStringList expected;
    } cases[] = {
        {"nothing", {}, "none", {"none"}},
        {"SET_NORMAL", {"SET_NORMAL"}, "set_normal", {"set_normal"}},
        {"NONE and none", {"NONE", "none"}, "x", {"x"}},
        {"the lower-case set_normal is no neutral flag", {"set_normal"}, "none", {"set_normal"}},
        {"None in mixed case is no neutral flag", {"None"}, "none", {"None"}},
        {"a pair cancels", {"plate", "plate"}, "none", {"none"}},
        {"neutral flags beside a real one", {"b", "none", "a", "SET_NORMAL"}, "none", {"a", "b"}},
        {"three equal leave one", {"a", "a", "a"}, "none", {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ConditionsAussortieren(c.flags, c.ergebnis), c.expected);
    }
    // This overload splits a text into flags. The sample mixes CR LF, a lone LF and a lone CR, and
    // each of them has to end a flag; otherwise none or NONE would stick to a neighbour and not be
    // recognised as neutral.
    EXPECT_EQ(ConditionsAussortieren("b\r\nnone\na\rNONE", "none"), (TStringList{"a", "b"}));
}

// Two armor sets, the normal one first, and upgrades that switch on the
// flag of the second.
TEST(ArmorSetName, TheUpgradeFlagSelectsItsSetAlsoWhenTwoBehavioursSwitchIt) {
    EvalFixture f;
    TEvalContext K(f.Db, f.SS);
    TArmor* a = f.Armor("armor_a");
    TArmor* b = f.Armor("armor_b");
    std::vector<TArmorSet*> sets = {f.ArmorSet({"none"}, a), f.ArmorSet({"player_upgrade"}, b)};
    std::vector<TArmorUpgrade*> one = {f.Upgrade<TArmorUpgrade>({"Upgrade_X"}, "player_upgrade")};
    EXPECT_EQ(ArmorSetName(K, sets, one, {}, Ticked({}), false)->Armor, a);
    EXPECT_EQ(ArmorSetName(K, sets, one, {}, Ticked({"Upgrade_X"}), false)->Armor, b);

    // Both behaviours switch on the same flag from different upgrades. With both ticked, a
    // selection that counted the flag twice could cancel it and fall back to armor a.
    std::vector<TArmorUpgrade*> two = {one[0], f.Upgrade<TArmorUpgrade>({"Upgrade_Y"}, "player_upgrade")};
    EXPECT_EQ(ArmorSetName(K, sets, two, {}, Ticked({"Upgrade_X"}), false)->Armor, b);
    EXPECT_EQ(ArmorSetName(K, sets, two, {}, Ticked({"Upgrade_X", "Upgrade_Y"}), false)->Armor, b);
    // The unit's own flag and an upgrade's flag together are still on.
    EXPECT_EQ(ArmorSetName(K, sets, one, {"player_upgrade"}, Ticked({"Upgrade_X"}), false)->Armor, b);
}

TEST(ArmorSetName, FallbacksAndLetterCase) {
    EvalFixture f;
    TEvalContext K(f.Db, f.SS);
    TArmor* a = f.Armor("armor_a");
    TArmor* b = f.Armor("armor_b");
    TArmorUpgrade* ticked = f.Upgrade<TArmorUpgrade>({"up"}, "p");
    TArmorUpgrade* always = f.Upgrade<TArmorUpgrade>({}, "always");
    // The flag is in upper case while the set asks for player_upgrade. Flags and set conditions
    // meet regardless of letter case, unlike upgrade names, which Vergleichen compares exactly.
    TArmorUpgrade* upper = f.Upgrade<TArmorUpgrade>({"up"}, "PLAYER_UPGRADE");
    TArmorSet* normal = f.ArmorSet({"none"}, a);
    TArmorSet* blankSet = K.DefaultArmorSet;
    // Covers what happens when no set fits well. A set asking for none serves as the normal set
    // wherever it stands in the list: ticking up switches on p, which neither q nor none asks for,
    // and the second set is still chosen. Without a normal set the only set there is gets taken,
    // even with its condition off.
    struct Case {
        const char* what;
        std::vector<TArmorSet*> sets;
        std::vector<TArmorUpgrade*> ups;
        TStringList conditions;
        TCheckList ticked;
        TArmorSet* expected;
    } cases[] = {
        {"no sets: the blank armor", {}, {}, {}, {}, blankSet},
        {"a set whose condition is off is still the best there is", {f.ArmorSet({"q"}, b)}, {}, {}, {}, nullptr},
        {"base flags match no set: the normal set", {normal, f.ArmorSet({"q"}, b)}, {}, {"hero_mode"}, {}, normal},
        {"the normal state ignores the ticked upgrades",
         {f.ArmorSet({"q"}, b), normal},
         {ticked},
         {},
         Ticked({"up"}),
         normal},
        {"an untriggered behaviour counts in the normal state",
         {f.ArmorSet({"always"}, b)},
         {always},
         {"always"},
         {},
         nullptr},
        {"set conditions meet flags of other letter case",
         {f.ArmorSet({"player_upgrade"}, b), normal},
         {upper},
         {},
         Ticked({"up"}),
         nullptr},
        {"neutral base flags leave the normal state",
         {f.ArmorSet({"p"}, b), normal},
         {},
         {"SET_NORMAL", "NONE"},
         {},
         normal},
        {"an empty condition list always qualifies", {f.ArmorSet({}, b), normal}, {}, {}, {}, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A null expected value stands for the row's first set, which is created inside the table
        // and has no variable to name it. A row without sets must therefore give its expected
        // value, or this would index an empty vector.
        TArmorSet* expected = c.expected != nullptr ? c.expected : c.sets[0];
        EXPECT_EQ(ArmorSetName(K, c.sets, c.ups, c.conditions, c.ticked, false), expected);
    }
    EXPECT_EQ(blankSet->Armor, f.Db.ArmorList[0]);
}

// Sets as real units list them, the simplest first: with two flags on the
// set for both wins, with one the set for that one, whatever the order.
TEST(ArmorSetName, TheSetThatFitsTheActiveFlagsBestIsTaken) {
    EvalFixture f;
    TEvalContext K(f.Db, f.SS);
    TArmor* plain = f.Armor("plain");
    TArmor* forged = f.Armor("forged");
    TArmor* mounted = f.Armor("mounted");
    TArmor* both = f.Armor("both");
    std::vector<TArmorSet*> sets = {f.ArmorSet({"none"}, plain), f.ArmorSet({"player_upgrade"}, forged),
                                    f.ArmorSet({"mounted"}, mounted), f.ArmorSet({"player_upgrade", "mounted"}, both)};
    std::vector<TArmorUpgrade*> ups = {f.Upgrade<TArmorUpgrade>({"Upgrade_Forge"}, "player_upgrade")};
    // With MOUNTED and the forge upgrade both on, the set asking for two flags has two matches and
    // beats the sets with one. With MOUNTED alone its player_upgrade is unmet, so the mounted set
    // wins instead.
    struct Case {
        TStringList base;
        TCheckList ticked;
        TArmor* expected;
    } cases[] = {
        {{}, Ticked({}), plain},
        {{}, Ticked({"Upgrade_Forge"}), forged},
        {{"MOUNTED"}, Ticked({}), mounted},
        {{"MOUNTED"}, Ticked({"Upgrade_Forge"}), both},
    };
    for (const auto& c : cases) EXPECT_EQ(ArmorSetName(K, sets, ups, c.base, c.ticked, false)->Armor, c.expected);
    // Reversing puts the most demanding set first and the plain one last. Running the same table
    // again shows that position in the list does not decide.
    std::reverse(sets.begin(), sets.end());
    for (const auto& c : cases) EXPECT_EQ(ArmorSetName(K, sets, ups, c.base, c.ticked, false)->Armor, c.expected);

    // Weapon sets the same way: an empty condition list is the normal set
    // and no longer beats the upgraded one by standing first.
    TWeapon* sword = f.Weapon("sword");
    TWeapon* blade = f.Weapon("blade");
    std::vector<TWeaponSet*> weapons = {f.WeaponSet({}, {{"primary", sword}}),
                                        f.WeaponSet({"player_upgrade"}, {{"primary", blade}})};
    std::vector<TWeaponUpgrade*> wups = {f.Upgrade<TWeaponUpgrade>({"Upgrade_Forge"}, "player_upgrade")};
    EXPECT_EQ(WeaponName(K, weapons, wups, {}, Ticked({}), "primary", false), sword);
    EXPECT_EQ(WeaponName(K, weapons, wups, {}, Ticked({"Upgrade_Forge"}), "primary", false), blade);
    EXPECT_EQ(WeaponSetName(K, weapons, wups, {}, Ticked({"Upgrade_Forge"}), false), weapons[1]);
}

TEST(LocomotorSetName, TheBuiltInUpperCaseFlagSelectsTheUpgradedSet) {
    EvalFixture f;
    TEvalContext K(f.Db, f.SS);
    TLocomotorSet* normal = f.LocomotorSet({"set_normal"}, 50);
    TLocomotorSet* upgraded = f.LocomotorSet({"set_normal_upgraded"}, 80);
    std::vector<TLocomotorSet*> sets = {normal, upgraded};
    // No flag is passed here, because this kind of upgrade brings its own. It is in upper case
    // while the set's condition is in lower case, so the selection below also relies on matching
    // without letter case.
    std::vector<TLocomotorSetUpgrade*> ups = {f.Upgrade<TLocomotorSetUpgrade>({"upgrade_swift"})};
    EXPECT_EQ(ups[0]->Conditions, "SET_NORMAL_UPGRADED");
    EXPECT_EQ(LocomotorSetName(K, sets, ups, {}, Ticked({}), false), normal);
    EXPECT_EQ(LocomotorSetName(K, sets, ups, {}, Ticked({"upgrade_swift"}), false), upgraded);

    // Only sets for other flags: speed 0.
    std::vector<TLocomotorSet*> odd = {f.LocomotorSet({"set_panic"}, 120)};
    // Differs from armor, where a lone set with its condition off is still returned: a locomotor
    // set for another flag is rejected and the context's default comes back, so the result can
    // still be dereferenced.
    TLocomotorSet* none = LocomotorSetName(K, odd, {}, {}, Ticked({}), false);
    EXPECT_EQ(none, K.DefaultLocomotorSet);
    EXPECT_EQ(none->Speed->Wert, 0);
}

TEST(WeaponName, SlotsAndTheFallbackToThePrimarySlotOfTheNormalSet) {
    EvalFixture f;
    TEvalContext K(f.Db, f.SS);
    TWeapon* sword = f.Weapon("sword");
    TWeapon* bow = f.Weapon("bow");
    TWeapon* torch = f.Weapon("torch");
    TWeapon* dagger = f.Weapon("dagger");
    TWeaponSet* normal = f.WeaponSet({}, {{"primary", sword}, {"secondary", bow}});
    TWeaponSet* fire = f.WeaponSet({"fire"}, {{"primary", torch}});
    // Asks for the same flag as the set before it but fills another slot. Both qualify together,
    // so a lookup has to go on past the first one when that lacks the wanted slot.
    TWeaponSet* fireDagger = f.WeaponSet({"fire"}, {{"tertiary", dagger}});
    std::vector<TWeaponUpgrade*> ups = {f.Upgrade<TWeaponUpgrade>({"up_fire"}, "fire")};
    const TCheckList on = Ticked({"up_fire"});
    // The search runs over qualifying sets that have the slot, then falls back to the primary slot
    // of the normal set. With fire on and tertiary asked of fire and normal, the result is sword,
    // not torch, although the fire set qualifies and has a primary. Asking for Secondary with a
    // capital misses the bow and takes the same way to sword.
    struct Case {
        const char* what;
        std::vector<TWeaponSet*> sets;
        TCheckList ticked;
        const char* position;
        TWeapon* expected;
    } cases[] = {
        {"the normal set", {fire, normal}, {}, "primary", sword},
        {"the upgraded set", {fire, normal}, on, "primary", torch},
        {"a qualifying set without the slot is passed over", {fire, fireDagger, normal}, on, "tertiary", dagger},
        {"no qualifying set has the slot: primary of the normal set", {fire, normal}, on, "tertiary", sword},
        {"the fallback asks for primary whatever was asked",
         {f.WeaponSet({}, {{"primary", torch}})},
         {},
         "secondary",
         torch},
        {"slot names are compared exactly", {normal}, {}, "Secondary", sword},
        {"no set at all: a weapon without damage parts", {}, {}, "primary", K.DefaultWeapon},
        {"no set has a primary slot either", {f.WeaponSet({}, {{"secondary", bow}})}, {}, "tertiary", K.DefaultWeapon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WeaponName(K, c.sets, ups, {}, c.ticked, c.position, false), c.expected);
    }
    // The default weapon has an empty list of damage parts, so code looping over them simply finds
    // none.
    EXPECT_TRUE(K.DefaultWeapon->DamageNugget.empty());
}

}  // namespace
}  // namespace mr
