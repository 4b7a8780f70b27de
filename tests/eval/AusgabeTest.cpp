/*
 * Runs Ausgabe on units built with EvalFixture and compares the lines it writes into five panes
 * with golden files or literal text. The last argument picks the job: 1 writes the full report, 2
 * the differences between two states, 3 the weapon section alone and 4 the weapon differences
 * alone. A state is a set of modifier lists plus a check list of ticked upgrades. Ausgabe also
 * stores armor and weapon choices on the unit, while modes 3 and 4 work with the weapon already
 * stored there, so earlier calls and assignments matter to them.
 */
#include "eval/Ausgabe.h"

#include <gtest/gtest.h>

#include "EvalFixture.h"
#include "Golden.h"

namespace mr {
namespace {

using test::EvalFixture;
using test::MatchesGolden;
using test::Ticked;

// The panes of one unit as the display assembly hands them over.
struct Panes {
    // M1 takes the values, M2 the differences, M3 the armor table, M4 the text of the weapon and
    // M5 the text of the crush weapon.
    TMemo M1, M2, M3, M4, M5;
};

// A horde of 5: cost 300, build time 30, command points 20, health 200,
// armor with SLASH 50%, speed 50, a sword of SLASH 40 that attacks every
// 1000 ms at range 30. Its level list holds HEALTH_MULT 110%.
class HordeReport : public ::testing::Test {
protected:
    HordeReport() {
        horde->Anzahl->Wert = 5;
        horde->BuildCost->Wert = 300;
        horde->BuildTime->Wert = 30;
        horde->CP->Wert = 20;
        horde->Health->Wert = 200;
        horde->ArmorSet.push_back(f.ArmorSet({}, f.Armor("hordearmor", {{"SLASH", 0.5}})));
        horde->LocomotorSet.push_back(f.LocomotorSet({}, 50));
        sword->DelayBetweenShots->Wert = 1000;
        sword->Range->Wert = 30;
        sword->StringList = {"Weapon HordeSword", "End"};
        horde->WeaponSet.push_back(f.WeaponSet({}, {{"primary", sword}}));
        // The crush weapon gets text but no damage part. M5 is therefore filled while M1 has no
        // line for crush damage, which the exact list in NoEndlessAttackAndNoTotalWithoutInterval
        // relies on.
        horde->CrushWeapon->StringList = {"Weapon HordeTrample"};
    }

    // Both states get the same lists and ticks, since mode 1 describes one state and compares
    // nothing.
    void Report(const TEvalContext& K, const TModifierLists& SL, const TCheckList& ticked = {}) {
        Ausgabe(K, *horde, SL, SL, ticked, ticked, p.M1, p.M2, p.M3, p.M4, p.M5, 1);
    }

