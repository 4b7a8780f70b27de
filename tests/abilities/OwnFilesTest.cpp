// The program's own files under "Einstellungen" when two windows work on
// them at once, when the user protected them, when something else than a
// file stands in their place, and when the settings are invalid.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "../state/FakeUi.h"
#include "abilities/Corrections.h"
#include "abilities/Hinweis.h"
#include "model/Compat.h"
#include "model/Text.h"
#include "state/Beschreibung.h"
#include "state/Errors.h"
#include "state/Reports.h"
#include "state/Settings.h"
#include "state/TextFile.h"

namespace mr {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TFakeUi;
using test::TTempDir;

// The names in a folder, sorted.
std::vector<std::string> Names(const fs::path& folder) {
    // A directory iterator gives its entries in no fixed order, so they are sorted before lists
    // are compared. It does not descend: a subfolder counts as one name.
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(folder)) n.push_back(PathText(e.path().filename()));
    std::sort(n.begin(), n.end());
    return n;
}

// Takes the owner's (and everyone's) write permission away, and gives it
// back at the end, so that the folder can be removed.
class TProtect {
public:
    // Old is read from Path, not from p, which has been moved from by then. This relies on Path
    // being declared before Old, since members are initialised in declaration order. Only the
    // three write bits are removed; read and execute bits stay, so the content can still be
    // checked.
    explicit TProtect(fs::path p) : Path(std::move(p)), Old(fs::status(Path).permissions()) {
        fs::permissions(Path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    // Path must still exist here: this overload throws on failure, and an exception leaving a
    // destructor ends the program.
    ~TProtect() { fs::permissions(Path, Old); }
    fs::path Path;
    fs::perms Old;
};

// Gives each test its own copy of the installation, with the language set to German. Objects made
// in a test's body, such as a TProtect, are destroyed before the fixture's members, so permissions
// are back before Dir goes.
class OwnFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::CopyInstallation(Dir.Path);
        St.Root = Dir.Path;
        St.Sprache = "Deutsch";
        St.SS.Deutsch();
    }
    // The name may lead into a subfolder, as in "Strings/Strings1German.txt".
    fs::path Own(const std::string& name) const { return Dir.Path / "Einstellungen" / FsPath(name); }

    TTempDir Dir;
    TProgramState St;
    TFakeUi Ui;
};

// Four threads run 40 rounds each against two files. The settings file is changed through SetLine
// alone, the list by a load and save under a lock that the test takes itself, so both ways of
// guarding a change are tried.
TEST_F(OwnFilesTest, SavesOfSeveralWritersAtOnceFollowOneAnotherAndNoneIsLost) {
    if (!HasThreads) GTEST_SKIP() << "needs writers on threads of their own: this build has no threads";
    // Each writer changes its own settings line again and again, and adds
    // its lines to one shared list: a change read before another writer's
    // save and written after it would lose that save.
    const fs::path settings = St.SettingsFile();
    const fs::path list = Own("Suchverlauf1.txt");
    // The first writer to get the lock finds no list and must start from no lines, so that the
    // final count holds nothing but the writers' own lines.
    fs::remove(list);
    // Writer w changes lines[w] and no other, so each line's last value depends on its own writer
    // alone, however the threads interleave.
    const int lines[] = {TSettingsFile::Hauptdatei, TSettingsFile::QyxZeile, TSettingsFile::SpracheZeile,
                         TSettingsFile::Englisch};
    constexpr int rounds = 40;
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([&, w] {
            for (int i = 0; i < rounds; ++i) {
                try {
                    const bool odd = (i % 2) == 1;
                    const int line = lines[w];
                    // These two lines hold a flag and get its text; the other two get a text
                    // naming writer and round, which shows at the end whose save came last.
                    const std::string text = (line == TSettingsFile::QyxZeile || line == TSettingsFile::SpracheZeile)
                                                 ? BoolToStr(odd)
                                                 : "Pfad" + std::to_string(w) + "-" + std::to_string(i);
                    // Called before the test takes its lock, so the read and the write inside
                    // SetLine have to be guarded by SetLine itself.
                    TSettingsFile(settings).SetLine(line, text);
                    // Held until the end of the try block, so load, append and save form one step.
                    // Taken any later, two writers could load the same list and the second save
                    // would drop the first one's line.
                    TFolderLock lock(list.parent_path());
                    TStringList l = LoadLinesOrNone(list);
                    l.push_back("Schreiber" + std::to_string(w) + "-" + std::to_string(i));
                    SaveLines(list, l);
                } catch (const std::exception&) {
                    // An exception leaving a thread's function would end the whole program, so it
                    // is counted here and checked after the join.
                    ++failures;
                }
            }
        });
    for (auto& t : writers) t.join();
    EXPECT_EQ(failures, 0);

    const TStringList s = TSettingsFile(settings).Read();
    // The last round is 39, which is odd, so both flag lines end as "-1" and the text lines end in
    // "-39". "Fehler=0" belongs to no writer and must survive all the saves. Changing rounds
    // changes these values.
    EXPECT_EQ(s, (TStringList{"Pfad0-39", "Fehler=0", "-1", "-1", "Pfad3-39"}));
    // Checked on the raw bytes, because a list of lines does not show how the last one ends.
    EXPECT_TRUE(ReadBytes(settings).ends_with("Pfad3-39\r\n"));
    const TStringList l = LoadLines(list);
    EXPECT_EQ(l.size(), std::size_t(4 * rounds));
    // The total of 160 alone would not tell a lost line from one made up for by a duplicate, so
    // each line must occur exactly once.
    for (int w = 0; w < 4; ++w)
        for (int i = 0; i < rounds; ++i)
            EXPECT_EQ(std::count(l.begin(), l.end(), "Schreiber" + std::to_string(w) + "-" + std::to_string(i)), 1);
    // No temporary file is left behind.
    for (const auto& n : Names(Dir.Path / "Einstellungen")) EXPECT_FALSE(n.ends_with(".neu")) << n;
}

