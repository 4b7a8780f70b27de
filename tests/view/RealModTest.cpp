// A modification written the way real ones write their files, checked end to
// end as a player meets it: art blocks full of states, particle bones and
// scripts before the object's kind, children in reverse name order, flag
// lists with signs, clip weapons, filtered damage, every weapon slot, hordes,
// a faction whose units come from a command set an upgrade switches in, and
// the cinematic copies, markers and scripted objects no player builds. The
// figures below are worked out by hand from the fixture's lines
// (tests/fixtures/realmod).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "eval/Matchup.h"
#include "model/Records.h"
#include "search/Names.h"
#include "view/AgainstAll.h"
#include "view/Auswerten.h"
#include "view/Evaluate.h"
#include "view/Roster.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

class RealModTest : public test::ViewTest {
protected:
    RealModTest() {
        const fs::path fixture = fs::path(MR_SOURCE_DIR) / "tests" / "fixtures" / "realmod";
        Main = (Dir.Path / "RealMod.big").string();
        English = (Dir.Path / "RealMod_english.big").string();
        PackFolder(fixture / "main", Main);
        PackFolder(fixture / "english", English);
        LoadForTool(Mod, Main, English, false, Dir.Path, Ui);
    }

    const TRosterRow* Row(const std::vector<TRosterRow>& rows, const std::string& object) {
        const auto i = std::find_if(rows.begin(), rows.end(), [&](const TRosterRow& r) { return r.Object == object; });
        return i == rows.end() ? nullptr : &*i;
    }
    const TObjecte* Object(const std::string& name) {
        const TObjecte* o = Suchen(name, Mod.Db()->ObjectList);
        return o != nullptr && !o->Name.empty() ? o : nullptr;
    }

    std::string Main, English;
    TSession Mod;
};

// The load reads every line of it without a problem.
TEST_F(RealModTest, LoadsWithoutProblems) {
    ASSERT_TRUE(Mod.Db());
    for (const TLoadProblem& p : Mod.LoadProblems().Items)
        ADD_FAILURE() << p.Entry << ":" << p.Line << " " << p.English();
}

// The roster lists exactly what the two factions field, each with its
// faction and category; "show all" adds the named objects no tree reaches.
TEST_F(RealModTest, TheRosterListsWhatPlayersField) {
    const std::map<std::string, std::pair<TCategory, std::string>> expected = {
        {"tessarcitadel", {TCategory::Structure, "Tessar"}},   // starting building
        {"tessarmason", {TCategory::Unit, "Tessar"}},          // starting unit
        {"tessarbarracks", {TCategory::Structure, "Tessar"}},  // the mason builds
        {"tessarstable", {TCategory::Structure, "Tessar"}},
        {"tessarpikemanhorde", {TCategory::Horde, "Tessar"}},
        {"tessarpikeman", {TCategory::Unit, "Tessar"}},        // the horde's member
        {"tessarbannercarrier", {TCategory::Unit, "Tessar"}},  // the horde's banner
        {"tessarbowmanhorde", {TCategory::Horde, "Tessar"}},
        {"tessarbowman", {TCategory::Unit, "Tessar"}},
        {"tessarsapper", {TCategory::Unit, "Tessar"}},
        {"tessarsentinelhorde", {TCategory::Horde, "Tessar"}},  // the barracks' second level only
        {"tessarsentinel", {TCategory::Unit, "Tessar"}},
        {"tessarlancerhorde", {TCategory::Horde, "Tessar"}},
        {"tessarlancer", {TCategory::Unit, "Tessar"}},
        {"tessarwardenkael", {TCategory::Hero, "Tessar"}},
        {"tessarguard", {TCategory::Unit, "Tessar"}},        // Kael's ability summons
        {"tessarstonewarden", {TCategory::Unit, "Tessar"}},  // the spellbook summons
        {"grellwarren", {TCategory::Structure, "Grell"}},
        {"grelldigger", {TCategory::Unit, "Grell"}},
        {"grellden", {TCategory::Structure, "Grell"}},
        {"grellhunterhorde", {TCategory::Horde, "Grell"}},
        {"grellhunter", {TCategory::Unit, "Grell"}},
        {"grellraiderhorde", {TCategory::Horde, "Grell"}},
        {"grellraider", {TCategory::Unit, "Grell"}},
        {"grellnightraiderhorde", {TCategory::Horde, "Grell"}},
        {"grellnightraider", {TCategory::Unit, "Grell"}},
        {"grellbonethrower", {TCategory::Unit, "Grell"}},  // only with the siege works: the alternative set
        {"grellbroodmotherskaar", {TCategory::Hero, "Grell"}},
        {"grelltunneltroll", {TCategory::Unit, "Grell"}},  // recruited, its kinds name no unit kind
    };
    const std::vector<TRosterRow> rows = BuildRoster(Mod);
    std::map<std::string, std::pair<TCategory, std::string>> got;
    for (const TRosterRow& r : rows) got[r.Object] = {r.Category, r.Faction};
    EXPECT_EQ(got, expected);

    // Show all: the named base, cut-scene copy, campaign hero, tribute and
    // the beasts' side join, without a faction.
    const std::set<std::string> onlyAll = {"cine_tessarpikeman", "grellambushcaptain", "tessarveteranbase",
                                           "tributewagon",       "wildboar",           "wildcave"};
    std::set<std::string> added;
    for (const TRosterRow& r : BuildRoster(Mod, {}, 0, true))
        if (!expected.contains(r.Object)) {
            added.insert(r.Object);
            EXPECT_EQ(r.Faction, "") << r.Object;
        }
    EXPECT_EQ(added, onlyAll);
}

