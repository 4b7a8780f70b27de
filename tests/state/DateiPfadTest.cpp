/*
 * Drives DateiPfad, which turns the stored settings into the two archive paths St.Datei and
 * St.Datei2, with real files in a temporary working folder and a scripted window. The English
 * archive is looked for near the main one before the stored path counts, and the user is asked
 * when a file is not found. A chosen file is written to the settings and the search runs again
 * from there. Calls records the hooks in order, so values and sequence are checked together.
 */
#include "state/DateiPfad.h"

#include <gtest/gtest.h>

#include "FakeUi.h"
#include "state/Errors.h"
#include "state/FileTime.h"
#include "state/Settings.h"

namespace mr {
namespace {

using test::TFakeUi;
using test::TTempDir;

// A working folder with the shipped installation files; paths in the
// settings are relative to it, as at a real start.
class DateiPfadTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::CopyInstallation(Dir.Path);
        Old = std::filesystem::current_path();
        std::filesystem::current_path(Dir.Path);
        Hooks.SetLanguageButtons = [&](bool de) { Calls.push_back(de ? "Deutsch" : "English"); };
        Hooks.SetQyxBox = [&](bool q) { Calls.push_back(q ? "Qyx an" : "Qyx aus"); };
        Hooks.SetPathLabel = [&](const std::string& t) { Calls.push_back("Label4 " + t); };
    }
    // Runs before the members are destroyed, so the working folder is left before Dir removes it.
    // Later tests would otherwise start in a deleted folder, and some systems refuse to delete the
    // current one.
    void TearDown() override { std::filesystem::current_path(Old); }
    // Replaces the whole file, so all five lines must be given: main archive, "Fehler=", Qyx,
    // language, English archive. For the language 0 means English and -1 or 1 German.
    // SettingsLines() counts them from 0, the error messages from 1.
    void Settings(const std::string& bytes) { Dir.Touch("Einstellungen/Einstellungen.txt", bytes); }
    TStringList SettingsLines() { return TSettingsFile(St.SettingsFile()).Read(); }

    TTempDir Dir;
    std::filesystem::path Old;
    TProgramState St;
    TFakeUi Ui;
    TDateiPfadHooks Hooks;
    std::vector<std::string> Calls;
};

TEST_F(DateiPfadTest, ShippedSettingsFindTheDemoArchivesWithoutAsking) {
    // The archives are empty files: the search depends on their existence, not on their content.
    Dir.Touch("Demo/Morvane_Demo.big");
    Dir.Touch("Demo/_____english_ini.big");
    DateiPfad(St, Ui, Hooks);
    EXPECT_EQ(St.Datei, "Demo/Morvane_Demo.big");
    EXPECT_EQ(St.Datei2, "Demo/_____english_ini.big");
    EXPECT_TRUE(Ui.Messages.empty());
    EXPECT_TRUE(Ui.Questions.empty());
    EXPECT_EQ(Calls, (std::vector<std::string>{"Deutsch", "Qyx aus", "Label4 Demo/Morvane_Demo.big"}));
}

TEST_F(DateiPfadTest, NeighbourWinsOverTheStoredEnglishPathWhichStaysUnchanged) {
    Dir.Touch("Mod/Mod.big");
    Dir.Touch("Mod/lang/English.big");
    Dir.Touch("Anders/English.big");
    Settings("Mod\\Mod.big\r\nFehler=0\r\n-1\r\n0\r\nAnders/English.big\r\n");
    DateiPfad(St, Ui, Hooks);
    // The result keeps the backslashes of the stored main path, although the files were created
    // with forward slashes.
    EXPECT_EQ(St.Datei2, "Mod\\lang\\English.big");
    EXPECT_EQ(SettingsLines()[4], "Anders/English.big");
    EXPECT_EQ(Calls[0], "English");
    EXPECT_EQ(Calls[1], "Qyx an");
}

