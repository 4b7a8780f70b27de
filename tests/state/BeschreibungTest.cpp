/*
 * Runs the language switch Beschreibung on a private copy of the installation and checks what it
 * leaves behind: texts in St.SS, control changes in Changes, the choice stored in the settings and
 * the calls to Hooks. The description files are read one after another, and a bad one ends the run
 * with a TFileError while earlier results stay. The last two tests check layout helpers that take
 * the text measurement as a function, so they need no window.
 */
#include "state/Beschreibung.h"

#include <gtest/gtest.h>

#include <fstream>

#include "FakeUi.h"
#include "state/Errors.h"
#include "state/Settings.h"

namespace mr {
namespace {

using test::TTempDir;

// Names of the window's buttons (Button7, 12, 27, 30, 32, 33 do not exist).
std::vector<std::string> WindowButtons() {
    std::vector<std::string> names;
    for (int n = 1; n <= 56; ++n)
        if (n != 7 && n != 12 && n != 27 && n != 30 && n != 32 && n != 33)
            names.push_back("Button" + std::to_string(n));
    return names;
}

class BeschreibungTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests delete and overwrite description files, so each works on its own copy. St.Root
        // must be set first, because the paths from St.Einstellungen() build on it.
        test::CopyInstallation(Dir.Path);
        St.Root = Dir.Path;
    }
    std::filesystem::path Desc(const char* lang, const char* file) {
        return St.Einstellungen() / "Beschreibung" / lang / file;
    }
    TTempDir Dir;
    TProgramState St;
    TViewChanges Changes;
    TLanguageHooks Hooks;
};

// The reasons of a missing figure follow the folder's Vergleich.txt, and
// an older folder without the file has them as shipped.
TEST_F(BeschreibungTest, TheReasonsOfAMissingFigureComeFromTheFolder) {
    {
        // The unnamed stream is destroyed at the end of the statement, which closes the file
        // before Beschreibung reads it. Opening it drops the old content, so just these two keys
        // remain.
        std::ofstream(Desc("Englisch", "Vergleich.txt"), std::ios::binary)
            << "NotizKeineWaffe=unarmed\nNotizNichtBerechnet={1} of {0} skipped\n";
    }
    Beschreibung(St, false, WindowButtons(), Hooks, Changes);
    EXPECT_EQ(St.SS.KeineWaffe, "unarmed");
    // The numbers pick the argument, not its place in the text: {0} is ghostbow and {1} is
    // FireNugget, so a translation may reverse them.
    EXPECT_EQ(FillIn(St.SS.NichtBerechnet, {"ghostbow", "FireNugget"}), "FireNugget of ghostbow skipped");
    EXPECT_EQ(FillIn(St.SS.WaffeFehlt, {"PRIMARY", "ghostbow"}), "weapon missing from the data: PRIMARY ghostbow");
    // The second load must also undo the first: without the file the shipped German text has to
    // replace "unarmed", not leave it standing.
    std::filesystem::remove(Desc("Deutsch", "Vergleich.txt"));
    Beschreibung(St, true, WindowButtons(), Hooks, Changes);
    EXPECT_EQ(St.SS.KeineWaffe, "in keinem Slot eine Waffe");
    EXPECT_EQ(FillIn(St.SS.NichtBerechnet, {"ghostbow", "FireNugget"}), "ghostbow: FireNugget nicht berechnet");
}