// The roster's names are English where the English string table has the
// label, and the modification's own text where it lacks it, unmarked.
TEST_F(RealModTest, InGameNamesFallBackToTheModificationsOwnText) {
    const std::vector<TRosterRow> rows = BuildRoster(Mod);
    const std::map<std::string, std::string> expected = {
        {"tessarpikeman", "Pikeman of Tessar"},  // the main table says it in German
        {"grellhunter", "Grell Hunter"},
        {"grellhunterhorde", "Grell Hunters"},  // only in the main table
        {"grellnightraiderhorde", "Night Raiders"},
    };
    for (const auto& [object, name] : expected) {
        const TRosterRow* r = Row(rows, object);
        ASSERT_NE(r, nullptr) << object;
        EXPECT_EQ(r->InGameName, name) << object;
    }
}

// Every playable fighter fights with the figures the game gives it; the
// ones without a weapon have none, with the reason, never a 0 that looks
// measured.
TEST_F(RealModTest, EveryFighterFightsWithTheGamesFigures) {
    struct TCase {
        const char* Object;
        int Members;
        double Cost, CommandPoints, Health;
        const char* Weapon;
        double Damage, AttackDuration, Range;
    };
    const TCase cases[] = {
        // 1200 between thrusts, at least the 500 of the thrust, then 300 before each
        {"tessarpikemanhorde", 5, 300, 20, 200, "PRIMARY tessarpikethrust", 40, 1500, 30},
        // reached only through the pikemen's BannerCarriersAllowed
        {"tessarbannercarrier", 1, 60, 4, 200, "PRIMARY tessarpikethrust", 40, 1500, 30},
        // no delay, a clip of one, 1500 to reload: a shot every 1.5 s
        {"tessarbowmanhorde", 5, 350, 20, 150, "PRIMARY tessarlongbow", 30, 1500, 250},
        // the reload's mean of Min:1800 Max:2200
        {"tessarlancerhorde", 4, 800, 32, 400, "PRIMARY tessarlancecharge", 55, 2000, 35},
        // the delay's mean; the child's own sets over the base's
        {"tessarsentinelhorde", 5, 900, 30, 300, "PRIMARY tessarsentinelglaive", 65, 1000, 32},
        // the grandchild's own zeros and its own health
        {"tessarguard", 1, 0, 0, 250, "PRIMARY tessarsentinelglaive", 65, 1000, 32},
        // 70 against all but buildings: the roster's target is a foot soldier
        {"tessarsapper", 1, 120, 5, 250, "PRIMARY tessarsapperhammer", 70, 2000, 25},
        {"tessarstonewarden", 1, 0, 0, 2000, "PRIMARY tessarstonefist", 200, 2500, 30},
        // the blade beats the bow of the second slot: 120 per 900 + 200
        {"tessarwardenkael", 1, 1400, 0, 2500, "PRIMARY tessarkaelblade", 120, 1100, 30},
        // its only weapon in the second slot
        {"tessarcitadel", 1, 0, 0, 9000, "SECONDARY tessarcitadelarrows", 25, 1000, 300},
        // clips of three: (2 x 500 + 2000 + 400 once per clip) / 3
        {"grellhunterhorde", 6, 300, 18, 180, "PRIMARY grelljavelin", 20, 3400.0 / 3, 180},
        {"grellraiderhorde", 4, 600, 24, 350, "PRIMARY grellraiderclaws", 35, 800, 25},
        // the reskin's and the child horde's own values
        {"grellnightraiderhorde", 4, 760, 24, 420, "PRIMARY grellraiderclaws", 35, 800, 25},
        {"grellbonethrower", 1, 500, 15, 800, "SECONDARY grellboneboulder", 300, 6000, 400},
        // 150 Flame and 10 each 500 ms for 2 s (the first tick at once); the breath's 3500
        {"grellbroodmotherskaar", 1, 2500, 0, 4000, "PRIMARY grellbroodbreath", 200, 3500, 150},
    };
    const std::vector<TRosterRow> rows = BuildRoster(Mod);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Object);
        const TRosterRow* r = Row(rows, c.Object);
        ASSERT_NE(r, nullptr);
        const TFigures& f = r->First;
        EXPECT_EQ(f.Members, c.Members);
        EXPECT_DOUBLE_EQ(f.Cost, c.Cost);
        EXPECT_DOUBLE_EQ(f.CommandPoints, c.CommandPoints);
        EXPECT_DOUBLE_EQ(f.Health, c.Health);
        const TRosterAttack a = RosterAttack(f);
        ASSERT_TRUE(a.Computed);
        EXPECT_EQ(a.Weapon, c.Weapon);
        EXPECT_DOUBLE_EQ(a.DamagePerAttack, c.Damage);
        EXPECT_NEAR(a.AttackDuration, c.AttackDuration, 1e-9);
        EXPECT_DOUBLE_EQ(a.Range, c.Range);
        EXPECT_NEAR(a.DamageRateTotal, c.Damage * 1000 / c.AttackDuration * c.Members, 1e-9);
        EXPECT_EQ(f.Notes, std::vector<std::string>());  // a slot written "None" is no missing weapon
    }

    // Every row's figures are finite and none below 0; a playable unit, horde
    // or hero either fights or says why not.
    const TTable table = RosterTable(rows, Mod.Texts);
    const std::set<std::string> unarmed = {"tessarmason",  "grelldigger", "tessarbarracks",
                                           "tessarstable", "grellwarren", "grellden"};
    for (const TRosterRow& r : rows) {
        SCOPED_TRACE(r.Object);
        for (const TFigures* f : {&r.First, &r.Last}) {
            const TRosterAttack a = RosterAttack(*f);
            for (const double x :
                 {f->Cost, f->Health, f->CommandPoints, a.DamagePerAttack, a.AttackDuration, a.DamageRateTotal}) {
                EXPECT_TRUE(std::isfinite(x));
                EXPECT_GE(x, 0);
            }
            EXPECT_EQ(a.Computed, !unarmed.contains(r.Object));
            if (a.Computed) {
                EXPECT_GT(a.DamagePerAttack, 0);
                EXPECT_GT(a.AttackDuration, 0);
            }
        }
    }
    const auto column = [&](const std::string& name) {
        return std::size_t(std::find(table.Columns.begin(), table.Columns.end(), name) - table.Columns.begin());
    };
    ASSERT_LT(column("note"), table.Columns.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!unarmed.contains(rows[i].Object)) continue;
        SCOPED_TRACE(rows[i].Object);
        EXPECT_EQ(table.Rows[i][column("damage")], TCell());
        EXPECT_EQ(table.Rows[i][column("attack_duration")], TCell());
        EXPECT_NE(table.Rows[i][column("note")], TCell());
    }
}