TEST_F(DateiPfadTest, NoEnglishArchive_AskedAndChosenFileIsStoredAndFound) {
    Dir.Touch("Demo/Morvane_Demo.big");
    St.SS.Englisch();
    auto english = Dir.Touch("Sprachen/Englisch.big");
    Ui.Answers = {true};
    Ui.Files = {PathText(english)};
    DateiPfad(St, Ui, Hooks);
    ASSERT_EQ(Ui.Questions.size(), 1u);
    EXPECT_EQ(Ui.Questions[0], St.SS.Datei2);
    EXPECT_EQ(Ui.Dialogs, std::vector<TOpenDialog>{TOpenDialog::EnglishFile});
    EXPECT_EQ(SettingsLines()[4], PathText(english));
    EXPECT_EQ(St.Datei2, PathText(english));
    // The nested call and the outer call both set the label.
    EXPECT_EQ(std::count(Calls.begin(), Calls.end(), "Label4 Demo/Morvane_Demo.big"), 2);
}

TEST_F(DateiPfadTest, EnglishDeclinedOrCancelled_Datei2StaysEmpty) {
    Dir.Touch("Demo/Morvane_Demo.big");
    St.SS.Deutsch();
    Ui.Answers = {false};
    DateiPfad(St, Ui, Hooks);
    EXPECT_EQ(Ui.Questions, std::vector<std::string>{St.SS.Datei2});
    EXPECT_TRUE(Ui.Dialogs.empty());
    EXPECT_EQ(St.Datei2, "");

    Ui.Answers = {true};  // Yes, then the dialog is cancelled
    DateiPfad(St, Ui, Hooks);
    EXPECT_EQ(Ui.Dialogs.size(), 1u);
    EXPECT_EQ(St.Datei2, "");
    EXPECT_EQ(SettingsLines()[4], "");
}

TEST_F(DateiPfadTest, MissingMainArchive_AskedStoredAndFoundInTheNestedCall) {
    St.SS.Englisch();
    auto chosen = Dir.Touch("Mods/Neu.big");
    Dir.Touch("Mods/_____english_ini.big.bak");
    Ui.Files = {PathText(chosen)};
    DateiPfad(St, Ui, Hooks);
    // The first start: the message names the archive the shipped settings look for.
    EXPECT_EQ(Ui.Messages, std::vector<std::string>{St.SS.Datei + "\n\n\"Demo/Morvane_Demo.big\""});
    EXPECT_EQ(Ui.Dialogs, std::vector<TOpenDialog>{TOpenDialog::DataFile});
    EXPECT_EQ(SettingsLines()[0], PathText(chosen));
    EXPECT_EQ(St.Datei, PathText(chosen));
    // A name with ".bak" after the archive's name is accepted as well. The path is absolute here
    // because the chosen main archive is.
    EXPECT_EQ(St.Datei2, PathText(Dir.Path) + "/Mods/_____english_ini.big.bak");
    auto lines = SettingsLines();
    EXPECT_EQ(lines.size(), 5u);  // no line added or removed
}

TEST_F(DateiPfadTest, CancelledDialogKeepsTheArchiveLoadedLast) {
    Dir.Touch("Demo/Morvane_Demo.big");
    DateiPfad(St, Ui, Hooks);
    // The rest of the test depends on this value: after the cancel, St.Datei in memory is what the
    // program falls back on, while the settings line stays empty.
    ASSERT_EQ(St.Datei, "Demo/Morvane_Demo.big");
    // "Andere Datei auswählen", then cancel.
    ForgetMainArchive(St, Ui);
    Calls.clear();
    DateiPfad(St, Ui, Hooks);
    EXPECT_EQ(Ui.Dialogs.back(), TOpenDialog::DataFile);
    EXPECT_EQ(St.Datei, "Demo/Morvane_Demo.big");
    EXPECT_EQ(SettingsLines()[0], "");  // the next start asks again
    EXPECT_EQ(Calls.back(), "Label4 Demo/Morvane_Demo.big");
}