TEST_F(BeschreibungTest, TheShippedFilesCaptionEveryControlInBothLanguages) {
    Beschreibung(St, true, WindowButtons(), Hooks, Changes);
    EXPECT_EQ(St.Sprache, "Deutsch");
    EXPECT_EQ(St.SS.Label1, "Objectname der Einheit");
    EXPECT_EQ(*Changes["Button1"].Caption, "Suchen");
    // Umlauts are written as UTF-8 bytes. A hex escape swallows every hex digit after it, so the
    // next letter must not be one of a to f; here it is h.
    EXPECT_EQ(*Changes["Button4"].Caption, "Andere Datei ausw\xC3\xA4hlen");
    EXPECT_EQ(*Changes["TabSheet9"].Caption, "Einheit 1");
    EXPECT_EQ(*Changes["TabSheet12"].Caption, "Einheit 2");
    EXPECT_EQ(*Changes["TabSheet14"].Caption, "Boni f\xC3\xBCr die F\xC3\xA4higkeit");
    EXPECT_EQ(*Changes["CheckBox14"].Caption, "2 Einheiten anzeigen");
    EXPECT_EQ(Changes["ComboBox2"].Items->at(0), "Standard (Einheiten, Helden, Geb\xC3\xA4ude)");
    EXPECT_EQ(Changes["ComboBox5"].Items->at(0), "Standard (Horden)");
    EXPECT_EQ(Changes["ComboBox5"].Items->size(), 8u);
    EXPECT_EQ(Changes["ComboBox6"].Items->at(1), "Stance: Normal");
    EXPECT_EQ(*Changes["ComboBox6"].ItemIndex, 1);
    EXPECT_EQ(*Changes["ComboBox11"].ItemIndex, 1);
    EXPECT_EQ(*Changes["ComboBox10"].ItemIndex, 0);
    EXPECT_EQ(*Changes["Button8"].Hint, St.SS.HintHorde);
    EXPECT_EQ(*Changes["Button11"].Hint, St.SS.HintEinheit);
    EXPECT_EQ(*Changes["Label6"].Caption, "Objectname der Horde");
    EXPECT_FALSE(Changes["Button15"].Caption);  // ability buttons keep what the layout gave them

    Changes.clear();
    Beschreibung(St, false, WindowButtons(), Hooks, Changes);
    EXPECT_EQ(St.Sprache, "Englisch");
    EXPECT_EQ(*Changes["Button1"].Caption, "Search");
    EXPECT_EQ(*Changes["TabSheet10"].Caption, "Unit 2");
    EXPECT_EQ(*Changes["Label5"].Caption, "Objectname of Unit");
    EXPECT_EQ(*Changes["Label12"].Caption, "Reasons");

    // The choice is stored for the next start.
    TSettingsFile s(St.SettingsFile());
    EXPECT_EQ(s.Read()[TSettingsFile::SpracheZeile], "0");
    EXPECT_FALSE(Beschreibung0(St));
}

TEST_F(BeschreibungTest, AnEmptyButtonLineKeepsTheCaption) {
    TStringList lines(57);
    lines[1] = "Suchen";
    lines[13] = "Hilfe";
    lines[56] = "Speichern";
    TViewChanges ch;
    // Button n takes lines[n], so 57 lines serve numbers up to 56. The bare "Button" has no number
    // and must be passed over without an error.
    ApplyButtonCaptions(lines, {"Button1", "Button4", "Button13", "Button56", "Button57", "RadioButton5", "Button"},
                        ch);
    EXPECT_EQ(*ch["Button1"].Caption, "Suchen");
    EXPECT_EQ(*ch["Button13"].Caption, "Hilfe");
    EXPECT_EQ(*ch["Button56"].Caption, "Speichern");
    EXPECT_EQ(ch.count("Button4"), 0u);       // empty line
    EXPECT_EQ(ch.count("Button57"), 0u);      // no such line
    EXPECT_EQ(ch.count("RadioButton5"), 0u);  // not a "Button" name
}

TEST_F(BeschreibungTest, StringTextsAreSwappedAndEvaluatedOnlyAfterALoad) {
    std::vector<std::string> calls;
    Hooks.SwapStringTexts = [&](bool de) { calls.push_back(de ? "swap de" : "swap en"); };
    Hooks.Auswerten = [&] {
        // The evaluation runs before the boxes are refilled: it still sees the old stance.
        calls.push_back(Changes.count("ComboBox6") ? "eval after boxes" : "eval");
    };
    Beschreibung(St, true, WindowButtons(), Hooks, Changes);
    EXPECT_TRUE(calls.empty());
    St.Geladen = true;
    // Without this clear, ComboBox6 would still be there from the first call, and the hook would
    // report "eval after boxes" whatever the real order is.
    Changes.clear();
    Beschreibung(St, false, WindowButtons(), Hooks, Changes);
    EXPECT_EQ(calls, (std::vector<std::string>{"swap en", "eval"}));
}

