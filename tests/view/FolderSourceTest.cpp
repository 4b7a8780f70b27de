// A modder's folder as the source: a folder loads as the archive packed of
// it, and a working folder over an archive replaces and adds entries.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ViewFixture.h"
#include "bigwriter/BigWriter.h"
#include "view/Auswerten.h"
#include "view/Roster.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// Each Csv call opens its own session, so two calls share nothing but the files on disk; a
// difference between two CSV texts therefore comes from the paths passed in.
class FolderSourceTest : public test::ViewTest {
protected:
    // An empty over means no working folder. The load problems are handed back only when the
    // caller passes a place for them; they are copied out because the session ends with the call.
    std::string Csv(const std::string& main, const std::string& english, const std::string& over = {},
                    TLoadProblems* problems = nullptr) {
        TSession s;
        test::TFakeUi ui;
        LoadForTool(s, main, english, false, Dir.Path, ui, over);
        if (problems) *problems = s.LoadProblems();
        std::ostringstream out;
        WriteCsv(out, RosterTable(BuildRoster(s), s.Texts));
        return out.str();
    }
    static fs::path Demo(const char* part) { return fs::path(MR_SOURCE_DIR) / "data" / "demo" / part; }
};

TEST_F(FolderSourceTest, AFolderAndItsPackedArchiveGiveTheSameRoster) {
    PackFolder(Demo("main"), Dir.Path / "main.big");
    PackFolder(Demo("english"), Dir.Path / "english.big");
    TLoadProblems fromFolder, fromArchive;
    const std::string folder = Csv(Demo("main").string(), Demo("english").string(), {}, &fromFolder);
    const std::string archive =
        Csv((Dir.Path / "main.big").string(), (Dir.Path / "english.big").string(), {}, &fromArchive);
    // Two loads that both found nothing would also be equal, so the roster must first prove to
    // have more than ten lines.
    EXPECT_GT(std::count(folder.begin(), folder.end(), '\n'), 10);
    EXPECT_EQ(folder, archive);
    // The loop indexes both lists by one counter, so unequal sizes must stop the test here.
    // Problems are compared by position: both sources have to report them in the same order.
    ASSERT_EQ(fromFolder.Items.size(), fromArchive.Items.size());
    for (std::size_t i = 0; i < fromFolder.Items.size(); ++i) {
        EXPECT_EQ(fromFolder.Items[i].Entry, fromArchive.Items[i].Entry);
        EXPECT_EQ(fromFolder.Items[i].English(), fromArchive.Items[i].English());
    }
}

TEST_F(FolderSourceTest, AWorkingFolderOverTheArchiveReplacesAndAddsEntries) {
    PackFolder(Demo("main"), Dir.Path / "main.big");
    const std::string main = (Dir.Path / "main.big").string();
    const std::string english = Demo("english").string();
    const std::string before = Csv(main, english);

    // The working folder: one object file of the demo with a changed build
    // cost, and one new object file.
    const fs::path work = Dir.Path / "work";
    const fs::path edited = Demo("main") / "data" / "ini" / "object" / "varn" / "varnunits.ini";
    std::string text;
    {
        std::ifstream in(edited, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The inner search finds the object, the outer one the first BuildCost after it, so the costs
    // of units further up stay untouched. A missing object gives npos, from which the outer search
    // also fails, and the assertion catches both.
    const std::size_t at = text.find("BuildCost", text.find("Object VarnArcher"));
    ASSERT_NE(at, std::string::npos);
    const std::size_t eq = text.find('=', at);
    const std::size_t eol = text.find_first_of("\r\n", eq);
    // Only the text between the equals sign and the line end is replaced; the line break, read in
    // binary mode, stays as it was.
    text.replace(eq + 1, eol - eq - 1, " 98765");
    // The file keeps its path relative to the demo folder, data/ini/object/varn/varnunits.ini,
    // which is what makes it replace the packed entry instead of adding one.
    const fs::path replaced = work / edited.lexically_relative(Demo("main"));
    fs::create_directories(replaced.parent_path());
    std::ofstream(replaced, std::ios::binary) << text;
    const fs::path added = work / "data" / "ini" / "object" / "zz_added.ini";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // load below.
    std::ofstream(added, std::ios::binary) << "Object ZzFolderScout\r\n  DisplayName = OBJECT:ZzFolderScout\r\n"
                                              "  KindOf = INFANTRY\r\n  BuildCost = 4321\r\nEnd\r\n";

    TSprache ss;
    ss.Englisch();
    test::TFakeUi ui;
    const TLoadResult r = Analysieren(TLoadRequest{main, english, Dir.Path, '.', work.string()}, ss, ui);
    // One replaced and one added entry both count.
    EXPECT_EQ(r.FolderEntries, 2u);
    const TObjecte* scout = FindObject(*r.Db, "ZzFolderScout");
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(scout->BuildCost->Wert, 4321);

    const std::string after = Csv(main, english, work.string());
    // The baseline shows that 98765 does not occur in the demo by itself, so finding it afterwards
    // proves the edit arrived.
    EXPECT_EQ(before.find("98765"), std::string::npos);
    EXPECT_NE(after.find("98765"), std::string::npos);
    // Nothing is written into the folder.
    std::size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(work)) files += e.is_regular_file();
    EXPECT_EQ(files, 2u);
}

}  // namespace
}  // namespace mr