    // Must stay the first member: members are initialized in declaration order, and the
    // initializers of horde, sword and level already call its builders.
    EvalFixture f;
    TObjecte* horde = f.Object("hordeofvarn");
    TWeapon* sword = f.Weapon("hordesword", {f.Nugget("SLASH", 40)});
    TModifierLists level = {f.List("hordelevel", {{"HEALTH_MULT", 1.1, true}})};
    Panes p;
};

TEST_F(HordeReport, FullReportInGerman) {
    TEvalContext K(f.Db, f.SS);
    // The old line proves that M5 is replaced. M4 is appended to instead, which
    // EverySectionWithQyx checks with its "kept" line.
    p.M5 = {"left from the last unit"};
    Report(K, level);
    EXPECT_TRUE(MatchesGolden(p.M1, "horde_report_de.txt"));
    EXPECT_TRUE(MatchesGolden(p.M3, "horde_armor.txt"));
    EXPECT_EQ(p.M4, sword->Text());
    EXPECT_EQ(p.M5, (TMemo{"Weapon HordeTrample"}));
    EXPECT_TRUE(p.M2.empty());
    // Mode 1 picks weapon and armor from the unit's sets and leaves its choice in these two
    // fields.
    EXPECT_EQ(horde->Weapon, sword);
    EXPECT_EQ(horde->Armor->Name, "hordearmor");
}

TEST_F(HordeReport, FullReportInEnglish) {
    f.SS.Englisch();
    TEvalContext K(f.Db, f.SS);
    Report(K, level);
    EXPECT_TRUE(MatchesGolden(p.M1, "horde_report_en.txt"));
    // The armor table is checked against the same golden file as in German, so it must hold no
    // translated text.
    EXPECT_TRUE(MatchesGolden(p.M3, "horde_armor.txt"));
}

TEST_F(HordeReport, NumbersUseTheDecimalSeparatorOfTheLocale) {
    // The armor bonus of 0.6 below is cut to the maximum of 0.5, so the SLASH line shows 0.75 * (1
    // - 0.5) = 37.5%. The attack duration is 1000 ms / 1.5 = 666.67 ms. All three expected lines
    // thus have a fraction in which the separator shows.
    horde->ArmorSet[0]->Armor->ArmorZeilenList[0]->Wert = 0.75;
    f.Db.AttributeModifierArmorMaxBonus->Wert = 0.5;
    const TModifierLists lists = {f.List("fast", {{"RATE_OF_FIRE", 1.5, true}, {"ARMOR", 0.6, true}})};
    for (const auto& [separator, duration, cap, armor] :
         {std::tuple{'.', "Angriffsdauer\t666.67 ms",
                     "Der maximale AttributeModifierArmorMaxBonus von 0.5 wurde erreicht", "Armor = SLASH\t\t37.5%"},
          std::tuple{',', "Angriffsdauer\t666,67 ms",
                     "Der maximale AttributeModifierArmorMaxBonus von 0,5 wurde erreicht", "Armor = SLASH\t\t37,5%"}}) {
        SCOPED_TRACE(separator);
        TEvalContext K(f.Db, f.SS, false, separator);
        // Empties the panes, so that lines of the first separator cannot satisfy the checks of the
        // second.
        p = {};
        Report(K, lists);
        EXPECT_NE(std::find(p.M1.begin(), p.M1.end(), duration), p.M1.end());
        EXPECT_NE(std::find(p.M1.begin(), p.M1.end(), cap), p.M1.end());
        EXPECT_EQ(p.M3.at(1), armor);
    }
}

// A rate of fire of 0 and a damage-over-time part without interval leave
// out just the attack duration and the total damage; the rest is written.
TEST_F(HordeReport, NoEndlessAttackAndNoTotalWithoutInterval) {
    sword->DOTNugget.push_back(f.Dot("POISON", 10, 0, 5000));
    TEvalContext K(f.Db, f.SS);
    // As a percentage modifier, 0 scales the rate of fire to nothing, and 1000 ms / 0 has no
    // finite duration to print.
    const TModifierLists stop = {f.List("stop", {{"RATE_OF_FIRE", 0, true}})};
    Report(K, stop);
    const TMemo expected = {
        "Anzahl\t\t5",
        "Baukosten\t\t300",
        "Bauzeit\t\t30",
        "CP\t\t20",
        "Leben\t\t200",
        "Armor\t\thordearmor",
        "Geschwindigkeit\t50",
        "Schadensart\tSLASH",
        "Schaden\t\t40",
        "DOT - Damage over Time:",
        "Schadensart\tPOISON",
        "Schaden pro Intervall\t10",
        "Intervalldauer\t0 ms",
        "Dauer\t\t5 s",
        "Angriffsreichweite\t30",
    };
    // The whole pane is compared, so a stray line for the attack duration or the total damage
    // fails here, and so does the loss of a neighboring line.
    EXPECT_EQ(p.M1, expected);

    // Compared with a state that attacks: no difference line for the duration.
    Ausgabe(K, *horde, stop, {}, {}, {}, p.M1, p.M2, p.M3, p.M4, p.M5, 2);
    // The states are swapped and the mode is 4, so the missing duration is covered once on each
    // side of the subtraction and in both difference modes.
    Ausgabe(K, *horde, {}, stop, {}, {}, p.M1, p.M2, p.M3, p.M4, p.M5, 4);
    // The message after << is evaluated only when the check fails, that is when M2 has a line, so
    // front() is not called on an empty pane.
    EXPECT_TRUE(p.M2.empty()) << test::ShowTabs(p.M2.front());
}

TEST_F(HordeReport, DamageOverTimeCountsTheFirstTickAtOnce) {
    TEvalContext K(f.Db, f.SS);
    // The number of ticks is the whole part of duration / interval, plus one for the tick at the
    // start. 5000 / 1000 gives 5 + 1 ticks of 10, so 60; 5000 / 3000 gives 1 + 1, so 20; 500 /
    // 1000 gives 0 + 1, so 10.
    struct Case {
        double interval, duration;
        const char* total;
    } cases[] = {
        {1000, 5000, "Gesamtschaden\t60"},
        {3000, 5000, "Gesamtschaden\t20"},
        {1000, 500, "Gesamtschaden\t10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        TWeapon* bolt = f.Weapon("bolt");
        bolt->DOTNugget.push_back(f.Dot("POISON", 10, c.interval, c.duration));
        // Mode 3 takes the weapon from this field. The unit's weapon set still holds the sword, so
        // the check at the end of the loop would notice if Ausgabe picked a weapon anew.
        horde->Weapon = bolt;
        // The ability's weapon, written as the display assembly does: the
        // weapon section into the ability pane, nothing into the armor pane.
        TMemo ability, bonus, crush;
        Ausgabe(K, *horde, {}, {}, {}, {}, ability, bonus, ability, bonus, crush, 3);
        // The size covers two things: M1 and M3 are the same memo here, so an armor line would
        // raise the count, and the index 5 below is known to exist.
        ASSERT_EQ(ability.size(), 6u);
        EXPECT_EQ(ability[0], "DOT - Damage over Time:");
        EXPECT_EQ(ability[5], c.total);
        EXPECT_TRUE(bonus.empty());
        EXPECT_TRUE(crush.empty());
        EXPECT_EQ(horde->Weapon, bolt);
    }
}

TEST_F(HordeReport, DamageOverTimeNeedsItsTriggersAndIsTheSameAtEveryEvaluation) {
    // With the damage doubled by the list below, each tick does 20. 2000 / 1000 gives 2 + 1 ticks,
    // hence the total of 60.
    TDOTNugget* fire = f.Dot("FLAME", 10, 1000, 2000);
    fire->Triggers.Required = {"up_fire"};
    sword->DOTNugget.push_back(fire);
    TEvalContext K(f.Db, f.SS);
    const TModifierLists bonus = {f.List("rank", {{"DAMAGE_MULT", 2, true}})};
    Report(K, bonus);
    EXPECT_EQ(std::count(p.M1.begin(), p.M1.end(), "DOT - Damage over Time:"), 0);
    // If the bonus were written back into the record, the second round would show 40 per interval
    // and the third 80. Repeating the report catches that, and the check of the stored 10 after
    // the loop confirms it.
    for (int i = 0; i < 3; ++i) {
        p = {};
        Report(K, bonus, Ticked({"up_fire"}));
        EXPECT_NE(std::find(p.M1.begin(), p.M1.end(), "Schaden pro Intervall\t20"), p.M1.end());
        EXPECT_NE(std::find(p.M1.begin(), p.M1.end(), "Gesamtschaden\t60"), p.M1.end());
    }
    EXPECT_EQ(fire->Damage->Wert, 10);
}

// A unit with every part of the report, the Qyx option on: constants after
// the values, the capped armor bonus, a radius, damage over time, crush
// damage, income, life time and the extra block with the merged horde.
TEST(FullReport, EverySectionWithQyx) {
    EvalFixture f;
    f.Db.AttributeModifierArmorMaxBonus->Wert = 0.5;
    TObjecte* z = f.Object("wardenhorde");
    z->Anzahl->Wert = 5;
    z->BuildCost->Wert = 300;
    z->BuildCost->GameData = {"WARDEN_COST", "COST_FACTOR", "WARDEN_COST"};
    z->BuildTime->Wert = 30;
    z->CP->Wert = 20;
    z->Health->Wert = 200;
    z->Health->GameData = {"INFANTRY_HEALTH"};
    z->BountyValue->Wert = 10;
    z->ShroudClearingRange->Wert = 300;
    z->VisionRange->Wert = 250;
    z->VisionSide->Wert = 0.5;
    z->MaxLifetime->Wert = 60000;
    TArmor* armor = f.Armor("wardenarmor", {{"DEFAULT", 1}, {"SLASH", 0.5}, {"STRUCTURAL", 0.2}, {"HERO_RANGED", 0.4}});
    // This line has a start text of its own and no damage type, unlike the lines
    // EvalFixture::Armor builds, so it is put together by hand.
    auto* flanked = f.Db.Neu<TArmorZeile>();
    flanked->Anfang = "FlankedPenalty =";
    flanked->Wert = 1.2;
    armor->ArmorZeilenList.push_back(flanked);
    z->ArmorSet.push_back(f.ArmorSet({}, armor));
    z->LocomotorSet.push_back(f.LocomotorSet({}, 50));
    z->LocomotorSet[0]->Speed->GameData = {"WARDEN_SPEED"};
    z->LocomotorSet2.push_back(f.LocomotorSet({}, 40));

    TDamageNugget* slash = f.Nugget("SLASH", 40, 10);
    slash->Damage->GameData = {"WARDEN_DAMAGE"};
    slash->Radius->GameData = {"WARDEN_RADIUS"};
    TWeapon* sword = f.Weapon("wardensword", {slash});
    TDOTNugget* ember = f.Dot("FLAME", 5, 1000, 3000);
    ember->Damage->GameData = {"EMBER_TICK"};
    sword->DOTNugget.push_back(ember);
    sword->PreAttackType = "PER_SHOT";
    sword->PreAttackDelay->Wert = 500;
    sword->DelayBetweenShots->Wert = 1000;
    sword->FiringDuration->Wert = 400;
    sword->Range->Wert = 30;
    sword->Range->GameData = {"WARDEN_RANGE"};
    sword->StringList = {"Weapon WardenSword", "  AttackRange = WARDEN_RANGE", "End"};
    z->WeaponSet.push_back(f.WeaponSet({}, {{"primary", sword}}));

    TDamageNugget* trample = f.Nugget("CRUSH", 25);
    trample->Damage->GameData = {"CRUSH_DAMAGE"};
    z->CrushWeapon = f.Weapon("wardentrample", {trample});
    z->CrushWeapon->StringList = {"Weapon WardenTrample", "End"};
    z->CrushRevengeWeapon = f.Weapon("wardenspikes", {f.Nugget("PIERCE", 15)});

    auto* money = f.Db.Neu<TMoneyproduction>(f.Db.Arena);
    money->MaxIncome->Wert = 30;
    money->IncomeInterval->Wert = 15000;
    money->DepositAmount->Wert = 20;
    money->DepositTiming->Wert = 10000;
    z->MoneyProduction.push_back(money);
    // The check lists passed below are empty, so up_never stays unticked for the first two
    // entries, while the third has no trigger to wait for.
    z->AttributeModifier.push_back(f.AttributeUpgrade({"up_never"}, f.List("Warden_Bonus", {})));
    z->AttributeModifier.push_back(f.AttributeUpgrade({"up_never"}, f.List("Warden_Crushed_Decelerate", {})));
    z->AttributeModifier.push_back(f.AttributeUpgrade({}, f.List("Second_Crushed_Decelerate", {})));

    // The sight values differ from the unit's own 300 and 250, so a mix-up of unit and horde
    // changes the output.
    z->Horde->FlankedDelay->Wert = 3000;
    z->Horde->FrontAngle->Wert = 90;
    z->Horde->ShroudClearingRange->Wert = 400;
    z->Horde->VisionRange->Wert = 350;
    TWeapon* club = f.Weapon("wardenclub");
    z->Horde->WeaponSet.push_back(f.WeaponSet({}, {{"primary", club}}));

    TEvalContext K(f.Db, f.SS, true);
    // 0.6 lies above the maximum of 0.5 set at the top, which brings the cap into this report.
    const TModifierLists SL = {f.List("guard", {{"ARMOR", 0.6, true}})};
    Panes p;
    p.M4 = {"kept"};
    Ausgabe(K, *z, SL, SL, {}, {}, p.M1, p.M2, p.M3, p.M4, p.M5, 1);
    EXPECT_TRUE(MatchesGolden(p.M1, "warden_report_qyx.txt"));
    EXPECT_TRUE(MatchesGolden(p.M3, "warden_armor.txt"));
    EXPECT_EQ(p.M4, (TMemo{"kept", "Weapon WardenSword", "  AttackRange = WARDEN_RANGE", "End"}));
    EXPECT_EQ(p.M5, (TMemo{"Weapon WardenTrample", "End"}));

    // Without Qyx: no constant after any value and no extra block.
    K.Qyx = false;
    Panes q;
    Ausgabe(K, *z, SL, SL, {}, {}, q.M1, q.M2, q.M3, q.M4, q.M5, 1);
    ASSERT_EQ(q.M1.size(), 28u);
    EXPECT_EQ(q.M1.back(), "LifeTime\t\t60000");
    EXPECT_EQ(q.M1[1], "Baukosten\t\t300");
    EXPECT_EQ(q.M1[9], "Schaden\t\t40");
}

TEST(FullReport, AUnitWithoutHordeShowsTheStartValuesOfAnEmptyOne) {
    EvalFixture f;
    // Built without EvalFixture::Object, because that one always attaches a horde.
    auto* z = f.Db.Neu<TObjecte>(f.Db.Arena);
    ASSERT_EQ(z->Horde, nullptr);
    TEvalContext K(f.Db, f.SS, true);
    Panes p;
    Ausgabe(K, *z, {}, {}, {}, {}, p.M1, p.M2, p.M3, p.M4, p.M5, 1);
    EXPECT_NE(std::find(p.M1.begin(), p.M1.end(), "FlankedDelay\t0"), p.M1.end());
    EXPECT_NE(std::find(p.M1.begin(), p.M1.end(), "HitPercentage\t1"), p.M1.end());
    EXPECT_EQ(
        std::count_if(p.M1.begin(), p.M1.end(), [](const std::string& s) { return s.starts_with("HordeWeapon"); }), 0);
    // A unit without armor sets shows the blank armor of the database.
    EXPECT_EQ(z->Armor, f.Db.ArmorList[0]);
    EXPECT_EQ(p.M3, (TMemo{"Armor ", "End"}));
}

// What one state has over another: a line only where the two differ, the
// test made before rounding.
TEST(Differences, LinesOnlyWhereTheStatesDiffer) {
    EvalFixture f;
    // Needed for the guard60 and guard55 case: 0.6 and 0.55 are both cut to 0.5, so the two states
    // come out equal.
    f.Db.AttributeModifierArmorMaxBonus->Wert = 0.5;
    TObjecte* z = f.Object("unit");
    z->Health->Wert = 200;
    z->ArmorSet = {f.ArmorSet({"none"}, f.Armor("plainarmor")), f.ArmorSet({"plate"}, f.Armor("platearmor"))};
    z->ArmorUpgrade = {f.Upgrade<TArmorUpgrade>({"up_plate"}, "plate")};
    z->LocomotorSet = {f.LocomotorSet({}, 50)};
    TWeapon* sword = f.Weapon("sword", {f.Nugget("SLASH", 40), f.Nugget("PIERCE", 10)});
    sword->DelayBetweenShots->Wert = 1000;
    sword->Range->Wert = 30;
    TWeapon* torch = f.Weapon("torch", {f.Nugget("SLASH", 50)});
    torch->DelayBetweenShots->Wert = 1000;
    torch->Range->Wert = 30;
    z->WeaponSet = {f.WeaponSet({}, {{"primary", sword}}), f.WeaponSet({"fire"}, {{"primary", torch}})};
    // Puts the conditional fire set first. A state without ticks must still find the sword in the
    // second place, so taking the first entry blindly would fail.
    std::reverse(z->WeaponSet.begin(), z->WeaponSet.end());
    z->WeaponUpgrade = {f.Upgrade<TWeaponUpgrade>({"up_fire"}, "fire")};
    z->CrushWeapon = f.Weapon("trample", {f.Nugget("CRUSH", 20)});

    // Adds 0.001 to a health of 200. The states differ, so the line is written, though the
    // difference prints as 0.
    TModifierList* tiny = f.List("tiny", {{"HEALTH", 0.001}});
    // Speed becomes 50 * 0.8 = 40, a difference of -10, while the armor share of 0.1 is reported
    // as 10%.
    TModifierList* stance = f.List("stance", {{"SPEED", 0.8, true}, {"ARMOR", 0.1, true}});
    // The delay falls from 1000 ms to 1000 / 2 = 500 ms, so the difference is -500 ms; the range
    // has no percent flag and simply grows by 10.
    TModifierList* fast = f.List("fast", {{"RATE_OF_FIRE", 2, true}, {"RANGE", 10}});
    // SLASH rises from 40 to 60, PIERCE from 10 to 15 and the crush damage from 20 to 30, hence
    // 20, 5 and 10.
    TModifierList* strong = f.List("strong", {{"DAMAGE_MULT", 1.5, true}});
    TModifierList* guard60 = f.List("guard60", {{"ARMOR", 0.6, true}});
    TModifierList* guard55 = f.List("guard55", {{"ARMOR", 0.55, true}});
    const TCheckList fire = Ticked({"up_fire"});
    const TCheckList plate = Ticked({"up_plate"});
    // The expected values are state A minus state B. With fire ticked only in A, the torch (SLASH
    // 50) meets the sword (SLASH 40, PIERCE 10): PIERCE is missing in A and counts as 0, giving
    // -10, and SLASH gives 10. The types come out as PIERCE before SLASH, although the sword lists
    // SLASH first.
    struct Case {
        const char* what;
        int mode;
        TModifierLists a, b;
        TCheckList ca, cb;
        TMemo expected;
    } cases[] = {
        {"equal states", 2, {stance}, {stance}, fire, fire, {}},
        {"a value that rounds to 0 but is not 0", 2, {tiny}, {}, {}, {}, {"Leben\t\t0"}},
        {"a type only state B has",
         2,
         {},
         {},
         fire,
         {},
         {"Schadensart\tPIERCE", "Schaden\t\t-10  ", "Schadensart\tSLASH", "Schaden\t\t10  "}},
        {"armor bonus and speed", 2, {stance}, {}, {}, {}, {"Rüstung\t\t10%", "Geschwindigkeit-10"}},
        {"another armor set", 2, {}, {}, plate, {}, {"ArmorSetÄnderung"}},
        {"attack duration and range", 2, {fast}, {}, {}, {}, {"Angriffsdauer\t-500 ms", "Angriffsreichweite\t10"}},
        {"damage and crush damage",
         2,
         {strong},
         {},
         {},
         {},
         {"Schadensart\tPIERCE", "Schaden\t\t5  ", "Schadensart\tSLASH", "Schaden\t\t20  ", "Überreitschaden\t10"}},
        {"both bonuses capped alike", 2, {guard60}, {guard55}, {}, {}, {}},
        {"weapon differences only",
         4,
         {strong, stance, fast},
         {},
         {},
         {},
         {"Schadensart\tPIERCE", "Schaden\t\t5  ", "Schadensart\tSLASH", "Schaden\t\t20  ", "Angriffsdauer\t-500 ms",
          "Angriffsreichweite\t10"}},
        {"weapon differences keep the weapon set by the caller", 4, {}, {}, fire, {}, {}},
    };
    TEvalContext K(f.Db, f.SS);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Mode 2 stores the weapon of state A, so a case with fire ticked leaves the torch behind.
        // The mode 4 cases expect the sword, hence the reset before each case.
        z->Weapon = sword;
        Panes p;
        Ausgabe(K, *z, c.a, c.b, c.ca, c.cb, p.M1, p.M2, p.M3, p.M4, p.M5, c.mode);
        EXPECT_EQ(p.M2, c.expected) << test::LineDiff(c.expected, p.M2);
        EXPECT_TRUE(p.M1.empty());
        EXPECT_TRUE(p.M3.empty());
    }
    // The difference modes store the armor of state A, mode 2 its weapon too.
    Panes p;
    // Relies on the sword that the last round of the loop left in z->Weapon: mode 4 must change
    // the armor and keep that weapon.
    Ausgabe(K, *z, {}, {}, plate, {}, p.M1, p.M2, p.M3, p.M4, p.M5, 4);
    EXPECT_EQ(z->Armor->Name, "platearmor");
    EXPECT_EQ(z->Weapon, sword);
    Ausgabe(K, *z, {}, {}, fire, {}, p.M1, p.M2, p.M3, p.M4, p.M5, 2);
    EXPECT_EQ(z->Weapon, torch);
    EXPECT_EQ(z->Armor->Name, "plainarmor");
}

}  // namespace
}  // namespace mr