// Leftovers are recognised by name: the target's file name, with or without a part in the middle,
// then ".neu". Reading must take no notice of them; the next save of the same file removes them.
TEST_F(OwnFilesTest, TemporaryFilesOfAKilledSaveAreIgnoredAndRemoved) {
    const std::string before = ReadBytes(St.SettingsFile());
    auto stale1 = Dir.Touch("Einstellungen/Einstellungen.txt.neu", "halb");
    auto stale2 = Dir.Touch("Einstellungen/Einstellungen.txt.4711-5-0.neu", "Demo/Mo");
    auto other = Dir.Touch("Einstellungen/Hinweis.txt.4711-5-1.neu", "0");  // another file's save
    EXPECT_EQ(LoadLines(St.SettingsFile()), SplitLines(before));
    TSettingsFile(St.SettingsFile()).SetLine(TSettingsFile::QyxZeile, "-1");
    EXPECT_FALSE(fs::exists(stale1));
    EXPECT_FALSE(fs::exists(stale2));
    // This one starts with another file's name and may belong to a save still running, so saving
    // the settings must leave it alone.
    EXPECT_TRUE(fs::exists(other));
    EXPECT_EQ(TSettingsFile(St.SettingsFile()).Read()[TSettingsFile::QyxZeile], "-1");
}

