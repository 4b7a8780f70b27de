// Where a tool started from any folder finds the program's own files.

#include "state/Console.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "FakeUi.h"
#include "model/FsPath.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

TEST(ToolRoot, TheWorkingFolderFirstThenTheProgramsFolder) {
    test::TTempDir dir;
    const fs::path work = dir.Path / "work", program = dir.Path / "bin", bare = dir.Path / "bare";
    for (const fs::path& p : {work / "Einstellungen", program / "Einstellungen", bare}) fs::create_directories(p);
    EXPECT_EQ(FindProgramRoot(work, program), fs::path());  // empty: the working folder
    EXPECT_EQ(FindProgramRoot(bare, program), program);
    EXPECT_EQ(FindProgramRoot(work, fs::path()), fs::path());
    try {
        FindProgramRoot(bare, bare);
        FAIL() << "no Einstellungen anywhere must be an error";
    } catch (const std::runtime_error& e) {
        // The message names the place looked in.
        EXPECT_NE(std::string(e.what()).find(PathText(bare / "Einstellungen")), std::string::npos) << e.what();
    }
    EXPECT_THROW(FindProgramRoot(bare, fs::path()), std::runtime_error);
}

TEST(ToolRoot, TheRunningProgramsFolderIsKnown) {
    const fs::path folder = ProgramFolder("");
    ASSERT_FALSE(folder.empty());
    std::error_code ec;
    EXPECT_TRUE(fs::is_directory(folder, ec)) << PathText(folder);
    // The folder of this very program (a node script in the web build), not of what runs it.
    bool found = false;
    for (const char* name : {"test_state", "test_state.exe", "test_state.js"})
        found = found || fs::is_regular_file(folder / name, ec);
    EXPECT_TRUE(found) << PathText(folder);
}

}  // namespace
}  // namespace mr
