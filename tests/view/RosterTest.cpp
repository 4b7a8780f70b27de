// The roster: its rows carry the numbers the window shows for the same
// object, do not depend on the number of threads, and two rosters compare
// into a modder's list of changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ShippedTexts.h"
#include "ViewFixture.h"
#include "model/Numbers.h"
#include "view/Auswerten.h"
#include "view/Roster.h"
#include "view/RosterHeadings.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

class RosterTest : public test::ViewTest {
protected:
    // Returns a reference into rows, so the vector must outlive the result; don't pass a
    // temporary. The name is compared exactly, and the roster has it in lower case. A missing
    // object throws, which fails the test at once.
    const TRosterRow& Row(const std::vector<TRosterRow>& rows, const std::string& object) {
        const auto i = std::find_if(rows.begin(), rows.end(), [&](const TRosterRow& r) { return r.Object == object; });
        if (i == rows.end()) throw std::runtime_error("no row " + object);
        return *i;
    }

    // The demo's main folder copied, with the edits (file, old text, new text), packed with the demo's English table.
    std::string EditedDemo(const std::string& name,
                           const std::vector<std::tuple<std::string, std::string, std::string>>& edits) {
        // Each call within one test needs its own name: fs::copy throws when a file already exists
        // at the target.
        const fs::path folder = Dir.Path / name;
        fs::copy(fs::path(MR_SOURCE_DIR) / "data" / "demo" / "main", folder, fs::copy_options::recursive);
        for (const auto& [file, from, to] : edits) {
            const fs::path p = folder / "data" / "ini" / file;
            // Read and written in binary so that line ends stay as they are and the edit is the
            // only change.
            std::ifstream in(p, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            in.close();
            const std::size_t at = text.find(from);
            // Demands exactly one match, so an edit can't go to the wrong object or quietly do
            // nothing. A file that can't be opened gives an empty text and ends here too.
            if (at == std::string::npos || text.find(from, at + 1) != std::string::npos)
                throw std::runtime_error(from + " is not once in " + file);
            text.replace(at, from.size(), to);
            // The temporary stream closes at the end of this statement. The text is therefore on
            // disk before the next edit of the same file reads it, and before PackFolder does.
            std::ofstream(p, std::ios::binary) << text;
        }
        // Lies beside the folder, not in it, so the archive can't become one of its own entries.
        const fs::path big = Dir.Path / (name + ".big");
        PackFolder(folder, big);
        return big.string();
    }

    TTable RosterOf(const std::string& main) {
        TSession s;
        test::TFakeUi ui;
        LoadForTool(s, main, test::DemoEnglish(), true, Dir.Path, ui);
        return RosterTable(BuildRoster(s), s.Texts);
    }
};

// The numbers of a row are those the window shows for the object at its
// first and at its last level, for a horde, a hero and a building.
TEST_F(RosterTest, RowsHoldWhatTheWindowShows) {
    LoadDemo();
    const std::vector<TRosterRow> rows = BuildRoster(S);
    const struct {
        const char* Object;
        const char* Unit;
        const char* Horde;
        TCategory Category;
    } cases[] = {
        {"varnswordsmanhorde", "varnswordsman", "varnswordsmanhorde", TCategory::Horde},
        {"varnmarshalorren", "varnmarshalorren", "", TCategory::Hero},
        {"varnfarm", "varnfarm", "", TCategory::Structure},
        {"ashenraider", "ashenraider", "", TCategory::Unit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Object);
        const TRosterRow& r = Row(rows, c.Object);
        EXPECT_EQ(r.Unit, c.Unit);
        EXPECT_EQ(r.Horde, c.Horde);
        EXPECT_EQ(r.Category, c.Category);
        for (const bool last : {false, true}) {
            TView v;
            TReportOptions o;
            o.Unit1.Unit = r.Unit;
            o.Unit1.Horde = r.Horde;
            ReportSteps(S, v, Ui, o);
            if (last && !v.ComboBox1.Items.empty()) {
                v.ComboBox1.ItemIndex = int(v.ComboBox1.Items.size()) - 1;
                ComboBox1Change(S, v, Ui);
            }
            const TFigures& f = last ? r.Last : r.First;
            EXPECT_EQ(f, S.Figures1) << (last ? "last level" : "first level");
            const TStringList& m1 = v.Memo1.Lines;
            EXPECT_NE(std::find_if(m1.begin(), m1.end(),
                                   [&](const std::string& l) {
                                       return l.find(SRunden(f.Health)) != std::string::npos &&
                                              l.find("Leben") != std::string::npos;
                                   }),
                      m1.end())
                << "health " << f.Health;
        }
    }
    EXPECT_EQ(Row(rows, "varnmarshalorren").Faction, Row(rows, "varnseerilva").Faction);
    EXPECT_NE(Row(rows, "varnmarshalorren").Faction, "");
    // A horde's damage rate counts every member.
    const TRosterRow& h = Row(rows, "varnswordsmanhorde");
    ASSERT_GT(h.First.Members, 1);
    const TRosterAttack a = RosterAttack(h.First);
    EXPECT_DOUBLE_EQ(a.DamageRateTotal, a.DamageRatePerMember * h.First.Members);
    EXPECT_DOUBLE_EQ(a.DamageRatePerMember, a.DamagePerAttack * 1000 / h.First.AttackDuration);
}

// The one list of the roster's columns: name, part, shown at first (and its
// "_last" copy), unit. The table, the window's first choice of columns and
// the README follow it.
TEST(RosterColumns, TheListOfColumns) {
    using P = TRosterColumn::TPart;
    const struct {
        const char* Name;
        P Part;
        bool Shown, LastShown;
        const char* Unit;
    } want[] = {
        {"object", P::Row, true, false, ""},
        {"in_game_name", P::Row, true, false, ""},
        {"category", P::Row, true, false, ""},
        {"faction", P::Row, true, false, ""},
        {"members", P::Level, true, false, ""},
        {"cost", P::Level, true, false, ""},
        {"build_time", P::Level, true, false, "s"},
        {"command_points", P::Level, true, false, ""},
        {"health", P::Level, true, true, ""},
        {"armor", P::Level, true, false, ""},
        {"armor_", P::Armor, false, false, "%"},
        {"speed", P::Level, true, false, ""},
        {"weapon", P::Level, false, false, ""},
        {"main_damage_type", P::Level, true, false, ""},
        {"damage", P::Level, true, false, ""},
        {"attack_duration", P::Level, true, false, "ms"},
        {"range", P::Level, true, false, ""},
        {"damage_rate_member", P::Level, true, false, "per s"},
        {"damage_rate_total", P::Level, true, true, "per s"},
        {"note", P::Row, true, false, ""},
    };
    const std::vector<TRosterColumn>& have = RosterColumns();
    ASSERT_EQ(have.size(), std::size(want));
    for (std::size_t i = 0; i < have.size(); ++i) {
        SCOPED_TRACE(want[i].Name);
        EXPECT_EQ(have[i].Name, want[i].Name);
        EXPECT_EQ(have[i].Part, want[i].Part);
        EXPECT_EQ(have[i].ShownAtFirst, want[i].Shown);
        EXPECT_EQ(have[i].LastShownAtFirst, want[i].LastShown);
        EXPECT_EQ(have[i].Unit, want[i].Unit);
        EXPECT_EQ(have[i].RowCell != nullptr, want[i].Part == P::Row);
        EXPECT_EQ(have[i].LevelCell != nullptr, want[i].Part == P::Level);
    }
    for (const auto& [column, shown] : std::vector<std::pair<const char*, bool>>{{"health_last", true},
                                                                                 {"armor", true},
                                                                                 {"armor_last", false},
                                                                                 {"armor_SLASH", false},
                                                                                 {"armor_SLASH_last", false},
                                                                                 {"damage_rate_total_last", true},
                                                                                 {"damage_last", false},
                                                                                 {"note", true},
                                                                                 {"note_last", false},
                                                                                 {"unknown", false}})
        EXPECT_EQ(RosterColumnShownAtFirst(column), shown) << column;
}

// The roster's attack of figures written by hand: against a foot soldier,
// else against a structure, and what the note says.
TEST(RosterAttack, AgainstAFootSoldierElseAStructure) {
    TFigures ram;
    ram.ObjectName = "ram";
    ram.WeaponSlot = "primary";
    ram.WeaponName = "ramhead";
    ram.Damage = {{"STRUCTURAL", 300, 0, "ANY +STRUCTURE"}};
    ram.AttackDuration = 3000;
    TFigures statue = ram;
    statue.Damage = {{"SLASH", 10}};
    statue.AttackDuration = 0;
    TFigures odd = ram;
    odd.Damage = {{"MAGIC", 10, 0, "NONE +DRAGON"}};
    const struct {
        const TFigures& F;
        bool Computed, StructuresOnly;
        double Damage, Rate;
        const char* Note;
    } cases[] = {
        {ram, true, true, 300, 100, "damage against structures only"},
        {statue, true, false, 10, 0, "never attacks (no attack duration)"},
        {odd, false, false, 0, 0, "damage only against other targets (SpecialObjectFilter)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Note);
        const TRosterAttack a = RosterAttack(c.F);
        EXPECT_EQ(a.Computed, c.Computed);
        EXPECT_EQ(a.StructuresOnly, c.StructuresOnly);
        EXPECT_DOUBLE_EQ(a.DamagePerAttack, c.Damage);
        EXPECT_DOUBLE_EQ(a.DamageRatePerMember, c.Rate);
        TRosterRow row;
        row.Object = "x";
        row.First = row.Last = c.F;
        const TTable t = RosterTable({row}, test::ShippedTexts(false));
        EXPECT_EQ(CellText(t.Rows[0].back()), c.Note);
        const std::size_t rate =
            std::size_t(std::find(t.Columns.begin(), t.Columns.end(), "damage_rate_member") - t.Columns.begin());
        EXPECT_EQ(std::holds_alternative<std::monostate>(t.Rows[0][rate]), c.Rate == 0);
    }
    EXPECT_EQ(RosterAttack(ram).Weapon, "PRIMARY ramhead");
}

// A figure the program cannot compute is empty, with the reason in the
// note column; a unit whose weapons hit only structures is shown against one.
TEST_F(RosterTest, WhatIsNotComputedIsEmptyWithItsReason) {
    LoadDemo();  // in German: the notes of the figures are in the interface language
    const TTable t = RosterTable(BuildRoster(S), S.Texts);
    auto cell = [&](const std::string& object, const std::string& column) {
        const auto c = std::find(t.Columns.begin(), t.Columns.end(), column);
        EXPECT_NE(c, t.Columns.end()) << column;
        for (const auto& r : t.Rows)
            if (std::get<std::string>(r[0]) == object) return r[std::size_t(c - t.Columns.begin())];
        ADD_FAILURE() << "no row " << object;
        return TCell();
    };
    EXPECT_EQ(t.Columns.back(), "note");
    // A building without a weapon.
    for (const char* column : {"damage", "attack_duration", "range", "damage_rate_member", "main_damage_type"})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(cell("varnfarm", column))) << column;
    EXPECT_EQ(CellText(cell("varnfarm", "note")), "in keinem Slot eine Waffe");
    // The fortress fights from its SECONDARY slot: PIERCE 60 every 2500 ms.
    EXPECT_EQ(CellText(cell("varnfortress", "weapon")), "SECONDARY varnfortressballista");
    EXPECT_EQ(CellText(cell("varnfortress", "damage_rate_member")), "24");
    EXPECT_EQ(CellText(cell("varnfortress", "note")), "");
    // The ram against a unit: only its CRUSH 20 of the parts for all but structures.
    EXPECT_EQ(CellText(cell("ashenbatteringram", "damage")), "20");
    EXPECT_EQ(CellText(cell("ashenbatteringram", "main_damage_type")), "CRUSH");
    EXPECT_EQ(CellText(cell("varnswordsmanhorde", "damage_rate_total")), "133.33");
}

// A hero of three factions lists each of them once, also a name that
// begins another one of the list (the names without a text are the
// templates' lowered names). The watchers are made a people a player can
// choose: only such a faction fields anything.
TEST_F(RosterTest, AHeroOfSeveralFactionsListsEachNameWhole) {
    const std::string main = EditedDemo(
        "factions",
        {{"playertemplate.ini", "PlayerTemplate FactionAshen", "PlayerTemplate FactionObserverOfAshen"},
         {"playertemplate.ini", "FACTION:Ashen", "FACTION:NoTextAshen"},
         {"playertemplate.ini", "FACTION:Observer", "FACTION:NoTextObserver"},
         {"playertemplate.ini", "= AshenWarlordGrask", "= AshenWarlordGrask VarnMarshalOrren"},
         {"playertemplate.ini", "StartMoney        = 0", "BuildableHeroesMP = VarnMarshalOrren VarnMarshalOrren"},
         {"playertemplate.ini", "PlayableSide      = No", "PlayableSide      = Yes"}});
    TSession s;
    test::TFakeUi ui;
    LoadForTool(s, main, test::DemoEnglish(), true, Dir.Path, ui);
    const std::vector<TRosterRow> rows = BuildRoster(s);
    EXPECT_EQ(Row(rows, "varnmarshalorren").Faction, "K\xC3\xB6nigreich Varn; factionobserverofashen; factionobserver");
    EXPECT_EQ(Row(rows, "ashenwarlordgrask").Faction, "factionobserverofashen");
}

TEST_F(RosterTest, TheRowsDoNotDependOnTheNumberOfThreads) {
    LoadDemo();
    const std::vector<TRosterRow> one = BuildRoster(S, {}, 1);
    // Vectors compare element by element, so the order of the rows must match as well as their
    // content.
    EXPECT_EQ(BuildRoster(S, {}, 3), one);
    std::size_t calls = 0, last = 0;
    // The counters are plain variables, so this relies on the callback not running on two threads
    // at once. The last call must report as many objects done as there are rows.
    BuildRoster(S, [&](std::size_t done, std::size_t total) {
        ++calls;
        EXPECT_LE(done, total);
        last = done;
    });
    EXPECT_GT(calls, 0u);
    EXPECT_EQ(last, one.size());
}

// The table's columns and one row as a spreadsheet reads it.
TEST_F(RosterTest, TableColumnsAndCells) {
    LoadDemo();
    const TTable t = RosterTable(BuildRoster(S), test::ShippedTexts(false));
    ASSERT_GE(t.Columns.size(), RosterNameColumns);
    EXPECT_EQ(std::vector<std::string>(t.Columns.begin(), t.Columns.begin() + 6),
              (std::vector<std::string>{"object", "in_game_name", "category", "faction", "members", "cost"}));
    for (const char* c :
         {"armor_DEFAULT", "damage_rate_total", "damage_rate_total_last", "health_last", "main_damage_type", "note"})
        EXPECT_NE(std::find(t.Columns.begin(), t.Columns.end(), c), t.Columns.end()) << c;
    for (const auto& row : t.Rows) EXPECT_EQ(row.size(), t.Columns.size());
    const auto swordsmen = std::find_if(t.Rows.begin(), t.Rows.end(), [](const std::vector<TCell>& r) {
        return std::get<std::string>(r[0]) == "varnswordsmanhorde";
    });
    ASSERT_NE(swordsmen, t.Rows.end());
    EXPECT_EQ(std::get<std::string>((*swordsmen)[2]), "Horde");
}

// The window's heads come from the texts of the interface language: every
// column of the table has one in both languages, a figure at the last
// level and an armor share say so, and a text the folder changed holds.
TEST_F(RosterTest, HeadsInTheLanguageOfTheTexts) {
    LoadDemo();
    const TTable t = RosterTable(BuildRoster(S), S.Texts);
    for (bool deutsch : {true, false})
        for (const std::string& c : t.Columns) EXPECT_NE(RosterHeading(c, test::ShippedTexts(deutsch)), c) << c;
    struct Case {
        const char* column;
        const char *deutsch, *english;
    };
    const Case cases[] = {
        {"build_time", "Bauzeit (s)", "Build time (s)"},
        {"build_time_last", "Bauzeit (s) (letztes Level)", "Build time (s) (last level)"},
        {"damage_rate_total_last", "Schaden je s (alle) (letztes Level)", "Damage per s (all) (last level)"},
        {"armor_SLASH", "Rüstung SLASH", "Armor SLASH"},
        {"armor_SLASH_last", "Rüstung SLASH (letztes Level)", "Armor SLASH (last level)"},
        {"note", "Hinweis", "Note"},
        {"unknown_column", "unknown_column", "unknown_column"},
        {"_last", "_last", "_last"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RosterHeading(c.column, test::ShippedTexts(true)), c.deutsch);
        EXPECT_EQ(RosterHeading(c.column, test::ShippedTexts(false)), c.english);
    }
    TTextTable edited = test::ShippedTexts(false);
    AddTexts(edited, {"Spalte_cost=Gold", "SpalteLetztesLevel={0} at the top", "KategorieHorde=Host"});
    EXPECT_EQ(RosterHeading("cost_last", edited), "Gold at the top");
    const TTable hosts = RosterTable(BuildRoster(S), edited);
    EXPECT_NE(std::find_if(hosts.Rows.begin(), hosts.Rows.end(),
                           [](const std::vector<TCell>& r) { return CellText(r[2]) == "Host"; }),
              hosts.Rows.end());
}

TEST_F(RosterTest, TheDemoAgainstItselfHasNoDifference) {
    const TTable t = RosterOf(test::DemoMain());
    EXPECT_TRUE(DiffRosters(t, t).empty());
    EXPECT_EQ(DiffText(DiffRosters(t, t)), "");
}

// Three hand edits: exactly those three objects, with the values they change.
TEST_F(RosterTest, ThreeEditsListExactlyThoseThree) {
    const TTable before = RosterOf(test::DemoMain());
    // The old texts must match the INI files to the space, including the padding before the equals
    // sign.
    const TTable after = RosterOf(
        EditedDemo("edited", {{"object/varn/varnheroes.ini", "BuildCost       = 1200", "BuildCost       = 1300"},
                              {"object/varn/varnbuildings.ini", "BuildTime       = 20", "BuildTime       = 25"},
                              {"object/varn/varnunits.ini", "MaxHealth     = 800", "MaxHealth     = 900"}}));
    const std::vector<TRosterDiffEntry> diff = DiffRosters(before, after);
    // Sets make the check independent of the order in which the changes are listed.
    std::map<std::string, std::set<std::string>> changed;
    for (const TRosterDiffEntry& e : diff) {
        EXPECT_EQ(e.Kind, TRosterDiffEntry::TKind::Changed) << e.Object;
        for (const TRosterChange& c : e.Changes) changed[e.Object].insert(c.Column);
    }
    // Each edit shows up twice, at the first and at the last level, because these values don't
    // change with the level.
    EXPECT_EQ(changed, (std::map<std::string, std::set<std::string>>{
                           {"varnfarm", {"build_time", "build_time_last"}},
                           {"varnseerilva", {"cost", "cost_last"}},
                           {"varnstonethrower", {"health", "health_last"}},
                       }));
    const std::string text = DiffText(diff);
    // The leading spaces and the colon tie the match to this column, so a cost_last line can't
    // satisfy it.
    EXPECT_NE(text.find("  cost: 1200 -> 1300 (+100)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  build_time: 20 -> 25 (+5)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  health: 800 -> 900 (+100)\n"), std::string::npos) << text;
    EXPECT_LT(text.find("[Gebäude]"), text.find("[Held]")) << text;  // by category, then name
}

TEST_F(RosterTest, AddedAndRemovedObjects) {
    const TTable before = RosterOf(test::DemoMain());
    const TTable after = RosterOf(
        EditedDemo("renamed", {{"object/varn/varnbuildings.ini", "Object VarnFarm", "Object VarnGranary"},
                               {"commandbutton.ini", "Object        = VarnFarm", "Object        = VarnGranary"}}));
    const std::vector<TRosterDiffEntry> diff = DiffRosters(before, after);
    ASSERT_EQ(diff.size(), 2u);
    std::map<std::string, TRosterDiffEntry::TKind> kinds;
    for (const TRosterDiffEntry& e : diff) kinds[e.Object] = e.Kind;
    EXPECT_EQ(kinds, (std::map<std::string, TRosterDiffEntry::TKind>{{"varngranary", TRosterDiffEntry::TKind::Added},
                                                                     {"varnfarm", TRosterDiffEntry::TKind::Removed}}));
    const TTable t = DiffTable(diff);
    ASSERT_EQ(t.Rows.size(), 2u);
    EXPECT_EQ(std::get<std::string>(t.Rows[0][0]), "removed");  // varnfarm comes first by name
    EXPECT_EQ(std::get<std::string>(t.Rows[1][0]), "added");
}

// The comparison of tables by hand: names in any letter case, a value equal
// as shown is unchanged, a column only one side has, texts without a difference.
TEST(RosterDiff, CasesByHand) {
    TTable a, b;
    a.Columns = {"object", "in_game_name", "category", "health", "armor"};
    b.Columns = {"object", "in_game_name", "category", "health", "armor", "speed"};
    a.Rows = {{std::string("Knight"), std::string("Ritter"), std::string("Unit"), 100.0, std::string("Plate")},
              {std::string("Archer"), std::string("Bogner"), std::string("Unit"), 50.0, std::string("Cloth")},
              {std::string("Gone"), std::string(""), std::string("Hero"), 10.0, TCell()}};
    // Knight and knight are one object. Its health of 100.001 is shown as 100 and so is no change.
    // Archer's empty speed equals the column the old table lacks, while knight's 7 is a change
    // from nothing.
    b.Rows = {{std::string("knight"), std::string("Ritter"), std::string("Unit"), 100.001, std::string("Mail"), 7.0},
              {std::string("Archer"), std::string("Bogner"), std::string("Unit"), 45.5, std::string("Cloth"), TCell()},
              {std::string("New"), std::string("Neu"), std::string("Hero"), 1.0, TCell(), 3.0}};
    const std::vector<TRosterDiffEntry> d = DiffRosters(a, b);
    ASSERT_EQ(d.size(), 4u);
    // The new table's spelling is printed, and an empty in-game name leaves out the brackets. A
    // difference in brackets needs a number on both sides, so armor and speed have none.
    EXPECT_EQ(DiffText(d),
              "[Hero]\n"
              "Gone: removed\n"
              "New (Neu): added\n"
              "\n"
              "[Unit]\n"
              "Archer (Bogner): changed\n"
              "  health: 50 -> 45.5 (-4.5)\n"
              "knight (Ritter): changed\n"
              "  armor: Plate -> Mail\n"
              "  speed: - -> 7\n");
    const TTable t = DiffTable(d);
    EXPECT_EQ(t.Columns.back(), "difference");
    // One row per change, and one for each object added or removed: Gone, New, Archer's health,
    // knight's armor and speed. Row 2 is therefore Archer's, with 45.5 - 50 = -4.5.
    EXPECT_EQ(t.Rows.size(), 5u);
    EXPECT_EQ(std::get<double>(t.Rows[2].back()), -4.5);
}

// The database lowers A to Z only: two objects whose names differ in the
// case of an umlaut are two objects, and a change of either is found.
TEST(RosterDiff, NamesDifferingInTheCaseOfAnUmlautAreTwoObjects) {
    TTable a, b;
    a.Columns = b.Columns = {"object", "in_game_name", "category", "health"};
    a.Rows = {{std::string("\xC3\x9C"
                           "lan"),
               std::string("Ulan"), std::string("Unit"), 100.0},
              {std::string("\xC3\xBC"
                           "lan"),
               std::string("Ulan"), std::string("Unit"), 200.0}};
    b.Rows = a.Rows;
    b.Rows[1][3] = 250.0;
    const std::vector<TRosterDiffEntry> d = DiffRosters(a, b);
    ASSERT_EQ(d.size(), 1u) << DiffText(d);
    EXPECT_EQ(d[0].Object,
              "\xC3\xBC"
              "lan");
    ASSERT_EQ(d[0].Changes.size(), 1u);
    EXPECT_EQ(CellText(d[0].Changes[0].New), "250");
    b.Rows.pop_back();
    EXPECT_EQ(DiffText(DiffRosters(a, b)),
              "[Unit]\n\xC3\xBC"
              "lan (Ulan): removed\n");
    // A difference beyond what a number holds is not shown as "inf".
    b.Rows = a.Rows;
    a.Rows[0][3] = 1.7e308;
    b.Rows[0][3] = -1.7e308;
    EXPECT_EQ(DiffText(DiffRosters(a, b)),
              "[Unit]\n\xC3\x9C"
              "lan (Ulan): changed\n  health: 1.7e+308 -> -1.7e+308\n");
}

}  // namespace
}  // namespace mr