// Against all meets the playable units, hordes and heroes only: no
// building, cut-scene copy, marker, whirlwind, tribute or campaign hero.
TEST_F(RealModTest, AgainstAllMeetsOnlyWhatPlayersField) {
    std::set<std::string> names;
    for (const TOpponent& o : Opponents(*Mod.Db())) names.insert(LowerAZ(o.Horde.empty() ? o.Unit : o.Horde));
    const std::set<std::string> expected = {
        "tessarbannercarrier",   "tessarmason",      "tessarpikeman",         "tessarpikemanhorde",  "tessarbowman",
        "tessarbowmanhorde",     "tessarsapper",     "tessarsentinel",        "tessarsentinelhorde", "tessarlancer",
        "tessarlancerhorde",     "tessarguard",      "tessarstonewarden",     "tessarwardenkael",    "grelldigger",
        "grellhunter",           "grellhunterhorde", "grellraider",           "grellraiderhorde",    "grellnightraider",
        "grellnightraiderhorde", "grellbonethrower", "grellbroodmotherskaar", "grelltunneltroll"};
    EXPECT_EQ(names, expected);

    TFigureBench bench(Mod);
    const std::optional<TFigures> bowmen = bench.Evaluate({"tessarbowman", "tessarbowmanhorde", 0, 1, {}});
    ASSERT_TRUE(bowmen);
    const std::vector<TAgainstAllRow> rows = AgainstAll(Mod, *bowmen, 1);
    EXPECT_EQ(rows.size(), expected.size());
    for (const TAgainstAllRow& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_TRUE(std::isfinite(r.Time));
        EXPECT_GE(r.Time, 0);
        if (r.CostEfficiency) {
            EXPECT_TRUE(std::isfinite(*r.CostEfficiency));
        }
    }
}

