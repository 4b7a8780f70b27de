/*
 * Pins down how text files are split and written, how the settings file built on them reports bad
 * content, and which English archive is picked for a main archive. The settings tests plant a
 * small file, go through TSettingsFile and then look at the bytes on disk or at the text of the
 * TFileError. The archive tests compare plain path strings first and then let FindEnglishArchive
 * choose among files that exist. Each test that touches the disk makes its own TTempDir. Two tests
 * also change the working directory, which the whole process shares, and put it back.
 */
#include "state/Settings.h"

#include <gtest/gtest.h>

#include "FakeUi.h"
#include "state/Errors.h"
#include "state/TextFile.h"

namespace mr {
namespace {

using test::ReadBytes;
using test::TTempDir;

TEST(TextFile, EveryLineEndIsReadAndCrLfIsWritten) {
    // A lone CR ends a line just as LF and CRLF do, and text behind the last line end still
    // counts, so "d" is kept.
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (TStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\r\n\r\n"), (TStringList{"a", ""}));  // the last line end adds no line
    EXPECT_EQ(SplitLines("a\n\r"), (TStringList{"a", ""}));      // LF then CR: two line ends
    // Empty text gives no line at all, not one empty line.
    EXPECT_EQ(SplitLines(""), TStringList{});

    TTempDir dir;
    auto f = dir.Touch("x.txt", "\xEF\xBB\xBFline\nzwei");
    EXPECT_EQ(LoadLines(f), (TStringList{"line", "zwei"}));  // the byte-order mark is no text
    // Each entry gets its own CRLF, the last one too, so the empty entry shows as two line ends in
    // a row. The byte-order mark that the file held before is gone after saving.
    SaveLines(f, {"eins", "", "drei"});
    EXPECT_EQ(ReadBytes(f), "eins\r\n\r\ndrei\r\n");
    EXPECT_THROW(LoadLines(dir / "fehlt.txt"), TFileError);
}

TEST(Settings, BooleanTexts) {
    struct Case {
        const char* text;
        // nullopt means "no boolean at all" and is kept apart from false, so that a caller can
        // report the text instead of taking it as off.
        std::optional<bool> value;
    };
    // A number is true when its value is not zero: "0.5" is true, while "-0" and "0.0" are false.
    // The two words match in any letter case. Blanks are not trimmed, so " 0" and "true " are
    // refused.
    const Case cases[] = {
        {"-1", true},
        {"0", false},
        {"1", true},
        {"2", true},
        {"+0", false},
        {"0.0", false},
        {"0.5", true},
        {"-0", false},
        {"1e3", true},
        {"true", true},
        {"True", true},
        {"TRUE", true},
        {"false", false},
        {"FaLsE", false},
        {"", std::nullopt},
        {" 0", std::nullopt},
        {"0 ", std::nullopt},
        {"ja", std::nullopt},
        {"yes", std::nullopt},
        {"1x", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"--1", std::nullopt},
        {"-", std::nullopt},
        {"true ", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TryStrToBool(c.text), c.value) << '"' << c.text << '"';
    // True is written as -1, which TryStrToBool reads back as true.
    EXPECT_STREQ(BoolToStr(true), "-1");
    EXPECT_STREQ(BoolToStr(false), "0");
}

TEST(Settings, OneLineChangesAndTheRestStaysByteForByte) {
    TTempDir dir;
    // Five lines with LF, lone CR and CRLF mixed, and no line end behind the last one.
    auto f = dir.Touch("Einstellungen.txt", "C:\\Spiel\\Mod.big\nFehler=True\rTrue\r\n-1\r\nD:\\lang.big");
    TSettingsFile s(f);
    s.SetLine(TSettingsFile::QyxZeile, BoolToStr(false));
    // Only the text of the third line changes, from "True" to "0". The line ends all become CRLF,
    // and the last line gains one, because the file is written back whole.
    EXPECT_EQ(ReadBytes(f), "C:\\Spiel\\Mod.big\r\nFehler=True\r\n0\r\n-1\r\nD:\\lang.big\r\n");
    auto l = s.Read();
    EXPECT_FALSE(s.Bool(l, TSettingsFile::QyxZeile));
    EXPECT_TRUE(s.Bool(l, TSettingsFile::SpracheZeile));
    EXPECT_NO_THROW(s.CheckFehler(l));
}

TEST(Settings, MissingShortOrBrokenFilesNameTheFileAndTheLine) {
    TTempDir dir;
    // Making the object does not need the file; the error comes from Read.
    TSettingsFile missing(dir / "Einstellungen.txt");
    try {
        missing.Read();
        // FAIL records the failure and returns, so the catch below does not swallow it.
        FAIL() << "no error for a missing file";
    } catch (const TFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Einstellungen.txt"), std::string::npos) << e.what();
    }

    // Four lines: a last empty line needs its own line end.
    TSettingsFile shortFile(dir.Touch("kurz.txt", "a\r\nFehler=0\r\n0\r\n-1\r\n"));
    try {
        shortFile.Read();
        FAIL() << "no error for four lines";
    } catch (const TFileError& e) {
        EXPECT_NE(std::string(e.what()).find("kurz.txt"), std::string::npos);
        // Text(false) gives the English message and Text(true) the German one, from the same error
        // object.
        EXPECT_NE(e.Text(false).find("has 4 lines, it needs at least 5"), std::string::npos) << e.Text(false);
        EXPECT_NE(e.Text(true).find("hat 4 Zeilen, sie braucht mindestens 5"), std::string::npos) << e.Text(true);
    }

    // Five lines, the last one empty, so Read accepts the file. The bad values come to light only
    // when Bool or CheckFehler looks at their line.
    TSettingsFile bad(dir.Touch("bad.txt", "a\r\nFehler=vielleicht\r\nja\r\n-1\r\n\r\n"));
    auto l = bad.Read();
    try {
        bad.Bool(l, TSettingsFile::QyxZeile);
        FAIL() << "no error for \"ja\"";
    } catch (const TFileError& e) {
        // The message counts lines from 1, unlike the list index used below.
        EXPECT_NE(e.Text(false).find("line 3: \"ja\" is not a valid boolean"), std::string::npos) << e.Text(false);
        EXPECT_NE(e.Text(true).find("Zeile 3: \"ja\" ist kein"), std::string::npos) << e.Text(true);
    }
    EXPECT_THROW(bad.CheckFehler(l), TFileError);
    l[TSettingsFile::Fehler] = "kein Fehler-Eintrag";  // a line not starting with "Fehler=" is not checked
    EXPECT_NO_THROW(bad.CheckFehler(l));
}

TEST(Settings, ArchiveFolderCutsAtTheLastSeparatorOfEitherKind) {
    // The folder keeps its closing separator, so a file name can be appended as it is.
    EXPECT_EQ(ArchiveFolder("C:\\Spiele\\Mod\\daten.big"), "C:\\Spiele\\Mod\\");
    EXPECT_EQ(ArchiveFolder("Demo/Morvane_Demo.big"), "Demo/");
    EXPECT_EQ(ArchiveFolder("C:\\Spiele/Mod\\daten.big"), "C:\\Spiele/Mod\\");
    EXPECT_EQ(ArchiveFolder("/home/a\\b/daten.big"), "/home/a\\b/");
    EXPECT_EQ(ArchiveFolder("daten.big"), "");
}

TEST(Settings, EnglishArchiveIsLookedForInTheFixedOrder) {
    // Each name beside the main archive is followed by its ".bak" form, and the stored path comes
    // last.
    EXPECT_EQ(EnglishArchiveCandidates("C:\\Mod\\m.big", "D:\\e.big"),
              (std::vector<std::string>{"C:\\Mod\\_____english_ini.big", "C:\\Mod\\_____english_ini.big.bak",
                                        "C:\\Mod\\lang\\English.big", "C:\\Mod\\lang\\English.big.bak", "D:\\e.big"}));

    TTempDir dir;
    const std::string folder = PathText(dir.Path) + "/";
    const std::string main = folder + "Mod.big";
    dir.Touch("Mod.big");
    auto stored = dir.Touch("anderswo/English.big");
    const std::string storedText = PathText(stored);

    EXPECT_EQ(FindEnglishArchive(main, ""), "");
    EXPECT_EQ(FindEnglishArchive(main, storedText), storedText);
    // Beside the main archive wins over the stored path; among the
    // neighbours the earlier candidate wins.
    dir.Touch("lang/English.big.bak");
    // The files appear from the last candidate to the first, and the earlier ones stay. Each check
    // therefore shows the new file winning over those already there.
    EXPECT_EQ(FindEnglishArchive(main, storedText), folder + "lang/English.big.bak");
    dir.Touch("lang/English.big");
    EXPECT_EQ(FindEnglishArchive(main, storedText), folder + "lang/English.big");
    dir.Touch("_____english_ini.big.bak");
    EXPECT_EQ(FindEnglishArchive(main, storedText), folder + "_____english_ini.big.bak");
    dir.Touch("_____english_ini.big");
    EXPECT_EQ(FindEnglishArchive(main, storedText), folder + "_____english_ini.big");
}

TEST(Settings, PathsWithoutFolderLookInTheWorkingDirectory) {
    TTempDir dir;
    dir.Touch("_____english_ini.big");
    auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path);
    // A bare "Mod.big" has the folder "", so the candidates are bare names too and resolve against
    // the working directory.
    std::string found = FindEnglishArchive("Mod.big", "");
    // Later tests would resolve their relative paths in this folder if it stayed current.
    std::filesystem::current_path(old);
    EXPECT_EQ(found, "_____english_ini.big");
}

#ifndef _WIN32
// Built only off Windows, where a backslash is an ordinary character in a file name and the lookup
// has to translate it.
TEST(Settings, StoredWindowsPathsWorkWithForwardSlashes) {
    TTempDir dir;
    dir.Touch("Demo/lang/English.big");
    auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path);
    std::string found = FindEnglishArchive("Demo\\Mod.big", "");
    bool exists = FileExists("Demo\\lang\\English.big");
    std::filesystem::current_path(old);
    // The path comes back with its backslashes; only the look on the disk uses forward slashes.
    EXPECT_EQ(found, "Demo\\lang\\English.big");
    EXPECT_TRUE(exists);
}
#endif

}  // namespace
}  // namespace mr
