// The matchup of the shown units through the window's own evaluation:
// abilities and armor bonuses as the panes show them; unit 1 against every
// unit, horde and hero of the demo; the report's sections.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ShippedTexts.h"
#include "ViewFixture.h"
#include "eval/Matchup.h"
#include "view/AgainstAll.h"
#include "view/Evaluate.h"
#include "view/MatchupReport.h"

namespace mr {
namespace {

class MatchupViewTest : public test::ViewTest {
protected:
    // Both units shown as the report options say.
    TMatchup Show(std::vector<std::string> args) {
        args.insert(args.begin(), {test::DemoMain(), test::DemoEnglish()});
        LoadDemo();
        V = TView();
        ReportSteps(S, V, Ui, ParseReportArgs(args));
        return Matchup(S.Figures1, S.Figures2);
    }
};

// Figures of the demo's facts, each side as the window shows it.
TEST_F(MatchupViewTest, ShownUnitsWithTheirChoices) {
    struct TCase {
        const char* What;
        std::vector<std::string> Args;
        double DamagePerAttack1, Dps1;
    } cases[] = {
        // Knight: PIERCE 60 against the swordsman horde at level 2 (ARMOR 10%): 50% x 0.9 = 45%
        // -> 27 per attack, one attack in 2000 ms -> 13.5 DPS.
        {"armor bonus applied",
         {"--unit", "VarnKnight", "--unit2", "VarnSwordsman", "--horde2", "VarnSwordsmanHorde", "--level2", "2"},
         27,
         13.5},
        // Orren at level 3: SLASH 100 x 150% = 150, attack 1000 ms, against the knight's SLASH 50%:
        // 75 per attack, 75 DPS.
        {"level", {"--unit", "VarnMarshalOrren", "--level", "3", "--unit2", "VarnKnight"}, 75, 75},
        // The rally (DAMAGE_MULT 200%) switched on besides: 100 x 150% x 200% x 50% = 150.
        {"ability switched on",
         {"--unit", "VarnMarshalOrren", "--level", "3", "--ability", "1", "--unit2", "VarnKnight"},
         150,
         150},
        // The ram's STRUCTURAL 300 hits only structures: the fortress's STRUCTURAL 200% -> 600,
        // one attack in 3000 ms -> 200 DPS. Against the swordsman only its CRUSH 20 (100%).
        {"a part for structures", {"--unit", "AshenBatteringRam", "--unit2", "VarnFortress"}, 600, 200},
        {"a part for all but structures", {"--unit", "AshenBatteringRam", "--unit2", "VarnSwordsman"}, 20, 20.0 / 3},
        // The fortress's only weapon is in its SECONDARY slot: PIERCE 60 x the ram's 10% = 6, every 2500 ms.
        {"a secondary weapon alone", {"--unit", "VarnFortress", "--unit2", "AshenBatteringRam"}, 6, 2.4},
        // The clip bow: two shots a second apart and 3 s to reload, 2000 ms a shot; PIERCE 30 x 50%.
        {"a clip bow", {"--unit", "VarnArcher", "--unit2", "VarnSwordsman"}, 15, 7.5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TMatchup m = Show(c.Args);
        EXPECT_DOUBLE_EQ(m.Side[0].DamagePerAttack, c.DamagePerAttack1);
        EXPECT_DOUBLE_EQ(m.Side[0].Dps, c.Dps1);
    }
}

// Hordes come with the unit the finder pairs them with; each object once;
// no building, spellbook or plot, nothing a player cannot field.
TEST_F(MatchupViewTest, OpponentsAreEveryPlayableUnitHordeAndHero) {
    LoadDemo();
    const std::vector<TOpponent> all = Opponents(*S.Db());
    auto has = [&](const std::string& unit, const std::string& horde) {
        return std::count_if(all.begin(), all.end(),
                             [&](const TOpponent& o) { return o.Unit == unit && o.Horde == horde; });
    };
    EXPECT_EQ(has("VarnSwordsman", "varnswordsmanhorde"), 1);
    EXPECT_EQ(has("VarnSwordsman", "varnshieldwallhorde"), 1);  // the child horde inherits its member
    EXPECT_EQ(has("AshenWolfRider", "ashenwolfriderhorde"), 1);
    EXPECT_EQ(has("varnswordsman", ""), 1);
    EXPECT_EQ(has("ashenwarlordgraskmounted", ""), 1);
    EXPECT_EQ(has("varnbarracks", ""), 0);
    EXPECT_EQ(has("ashenspellbook", ""), 0);
    EXPECT_EQ(has("ashenraidermasked", ""), 0);  // a copy no faction builds
    std::size_t playable = 0;
    for (const auto* list : {&S.Db()->Einheiten, &S.Db()->Horden, &S.Db()->Helden})
        playable +=
            std::size_t(std::count_if(list->begin(), list->end(), [](const TObjecte* o) { return o->Playable; }));
    EXPECT_EQ(all.size(), playable);
    EXPECT_LT(all.size(), std::size_t(S.Db()->Einheiten.size() + S.Db()->Horden.size() + S.Db()->Helden.size()));
}

// The demo ranked for the swordsman horde: its cost efficiency from high to
// low, each row the matchup of the window's figures; the same on any
// number of threads.
TEST_F(MatchupViewTest, AgainstAllRanksTheDemo) {
    Show({"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde"});
    const std::vector<TAgainstAllRow> rows = AgainstAll(S, S.Figures1, 1);
    ASSERT_EQ(rows.size(), Opponents(*S.Db()).size());
    // Ilva costs 1200 and falls to the horde: 1200 x 100% / 300 x 100 = 400, the best of the demo.
    EXPECT_EQ(rows.front().Name, "varnseerilva");
    EXPECT_EQ(rows.front().Winner, TWinner::Side1);
    EXPECT_DOUBLE_EQ(*rows.front().CostEfficiency, 400);
    // Against itself: a draw, 300 for 300.
    const auto self =
        std::find_if(rows.begin(), rows.end(), [](const TAgainstAllRow& r) { return r.Name == "varnswordsmanhorde"; });
    ASSERT_NE(self, rows.end());
    EXPECT_EQ(self->Winner, TWinner::Draw);
    EXPECT_DOUBLE_EQ(*self->CostEfficiency, 100);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(*rows[i - 1].CostEfficiency, *rows[i].CostEfficiency) << rows[i].Name;

    TFigureBench bench(S);
    for (const TAgainstAllRow& r : rows) {
        SCOPED_TRACE(r.Name);
        const TMatchup m = Matchup(S.Figures1, *bench.Evaluate({r.Opponent.Unit, r.Opponent.Horde, 0, 1, {}}));
        EXPECT_EQ(r.Winner, m.Fight.Winner);
        EXPECT_EQ(r.Time, m.Fight.Time);
        EXPECT_EQ(r.CostEfficiency, m.Side[0].CostEfficiency);
    }
    const std::vector<std::string> order = [&] {
        std::vector<std::string> n;
        for (const TAgainstAllRow& r : rows) n.push_back(r.Name);
        return n;
    }();
    for (unsigned threads : {2u, 3u, 0u}) {
        SCOPED_TRACE(threads);
        const std::vector<TAgainstAllRow> again = AgainstAll(S, S.Figures1, threads);
        ASSERT_EQ(again.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(again[i].Name, order[i]);
            EXPECT_EQ(again[i].Time, rows[i].Time);
            EXPECT_EQ(again[i].CostEfficiency, rows[i].CostEfficiency);
        }
    }
}

// The progress a window shows: every opponent counted once, on any number
// of threads; a computation asked to stop gives no rows.
TEST_F(MatchupViewTest, AgainstAllCountsTheOpponentsDoneAndStopsWhenAsked) {
    Show({"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde"});
    const std::size_t opponents = Opponents(*S.Db()).size();
    for (unsigned threads : {1u, 3u}) {
        SCOPED_TRACE(threads);
        TAgainstAllProgress progress;
        EXPECT_EQ(AgainstAll(S, S.Figures1, threads, &progress).size(), opponents);
        EXPECT_EQ(progress.Total, opponents);
        EXPECT_EQ(progress.Done, opponents);
    }
    TAgainstAllProgress stopped;
    stopped.Stop = true;
    EXPECT_TRUE(AgainstAll(S, S.Figures1, 3, &stopped).empty());
    EXPECT_EQ(stopped.Done, 0u);
}

// A row picked in the table becomes unit 2; unit 1 keeps its level.
TEST_F(MatchupViewTest, PickedOpponentBecomesUnitTwo) {
    Show({"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde", "--level", "3"});
    ASSERT_FALSE(S.State.Einheit2);
    const TFigures unit1 = S.Figures1;
    PickOpponent(S, V, Ui, {"AshenRaider", "ashenraiderhorde"});
    EXPECT_TRUE(S.State.Einheit2);
    EXPECT_TRUE(V.CheckBox15.Checked);
    EXPECT_EQ(S.Figures2.HordeName, "ashenraiderhorde");
    EXPECT_EQ(S.Figures1, unit1);
    EXPECT_EQ(V.ComboBox1.ItemIndex, 2);
    PickOpponent(S, V, Ui, {"varnmarshalorren", ""});
    EXPECT_FALSE(V.CheckBox15.Checked);
    EXPECT_EQ(S.Figures2.ObjectName, "varnmarshalorren");
    EXPECT_EQ(S.Figures2.HordeName, "");
    EXPECT_EQ(S.Figures1, unit1);
    EXPECT_TRUE(Ui.Messages.empty());
}

// The report command's sections.
TEST_F(MatchupViewTest, ReportPrintsTheMatchupAndAgainstAll) {
    LoadDemo();
    const TStringList r = DemoReport({"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde", "--unit2",
                                      "VarnMarshalOrren", "--matchup", "--against-all", "--lang", "en"});
    const TStringList m = Section(r, "Matchup");
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.front(), "Unit\tSwordsmen\tMarshal Orren");
    EXPECT_NE(std::find(m.begin(), m.end(), "Damage SLASH\t40 × 50% = 20\t100 × 75% = 75"), m.end());
    EXPECT_EQ(m.back(),
              "Marshal Orren defeats Swordsmen in 13.33 s with 1 survivor and 466.67 health (46.67% of the start).");
    const TStringList a = Section(r, "AgainstAll");
    ASSERT_EQ(a.size(), Opponents(*S.Db()).size() + 1);
    EXPECT_EQ(a[0], "Name\tIn-game name\tCategory\tWinner\tTime (s)\tSurvivors\tCost efficiency");
    EXPECT_EQ(a[1].substr(0, a[1].find('\t')), "varnseerilva");

    EXPECT_THROW(ParseReportArgs({"main.big", "--unit", "VarnSwordsman", "--matchup"}), TReportUsage);
}

// An Einstellungen folder of an older version, without the matchup's texts:
// the report reads as shipped; a text the folder has holds over it.
TEST_F(MatchupViewTest, AnOlderFolderReportsTheShippedTextsAndKeepsItsOwn) {
    const std::vector<std::string> args = {
        "--unit",        "VarnSwordsman", "--horde", "VarnSwordsmanHorde", "--unit2", "VarnMarshalOrren", "--matchup",
        "--against-all", "--lang",        "en"};
    const TStringList shipped = DemoReport(args);
    const std::filesystem::path file = Dir.Path / "Einstellungen" / "Beschreibung" / "Englisch" / "Vergleich.txt";
    std::filesystem::remove(file);
    EXPECT_EQ(DemoReport(args), shipped);
    std::ofstream(file, std::ios::binary) << "MatchupEinheit=Fighter\r\nGegenAlleSieger=Victor\r\n";
    const TStringList own = DemoReport(args);
    EXPECT_EQ(Section(own, "Matchup").front(), "Fighter\tSwordsmen\tMarshal Orren");
    EXPECT_EQ(Section(own, "AgainstAll")[0],
              "Name\tIn-game name\tCategory\tVictor\tTime (s)\tSurvivors\tCost efficiency");
    EXPECT_EQ(Section(own, "Matchup").back(), Section(shipped, "Matchup").back());
}

// The against-all table as the window and the report show it, built once:
// texts and sort keys of each outcome, the rank first; the report's lines
// are the table without its rank.
TEST(AgainstAllTable, TextsAndSortKeysOfEachOutcome) {
    TFigures unit1;
    unit1.InGameName = "Held";
    auto row = [](const char* name, TWinner w, double time, int survivors, double percent,
                  std::optional<double> efficiency) {
        TAgainstAllRow r;
        r.Name = name;
        r.Category = TCategory::Unit;
        r.Winner = w;
        r.Time = time;
        r.Survivors = survivors;
        r.SurvivingPercent = percent;
        r.CostEfficiency = efficiency;
        return r;
    };
    const std::vector<TAgainstAllRow> rows = {
        row("won", TWinner::Side1, 5.5, 2, 50, 150), row("even", TWinner::Draw, 7, 0, 0, 100),
        row("stuck", TWinner::Nobody, 0, 0, 0, std::nullopt), row("lost", TWinner::Side2, 3, 1, 20, 0)};
    const TAgainstAllTable t = AgainstAllTable(rows, unit1, test::ShippedTexts(true), ',');
    EXPECT_EQ(t.Columns, (std::vector<std::string>{"#", "Name", "Name im Spiel", "Kategorie", "Sieger", "Zeit (s)",
                                                   "Überlebende", "Kosteneffizienz"}));
    using C = TAgainstAllCell;
    const std::vector<std::vector<C>> want = {
        {{"1", 0}, {"won", {}}, {"", {}}, {"Einheit", {}}, {"Held", 0}, {"5,5", 5.5}, {"2 (50%)", 50}, {"150", 150}},
        {{"2", 1}, {"even", {}}, {"", {}}, {"Einheit", {}}, {"Unentschieden", 1}, {"7", 7}, {"0", 0}, {"100", 100}},
        {{"3", 2}, {"stuck", {}}, {"", {}}, {"Einheit", {}}, {"Keiner", 2}, {"—", 1e300}, {"—", 0}, {"—", -1}},
        {{"4", 3}, {"lost", {}}, {"", {}}, {"Einheit", {}}, {"lost", 3}, {"3", 3}, {"1 (20%)", 20}, {"0", 0}},
    };
    EXPECT_EQ(t.Rows, want);
    const TStringList lines = AgainstAllLines(rows, unit1, test::ShippedTexts(false), '.');
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Name\tIn-game name\tCategory\tWinner\tTime (s)\tSurvivors\tCost efficiency");
    EXPECT_EQ(lines[3], "stuck\t\tUnit\tNobody\t—\t—\t—");
}

}  // namespace
}  // namespace mr
