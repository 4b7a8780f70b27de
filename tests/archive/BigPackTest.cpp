/*
 * Packs a small folder tree into an archive, reads it back and compares names and bytes, once
 * through PackFolder and once through the built bigpack command. The fixture writes its list of
 * files to disk under a temporary root, and one shared check reads either archive with
 * BigFromMemory and looks each file up by its lowered name. Two further tests call PackBig in
 * memory, for the names it refuses and for the order of the entries.
 */
#include "archive/Big.h"
#include "bigwriter/BigWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "../RunTool.h"
#include "model/FsPath.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

class BigPack : public ::testing::Test {
protected:
    // A folder of its own per run: two test runs at once must not share it.
    fs::path root = fs::temp_directory_path() /
                    ("mr_bigpack_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                     "_" + std::to_string(std::random_device{}()));
    // Built from root, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    fs::path folder = root / "mod";
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(root); }
    void Put(const fs::path& rel, const std::string& bytes) {
        fs::create_directories((folder / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // anything packs the folder. Binary mode keeps LF and CR LF as given on Windows too.
        std::ofstream(folder / rel, std::ios::binary) << bytes;
    }
    // The files of the folder as the archive should hold them.
    std::vector<std::pair<std::string, std::string>> files = {
        {"data\\ini\\weapon.ini", "Weapon Sword\r\n  Damage = 40\r\nEnd\r\n"},
        {"data\\ini\\object\\orks\\krieger.ini", "Object Krieger\nEnd"},
        {"data\\ini\\object\\Elben.ini", std::string("bin\0\xFF\x80 ary", 10)},
        {"data\\lotr.str", ""},
        {"Readme.txt", "A"},
    };
    void PutAll() {
        for (const auto& [name, bytes] : files) {
            std::string rel = name;
            // Off Windows a backslash is an ordinary character of a file name, so without this
            // "data\lotr.str" would become one file directly in the folder.
            for (char& c : rel)
                if (c == '\\') c = '/';
            Put(rel, bytes);
        }
    }
    void ExpectArchiveHoldsTheFiles(const fs::path& big) {
        std::ifstream in(big, std::ios::binary);
        std::vector<char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        TBig archive;
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_EQ(BigFromMemory(std::move(image), archive), TBigStatus::Ok);
        std::vector<std::string> names;
        for (const auto& ini : archive.Inis) names.push_back(ini.Name);
        // Ascending byte order of the lowered names, so bisection finds all.
        const std::vector<std::string> sorted = {"data\\ini\\object\\elben.ini", "data\\ini\\object\\orks\\krieger.ini",
                                                 "data\\ini\\weapon.ini", "data\\lotr.str", "readme.txt"};
        EXPECT_EQ(names, sorted);
        for (const auto& [name, bytes] : files) {
            std::string lower = name;
            for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
            const int k = FindEntry(archive, lower);
            ASSERT_GE(k, 0) << name;
            EXPECT_EQ(archive.Inis[k].Data, bytes) << name;
        }
    }
};

TEST_F(BigPack, PackFolderRoundTrip) {
    PutAll();
    PackFolder(folder, root / "mod.big");
    ExpectArchiveHoldsTheFiles(root / "mod.big");
}

// The command, on folder and archive names outside any ANSI code page and
// with blanks: the names reach it and it writes exactly the archive named.
TEST_F(BigPack, TheCommandPacksAFolder) {
    const fs::path exe = test::BuiltTool("bigpack");
    if (exe.empty()) GTEST_SKIP() << "bigpack not built";
    PutAll();
    const fs::path where = root / fs::path(u8"Übung Кириллица €");
    fs::create_directories(where);
    // The files move along with the folder, so from here on the member folder names a path that no
    // longer exists.
    fs::rename(folder, where / "mod");
    const fs::path big = where / fs::path(u8"Архив €.big");
    // Both output files go to root and not to where, so that the count below finds just mod and
    // the archive.
    ASSERT_EQ(test::RunTool(exe, {PathText(where / "mod"), PathText(big)}, root, root / "out.txt", root / "err.txt"), 0)
        << test::ReadText(root / "err.txt");
    ExpectArchiveHoldsTheFiles(big);
    EXPECT_EQ(std::distance(fs::directory_iterator(where), fs::directory_iterator()), 2);  // no other file written
    // An empty folder gives no archive: it could not be read back.
    fs::create_directories(root / "empty");
    EXPECT_EQ(test::RunTool(exe, {PathText(root / "empty"), PathText(root / "e.big")}, root, root / "out.txt",
                            root / "err.txt"),
              1);
    EXPECT_FALSE(fs::exists(root / "e.big"));
}

TEST(BigWriter, RejectsNamesTheReaderCannotTellApart) {
    EXPECT_THROW(PackBig({{"", "x"}}), std::invalid_argument);
    // The length is given because the literal alone would end at its zero byte and pass the name
    // "a".
    EXPECT_THROW(PackBig({{std::string("a\0b", 3), "x"}}), std::invalid_argument);
}

TEST(BigWriter, KeepsTheGivenOrderOnRequest) {
    TBig big;
    ASSERT_EQ(BigFromMemory(PackBig({{"b", "2"}, {"A", "1"}}, TBigOrder::AsGiven), big), TBigStatus::Ok);
    ASSERT_EQ(big.Inis.size(), 2u);
    EXPECT_EQ(big.Inis[0].Name, "b");
    EXPECT_EQ(big.Inis[1].Data, "1");
    ASSERT_EQ(BigFromMemory(PackBig({{"b", "2"}, {"A", "1"}}), big), TBigStatus::Ok);
    EXPECT_EQ(big.Inis[0].Name, "a");
}

}  // namespace
}  // namespace mr