TEST_F(BeschreibungTest, AMissingOrShortFileStopsThereAndKeepsTheStepsBefore) {
    struct Case {
        const char* file;
        const char* content;  // nullptr: the file is removed
        const char* appliedBefore;
        const char* notApplied;
    };
    // The rows follow the order of the steps: appliedBefore is filled by a step ahead of the
    // broken file, notApplied is not reached. In the Buttons.txt row the second line does hold
    // "Suchen" for Button1, yet Button1 must get no caption: a list that is too short is refused
    // as a whole, not applied as far as it goes.
    const Case cases[] = {
        {"ComboBox7.txt", nullptr, "ComboBox3", "ComboBox8"},
        {"ComboBox6.txt", "nur eine\r\n", "ComboBox9", "ComboBox11"},
        {"TabSheet.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n", "ComboBox2", "TabSheet9"},
        {"CheckBox.txt", "a\r\nb\r\n", "TabSheet8", "CheckBox14"},
        {"Buttons.txt", "\r\nSuchen\r\n", "CheckBox17", "Button1"},
    };
    for (const auto& c : cases) {
        TTempDir dir;
        test::CopyInstallation(dir.Path);
        TProgramState st;
        st.Root = dir.Path;
        auto f = st.Einstellungen() / "Beschreibung" / "Deutsch" / c.file;
        if (c.content)
            dir.Touch("Einstellungen/Beschreibung/Deutsch/" + std::string(c.file), c.content);
        else
            std::filesystem::remove(f);
        TViewChanges ch;
        try {
            Beschreibung(st, true, WindowButtons(), Hooks, ch);
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const TFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
        EXPECT_EQ(st.SS.Label1, "Objectname der Einheit") << c.file;
        EXPECT_TRUE(ch.count(c.appliedBefore)) << c.file;
        // An entry alone is no failure, since another step may have set something else in it, such
        // as a Hint. The count comes first so that [] adds no entry.
        EXPECT_FALSE(ch.count(c.notApplied) &&
                     (ch[c.notApplied].Caption || ch[c.notApplied].Items || ch[c.notApplied].ItemIndex))
            << c.file;
    }
}

TEST(Window, UpgradeListScrollsOverTheWidestTextAndFifty) {
    auto width = [](const std::string& s) { return s == "Schwere R\xC3\xBCstung" ? 130 : 40; };
    // The widest text counts 130, plus 50 gives 180. An empty list gives 0, not 50, so no scroll
    // range is left.
    EXPECT_EQ(CheckListScrollWidth({"Feuerpfeile", "Schwere R\xC3\xBCstung", "Banner"}, width), 180);
    EXPECT_EQ(CheckListScrollWidth({}, width), 0);
}

TEST(Window, PathShorteningKeepsTheFileNameWhole) {
    auto w = [](const std::string& s) { return 7 * int(s.size()); };
    EXPECT_EQ(ShortenPathToWidth("C:\\Spiele\\Mod.big", 400, w), "C:\\Spiele\\Mod.big");
    // At 7 per byte, 175 allows 25 bytes. The result has 20 (140); keeping "Erweiterung\" as well
    // would make 32 (224), so folders are dropped from the left until the rest fits.
    EXPECT_EQ(ShortenPathToWidth("C:\\Spiele\\Mittelerde\\Erweiterung\\Daten\\Mod.big", 175, w),
              "C:\\...\\Daten\\Mod.big");
    EXPECT_EQ(ShortenPathToWidth("/home/spieler/mods/ein/sehr/tiefer/ordner/Mod.big", 140, w), "/.../ordner/Mod.big");
    // "C:\...\Mod.big" would need 98, so the drive goes too; what remains takes 77 of 80.
    EXPECT_EQ(ShortenPathToWidth("C:\\Spiele\\Mittelerde\\Mod.big", 80, w), "...\\Mod.big");
    // The file name alone needs 203 of 70 and is still returned whole: the limit yields to the
    // name.
    EXPECT_EQ(ShortenPathToWidth("C:\\Spiele\\Ein_sehr_langer_Dateiname.big", 70, w), "Ein_sehr_langer_Dateiname.big");
    EXPECT_EQ(ShortenPathToWidth("", 400, w), "");
}

}  // namespace
}  // namespace mr