TEST_F(OwnFilesTest, AProtectedFileIsLeftAsItWasAndReportedOnce) {
    // Every own file the program writes, each with the save that writes it.
    Dir.Touch("Einstellungen/Strings/Strings1German.txt", "alt\r\n");
    // The save is kept as a function so that it runs only once the file is protected.
    struct Case {
        const char* file;
        std::function<void()> save;
    };
    const Case cases[] = {
        {"Einstellungen.txt", [&] { TSettingsFile(St.SettingsFile()).SetLine(TSettingsFile::QyxZeile, "-1"); }},
        {"Suchverlauf1.txt", [&] { SaveLines(Own("Suchverlauf1.txt"), {"Neu"}); }},
        {"Hinweis.txt", [&] { HinweisAusschalten(Own("Hinweis.txt")); }},
        {"Strings/Strings1German.txt", [&] { SaveCorrections(St, {"CONTROLBAR:X"}, {}, {"Grund"}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path f = Own(c.file);
        const std::string bytes = ReadBytes(f);
        {
            // Lives until the checks after the catch are done, so the permission check sees
            // whether the save itself lifted the protection. The bytes to compare with were read
            // before.
            TProtect protect(f);
            try {
                c.save();
                // Does not leave the test, unlike FAIL, so the remaining cases still run.
                ADD_FAILURE() << "a protected file was replaced";
            } catch (const TFileError& e) {
                EXPECT_EQ(e.Problem, TFileProblem::WriteProtected);
                EXPECT_TRUE(e.Protected());
                EXPECT_NE(std::string(e.what()).find(PathText(f)), std::string::npos) << e.what();
                EXPECT_NE(e.Text(true).find("schreibgeschützt"), std::string::npos) << e.Text(true);
                EXPECT_NE(e.Text(false).find("write-protected"), std::string::npos) << e.Text(false);
            }
            EXPECT_EQ(ReadBytes(f), bytes);
            EXPECT_EQ(fs::status(f).permissions() & fs::perms::owner_write, fs::perms::none);
        }
    }
    // The corrections' second file stays untouched as well: both or neither.
    EXPECT_EQ(ReadBytes(Own("Strings/Strings2German.txt")), "");

    // A settings change the protected file refuses is told once; the program goes on.
    TProtect protect(St.SettingsFile());
    // StoreSetting answers false instead of throwing. The second call is for a different line yet
    // adds no message: what counts as already told is the problem with the file, not the setting.
    EXPECT_FALSE(StoreSetting(St, Ui, TSettingsFile::QyxZeile, "-1"));
    EXPECT_FALSE(StoreSetting(St, Ui, TSettingsFile::SpracheZeile, "0"));
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_NE(Ui.Messages[0].find("Einstellungen.txt"), std::string::npos) << Ui.Messages[0];
    EXPECT_NE(Ui.Messages[0].find("nicht gespeichert"), std::string::npos) << Ui.Messages[0];
}

TEST_F(OwnFilesTest, AProtectedFolderIsNamedOnceAndTheLanguageIsAppliedAllTheSame) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder's read-only attribute does not protect it on Windows";
#endif
    const std::string before = ReadBytes(St.SettingsFile());
    TProtect protect(Dir.Path / "Einstellungen");
    TLanguageHooks hooks;
    // All three routes to a message, this hook, StoreSetting and the direct call below, work on
    // the same state, which is how the repeats are recognised.
    hooks.ReportOnce = [&](const std::string& t, const std::string& key) { ReportOnce(St, Ui, t, key); };
    TViewChanges changes;
    Beschreibung(St, false, {"Button1"}, hooks, changes);
    // The switch to English must take effect for this run although it could not be written to the
    // settings file.
    EXPECT_EQ(St.Sprache, "Englisch");
    EXPECT_EQ(changes["Button1"].Caption, "Search");
    EXPECT_FALSE(StoreSetting(St, Ui, TSettingsFile::QyxZeile, "-1"));
    try {
        SaveLines(Own("Suchverlauf2.txt"), {"Neu"});
        ADD_FAILURE() << "saved into a protected folder";
    } catch (const TFileError& e) {
        EXPECT_EQ(e.Problem, TFileProblem::FolderProtected);
        ReportOnce(St, Ui, e);
    }
    // One message for the folder, whichever file met it, in the language of the moment.
    ASSERT_EQ(Ui.Messages.size(), 1u) << Ui.Messages.back();
    EXPECT_NE(Ui.Messages[0].find(PathText(Dir.Path / "Einstellungen")), std::string::npos) << Ui.Messages[0];
    EXPECT_NE(Ui.Messages[0].find("settings and search history cannot be saved"), std::string::npos) << Ui.Messages[0];
    EXPECT_EQ(ReadBytes(St.SettingsFile()), before);
    // Comparing with the shipped folder shows that the refused saves added no file and removed
    // none.
    EXPECT_EQ(Names(Dir.Path / "Einstellungen"), Names(fs::path(MR_SOURCE_DIR) / "data" / "Einstellungen"));
}

TEST_F(OwnFilesTest, AFolderInPlaceOfAnOwnFileIsNamedWithTheReason) {
    struct Case {
        const char* file;
        std::function<void()> use;
    };
    const Case cases[] = {
        {"Einstellungen.txt", [&] { TSettingsFile(St.SettingsFile()).Read(); }},
        {"NuggetList.txt", [&] { LoadLines(Own("NuggetList.txt")); }},
        {"Suchverlauf1.txt", [&] { SaveLines(Own("Suchverlauf1.txt"), {"Neu"}); }},
        {"Hinweis.txt", [&] { HinweisAusschalten(Own("Hinweis.txt")); }},
        {"Strings/Strings1German.txt", [&] { SaveCorrections(St, {"CONTROLBAR:X"}, {}, {"Grund"}); }},
        {"Strings/Strings2English.txt",
         [&] {
             St.Sprache = "Englisch";
             SaveCorrections(St, {"CONTROLBAR:X"}, {}, {"Reason"});
             St.Sprache = "Deutsch";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path f = Own(c.file);
        // The file has to go first, since a folder cannot be made under a name that a file holds.
        // A missing file is no error here, and missing parent folders are made as well.
        fs::remove(f);
        fs::create_directories(f);
        // The error is provoked anew for each language, so the second pass also shows that the
        // first attempt did not clear the folder away.
        for (bool de : {true, false}) {
            try {
                c.use();
                ADD_FAILURE() << "no error";
            } catch (const TFileError& e) {
                const std::string m = e.Text(de);
                EXPECT_EQ(e.Problem, TFileProblem::NotAFile) << m;
                EXPECT_NE(m.find(PathText(f)), std::string::npos) << m;
                EXPECT_NE(m.find(de ? "Ordner" : "folder"), std::string::npos) << m;
            }
        }
        // The folder is empty, so a plain remove would delete it without an error; a save must not
        // make room for itself that way.
        EXPECT_TRUE(fs::is_directory(f));
    }
}

TEST_F(OwnFilesTest, InvalidSettingsAreKeptAsBakBeforeAValidFileIsWritten) {
    struct Case {
        const char* bytes;
        TStringList after;  // once the language line is set to English
    };
    // In the first case "ja" is no valid flag and becomes "0", the stored language "-1" is set to
    // "0", and the missing fifth line is added empty. In the second, "Fehler=vielleicht" falls
    // back to "Fehler=0" while the valid "-1" and the path in line five are kept. An empty file
    // gets the default for every line.
    const Case cases[] = {
        {"Demo/x.big\r\nFehler=0\r\nja\r\n-1\r\n", {"Demo/x.big", "Fehler=0", "0", "0", ""}},
        {"Demo/x.big\r\nFehler=vielleicht\r\n-1\r\nnein\r\nD:/e.big\r\n",
         {"Demo/x.big", "Fehler=0", "-1", "0", "D:/e.big"}},
        {"", {"", "Fehler=0", "0", "0", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        Dir.Touch("Einstellungen/Einstellungen.txt", c.bytes);
        fs::remove(Own("Einstellungen.txt.bak"));
        TFakeUi ui;
        // Without this, the second case's message would count as already told and the check for
        // one message would fail.
        St.Reported.clear();
        EXPECT_TRUE(StoreSetting(St, ui, TSettingsFile::SpracheZeile, "0"));
        EXPECT_EQ(ReadBytes(Own("Einstellungen.txt.bak")), c.bytes);
        EXPECT_EQ(TSettingsFile(St.SettingsFile()).Read(), c.after);
        // The save succeeds, yet the user is told once where the old content went.
        ASSERT_EQ(ui.Messages.size(), 1u);
        EXPECT_NE(ui.Messages[0].find("Einstellungen.txt.bak"), std::string::npos) << ui.Messages[0];
        // Valid now: the next change keeps no copy.
        fs::remove(Own("Einstellungen.txt.bak"));
        EXPECT_TRUE(StoreSetting(St, ui, TSettingsFile::QyxZeile, "-1"));
        // The copy was deleted just before, so its absence shows that this save made no new one.
        EXPECT_FALSE(fs::exists(Own("Einstellungen.txt.bak")));
        EXPECT_EQ(ui.Messages.size(), 1u);
    }
}

TEST_F(OwnFilesTest, AHugeSettingsLineIsQuotedCut) {
    // 4 << 20 is 4 * 1048576 = 4194304, the byte count expected in the message below.
    const std::string huge(4 << 20, 'x');
    // The huge text is the third line, the one read as a flag below, where it is no valid value.
    Dir.Touch("Einstellungen/Einstellungen.txt", "a\r\nFehler=0\r\n" + huge + "\r\n-1\r\n\r\n");
    TSettingsFile s(St.SettingsFile());
    try {
        s.Bool(s.Read(), TSettingsFile::QyxZeile);
        FAIL() << "no error";
    } catch (const TFileError& e) {
        const std::string m = e.Text(true);
        // Bounds the whole message, path included, so the line cannot appear in full anywhere in
        // it.
        EXPECT_LT(m.size(), 500u);
        // The quote is the first QuotedLineMax characters, an ellipsis in UTF-8, then the size of
        // the full line rather than of the part shown.
        EXPECT_NE(m.find(std::string(QuotedLineMax, 'x') + "\xE2\x80\xA6 (4194304 Bytes)"), std::string::npos) << m;
    }
}

}  // namespace
}  // namespace mr