TEST_F(DateiPfadTest, CancelledAtStartUp_DateiStaysEmpty) {
    Settings("\r\nFehler=0\r\n0\r\n-1\r\n\r\n");
    DateiPfad(St, Ui, Hooks);
    EXPECT_EQ(St.Datei, "");
    // A cancel ends the asking; a further search would have opened a second dialog.
    EXPECT_EQ(Ui.Dialogs.size(), 1u);
    EXPECT_EQ(Calls.back(), "Label4 ");
}

TEST_F(DateiPfadTest, OptimizedCopyMarkUnderTheLabel) {
    Dir.Touch("Demo/Morvane_Demo.big");
    Dir.Touch("Demo/_____english_ini.big");
    St.Datei = "Demo/Morvane_Demo.big";
    // The mark of an optimised copy is a file in Einstellungen/Kopien named after the archive's
    // last access time. The name must use the formats of St.Locale, or PathLabel would not find
    // it.
    std::string stamp = DateStamp(GetFileLastAccessTime(St.Datei), St.Locale.ShortDateFormat, St.Locale.LongTimeFormat);
    EXPECT_EQ(PathLabel(St, Ui), "Demo/Morvane_Demo.big");
    Dir.Touch("Einstellungen/Kopien/" + stamp);
    EXPECT_EQ(PathLabel(St, Ui), "Demo/Morvane_Demo.big\r\n(Optimierte Kopie)");
}

TEST_F(DateiPfadTest, QyxAndItsNormalisedText) {
    Dir.Touch("Demo/Morvane_Demo.big");
    Dir.Touch("Demo/_____english_ini.big");
    Settings("Demo/Morvane_Demo.big\r\nFehler=0\r\nTrue\r\n1\r\n\r\n");
    DateiPfad(St, Ui, Hooks);
    EXPECT_EQ(Calls[0], "Deutsch");
    EXPECT_EQ(Calls[1], "Qyx an");
    SaveQyx(St, Ui, true);
    // "True" was accepted on reading, but saving writes the normal form "-1".
    EXPECT_EQ(SettingsLines()[2], "-1");
    EXPECT_EQ(SettingsLines()[3], "1");  // only the changed line is rewritten
}

TEST_F(DateiPfadTest, BrokenSettingsStopBeforeAnyArchiveIsChosen) {
    struct Case {
        const char* bytes;
        const char* part;
    };
    // Each row spoils one part, and part is what the English message must name. The main archive
    // does not exist in this test, so a run that got past the settings would open a dialog and
    // fail the last check.
    const Case cases[] = {
        {nullptr, "Einstellungen.txt"},
        {"Demo/Morvane_Demo.big\r\nFehler=0\r\n0\r\n-1\r\n", "4 lines"},
        {"Demo/Morvane_Demo.big\r\nFehler=0\r\nnein\r\n-1\r\n\r\n", "line 3"},
        {"Demo/Morvane_Demo.big\r\nFehler=0\r\n0\r\nDeutsch\r\n\r\n", "line 4"},
        {"Demo/Morvane_Demo.big\r\nFehler=nie\r\n0\r\n-1\r\n\r\n", "line 2"},
    };
    for (const auto& c : cases) {
        if (c.bytes)
            Settings(c.bytes);
        else
            std::filesystem::remove(St.SettingsFile());
        St.Datei.clear();
        try {
            DateiPfad(St, Ui, Hooks);
            ADD_FAILURE() << "no error for " << c.part;
        } catch (const TFileError& e) {
            EXPECT_NE(e.Text(false).find(c.part), std::string::npos) << e.Text(false);
            EXPECT_NE(std::string(e.what()).find("Einstellungen.txt"), std::string::npos) << e.what();
        }
        EXPECT_EQ(St.Datei, "");
        EXPECT_TRUE(Ui.Dialogs.empty());
    }
}

}  // namespace
}  // namespace mr
