/*
 * Checks the arithmetic of modifier lists on small hand-made data: sums, products and quotients
 * over the lines of one kind, the lists that ticked upgrades bring in, damage per type, damage
 * over time and the capped armor bonus. Every test builds its input through its own EvalFixture
 * object and compares the result with a value that can be worked out on paper. The figures depend
 * on the order of steps: additions to health and damage come first, and multipliers then act on
 * the sum.
 */
#include "eval/Modifiers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EvalFixture.h"

namespace mr {
namespace {

using test::EvalFixture;
using test::Ticked;

TEST(ZahlModifier, TheFourModesCountOnlyLinesOfTheExactKind) {
    EvalFixture f;
    // The lower-case "x" line carries 1000 so that a comparison ignoring letter case would throw
    // the results far off.
    const TModifierLists lists = {
        f.List("a", {{"X", 10}, {"X", 0.5, true}, {"x", 1000}}),
        f.List("b", {{"Y", 2}, {"X", 4}}),
    };
    struct Case {
        // c is the start value and e the mode; d is the base that mode 1 takes percentages of.
        // With c = 100 and d = 40 the 0.5 line adds 20, not 50, giving 134. Mode 3 ignores d and
        // adds the bare 0.5, giving 15.5.
        const char* what;
        const char* kind;
        double c, d;
        int e;
        double expected;
    } cases[] = {
        {"mode 1: plain amounts add, a percentage is a share of the base", "X", 100, 40, 1, 100 + 10 + 20 + 4},
        {"mode 2 multiplies", "X", 3, 0, 2, 3 * 10 * 0.5 * 4},
        {"mode 3 adds the plain amount, percentages too", "X", 1, 40, 3, 1 + 10 + 0.5 + 4},
        {"mode 4 divides", "X", 100, 0, 4, 100 / 10.0 / 0.5 / 4},
        {"another mode leaves the start value", "X", 7, 7, 5, 7},
        {"a kind in other letter case counts nowhere", "y", 7, 7, 1, 7},
        {"no counting line", "SPEED", 7, 7, 2, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(ZahlModifier(c.kind, lists, c.c, c.d, c.e), c.expected);
    }
    // Without lists the start value comes back unchanged.
    EXPECT_EQ(ZahlModifier("X", {}, 42, 42, 1), 42);
}

TEST(ZahlModifier, HealthWithAPlainAPercentAndAMultiplier) {
    EvalFixture f;
    const TModifierLists lists = {
        f.List("level", {{"HEALTH", 50}, {"HEALTH_MULT", 1.1, true}}),
        f.List("banner", {{"HEALTH", 0.25, true}}),
    };
    // The percentage refers to the base of 200, not to the running sum: 200 + 50 + 0.25 x 200 =
    // 300. The multiplier then needs a second call in mode 2 that starts from this result: 300 x
    // 1.1 = 330.
    const double health = ZahlModifier("HEALTH", lists, 200, 200, 1);
    EXPECT_DOUBLE_EQ(health, 300);
    EXPECT_DOUBLE_EQ(ZahlModifier("HEALTH_MULT", lists, health, 0, 2), 330);
}

TEST(ZahlModifier, ADivisorOfZeroLeavesNoNumber) {
    EvalFixture f;
    const TModifierLists lists = {f.List("stop", {{"RATE_OF_FIRE", 0, true}})};
    // Plain floating-point division of 1500 by 0 would give infinity, so NaN is a result of its
    // own here. It equals nothing, not even itself, hence isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(ZahlModifier("RATE_OF_FIRE", lists, 1500, 0, 4)));
    EXPECT_TRUE(std::isnan(ZahlModifier("RATE_OF_FIRE", lists, 0, 0, 4)));
}

TEST(AttributeModifier, ListsOfTheTriggeredUpgradesInTheirOrder) {
    EvalFixture f;
    TModifierList* banner = f.List("banner", {});
    TModifierList* blades = f.List("blades", {});
    TModifierList* always = f.List("always", {});
    std::vector<TAttributeModifier*> ups = {f.AttributeUpgrade({"up_blades"}, blades),
                                            f.AttributeUpgrade({"up_banner"}, banner), f.AttributeUpgrade({}, always)};
    EXPECT_EQ(AttributeModifier(ups, Ticked({})), (TModifierLists{always}));
    // The result follows the order of ups, not that of the ticked names: blades come before banner
    // although banner is named first. An upgrade with no trigger counts even when nothing is
    // ticked.
    EXPECT_EQ(AttributeModifier(ups, Ticked({"up_banner", "up_blades"})), (TModifierLists{blades, banner, always}));
}

class DamageUpgradeTest : public ::testing::Test {
protected:
    // Must stay the first member, because the initializers of nuggets and lists call it and
    // members are initialized in the order of declaration.
    EvalFixture f;
    std::vector<TDamageNugget*> nuggets = {
        f.Nugget("SLASH", 40),
        f.Nugget("SLASH", 10, 20, false),
        f.Nugget("PIERCE", 5),
    };
    TModifierLists lists = {f.List("blades", {{"DAMAGE_ADD", 0.25, true}}),
                            f.List("rank", {{"DAMAGE_MULT", 1.5, true}})};
};

TEST_F(DamageUpgradeTest, TotalAndRadiusPerDamageType) {
    // The second SLASH part is built with false and takes no DAMAGE_ADD: (40 x 1.25 + 10) x 1.5 =
    // 90. Mode 2 asks for the radius, which the damage modifiers leave at 20.
    EXPECT_DOUBLE_EQ(DamageUpgrade(nuggets, lists, Ticked({}), "SLASH", 1).Wert, 90);
    EXPECT_DOUBLE_EQ(DamageUpgrade(nuggets, lists, Ticked({}), "SLASH", 2).Wert, 20);
    EXPECT_DOUBLE_EQ(DamageUpgrade(nuggets, lists, Ticked({}), "PIERCE", 1).Wert, 9.375);
    EXPECT_DOUBLE_EQ(DamageUpgrade(nuggets, lists, Ticked({}), "PIERCE", 2).Wert, 0);
    EXPECT_DOUBLE_EQ(DamageUpgrade(nuggets, lists, Ticked({}), "CRUSH", 1).Wert, 0);
    EXPECT_DOUBLE_EQ(DamageUpgrade(nuggets, {}, Ticked({}), "SLASH", 1).Wert, 50);
}

TEST_F(DamageUpgradeTest, AnEmptyTypeAsksForTheTypeOfTheFirstActivePart) {
    // Goes to the front so that ticking up_fire decides which type comes first. Unticked, the part
    // is skipped and SLASH answers with 90; ticked, FLAME gives 100 x 1.25 x 1.5 = 187.5. If no
    // part is active, damage and radius are both 0.
    nuggets.insert(nuggets.begin(), f.Nugget("FLAME", 100, 0, true, {"up_fire"}));
    EXPECT_DOUBLE_EQ(DamageUpgrade(nuggets, lists, Ticked({}), "", 1).Wert, 90);
    EXPECT_DOUBLE_EQ(DamageUpgrade(nuggets, lists, Ticked({"up_fire"}), "", 1).Wert, 187.5);
    EXPECT_DOUBLE_EQ(DamageUpgrade(nuggets, lists, Ticked({"up_fire"}), "FLAME", 1).Wert, 187.5);
    const std::vector<TDamageNugget*> inactive = {nuggets[0]};
    EXPECT_EQ(DamageUpgrade(inactive, lists, Ticked({}), "", 1).Wert, 0);
    EXPECT_EQ(DamageUpgrade(inactive, lists, Ticked({}), "", 2).Wert, 0);
}

TEST_F(DamageUpgradeTest, MagicTakesSpellDamageAndAZeroMultiplierMakesNothing) {
    const std::vector<TDamageNugget*> magic = {f.Nugget("MAGIC", 100)};
    const TModifierLists spell = {f.List("spell", {{"SPELL_DAMAGE", 2, true}, {"DAMAGE_MULT", 3, true}})};
    // MAGIC is multiplied by SPELL_DAMAGE in place of DAMAGE_MULT: 100 x 2 = 200, not 600. PIERCE
    // does the reverse with the same list: 5 x 3 = 15.
    EXPECT_DOUBLE_EQ(DamageUpgrade(magic, spell, Ticked({}), "MAGIC", 1).Wert, 200);
    EXPECT_DOUBLE_EQ(DamageUpgrade(magic, spell, Ticked({}), "", 1).Wert, 200);
    EXPECT_DOUBLE_EQ(DamageUpgrade(nuggets, spell, Ticked({}), "PIERCE", 1).Wert, 15);
    const TModifierLists zero = {f.List("zero", {{"DAMAGE_MULT", 0, true}})};
    EXPECT_EQ(DamageUpgrade(nuggets, zero, Ticked({}), "SLASH", 1).Wert, 0);
}

TEST_F(DamageUpgradeTest, TheSourcesAreTheConstantsOfTheCountedParts) {
    nuggets[0]->Damage->GameData = {"SWORD_DAMAGE"};
    nuggets[1]->Damage->GameData = {"HILT_DAMAGE", "SWORD_DAMAGE"};
    nuggets[1]->Radius->GameData = {"HILT_RADIUS"};
    nuggets[2]->Damage->GameData = {"DART_DAMAGE"};
    // The names come in the order of the parts, repeats included, and the PIERCE part adds none.
    // SQyx then writes a repeated name only once.
    EXPECT_EQ(DamageUpgrade(nuggets, lists, Ticked({}), "SLASH", 1).GameData,
              (TStringList{"SWORD_DAMAGE", "HILT_DAMAGE", "SWORD_DAMAGE"}));
    EXPECT_EQ(DamageUpgrade(nuggets, lists, Ticked({}), "SLASH", 2).GameData, (TStringList{"HILT_RADIUS"}));
    EXPECT_EQ(SQyx(DamageUpgrade(nuggets, lists, Ticked({}), "SLASH", 1), true), " HILT_DAMAGE SWORD_DAMAGE");
}

TEST(DotUpgrade, AModifiedDisplayCopyThatLeavesThePartAsItWas) {
    EvalFixture f;
    TDOTNugget* poison = f.Dot("POISON", 10, 1000, 5000);
    poison->Damage->GameData = {"POISON_TICK"};
    poison->Radius->Wert = 15;
    const TModifierLists lists = {f.List("rank", {{"DAMAGE_ADD", 0.25, true}, {"DAMAGE_MULT", 2, true}})};
    // Repeated calls would show a modifier that piles up in the part itself: each must give 10 x
    // 1.25 x 2 = 25 again.
    for (int i = 0; i < 3; ++i) {
        const TDotFigures d = DotUpgrade(*poison, lists);
        EXPECT_DOUBLE_EQ(d.Damage.Wert, 25);
        EXPECT_EQ(d.Damage.GameData, (TStringList{"POISON_TICK"}));
        EXPECT_EQ(d.DamageType, "POISON");
        EXPECT_EQ(d.DamageInterval->Wert, 1000);
        EXPECT_EQ(d.DamageDuration->Wert, 5000);
        EXPECT_EQ(d.Radius->Wert, 15);
    }
    EXPECT_EQ(poison->Damage->Wert, 10);

    // Without DAMAGE_ADD only the multiplier is left: 10 x 2 = 20.
    poison->DamageAdd = false;
    EXPECT_DOUBLE_EQ(DotUpgrade(*poison, lists).Damage.Wert, 20);
    TDOTNugget* magic = f.Dot("MAGIC", 10, 1000, 1000);
    const TModifierLists spell = {f.List("spell", {{"SPELL_DAMAGE", 5, true}, {"DAMAGE_MULT", 3, true}})};
    // Unlike DamageUpgrade, damage over time of type MAGIC takes DAMAGE_MULT and ignores
    // SPELL_DAMAGE: 10 x 3 = 30.
    EXPECT_DOUBLE_EQ(DotUpgrade(*magic, spell).Damage.Wert, 30);
}

TEST(RateOfFire, DividesTheTimePerShot) {
    EvalFixture f;
    const TModifierLists faster = {f.List("fast", {{"RATE_OF_FIRE", 1.5, true}})};
    EXPECT_DOUBLE_EQ(ZahlModifier("RATE_OF_FIRE", faster, 1500, 0, 4), 1000);
}

TEST(ArmorBonus, TheTotalIsCappedAtTheMaximumOfTheGame) {
    EvalFixture f;
    TEvalContext K(f.Db, f.SS);
    f.Db.AttributeModifierArmorMaxBonus->Wert = 0.5;
    const TModifierLists two = {f.List("a", {{"ARMOR", 0.25, true}}), f.List("b", {{"ARMOR", 0.3, true}})};
    // The bonuses add up to 0.55 and are cut to 0.5. Capped reports a real cut only, so a sum
    // exactly at the maximum leaves it false.
    TArmorBonus b = ArmorBonus(K, two);
    EXPECT_EQ(b.Wert, 0.5);
    EXPECT_TRUE(b.Capped);
    EXPECT_DOUBLE_EQ((1 - b.Wert) * (100 * 0.5), 25);

    const TModifierLists exact = {f.List("c", {{"ARMOR", 0.5, true}})};
    b = ArmorBonus(K, exact);
    EXPECT_EQ(b.Wert, 0.5);
    EXPECT_FALSE(b.Capped);
    EXPECT_EQ(ArmorBonus(K, {}).Wert, 0);

    // ArmorBonus reads the maximum at the time of the call, so the same context sees the change.
    // With a maximum of 0 a positive bonus is cut to nothing, while a negative one passes, as the
    // cap works upwards only.
    f.Db.AttributeModifierArmorMaxBonus->Wert = 0;  // no game constant found
    EXPECT_TRUE(ArmorBonus(K, exact).Capped);
    EXPECT_EQ(ArmorBonus(K, exact).Wert, 0);
    const TModifierLists lower = {f.List("d", {{"ARMOR", -0.1, true}})};
    EXPECT_DOUBLE_EQ(ArmorBonus(K, lower).Wert, -0.1);
}

}  // namespace
}  // namespace mr