// The kinds of the objects are their own after art blocks, scripts and
// particle bones, and follow the flag signs through the chain of children,
// also over kinds a constant gave.
TEST_F(RealModTest, ObjectsKeepTheirKindAfterTheirArt) {
    const struct {
        const char* Object;
        const char* KindOf;
    } cases[] = {
        {"tessarpikeman", "PRELOAD SELECTABLE CAN_ATTACK ATTACK_NEEDS_LINE_OF_SIGHT INFANTRY SCORE ARMY_SUMMARY"},
        {"tessarwardenkael", "PRELOAD SELECTABLE CAN_ATTACK INFANTRY HERO SCORE"},
        {"tessarveteranbase", "PRELOAD SELECTABLE CAN_ATTACK INFANTRY SCORE"},  // through a constant
        {"tessarsapper", "PRELOAD SELECTABLE CAN_ATTACK INFANTRY SCORE"},
        {"tessarsentinel", "PRELOAD SELECTABLE CAN_ATTACK INFANTRY SCORE"},
        {"tessarguard", "PRELOAD SELECTABLE CAN_ATTACK INFANTRY SUMMONED"},
        {"cine_tessarpikeman",
         "PRELOAD SELECTABLE CAN_ATTACK ATTACK_NEEDS_LINE_OF_SIGHT INFANTRY SCORE ARMY_SUMMARY CINEMATIC_UNIT"},
        {"tessarcitadel", "PRELOAD STRUCTURE SELECTABLE IMMOBILE COMMANDCENTER SCORE"},
        {"grellhunter", "PRELOAD SELECTABLE CAN_ATTACK INFANTRY ARCHER SCORE"},
        {"grellnightraider", "PRELOAD SELECTABLE CAN_ATTACK CAVALRY SCORE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Object);
        const TObjecte* o = Object(c.Object);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->KindOf, c.KindOf);
    }
}

// The report names both of the hero's slots and the hammer's parts with
// their filters, written through constants; in a fight the hammer deals
// each target its own part.
TEST_F(RealModTest, TheReportAndTheMatchupFollowSlotsAndFilters) {
    const TStringList kael = Section(Report({Main, English, "--unit", "TessarWardenKael", "--lang", "en"}), "Memo1");
    for (const char* line : {"Weapon\t\tPRIMARY tessarkaelblade", "Weapon\t\tSECONDARY tessarkaelbow", "Damage\t\t80"})
        EXPECT_NE(std::find(kael.begin(), kael.end(), line), kael.end()) << line;
    const TStringList sapper = Section(Report({Main, English, "--unit", "TessarSapper", "--lang", "en"}), "Memo1");
    for (const char* line : {"Damagetype\tSLASH (ALL -STRUCTURE)", "Damagetype\tSIEGE (NONE +STRUCTURE)"})
        EXPECT_NE(std::find(sapper.begin(), sapper.end(), line), sapper.end()) << line;
    const TStringList brood =
        Section(Report({Main, English, "--unit", "GrellBroodmotherSkaar", "--lang", "en"}), "Memo1");
    EXPECT_EQ(std::count_if(brood.begin(), brood.end(), [](const std::string& l) { return l.starts_with("Weapon"); }),
              0);

    TFigureBench bench(Mod);
    const std::optional<TFigures> hammer = bench.Evaluate({"tessarsapper", "", 0, 1, {}});
    const std::optional<TFigures> barracks = bench.Evaluate({"grellden", "", 0, 1, {}});
    const std::optional<TFigures> hunter = bench.Evaluate({"grellhunter", "", 0, 1, {}});
    ASSERT_TRUE(hammer && barracks && hunter);
    // 150 SIEGE through the den's 100 %; 70 SLASH through the hide's 80 (a percentage without its sign).
    EXPECT_DOUBLE_EQ(MatchupSide(*hammer, *barracks).DamagePerAttack, 150);
    EXPECT_DOUBLE_EQ(MatchupSide(*hammer, *hunter).DamagePerAttack, 56);
}

