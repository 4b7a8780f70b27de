// The matchup of two evaluated units: damage against armor, the figures of
// each side and the fight, on figures written by hand, each case worked out
// in its comment.

#include "eval/Matchup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mr {
namespace {

// The matchup's texts as the program ships them.
const TTextTable& Texts(bool deutsch) {
    static const TTextTable de = [] {
        TTextTable t;
        AddTexts(t, ShippedLines("Deutsch", "Vergleich.txt"));
        return t;
    }();
    static const TTextTable en = [] {
        TTextTable t;
        AddTexts(t, ShippedLines("Englisch", "Vergleich.txt"));
        return t;
    }();
    return deutsch ? de : en;
}

TFigures Unit(const std::string& name, int members, double health, double cost, std::vector<TDamageFigure> damage,
              double duration, std::vector<TArmorShare> armor) {
    TFigures f;
    f.ObjectName = name;
    f.Members = members;
    f.Health = health;
    f.Cost = cost;
    f.Damage = std::move(damage);
    f.AttackDuration = duration;
    f.Armor = std::move(armor);
    f.HasArmor = !f.Armor.empty();
    return f;
}

struct TSideExpect {
    double DamagePerAttack, AttacksPerSecond, Dps;
    std::optional<double> TimeToKill, HitsToKillOne, CostEfficiency;
};

struct TCase {
    const char* What;
    TFigures A, B;
    TSideExpect SideA, SideB;
    TWinner Winner;
    double Time;
    int Survivors;
    double SurvivingHealth;
};

void ExpectSide(const TMatchupSide& s, const TSideExpect& e) {
    EXPECT_DOUBLE_EQ(s.DamagePerAttack, e.DamagePerAttack);
    EXPECT_DOUBLE_EQ(s.AttacksPerSecond, e.AttacksPerSecond);
    EXPECT_DOUBLE_EQ(s.Dps, e.Dps);
    for (auto [got, want] : {std::pair{s.TimeToKill, e.TimeToKill}, std::pair{s.HitsToKillOne, e.HitsToKillOne},
                             std::pair{s.CostEfficiency, e.CostEfficiency}}) {
        ASSERT_EQ(got.has_value(), want.has_value());
        if (got) {
            EXPECT_NEAR(*got, *want, 1e-9);
        }
    }
}

TEST(Matchup, WorkedByHand) {
    const TFigures swordsman =
        Unit("swordsman", 1, 200, 60, {{"SLASH", 40, 0}}, 1500, {{"DEFAULT", 1}, {"SLASH", 0.75}, {"PIERCE", 0.5}});
    const TFigures archer = Unit("archer", 1, 150, 70, {{"PIERCE", 30, 0}}, 2000, {{"DEFAULT", 1}, {"PIERCE", 1.25}});
    const TFigures horde = Unit("pikes", 5, 100, 300, {{"PIERCE", 20, 0}}, 1000, {{"SLASH", 1}});
    const TFigures hero = Unit("hero", 1, 1000, 1500, {{"SLASH", 100, 0}}, 1000, {{"PIERCE", 0.5}});
    TFigures poisoner = Unit("poisoner", 1, 100, 100, {{"PIERCE", 20, 0}}, 2000, {});
    poisoner.Dot = {{"POISON", 5, 1000, 5000, 30}};
    const TFigures toad = Unit("toad", 1, 350, 50, {}, 1000, {{"DEFAULT", 1}, {"POISON", 0.5}});

    const TCase cases[] = {
        // Swordsman: 40 SLASH, the archer has no SLASH row: its DEFAULT 100% -> 40 per attack,
        // 1000/1500 attacks a second -> 26.67 DPS; 150 health / 26.67 = 5.625 s; 150/40 -> 4 hits.
        // Archer: 30 PIERCE x 50% = 15, 0.5 a second -> 7.5 DPS; 200/7.5 = 26.67 s; 200/15 -> 14 hits.
        // The swordsman wins at 5.625 s with 200 - 7.5 x 5.625 = 157.8125 health.
        // Efficiency: 70 x 100% / 60 x 100 = 116.67; the archer 60 x (42.1875/200) / 70 x 100 = 18.08.
        {"unit against unit",
         swordsman,
         archer,
         {40, 2.0 / 3, 80.0 / 3, 5.625, 4, 7000.0 / 60},
         {15, 0.5, 7.5, 200 / 7.5, 14, 60 * (42.1875 / 200) / 70 * 100},
         TWinner::Side1,
         5.625,
         1,
         157.8125},
        // Horde: 5 x 20 PIERCE x 50% = 5 x 10 DPS. Hero: 100 SLASH x 100% = 100 DPS, one member a second.
        // The hero takes 50, 40, 30, 20, 10 in the five seconds: 850 left of 1000 at 5 s.
        // Time to kill the hero 1000/50 = 20 s; the horde 500/100 = 5 s; hits 1000/10 = 100 and 100/100 = 1.
        // Efficiency: the horde 1500 x 15% / 300 x 100 = 75; the hero 300 x 100% / 1500 x 100 = 20.
        {"horde against a single hero",
         horde,
         hero,
         {10, 1, 50, 20, 100, 75},
         {100, 1, 100, 5, 1, 20},
         TWinner::Side2,
         5,
         1,
         850},
        // Poisoner: 20 PIERCE x DEFAULT 100% + the DoT's total 30 x POISON 50% = 35 per attack, 0.5 a
        // second -> 17.5 DPS; 350/17.5 = 20 s, 350/35 = 10 hits. The toad has no weapon.
        // Efficiency: 50 x 100% / 100 x 100 = 50; the toad destroys nothing: 0.
        {"a damage-over-time weapon",
         poisoner,
         toad,
         {35, 0.5, 17.5, 20, 10, 50},
         {0, 1, 0, std::nullopt, std::nullopt, 0},
         TWinner::Side1,
         20,
         1,
         100},
        // The same swordsman on both sides falls at the same moment: 40 SLASH x 75% = 30 per attack,
        // 20 DPS; 200 / 20 = 10 s, 200 / 30 -> 7 hits.
        {"a unit against itself",
         swordsman,
         swordsman,
         {40 * 0.75, 2.0 / 3, 20, 10, 7, 100},
         {40 * 0.75, 2.0 / 3, 20, 10, 7, 100},
         TWinner::Draw,
         10,
         0,
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TMatchup m = Matchup(c.A, c.B);
        ExpectSide(m.Side[0], c.SideA);
        ExpectSide(m.Side[1], c.SideB);
        EXPECT_EQ(m.Fight.Winner, c.Winner);
        EXPECT_NEAR(m.Fight.Time, c.Time, 1e-9);
        EXPECT_EQ(m.Fight.SurvivingMembers, c.Survivors);
        EXPECT_NEAR(m.Fight.SurvivingHealth, c.SurvivingHealth, 1e-9);
    }
}

// The fight steps from death to death: the hero's health falls by the
// horde's shrinking fire, one member a second.
TEST(Matchup, TheFightsCurveFollowsEveryDeath) {
    const TFigures horde = Unit("pikes", 5, 100, 300, {{"PIERCE", 20, 0}}, 1000, {{"SLASH", 1}});
    const TFigures hero = Unit("hero", 1, 1000, 1500, {{"SLASH", 100, 0}}, 1000, {{"PIERCE", 0.5}});
    const TFight f = Matchup(horde, hero).Fight;
    const double heroLeft[] = {1000, 950, 910, 880, 860, 850};
    ASSERT_EQ(f.Curve.size(), std::size(heroLeft));
    for (std::size_t i = 0; i < f.Curve.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(f.Curve[i].Time, double(i), 1e-9);
        EXPECT_NEAR(f.Curve[i].Health[1], heroLeft[i], 1e-9);
        EXPECT_EQ(f.Curve[i].Members[0], 5 - int(i));
        EXPECT_NEAR(f.Curve[i].Health[0], 100 * (5 - double(i)), 1e-9);
        EXPECT_EQ(f.Curve[i].Members[1], 1);
    }
    EXPECT_NEAR(f.SurvivingPercent, 85, 1e-9);
    EXPECT_DOUBLE_EQ(f.Destroyed[0], 1);
    EXPECT_NEAR(f.Destroyed[1], 0.15, 1e-12);
    EXPECT_TRUE(Matchup(horde, hero, false).Fight.Curve.empty());

    // Excess damage goes on into the next member: 3 members of 10 health
    // against 25 DPS fall at 0.4, 0.8 and 1.2 s.
    const TFigures rats = Unit("rats", 3, 10, 30, {}, 0, {});
    const TFigures cat = Unit("cat", 1, 50, 30, {{"BITE", 25, 0}}, 1000, {});
    const TFight g = Matchup(cat, rats).Fight;
    ASSERT_EQ(g.Curve.size(), 4u);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(g.Curve[std::size_t(i)].Time, 0.4 * i, 1e-12);
    EXPECT_EQ(g.Winner, TWinner::Side1);
}

// Last members who fall within a millisecond of each other: a draw; later: the other side wins.
TEST(Matchup, DrawWithinOneMillisecond) {
    struct TDrawCase {
        double HealthB;  // both deal 10 DPS; A falls at 10 s, B at HealthB / 10
        TWinner Winner;
    } cases[] = {{100, TWinner::Draw}, {100.004, TWinner::Draw}, {100.03, TWinner::Side2}, {99.97, TWinner::Side1}};
    for (const TDrawCase& c : cases) {
        SCOPED_TRACE(c.HealthB);
        const TFigures a = Unit("a", 1, 100, 10, {{"X", 10, 0}}, 1000, {});
        const TFigures b = Unit("b", 1, c.HealthB, 10, {{"X", 10, 0}}, 1000, {});
        const TFight f = Matchup(a, b).Fight;
        EXPECT_EQ(f.Winner, c.Winner);
        if (c.Winner == TWinner::Draw) {
            EXPECT_EQ(f.SurvivingMembers, 0);
            EXPECT_DOUBLE_EQ(f.Destroyed[0], 1);
            EXPECT_DOUBLE_EQ(f.Destroyed[1], 1);
        }
    }
}

// A side that cannot fight or cannot be hurt: clear notes, "—" for the
// figures that do not exist, never "inf" or "nan".
TEST(Matchup, SidesThatCannotFight) {
    const TFigures fighter = Unit("fighter", 1, 100, 100, {{"SLASH", 10, 0}}, 1000, {{"SLASH", 0.5}});
    const TFigures unarmed = Unit("unarmed", 1, 100, 0, {}, 1000, {{"SLASH", 0.5}});
    const TFigures neverFires = Unit("statue", 1, 100, 100, {{"SLASH", 10, 0}}, 0, {{"SLASH", 0.5}});
    const TFigures ghost = Unit("ghost", 1, 0, 100, {}, 0, {});
    const TFigures bare = Unit("bare", 2, 40, 100, {}, 1000, {});  // no armor set: full damage
    // A ram for walls and gates only, against a fighter that is no structure.
    const TFigures ram = Unit("ram", 1, 500, 300, {{"STRUCTURAL", 300, 0, "NONE +STRUCTURE"}}, 3000, {{"SLASH", 1}});
    TFigures lost = Unit("lost", 1, 100, 100, {}, 0, {{"SLASH", 0.5}});
    lost.Notes = {"weapon missing from the data: PRIMARY ghostbow"};
    struct TBadCase {
        const char* What;
        TFigures A, B;
        TWinner Winner;
        std::vector<std::string> Notes;  // the note rows, "A|B"
    } cases[] = {
        {"no weapon", fighter, unarmed, TWinner::Side1, {"|no weapon"}},
        {"zero attack duration", neverFires, fighter, TWinner::Side2, {"never attacks (no attack duration)|"}},
        {"zero health: cannot be damaged",
         fighter,
         ghost,
         TWinner::Nobody,
         {"|no weapon", "|cannot be damaged", "|no armor: takes full damage"}},
        {"no armor set", fighter, bare, TWinner::Side1, {"|no weapon", "|no armor: takes full damage"}},
        {"neither can harm the other", unarmed, unarmed, TWinner::Nobody, {"no weapon|no weapon"}},
        {"a weapon for structures only", ram, fighter, TWinner::Side2, {"no weapon can hit this target|"}},
        {"the figures say why", lost, fighter, TWinner::Side2, {"weapon missing from the data: PRIMARY ghostbow|"}},
    };
    for (const TBadCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TMatchup m = Matchup(c.A, c.B);
        EXPECT_EQ(m.Fight.Winner, c.Winner);
        std::vector<std::string> notes;
        for (const TMatchupRow& r : MatchupRows(m, c.A, c.B, Texts(false), '.')) {
            if (r.Label == "Note") notes.push_back(r.Value1 + "|" + r.Value2);
            for (const std::string& cell : {r.Value1, r.Value2})
                for (const char* bad : {"inf", "nan"}) EXPECT_EQ(cell.find(bad), std::string::npos) << cell;
        }
        EXPECT_EQ(notes, c.Notes);
        const std::string outcome = MatchupOutcome(m, c.A, c.B, Texts(false), '.');
        for (const char* bad : {"inf", "nan"}) EXPECT_EQ(outcome.find(bad), std::string::npos) << outcome;
    }
    // The fighter against the bare pair: 10 x 100% a second, 40 health each: 8 s.
    EXPECT_DOUBLE_EQ(*Matchup(fighter, bare).Side[0].TimeToKill, 8);
    // The unarmed side costs nothing: no efficiency to show.
    const TMatchup m = Matchup(unarmed, fighter);
    EXPECT_FALSE(m.Side[0].CostEfficiency.has_value());
    EXPECT_FALSE(m.Side[0].TimeToKill.has_value());
    EXPECT_EQ(m.Fight.Time, 20);  // 100 health / (10 SLASH x 50%) a second
}

// Health near the largest number: the pair's 2 x 1e308 exceeds what a
// number holds, yet the shares are counted in members and stay true. The
// raider (1000 health, 1e307 a second) falls after 5 s to 2 x 100 a
// second; the giants' front member has 5e307 left: 1.5 of 2 members, 75 %.
TEST(Matchup, HugeHealthKeepsItsShares) {
    const TFigures giants = Unit("giants", 2, 1e308, 400, {{"SLASH", 100, 0}}, 1000, {});
    const TFigures raider = Unit("raider", 1, 1000, 300, {{"SLASH", 1e307, 0}}, 1000, {});
    const TMatchup m = Matchup(giants, raider);
    ASSERT_EQ(m.Fight.Winner, TWinner::Side1);
    EXPECT_DOUBLE_EQ(m.Fight.Time, 5);
    EXPECT_EQ(m.Fight.SurvivingMembers, 2);
    EXPECT_DOUBLE_EQ(m.Fight.SurvivingHealth, 1.5e308);
    EXPECT_DOUBLE_EQ(m.Fight.SurvivingPercent, 75);
    EXPECT_DOUBLE_EQ(m.Fight.Destroyed[0], 0.25);
    EXPECT_DOUBLE_EQ(*m.Side[1].CostEfficiency, 400 * 0.25 / 300 * 100);
    const std::string outcome = MatchupOutcome(m, giants, raider, Texts(false), '.');
    EXPECT_NE(outcome.find("1.5e+308 health (75% of the start)"), std::string::npos) << outcome;
    for (const TMatchupRow& r : MatchupRows(m, giants, raider, Texts(false), '.'))
        for (const std::string& cell : {r.Value1, r.Value2})
            for (const char* bad : {"inf", "nan"}) EXPECT_EQ(cell.find(bad), std::string::npos) << r.Label << cell;
}

// A unit with several weapons fires at each target the one that hits it
// and deals it the most damage per second; damage parts with an object
// filter count only against the targets that pass it.
TEST(Matchup, EachTargetMeetsTheWeaponThatHitsItBest) {
    // The hammer: SLASH 20 for all, CRUSH 70 for all but structures, STRUCTURAL 140 for
    // structures, once a second. The sling: PIERCE 30 every 500 ms, 60 a second.
    TFigures hammerer =
        Unit("hammerer", 1, 300, 100,
             {{"SLASH", 20}, {"CRUSH", 70, 0, "ALL -STRUCTURE"}, {"STRUCTURAL", 140, 0, "ANY +STRUCTURE"}}, 1000,
             {{"DEFAULT", 1}});
    hammerer.WeaponSlot = "primary";
    hammerer.WeaponName = "hammer";
    hammerer.OtherWeapons = {{"secondary", "sling", {{"PIERCE", 30}}, {}, 500, 150, ""}};
    TFigures pikeman = Unit("pikeman", 1, 180, 50, {}, 1000, {{"DEFAULT", 1}});
    pikeman.KindOf = "INFANTRY SELECTABLE";
    TFigures gate = Unit("gate", 1, 1600, 0, {}, 0, {{"DEFAULT", 1}});
    gate.KindOf = "STRUCTURE IMMOBILE";
    TFigures quickSling = hammerer;
    quickSling.OtherWeapons[0].AttackDuration = 250;  // 120 a second
    // A siege bolt of 500 a second that fires only at buildings, by the weapon's own filter.
    TFigures bolt = hammerer;
    bolt.OtherWeapons.push_back({"tertiary", "bolt", {{"PIERCE", 500}}, {}, 1000, 300, "NONE +STRUCTURE"});
    struct Case {
        const char* What;
        const TFigures& A;
        const TFigures& B;
        const char *Slot, *Weapon;
        double DamagePerAttack, Dps;
    } cases[] = {
        {"a unit: the hammer's parts for all but structures", hammerer, pikeman, "primary", "hammer", 90, 90},
        {"a building: the hammer's parts for structures", hammerer, gate, "primary", "hammer", 160, 160},
        {"a unit: the quicker sling", quickSling, pikeman, "secondary", "sling", 30, 120},
        {"a building: still the hammer", quickSling, gate, "primary", "hammer", 160, 160},
        {"a unit: the bolt does not fire at it", bolt, pikeman, "primary", "hammer", 90, 90},
        {"a building: the bolt", bolt, gate, "tertiary", "bolt", 500, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const TMatchup m = Matchup(c.A, c.B, false);
        EXPECT_EQ(m.Side[0].WeaponSlot, c.Slot);
        EXPECT_EQ(m.Side[0].WeaponName, c.Weapon);
        EXPECT_DOUBLE_EQ(m.Side[0].DamagePerAttack, c.DamagePerAttack);
        EXPECT_DOUBLE_EQ(m.Side[0].Dps, c.Dps);
        EXPECT_FALSE(m.Side[0].CannotHit);
    }
    const TMatchup m = Matchup(quickSling, gate);
    EXPECT_EQ(m.Side[0].Hits.size(), 2u);  // SLASH and STRUCTURAL; no CRUSH
    EXPECT_DOUBLE_EQ(*m.Side[0].TimeToKill, 10);
    const std::vector<TMatchupRow> rows =
        MatchupRows(Matchup(quickSling, pikeman), quickSling, pikeman, Texts(false), '.');
    const auto weapon =
        std::find_if(rows.begin(), rows.end(), [](const TMatchupRow& r) { return r.Label == "Weapon"; });
    ASSERT_NE(weapon, rows.end());
    EXPECT_EQ(weapon->Value1, "SECONDARY sling");
    EXPECT_EQ(weapon->Value2, "—");
}

// The table and the sentence in both languages, the numbers with the
// locale's separator.
TEST(Matchup, TableAndOutcomeAsText) {
    const TFigures swordsman = Unit("swordsman", 1, 200, 60, {{"SLASH", 40, 0}}, 1500, {{"PIERCE", 0.5}});
    TFigures archer = Unit("archer", 1, 150, 70, {{"PIERCE", 30, 0}}, 2000, {{"SLASH", 0.75}});
    archer.InGameName = "Bogenschütze";
    const TMatchup m = Matchup(swordsman, archer);
    const std::vector<TMatchupRow> rows = MatchupRows(m, swordsman, archer, Texts(true), ',');
    auto row = [&](const std::string& label) {
        for (const TMatchupRow& r : rows)
            if (r.Label == label) return r.Value1 + "|" + r.Value2;
        return std::string("missing");
    };
    EXPECT_EQ(row("Einheit"), "swordsman|Bogenschütze");
    EXPECT_EQ(row("Schaden SLASH"), "40 × 75% = 30|");
    EXPECT_EQ(row("Schaden PIERCE"), "|30 × 50% = 15");
    EXPECT_EQ(row("Angriffe pro Sekunde"), "0,67|0,5");
    EXPECT_EQ(row("Zeit zum Besiegen"), "7,5 s|26,67 s");
    EXPECT_EQ(row("Treffer pro Mitglied"), "5|14");
    EXPECT_EQ(MatchupOutcome(m, swordsman, archer, Texts(true), ','),
              "swordsman besiegt Bogenschütze in 7,5 s mit 1 Überlebendem und 143,75 Leben (71,88% des Anfangs).");
    EXPECT_EQ(MatchupOutcome(m, swordsman, archer, Texts(false), '.'),
              "swordsman defeats Bogenschütze in 7.5 s with 1 survivor and 143.75 health (71.88% of the start).");
    EXPECT_EQ(MatchupOutcome(Matchup(swordsman, swordsman), swordsman, swordsman, Texts(false), '.'),
              "Draw: both sides fall after 7.5 s.");  // no SLASH row, no DEFAULT row: full damage
}

}  // namespace
}  // namespace mr
