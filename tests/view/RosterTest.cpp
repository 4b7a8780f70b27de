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

#include "ViewFixture.h"
#include "model/Numbers.h"
#include "view/Auswerten.h"
#include "view/Roster.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

class RosterTest : public test::ViewTest {
protected:
    const TRosterRow& Row(const std::vector<TRosterRow>& rows, const std::string& object) {
        const auto i = std::find_if(rows.begin(), rows.end(), [&](const TRosterRow& r) { return r.Object == object; });
        if (i == rows.end()) throw std::runtime_error("no row " + object);
        return *i;
    }

    // The demo's main folder copied, with the edits (file, old text, new text), packed with the demo's English table.
    std::string EditedDemo(const std::string& name,
                           const std::vector<std::tuple<std::string, std::string, std::string>>& edits) {
        const fs::path folder = Dir.Path / name;
        fs::copy(fs::path(MR_SOURCE_DIR) / "data" / "demo" / "main", folder, fs::copy_options::recursive);
        for (const auto& [file, from, to] : edits) {
            const fs::path p = folder / "data" / "ini" / file;
            std::ifstream in(p, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            in.close();
            const std::size_t at = text.find(from);
            if (at == std::string::npos || text.find(from, at + 1) != std::string::npos)
                throw std::runtime_error(from + " is not once in " + file);
            text.replace(at, from.size(), to);
            std::ofstream(p, std::ios::binary) << text;
        }
        const fs::path big = Dir.Path / (name + ".big");
        PackFolder(folder, big);
        return big.string();
    }

    TTable RosterOf(const std::string& main) {
        TSession s;
        test::TFakeUi ui;
        LoadForTool(s, main, test::DemoEnglish(), true, Dir.Path, ui);
        return RosterTable(BuildRoster(s), true);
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
    // A horde's damage per second counts every member.
    const TRosterRow& h = Row(rows, "varnswordsmanhorde");
    ASSERT_GT(h.First.Members, 1);
    EXPECT_DOUBLE_EQ(DpsTotal(h.First), DpsPerMember(h.First) * h.First.Members);
    EXPECT_DOUBLE_EQ(DpsPerMember(h.First), DamagePerAttack(h.First) * 1000 / h.First.AttackDuration);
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
    EXPECT_EQ(BuildRoster(S, {}, 3), one);
    std::size_t calls = 0, last = 0;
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
    const TTable t = RosterTable(BuildRoster(S), false);
    ASSERT_GE(t.Columns.size(), RosterNameColumns);
    EXPECT_EQ(std::vector<std::string>(t.Columns.begin(), t.Columns.begin() + 6),
              (std::vector<std::string>{"object", "in_game_name", "category", "faction", "members", "cost"}));
    for (const char* c : {"armor_DEFAULT", "dps_total", "dps_total_last", "health_last", "main_damage_type"})
        EXPECT_NE(std::find(t.Columns.begin(), t.Columns.end(), c), t.Columns.end()) << c;
    for (const auto& row : t.Rows) EXPECT_EQ(row.size(), t.Columns.size());
    const auto swordsmen = std::find_if(t.Rows.begin(), t.Rows.end(), [](const std::vector<TCell>& r) {
        return std::get<std::string>(r[0]) == "varnswordsmanhorde";
    });
    ASSERT_NE(swordsmen, t.Rows.end());
    EXPECT_EQ(std::get<std::string>((*swordsmen)[2]), "Horde");
}

TEST_F(RosterTest, TheDemoAgainstItselfHasNoDifference) {
    const TTable t = RosterOf(test::DemoMain());
    EXPECT_TRUE(DiffRosters(t, t).empty());
    EXPECT_EQ(DiffText(DiffRosters(t, t)), "");
}

// Three hand edits: exactly those three objects, with the values they change.
TEST_F(RosterTest, ThreeEditsListExactlyThoseThree) {
    const TTable before = RosterOf(test::DemoMain());
    const TTable after = RosterOf(
        EditedDemo("edited", {{"object/varn/varnheroes.ini", "BuildCost       = 1200", "BuildCost       = 1300"},
                              {"object/varn/varnbuildings.ini", "BuildTime       = 20", "BuildTime       = 25"},
                              {"object/varn/varnunits.ini", "MaxHealth     = 800", "MaxHealth     = 900"}}));
    const std::vector<TRosterDiffEntry> diff = DiffRosters(before, after);
    std::map<std::string, std::set<std::string>> changed;
    for (const TRosterDiffEntry& e : diff) {
        EXPECT_EQ(e.Kind, TRosterDiffEntry::TKind::Changed) << e.Object;
        for (const TRosterChange& c : e.Changes) changed[e.Object].insert(c.Column);
    }
    EXPECT_EQ(changed, (std::map<std::string, std::set<std::string>>{
                           {"varnfarm", {"build_time", "build_time_last"}},
                           {"varnseerilva", {"cost", "cost_last"}},
                           {"varnstonethrower", {"health", "health_last"}},
                       }));
    const std::string text = DiffText(diff);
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
    b.Rows = {{std::string("knight"), std::string("Ritter"), std::string("Unit"), 100.001, std::string("Mail"), 7.0},
              {std::string("Archer"), std::string("Bogner"), std::string("Unit"), 45.5, std::string("Cloth"), TCell()},
              {std::string("New"), std::string("Neu"), std::string("Hero"), 1.0, TCell(), 3.0}};
    const std::vector<TRosterDiffEntry> d = DiffRosters(a, b);
    ASSERT_EQ(d.size(), 4u);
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
}

}  // namespace
}  // namespace mr