// The shield drill's typed bonus names its damage types as the designer
// typed them ("Pierce Slash"): it counts for those two rows only, the plain
// 10 % for every row, and the sum stays under the 80 % cap.
TEST_F(RealModTest, ATypedArmorBonusNamesItsTypesInAnyCase) {
    TFigureBench bench(Mod);
    const std::optional<TFigures> plain = bench.Evaluate({"tessarpikeman", "", 0, 1, {}});
    const std::optional<TFigures> drilled = bench.Evaluate({"tessarpikeman", "", 0, 1, {"Upgrade_TessarShieldDrill"}});
    ASSERT_TRUE(plain && drilled);
    const std::vector<TArmorShare> before = {{"DEFAULT", 1}, {"SLASH", 0.6}, {"PIERCE", 0.5}, {"FLAME", 1.2}};
    EXPECT_EQ(plain->Armor, before);
    const struct {
        const char* Type;
        double Share;
    } after[] = {
        {"DEFAULT", 1 * 0.9},  // the plain 10 % only
        {"SLASH", 0.6 * 0.4},  // 10 % and 50 %
        {"PIERCE", 0.5 * 0.4},
        {"FLAME", 1.2 * 0.9},
    };
    ASSERT_EQ(drilled->Armor.size(), std::size(after));
    for (std::size_t i = 0; i < std::size(after); ++i) {
        EXPECT_EQ(drilled->Armor[i].DamageType, after[i].Type);
        EXPECT_NEAR(drilled->Armor[i].Share, after[i].Share, 1e-12) << after[i].Type;
    }
    EXPECT_DOUBLE_EQ(drilled->ArmorBonus, 0.1);

    // The cut-scene copy removed the drill it inherited.
    const std::optional<TFigures> cine =
        bench.Evaluate({"cine_tessarpikeman", "", 0, 1, {"Upgrade_TessarShieldDrill"}});
    ASSERT_TRUE(cine);
    EXPECT_EQ(cine->Armor, before);
}

// A command-set upgrade with an alternative set: with its TriggerAlt
// upgrade ticked too, the den's buttons are the alternative set's.
TEST_F(RealModTest, TheAlternativeCommandSetIsInForceWithItsTrigger) {
    TView v;
    v.Edit1.Text = "GrellDen";
    Button1Click(Mod, v, Ui);
    const auto tick = [&](const std::string& name) {
        bool found = false;
        for (TCheckListItem& i : v.CheckListBox1.Items)
            if (LowerAZ(i.Text) == LowerAZ(name)) {
                i.Checked = found = true;
            }
        ASSERT_TRUE(found) << name;
        CheckListBox1ClickCheck(Mod, v, Ui);
    };
    const auto slotShown = [&](int slot) {
        for (const TButtonView* b : v.CBL1())
            if (b->Visible && b->Slot == slot) return true;
        return false;
    };
    tick("Upgrade_GrellDenLevel2");
    EXPECT_TRUE(slotShown(3));   // the night raiders of the second level
    EXPECT_FALSE(slotShown(2));  // no bone throwers yet
    tick("Upgrade_GrellSiegeWorks");
    EXPECT_TRUE(slotShown(2));
    EXPECT_TRUE(slotShown(3));
}

}  // namespace
}  // namespace mr
