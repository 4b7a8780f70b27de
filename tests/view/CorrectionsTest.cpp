// The correction files of the description editor: the record layouts of
// the German and the English pair, appending, and saves that fail without
// losing what the files held.

#include "abilities/Corrections.h"

#include <gtest/gtest.h>

#include "../state/FakeUi.h"
#include "state/Errors.h"
#include "state/TextFile.h"
#include "view/Corrections.h"

namespace mr {
namespace {

// Every test runs on a new fixture object, so session, view and temporary folder start fresh and
// no saved record reaches the next test. Tests that count lines or compare whole files rely on
// this.
class CorrectionsTest : public ::testing::Test {
protected:
    // Fills the panes so that a bare Button56Click already saves one complete record. Memo16
    // supplies the label entry, Memo17 the description entry and Memo19 the reason. Memo18 stays
    // empty here.
    void SetUp() override {
        S.State.Root = Dir.Path;
        Language(true);
        // The worked example: one label and one description entry, the
        // description corrected, one reason.
        V.Memo16.Lines = {"CONTROLBAR:Heilung", "\"Heilung\"", "END"};
        V.Memo17.Lines = {"CONTROLBAR:TooltipHeilung", "\"Heilt alle Einheiten.\"", "END"};
        V.Memo19.Lines = {"Text unvollständig"};
        // The panel starts open because a successful save closes it; with a hidden panel that
        // check would pass without proving anything.
        V.Panel1.Visible = true;
    }
    // Sets the language name and the text table together, since tests compare messages with the
    // table while the name belongs to the same state. Changing just one would leave a mixed
    // session.
    void Language(bool deutsch) {
        S.State.Sprache = deutsch ? "Deutsch" : "Englisch";
        if (deutsch)
            S.State.SS.Deutsch();
        else
            S.State.SS.Englisch();
    }
    // Gives the file as lines, which suits layout checks. Where line ends, encoding or an
    // untouched file matter, Bytes is used instead.
    TStringList File(const std::string& name) { return LoadLines(Dir.Path / "Einstellungen" / "Strings" / name); }
    std::string Bytes(const std::string& name) {
        return test::ReadBytes(Dir.Path / "Einstellungen" / "Strings" / name);
    }

