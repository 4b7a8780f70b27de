// What the window says about a load: the times in seconds in the interface
// language, and the problem list grouped by kind, from the shipped texts.

#include "view/LoadReport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../fixtures/Demo.h"
#include "../state/FakeUi.h"

namespace mr {
namespace {

using namespace std::chrono;

class LoadReportTest : public ::testing::Test {
protected:
    LoadReportTest() { test::CopyInstallation(Dir.Path); }
    TWindowTexts Texts(const char* language) {
        return LoadWindowTexts(Dir.Path / "Einstellungen" / "Beschreibung" / language);
    }
    test::TTempDir Dir;
};

TEST_F(LoadReportTest, TimesAreLabelledSecondsWithTwoDecimals) {
    TLoadTimes t;
    t.NOW1 = system_clock::time_point{};
    t.NOW3 = t.NOW1 + milliseconds(254);
    t.NOW2 = t.NOW1 + milliseconds(3127);
    EXPECT_EQ(LoadTimesText(Texts("Deutsch"), t, true), "Laden 3,13 s: Archive 0,25 s, Namen 2,87 s");
    EXPECT_EQ(LoadTimesText(Texts("Englisch"), t, false), "Loading 3.13 s: archives 0.25 s, names 2.87 s");
    struct Case {
        milliseconds d;
        const char* text;
    };
    for (const Case& c :
         {Case{milliseconds(0), "0,00"}, Case{milliseconds(4), "0,00"}, Case{milliseconds(5), "0,01"},
          Case{milliseconds(999), "1,00"}, Case{milliseconds(61234), "61,23"}, Case{milliseconds(-20), "0,00"}})
        EXPECT_EQ(SecondsText(c.d, ','), c.text) << c.d.count();
}

TEST_F(LoadReportTest, ProblemsAreGroupedByKindWithEntryLineAndText) {
    TLoadProblems p;
    p.Add("data/ini/weapon.ini", 12, "Damage = #MULTIPLY(HALF 3)", "the constant \"HALF\" is not defined");
    p.Add("data/ini/object/varn.ini", 40, "#include \"missing.inc\"",
          "#include target missing.inc is not in the archive; nothing included");
    p.Add("data/ini/armor.ini", 7, "Armor = lots", "\"lots\" is not a number");
    p.Add("data/ini/weapon.ini", 30, "Damage = UNKNOWN", "the constant \"UNKNOWN\" is not defined");
    p.Add("data/ini/weapon.ini", 31, "Radius = #DIVIDE(1 0)", "division by zero in \"#DIVIDE(1 0)\"");
    p.Add("main.big", 0, "", "the archive could not be opened");

    const std::vector<TProblemGroup> groups = GroupProblems(p);
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_EQ(groups[0].Kind, TProblemKind::UndefinedConstant);
    EXPECT_EQ(groups[0].Items.size(), 2u);
    EXPECT_EQ(groups[0].Items[1]->Line, 30);  // in the order of the load
    EXPECT_EQ(groups[1].Kind, TProblemKind::NotANumber);
    EXPECT_EQ(groups[2].Kind, TProblemKind::DivisionByZero);
    EXPECT_EQ(groups[3].Kind, TProblemKind::Include);
    EXPECT_EQ(groups[4].Kind, TProblemKind::Archive);

    const TStringList de = ProblemLines(Texts("Deutsch"), p);
    ASSERT_GE(de.size(), 3u);
    EXPECT_EQ(de[0], "Konstante nicht definiert (2)");
    // The reason first, then entry and line, then the line as read.
    EXPECT_EQ(
        de[1],
        "  the constant \"HALF\" is not defined \u2014 data/ini/weapon.ini, Zeile 12: \"Damage = #MULTIPLY(HALF 3)\"");
    EXPECT_EQ(de[3], "");
    EXPECT_EQ(de[4], "Keine Zahl (1)");
    EXPECT_EQ(de.back(), "  the archive could not be opened \u2014 main.big");  // no line, no text
    const TStringList en = ProblemLines(Texts("Englisch"), p);
    EXPECT_EQ(en[0], "Constant not defined (2)");
    EXPECT_NE(en[1].find(", line 12: "), std::string::npos) << en[1];

    TLoadTimes t;
    EXPECT_NE(LoadMessage(Texts("Deutsch"), t, p, true).find("6 Stellen"), std::string::npos);
    EXPECT_EQ(LoadMessage(Texts("Deutsch"), t, TLoadProblems{}, true).find('\n'), std::string::npos);
    // A working folder over the archive: how many entries came from it.
    EXPECT_NE(LoadMessage(Texts("Englisch"), t, TLoadProblems{}, false, 3).find("\nFrom the folder over it: 3 files"),
              std::string::npos);
}

// The same reason in the same entry is one line with a count and the first
// lines it occurs in; the same reason in another entry is a line of its own.
TEST_F(LoadReportTest, TheSameReasonOfAnEntryIsOneLineWithACount) {
    TLoadProblems p;
    for (int i = 0; i < 36; ++i)
        p.Add("data/ini/commandset.ini", 3 + 2 * i, "  33 = Button_Far",
              "command set slot 33 is not a slot from 0 to 32");
    p.Add("data/ini/commandset.ini", 90, "  40 = Button_Far", "command set slot 40 is not a slot from 0 to 32");
    p.Add("data/ini/other.ini", 4, "  33 = Button_Far", "command set slot 33 is not a slot from 0 to 32");
    const TStringList en = ProblemLines(Texts("Englisch"), p);
    EXPECT_EQ(en,
              (TStringList{"Other (38)",
                           "  36 \u00d7 command set slot 33 is not a slot from 0 to 32 \u2014 data/ini/commandset.ini, "
                           "lines 3, 5, 7, 9, 11 \u2026: \"  33 = Button_Far\"",
                           "  command set slot 40 is not a slot from 0 to 32 \u2014 data/ini/commandset.ini, line 90: "
                           "\"  40 = Button_Far\"",
                           "  command set slot 33 is not a slot from 0 to 32 \u2014 data/ini/other.ini, line 4: "
                           "\"  33 = Button_Far\""}));
    TLoadProblems two;
    two.Add("a.ini", 1, "x", "bad");
    two.Add("a.ini", 2, "y", "bad");
    EXPECT_EQ(ProblemLines(Texts("Deutsch"), two)[1], "  2 \u00d7 bad \u2014 a.ini, Zeilen 1, 2: \"x\"");
}

TEST_F(LoadReportTest, WindowTextsOfBothLanguagesHaveTheSameKeysAndAHelp) {
    const TWindowTexts de = Texts("Deutsch"), en = Texts("Englisch");
    ASSERT_FALSE(de.Items.empty());
    for (const auto& [key, text] : de.Items) EXPECT_TRUE(en.Items.count(key)) << key;
    EXPECT_EQ(de.Items.size(), en.Items.size());
    for (const char* topic :
         {"Horde", "Level", "Boni", "Fähigkeit", "2 Einheiten", "Fehler", "Einstellungen", "morvane-dump"})
        EXPECT_NE(de.Help.find(topic), std::string::npos) << topic;
    for (const char* topic :
         {"Horde", "level", "bonuses", "Ability", "Show 2 units", "Fehler", "Einstellungen", "morvane-dump"})
        EXPECT_NE(en.Help.find(topic), std::string::npos) << topic;
    // Everything else the window does, and every tool the build makes.
    for (const char* topic : {"Matchup", "Legende", "Gegen alle", "Tabelle", "CSV exportieren", "Sprache"})
        EXPECT_NE(de.Help.find(topic), std::string::npos) << topic;
    for (const char* topic : {"Matchup", "legend", "Against all", "Roster", "Export CSV", "Language"})
        EXPECT_NE(en.Help.find(topic), std::string::npos) << topic;
    for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(MR_SOURCE_DIR) / "tools"))
        if (f.path().extension() == ".cpp") {
            const std::string tool = "`" + f.path().stem().string() + "`";
            EXPECT_NE(de.Help.find(tool), std::string::npos) << tool;
            EXPECT_NE(en.Help.find(tool), std::string::npos) << tool;
        }
    // A missing text shows its key with the values instead of nothing.
    EXPECT_EQ(TWindowTexts{}.Format("NichtGefunden", {"Orren"}), "NichtGefunden Orren");
    EXPECT_EQ(de.Format("NichtGefunden", {"Orren"}), "Nicht gefunden: Orren");
}

}  // namespace
}  // namespace mr
