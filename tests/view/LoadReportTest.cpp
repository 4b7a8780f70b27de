// What the window says about a load: the times in seconds in the interface
// language, and the problem list grouped by kind, from the shipped texts.

#include "view/LoadReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "../fixtures/Demo.h"
#include "../state/FakeUi.h"

namespace mr {
namespace {

using namespace std::chrono;

// Each test gets its own copy of the installation in a temporary folder, so the texts checked are
// the shipped ones.
class LoadReportTest : public ::testing::Test {
protected:
    // Dir is a member and so exists before this body runs; the copy has to be there before a test
    // calls Texts.
    LoadReportTest() { test::CopyInstallation(Dir.Path); }
    // The language is the name below Beschreibung, "Deutsch" or "Englisch"; every call loads the
    // texts again.
    TWindowTexts Texts(const char* language) {
        return LoadWindowTexts(Dir.Path / "Einstellungen" / "Beschreibung" / language);
    }
    test::TTempDir Dir;
};

TEST_F(LoadReportTest, TimesAreLabelledSecondsWithTwoDecimals) {
    TLoadTimes t;
    // NOW3 lies between NOW1 and NOW2: archives take NOW3 - NOW1 = 254 ms, names NOW2 - NOW3 =
    // 2873 ms, the whole load 3127 ms. Each figure is rounded on its own, so 0,25 and 2,87 need
    // not add up to the 3,13 shown.
    t.NOW1 = system_clock::time_point{};
    t.NOW3 = t.NOW1 + milliseconds(254);
    t.NOW2 = t.NOW1 + milliseconds(3127);
    EXPECT_EQ(LoadTimesText(Texts("Deutsch"), t, true), "Laden 3,13 s: Archive 0,25 s, Namen 2,87 s");
    EXPECT_EQ(LoadTimesText(Texts("Englisch"), t, false), "Loading 3.13 s: archives 0.25 s, names 2.87 s");
    struct Case {
        milliseconds d;
        const char* text;
    };
    // Half a hundredth rounds up: 4 ms gives 0,00 and 5 ms 0,01, while 999 ms carries into 1,00.
    // Times above a minute stay in seconds, and a negative span shows as zero.
    for (const Case& c :
         {Case{milliseconds(0), "0,00"}, Case{milliseconds(4), "0,00"}, Case{milliseconds(5), "0,01"},
          Case{milliseconds(999), "1,00"}, Case{milliseconds(61234), "61,23"}, Case{milliseconds(-20), "0,00"}})
        EXPECT_EQ(SecondsText(c.d, ','), c.text) << c.d.count();
}

TEST_F(LoadReportTest, ProblemsAreGroupedByKindWithEntryLineAndText) {
    TLoadProblems p;
    p.Add("data/ini/weapon.ini", 12, "Damage = #MULTIPLY(HALF 3)", {TReasonKind::ConstantNotDefined, {"HALF"}, {}});
    p.Add("data/ini/object/varn.ini", 40, "#include \"missing.inc\"",
          {TReasonKind::IncludeMissing, {"missing.inc"}, {}});
    p.Add("data/ini/armor.ini", 7, "Armor = lots", {TReasonKind::NotANumber, {"lots"}, {}});
    p.Add("data/ini/weapon.ini", 30, "Damage = UNKNOWN", {TReasonKind::ConstantNotDefined, {"UNKNOWN"}, {}});
    p.Add("data/ini/weapon.ini", 31, "Radius = #DIVIDE(1 0)", {TReasonKind::DivisionByZero, {"#DIVIDE(1 0)"}, {}});
    p.Add("main.big", 0, "", {TReasonKind::ArchiveNotOpened, {}, {}});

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
    EXPECT_EQ(de[1],
              "  die Konstante \u201eHALF\u201c ist nicht definiert \u2014 data/ini/weapon.ini, Zeile 12: \"Damage = "
              "#MULTIPLY(HALF 3)\"");
    EXPECT_EQ(de[3], "");
    EXPECT_EQ(de[4], "Keine Zahl (1)");
    EXPECT_EQ(de.back(), "  das Archiv konnte nicht ge\u00f6ffnet werden \u2014 main.big");  // no line, no text
    const TStringList en = ProblemLines(Texts("Englisch"), p);
    EXPECT_EQ(en[0], "Constant not defined (2)");
    EXPECT_EQ(en[1],
              "  the constant \"HALF\" is not defined \u2014 data/ini/weapon.ini, line 12: \"Damage = #MULTIPLY(HALF "
              "3)\"");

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
    const auto slot = [](const char* n) { return TReason{TReasonKind::SlotNotASlot, {n, "32"}, {}}; };
    for (int i = 0; i < 36; ++i) p.Add("data/ini/commandset.ini", 3 + 2 * i, "  33 = Button_Far", slot("33"));
    p.Add("data/ini/commandset.ini", 90, "  40 = Button_Far", slot("40"));
    p.Add("data/ini/other.ini", 4, "  33 = Button_Far", slot("33"));
    const TStringList en = ProblemLines(Texts("Englisch"), p);
    EXPECT_EQ(en, (TStringList{"Other (38)",
                               "  36 \u00d7 command set slot \"33\" is not a slot from 0 to 32; line ignored \u2014 "
                               "data/ini/commandset.ini, lines 3, 5, 7, 9, 11 \u2026: \"  33 = Button_Far\"",
                               "  command set slot \"40\" is not a slot from 0 to 32; line ignored \u2014 "
                               "data/ini/commandset.ini, line 90: \"  40 = Button_Far\"",
                               "  command set slot \"33\" is not a slot from 0 to 32; line ignored \u2014 "
                               "data/ini/other.ini, line 4: \"  33 = Button_Far\""}));
    // The kind and every value make the reason: a value inside another
    // constant is another reason than the same value on its own line.
    TLoadProblems two;
    two.Add("a.ini", 1, "x", {TReasonKind::ConstantNotDefined, {"HALF"}, "DOUBLE"});
    two.Add("a.ini", 2, "y", {TReasonKind::ConstantNotDefined, {"HALF"}, "DOUBLE"});
    two.Add("a.ini", 3, "z", {TReasonKind::ConstantNotDefined, {"HALF"}, {}});
    two.Add("a.ini", 4, "w", {TReasonKind::NotANumber, {"HALF"}, {}});
    EXPECT_EQ(ProblemLines(Texts("Deutsch"), two),
              (TStringList{"Konstante nicht definiert (3)",
                           "  2 \u00d7 die Konstante \u201eHALF\u201c ist nicht definiert (in der Konstante "
                           "\u201eDOUBLE\u201c) \u2014 a.ini, Zeilen 1, 2: \"x\"",
                           "  die Konstante \u201eHALF\u201c ist nicht definiert \u2014 a.ini, Zeile 3: \"z\"", "",
                           "Keine Zahl (1)", "  \u201eHALF\u201c ist keine Zahl \u2014 a.ini, Zeile 4: \"w\""}));
}

// Every reason has its text in both languages, with the marks of its
// values; the shipped English texts are the built-in ones that the tools
// print. A folder without the problem texts (an older one) shows the
// shipped ones, texts without any the built-in English.
TEST_F(LoadReportTest, EveryReasonHasItsTextInBothLanguages) {
    const TWindowTexts de = Texts("Deutsch"), en = Texts("Englisch");
    const auto marks = [](std::string_view t) {
        std::string m;
        for (std::size_t at = t.find('{'); at != std::string_view::npos; at = t.find('{', at + 1)) m += t.substr(at, 3);
        return m;
    };
    std::vector<std::pair<std::string_view, std::string_view>> all{{InConstantKey, InConstantEnglish}};
    for (TReasonKind k : AllReasonKinds()) all.emplace_back(ReasonKey(k), ReasonEnglish(k));
    for (const auto& [key, english] : all) {
        SCOPED_TRACE(std::string(key));
        ASSERT_TRUE(de.Items.count(key) && en.Items.count(key));
        EXPECT_EQ(en.Items.find(key)->second, english);
        std::string m = marks(de.Items.find(key)->second), e = marks(english);
        std::sort(m.begin(), m.end());
        std::sort(e.begin(), e.end());
        EXPECT_EQ(m, e);
    }

    const TReason nested{TReasonKind::ConstantNotANumber, {"HALF", "{1} many"}, "DOUBLE"};
    EXPECT_EQ(ReasonText(de, nested),
              "die Konstante \u201eHALF\u201c hat den Wert \u201e{1} many\u201c, keine Zahl (in der Konstante "
              "\u201eDOUBLE\u201c)");
    const std::string english =
        "the constant \"HALF\" has the value \"{1} many\", not a number (in the constant "
        "\"DOUBLE\")";
    EXPECT_EQ(ReasonText(en, nested), english);
    EXPECT_EQ((TLoadProblem{"a.ini", 1, "x", nested}.English()), english);
    std::filesystem::remove(Dir.Path / "Einstellungen" / "Beschreibung" / "Deutsch" / "Probleme.txt");
    EXPECT_EQ(ReasonText(Texts("Deutsch"), nested), ReasonText(de, nested));
    EXPECT_EQ(ReasonText(TWindowTexts{}, nested), english);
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