    test::TTempDir Dir;
    test::TFakeUi Ui;
    TSession S;
    TView V;
};

// The entries record is the three lines of Memo16 followed by the three of Memo17, six in all, so
// the description text is at index 4.
const TStringList Entries = {"CONTROLBAR:Heilung",        "\"Heilung\"", "END", "CONTROLBAR:TooltipHeilung",
                             "\"Heilt alle Einheiten.\"", "END"};

TEST_F(CorrectionsTest, WorkedExampleInBothLanguagesLineForLine) {
    struct Case {
        bool deutsch;
        const char *entries, *reasons;
        TStringList reasonLines;
    };
    // The reason layouts differ: German writes label, reason and an empty line, three lines per
    // record, while English puts the reason first, then the label, with no separator. Code that
    // reads or changes one layout cannot be reused for the other.
    const Case cases[] = {
        {true, "Strings1German.txt", "Strings2German.txt", {"CONTROLBAR:Heilung", "Text unvollständig", ""}},
        {false, "Strings1English.txt", "Strings2English.txt", {"Text unvollständig", "CONTROLBAR:Heilung"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        Language(c.deutsch);
        // The previous round's save closed the panel and left a message, so both are reset;
        // otherwise the count of one message would fail in the second round.
        V.Panel1.Visible = true;
        Ui.Messages.clear();
        Button56Click(S, V, Ui);
        EXPECT_EQ(File(c.entries), Entries);
        EXPECT_EQ(File(c.reasons), c.reasonLines);
        ASSERT_EQ(Ui.Messages.size(), 1u);
        EXPECT_EQ(Ui.Messages[0], S.State.SS.StringsSpeichern);
        EXPECT_FALSE(V.Panel1.Visible);
        // UTF-8 with CR LF after every line.
        EXPECT_EQ(Bytes(c.entries).substr(0, 20), "CONTROLBAR:Heilung\r\n");
        // C3 A4 is the UTF-8 form of "ä". Searching the raw bytes also proves that the line ends
        // in CR LF, which a comparison of loaded lines could not show.
        EXPECT_NE(Bytes(c.reasons).find("Text unvollst\xC3\xA4ndig\r\n"), std::string::npos);
        // The panes stay as they were.
        EXPECT_EQ(V.Memo16.Lines.size(), 3u);
    }
}

// Two German saves give 6 + 6 entry lines and 3 + 3 reason lines. The third has no command, so the
// entries file stays at 12 lines and the reasons grow by two instead of three, to 8, with
// "Allgemein" at index 6 where a label would otherwise stand.
TEST_F(CorrectionsTest, SavingTwiceAppendsTwiceAndNoCommandGivesOnlyTheReasons) {
    Button56Click(S, V, Ui);
    Button56Click(S, V, Ui);
    TStringList twice = Entries;
    twice.insert(twice.end(), Entries.begin(), Entries.end());
    EXPECT_EQ(File("Strings1German.txt"), twice);
    EXPECT_EQ(File("Strings2German.txt"), (TStringList{"CONTROLBAR:Heilung", "Text unvollständig", "",
                                                       "CONTROLBAR:Heilung", "Text unvollständig", ""}));

    V.Memo16.Lines.clear();
    V.Memo17.Lines.clear();
    V.Memo19.Lines = {"Allgemein"};
    Button56Click(S, V, Ui);
    EXPECT_EQ(File("Strings1German.txt"), twice);
    EXPECT_EQ(File("Strings2German.txt").size(), 8u);
    EXPECT_EQ(File("Strings2German.txt")[6], "Allgemein");
}

// The language is read at each save, not fixed by the first one. The German entries must still
// hold a single record afterwards, and the English pair must hold just the second save.
TEST_F(CorrectionsTest, ALanguageSwitchBetweenSavesUsesTheOtherPair) {
    Button56Click(S, V, Ui);
    Language(false);
    V.Memo17.Lines = {"CONTROLBAR:TooltipHeilung", "\"Heals all units.\"", "END"};
    Button56Click(S, V, Ui);
    EXPECT_EQ(File("Strings1German.txt"), Entries);
    EXPECT_EQ(File("Strings1English.txt").at(4), "\"Heals all units.\"");
    EXPECT_EQ(File("Strings2English.txt"), (TStringList{"Text unvollständig", "CONTROLBAR:Heilung"}));
}

TEST_F(CorrectionsTest, AFailedSaveKeepsTheOldFilesAndThePanelOpen) {
    // A first save creates the missing folder and files.
    ASSERT_FALSE(std::filesystem::exists(Dir.Path / "Einstellungen"));
    Button56Click(S, V, Ui);
    const std::string entriesBefore = Bytes("Strings1German.txt");
    const std::string reasonsBefore = Bytes("Strings2German.txt");

    // A folder left where an older version put its temporary file is no hindrance.
    std::filesystem::create_directories(Dir.Path / "Einstellungen" / "Strings" / "Strings2German.txt.neu" / "x");
    Button56Click(S, V, Ui);
    // Two saves of six lines each: the leftover folder neither stopped the second save nor cost
    // the first record.
    EXPECT_EQ(File("Strings1German.txt").size(), 12u);
    EXPECT_NE(Bytes("Strings2German.txt"), reasonsBefore);
    // The files as they stand after the second save are what the failed save below must leave byte
    // for byte.
    const std::string entries2 = Bytes("Strings1German.txt"), reasons2 = Bytes("Strings2German.txt");

    // The reasons file is write-protected: neither file is written, and the
    // message names the protected one.
    const auto reasonsFile = Dir.Path / "Einstellungen" / "Strings" / "Strings2German.txt";
    // Only the reasons file loses its write permission. The entries file could still be written,
    // so finding it unchanged later proves that a save is all or nothing across the pair.
    std::filesystem::permissions(reasonsFile,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    // The second save closed the panel, so it is opened again to show that a failed save leaves it
    // open.
    V.Panel1.Visible = true;
    Ui.Messages.clear();
    try {
        Button56Click(S, V, Ui);
        FAIL() << "the save succeeded";
    } catch (const TFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Strings2German.txt"), std::string::npos) << e.what();
        EXPECT_TRUE(e.Protected());
    }
    // A failure is reported by the exception alone: no success message appears, and the panel
    // stays open with the user's text.
    EXPECT_TRUE(Ui.Messages.empty());
    EXPECT_TRUE(V.Panel1.Visible);
    EXPECT_EQ(Bytes("Strings2German.txt"), reasons2);
    EXPECT_EQ(Bytes("Strings1German.txt"), entries2);
    // Windows refuses to delete a read-only file, so the write permission returns before
    // remove_all clears the folder.
    std::filesystem::permissions(reasonsFile, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);

    // The folder itself cannot be made: a file of that name is there.
    std::filesystem::remove_all(Dir.Path / "Einstellungen" / "Strings");
    // A plain file now takes the folder's name, so creating the folder fails whatever the
    // permissions are.
    Dir.Touch("Einstellungen/Strings", "not a folder");
    EXPECT_THROW(Button56Click(S, V, Ui), TFileError);
}

TEST_F(CorrectionsTest, AfterAFailedStartUpTheSaveIsGerman) {
    // No language was applied: the texts are empty, no language folder chosen.
    S.State.Sprache.clear();
    S.State.SS = TSprache{};
    Button56Click(S, V, Ui);
    // The expected message comes from a separate German table, because the session's own table was
    // emptied and comparing with it would show nothing about the fallback.
    TSprache de;
    de.Deutsch();
    EXPECT_EQ(Ui.Messages, std::vector<std::string>{de.StringsSpeichern});
    EXPECT_EQ(File("Strings1German.txt"), Entries);
    EXPECT_FALSE(std::filesystem::exists(Dir.Path / "Einstellungen" / "Strings" / "Strings1English.txt"));
}

TEST_F(CorrectionsTest, FehlerTogglesThePanelCloseEmptiesTheEntryPanes) {
    V.Panel1.Visible = false;
    // SetUp leaves Memo18 empty, so it gets content here; otherwise the check that closing empties
    // it would pass by itself.
    V.Memo18.Lines = {"CONTROLBAR:Heilung", "\"Heilung\"", "END"};
    Button54Click(S, V, Ui);
    EXPECT_TRUE(V.Panel1.Visible);
    Button54Click(S, V, Ui);
    EXPECT_FALSE(V.Panel1.Visible);
    // Opens the panel once more so that Button55Click has something to close. Unlike the toggle,
    // closing also empties Memo16 to Memo18, but the reason in Memo19 survives.
    Button54Click(S, V, Ui);
    Button55Click(S, V, Ui);
    EXPECT_FALSE(V.Panel1.Visible);
    EXPECT_TRUE(V.Memo16.Lines.empty());
    EXPECT_TRUE(V.Memo17.Lines.empty());
    EXPECT_TRUE(V.Memo18.Lines.empty());
    EXPECT_EQ(V.Memo19.Lines, TStringList{"Text unvollständig"});
}

}  // namespace
}  // namespace mr
