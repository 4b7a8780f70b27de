// Healing and values below 0 read one way everywhere: a damage over time
// below 0 heals and does no damage; a cost or health below 0 is a load
// problem and counts as 0; the report, the roster and the matchup agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "view/Roster.h"

namespace mr {
namespace {

class NegativeValuesTest : public test::ViewTest {
protected:
    // A mender whose spray heals 5 every 500 ms for 2 s (25 in all) beside
    // its 20 SLASH, written with a cost and health below 0; a soldier of
    // 200 health with 10 SLASH a second.
    const std::vector<TBigEntry> Entries = {
        {"data\\ini\\weapon.ini",
         "Weapon TestMendingSpray\n  AttackRange = 40\n  DelayBetweenShots = 1000\n"
         "  DamageNugget\n    Damage = 20\n    DamageType = SLASH\n  End\n"
         "  DOTNugget\n    Damage = -5\n    DamageType = POISON\n    DamageInterval = 500\n"
         "    DamageDuration = 2000\n  End\nEnd\n\n"
         "Weapon TestShortSword\n  AttackRange = 10\n  DelayBetweenShots = 1000\n"
         "  DamageNugget\n    Damage = 10\n    DamageType = SLASH\n  End\nEnd\n"},
        {"data\\ini\\object\\test.ini",
         "Object TestMender\n  DisplayName = NAME:TestMender\n  KindOf = INFANTRY SELECTABLE CAN_ATTACK\n"
         "  BuildCost = -100\n  WeaponSet\n    Conditions = None\n    Weapon = PRIMARY TestMendingSpray\n  End\n"
         "  Body = ActiveBody ModuleTag_Body\n    MaxHealth = -50\n  End\nEnd\n\n"
         "Object TestSoldier\n  DisplayName = NAME:TestSoldier\n  KindOf = INFANTRY SELECTABLE CAN_ATTACK\n"
         "  BuildCost = 100\n  WeaponSet\n    Conditions = None\n    Weapon = PRIMARY TestShortSword\n  End\n"
         "  Body = ActiveBody ModuleTag_Body\n    MaxHealth = 200\n  End\nEnd\n"},
        {"data\\lotr.str", "NAME:TestMender\n\"Mender\"\nEND\n\nNAME:TestSoldier\n\"Soldier\"\nEND\n"}};

    static bool Has(const TStringList& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(NegativeValuesTest, ACostOrHealthBelowZeroIsAProblemAndCountsAsZero) {
    const std::string main = Pack("negative.big", Entries);
    const TStringList report = Report({main, "--unit", "TestMender"});
    const TStringList m1 = Section(report, "Memo1");
    EXPECT_TRUE(Has(m1, "Baukosten\t\t0")) << testing::PrintToString(m1);
    EXPECT_TRUE(Has(m1, "Leben\t\t0")) << testing::PrintToString(m1);
    // The spray's healing stays in the weapon's lines as the data gives it.
    EXPECT_TRUE(Has(m1, "Gesamtschaden\t-25")) << testing::PrintToString(m1);

    LoadDemo(main, "");
    const std::vector<TLoadProblem>& problems = S.LoadProblems().Items;
    for (const auto& expected :
         {std::pair{4, "BuildCost below 0 (-100) counts as 0"}, std::pair{10, "MaxHealth below 0 (-50) counts as 0"}}) {
        const int line = expected.first;
        const std::string reason = expected.second;
        SCOPED_TRACE(reason);
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const TLoadProblem& p) {
            return p.Entry == "data\\ini\\object\\test.ini" && p.Line == line && p.English() == reason;
        }));
    }
}

TEST_F(NegativeValuesTest, HealingDoesNoDamageInTheRosterAndTheMatchup) {
    const std::string main = Pack("negative.big", Entries);
    LoadDemo(main, "");
    const std::vector<TRosterRow> rows = BuildRoster(S, {}, 1, true);  // no faction builds these: all named ones
    const auto mender =
        std::find_if(rows.begin(), rows.end(), [](const TRosterRow& r) { return r.Object == "testmender"; });
    ASSERT_NE(mender, rows.end());
    const TRosterAttack attack = RosterAttack(mender->First);
    EXPECT_DOUBLE_EQ(attack.DamagePerAttack, 20);  // the 25 it heals take nothing off
    EXPECT_DOUBLE_EQ(attack.DamageRatePerMember, 20);
    EXPECT_DOUBLE_EQ(mender->First.Cost, 0);
    EXPECT_DOUBLE_EQ(mender->First.Health, 0);

    // Health 0 cannot be damaged: the mender wins, and the sentence says
    // why instead of "with 0 health (100 % of the start)".
    const TStringList report = Report({main, "--unit", "TestMender", "--unit2", "TestSoldier", "--matchup"});
    const TStringList matchup = Section(report, "Matchup");
    ASSERT_FALSE(matchup.empty());
    EXPECT_EQ(matchup.back(), "Mender besiegt Soldier in 10 s; Mender kann nicht beschädigt werden.");
    EXPECT_TRUE(Has(matchup, "Schaden pro Angriff\t20\t10")) << testing::PrintToString(matchup);
}

// A bonus that takes more than all of the health leaves 0: the report,
// its bonus pane and the figures agree.
TEST_F(NegativeValuesTest, ABonusLeavesNoHealthBelowZero) {
    const std::vector<TBigEntry> entries = {
        {"data\\ini\\upgrade.ini", "Upgrade Upgrade_TestCurse\n  UpgradeType = OBJECT\n  BuildCost = 10\nEnd\n"},
        {"data\\ini\\attributemodifier.ini", "ModifierList TestCurse\n  Modifier = HEALTH -150\nEnd\n"},
        {"data\\ini\\object\\cursed.ini",
         "Object TestCursed\n  KindOf = INFANTRY SELECTABLE\n  BuildCost = 50\n"
         "  Body = ActiveBody ModuleTag_Body\n    MaxHealth = 100\n  End\n"
         "  Behavior = AttributeModifierUpgrade ModuleTag_Curse\n    TriggeredBy = Upgrade_TestCurse\n"
         "    AttributeModifier = TestCurse\n  End\nEnd\n"}};
    const std::string main = Pack("cursed.big", entries);
    const TStringList report = Report({main, "--unit", "TestCursed", "--upgrade", "Upgrade_TestCurse"});
    EXPECT_TRUE(Has(Section(report, "Memo1"), "Leben\t\t0")) << testing::PrintToString(Section(report, "Memo1"));
    EXPECT_TRUE(Has(Section(report, "Memo2"), "Leben\t\t-100")) << testing::PrintToString(Section(report, "Memo2"));
}

}  // namespace
}  // namespace mr
