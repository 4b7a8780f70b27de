// A folder read as an archive: the entries an archive packed of it would
// have, in the same order with the same bytes, and whatever else lies in a
// modder's folder handled without a hang.

#include "archive/Big.h"
#include "bigwriter/BigWriter.h"
#include "model/FsPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace mr {
namespace {

namespace fs = std::filesystem;

struct TFolder : ::testing::Test {
    // A folder of its own per run: two test runs at once must not share it.
    fs::path Dir = fs::temp_directory_path() /
                   ("mr_folder_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                    std::to_string(std::random_device{}()));
    TFolder() {
        fs::remove_all(Dir);
        fs::create_directories(Dir);
    }
    ~TFolder() override {
        std::error_code ec;
        fs::remove_all(Dir, ec);
    }
    void Put(const std::string& rel, const std::string& bytes) const {
        const fs::path p = Dir / "mod" / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string Mod() const { return (Dir / "mod").string(); }
};

std::vector<std::pair<std::string, std::string>> Entries(TBig& big) {
    std::vector<std::pair<std::string, std::string>> r;
    for (TIni& ini : big.Inis) r.emplace_back(ini.Name, std::string(EntryBytes(ini)));
    return r;
}

TEST_F(TFolder, ReadsAsTheArchivePackedOfIt) {
    Put("data/ini/weapon.ini", "Weapon Sword\r\n  Damage = 5\r\nEnd\r\n");
    Put("data/ini/object/B_units.ini", "Object B\r\nEnd\r\n");
    Put("data/ini/object/a_units.ini", "Object A\r\nEnd\r\n");
    Put("data/ini/object/sub/c.ini", "Object C\r\nEnd\r\n");
    Put("data/lotr.str", "OBJECT:A\r\n\"Ay\"\r\nEND\r\n");
    Put("art/texture.dds", std::string(1000, '\xff'));
    PackFolder(Dir / "mod", Dir / "mod.big");
    TBig folder, archive;
    TLoadProblems problems;
    ASSERT_EQ(BigLesen(Mod(), folder, &problems), TBigStatus::Ok);
    ASSERT_EQ(BigLesen((Dir / "mod.big").string(), archive), TBigStatus::Ok);
    EXPECT_TRUE(problems.Items.empty());
    EXPECT_EQ(Entries(folder), Entries(archive));
    EXPECT_GE(FindEntry(folder, "data\\ini\\object\\b_units.ini"), 0);
}

TEST_F(TFolder, AWorkingFolderReplacesEntriesInPlaceAndAddsNewOnesInNameOrder) {
    TBig big, loose;
    ASSERT_EQ(BigFromMemory(PackBig({{"data\\ini\\armor.ini", "OLD ARMOR"},
                                     {"data\\ini\\weapon.ini", "OLD WEAPON"},
                                     {"data\\lotr.str", "STR"}}),
                            big),
              TBigStatus::Ok);
    Put("data/ini/weapon.ini", "NEW WEAPON");
    Put("data/ini/object/new.ini", "NEW OBJECT");
    ASSERT_EQ(ReadFolder(Mod(), loose), TBigStatus::Ok);
    EXPECT_EQ(OverlayFolder(big, std::move(loose)), 2u);
    const std::vector<std::pair<std::string, std::string>> want = {{"data\\ini\\armor.ini", "OLD ARMOR"},
                                                                   {"data\\ini\\object\\new.ini", "NEW OBJECT"},
                                                                   {"data\\ini\\weapon.ini", "NEW WEAPON"},
                                                                   {"data\\lotr.str", "STR"}};
    EXPECT_EQ(Entries(big), want);
    EXPECT_EQ(FindEntry(big, "data\\ini\\object\\new.ini"), 1);
}

#ifndef _WIN32
TEST_F(TFolder, LinksLoopsPipesAndHugeFilesNeitherHangNorFillTheMemory) {
#if defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "node's file system of the WebAssembly build makes no named pipes";
#endif
    Put("data/ini/weapon.ini", "W");
    // A link to the folder itself (a loop), a link that points to itself,
    // a named pipe and a sparse file beyond what a definition file can be.
    fs::create_directory_symlink(Dir / "mod", Dir / "mod" / "data" / "loop");
    fs::create_symlink(Dir / "mod" / "self", Dir / "mod" / "self");
    ASSERT_EQ(mkfifo((Dir / "mod" / "data" / "pipe").c_str(), 0600), 0);
    {
        std::ofstream huge(Dir / "mod" / "data" / "ini" / "huge.ini", std::ios::binary);
        huge.seekp((std::streamoff(1) << 30) - 1);
        huge.put('x');
    }
    TBig big;
    TLoadProblems problems;
    ASSERT_EQ(BigLesen(Mod(), big, &problems), TBigStatus::Ok);
    std::vector<std::string> names;
    for (const TIni& ini : big.Inis) names.push_back(ini.Name);
    EXPECT_EQ(names, std::vector<std::string>{"data\\ini\\weapon.ini"});
    std::string reasons;
    for (const auto& p : problems.Items) reasons += p.Entry + ": " + p.English() + "\n";
    EXPECT_NE(reasons.find("self: the file could not be read"), std::string::npos) << reasons;
    EXPECT_NE(reasons.find("pipe: not a regular file"), std::string::npos) << reasons;
    EXPECT_NE(reasons.find("huge.ini: the file is larger than 256 MiB"), std::string::npos) << reasons;
}

TEST_F(TFolder, AFileCutAfterTheDirectoryWasReadGivesWhatIsLeft) {
    // An editor that saves in two steps: the file is briefly shorter.
    Put("data/ini/weapon.ini", "Weapon Sword\r\nEnd\r\n");
    TBig big;
    ASSERT_EQ(BigLesen(Mod(), big), TBigStatus::Ok);
    Put("data/ini/weapon.ini", "Weap");
    EXPECT_EQ(EntryBytes(big.Inis[0]), "Weap");
    // Empty at the moment the folder is read: said.
    Put("data/ini/weapon.ini", "");
    TLoadProblems problems;
    ASSERT_EQ(BigLesen(Mod(), big, &problems), TBigStatus::Ok);
    ASSERT_EQ(problems.Items.size(), 1u);
    EXPECT_NE(problems.Items[0].English().find("empty"), std::string::npos);
    Put("data/ini/weapon.ini", "Weapon Sword\r\nEnd\r\n");
    ASSERT_EQ(BigLesen(Mod(), big), TBigStatus::Ok);
    // And a file gone since: no bytes, no hang.
    fs::remove(Dir / "mod" / "data" / "ini" / "weapon.ini");
    TIni copy = big.Inis[0];
    copy.Own = TEntryBytes();
    EXPECT_EQ(EntryBytes(copy), "");
}
#endif

TEST_F(TFolder, AMissingFolderCannotBeOpened) {
    TBig big;
    TLoadProblems problems;
    EXPECT_EQ(ReadFolder((Dir / "gone").string(), big, &problems), TBigStatus::CannotOpen);
    EXPECT_EQ(problems.Items.size(), 1u);
}

}  // namespace
}  // namespace mr
