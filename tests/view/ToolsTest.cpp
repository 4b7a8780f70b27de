// The tools as a user meets them on the command line: help, version, the
// faults of a command line, and a start from a folder that is not the
// program's working folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../RunTool.h"
#include "ViewFixture.h"
#include "model/FsPath.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

struct TRun {
    int Code = -1;
    std::string Out, Err;
};

TRun RunIn(const fs::path& tool, const std::vector<std::string>& args, const fs::path& dir) {
    const test::TTempDir tmp;
    TRun r;
    r.Code = test::RunTool(tool, args, dir, tmp.Path / "out.txt", tmp.Path / "err.txt");
    r.Out = test::ReadText(tmp.Path / "out.txt");
    r.Err = test::ReadText(tmp.Path / "err.txt");
    return r;
}

struct TTool {
    const char* Name;
    std::vector<std::string> Options;  // every option the help must list
    std::vector<std::string> Usable;   // a command line the tool accepts, an option added to it
    const char* NeedsValue;            // an option that takes a value
};

const TTool Tools[] = {
    {"bigpack", {"FOLDER", "OUT.big"}, {"a", "b.big"}, nullptr},
    {"morvane-gen", {"N", "OUT.big", "OUT_ENGLISH.big"}, {"1", "b.big"}, nullptr},
    {"morvane-dump", {"MAIN.big", "ENGLISH.big", "--object", "--over"}, {"a.big"}, "--object"},
    {"morvane-report",
     {"MAIN.big", "ENGLISH.big", "--unit", "--horde", "--level", "--stance", "--upgrade", "--ability", "--unit2",
      "--horde2", "--level2", "--stance2", "--upgrade2", "--ability2", "--lang", "--qyx", "--over"},
     {"a.big", "--unit", "x"},
     "--level"},
    {"morvane-table", {"MAIN.big", "ENGLISH.big", "--lang", "--format", "--output", "--over"}, {"a.big"}, "--format"},
    {"morvane-diff",
     {"OLD.big", "NEW.big", "OLD_ENGLISH.big", "NEW_ENGLISH.big", "--lang", "--format", "--over", "--old-over"},
     {"a.big", "b.big"},
     "--lang"},
};

TEST(Tools, HelpVersionAndFaultsOfTheCommandLine) {
    const test::TTempDir dir;
    for (const TTool& t : Tools) {
        SCOPED_TRACE(t.Name);
        const fs::path exe = test::BuiltTool(t.Name);
        if (exe.empty()) continue;  // not built in this configuration
        TRun r = RunIn(exe, {"--help"}, dir.Path);
        EXPECT_EQ(r.Code, 0);
        for (const std::string& o : t.Options) EXPECT_NE(r.Out.find(o), std::string::npos) << o << "\n" << r.Out;
        EXPECT_NE(r.Out.find("--version"), std::string::npos);

        r = RunIn(exe, {"--version"}, dir.Path);
        EXPECT_EQ(r.Code, 0);
        EXPECT_EQ(r.Out.rfind(std::string(t.Name) + " ", 0), 0u) << r.Out;

        // Nothing given, an unknown option, a value missing: a clear message and code 2.
        std::vector<std::string> unknown = t.Usable;
        unknown.push_back("--fast");
        std::vector<std::vector<std::string>> bad = {{}, unknown};
        if (t.NeedsValue != nullptr) {
            std::vector<std::string> missing = t.Usable;
            missing.push_back(t.NeedsValue);
            bad.push_back(missing);
        }
        for (const auto& args : bad) {
            SCOPED_TRACE(testing::PrintToString(args));
            r = RunIn(exe, args, dir.Path);
            EXPECT_EQ(r.Code, 2);
            EXPECT_EQ(r.Err.rfind(std::string(t.Name) + ": ", 0), 0u) << r.Err;
            EXPECT_NE(r.Err.find("--help"), std::string::npos) << r.Err;
        }
        EXPECT_NE(RunIn(exe, unknown, dir.Path).Err.find("--fast"), std::string::npos);
    }
}

// A command copied from the README works from any folder: without
// Einstellungen in the working folder the tool reads the one the build
// prepared beside it.
TEST(Tools, StartedOutsideTheWorkingFolder) {
    const fs::path exe = test::BuiltTool("morvane-report");
    if (exe.empty()) GTEST_SKIP() << "morvane-report not built";
    const test::TTempDir dir;
    const TRun r = RunIn(exe, {test::DemoMain(), test::DemoEnglish(), "--unit", "VarnSwordsman"}, dir.Path);
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_NE(r.Out.find("[Memo1]"), std::string::npos);
}

// The roster tools on the demo: the table in CSV and JSON with the same
// rows, and the demo compared with itself: nothing printed, exit code 0.
TEST(Tools, TableAndDiffOnTheDemo) {
    const fs::path table = test::BuiltTool("morvane-table"), diff = test::BuiltTool("morvane-diff");
    if (table.empty() || diff.empty()) GTEST_SKIP() << "morvane-table or morvane-diff not built";
    const test::TTempDir dir;
    TRun csv = RunIn(table, {test::DemoMain(), test::DemoEnglish(), "--lang", "en"}, dir.Path);
    ASSERT_EQ(csv.Code, 0) << csv.Err;
    EXPECT_EQ(csv.Out.rfind("object,in_game_name,category,faction,", 0), 0u);
    EXPECT_NE(csv.Out.find("\r\nvarnswordsmanhorde,Swordsmen,Horde,,5,300,"), std::string::npos) << csv.Out;
    EXPECT_EQ(csv.Err, "");  // no progress line into a file
    const fs::path out = dir.Path / fs::path(u8"Übersicht.json");
    TRun json = RunIn(table, {test::DemoMain(), "--format", "json", "--output", PathText(out)}, dir.Path);
    ASSERT_EQ(json.Code, 0) << json.Err;
    const nlohmann::json rows = nlohmann::json::parse(test::ReadText(out));
    EXPECT_EQ(rows.size() + 1, std::size_t(std::count(csv.Out.begin(), csv.Out.end(), '\n')));
    EXPECT_TRUE(rows[0]["health"].is_number());

    const TRun same =
        RunIn(diff, {test::DemoMain(), test::DemoMain(), test::DemoEnglish(), test::DemoEnglish()}, dir.Path);
    EXPECT_EQ(same.Code, 0) << same.Err;
    EXPECT_EQ(same.Out, "");
    EXPECT_EQ(RunIn(diff, {test::DemoMain(), PathText(dir.Path / "missing.big")}, dir.Path).Code, 2);
}

// A modder's working folder against the released archive: the diff names
// the value the folder changed, and the folder alone loads as its archive.
TEST(Tools, DiffOfAWorkingFolderOverTheArchive) {
    const fs::path diff = test::BuiltTool("morvane-diff"), table = test::BuiltTool("morvane-table");
    if (diff.empty() || table.empty()) GTEST_SKIP() << "morvane-diff or morvane-table not built";
    const test::TTempDir dir;
    const fs::path demo = fs::path(MR_SOURCE_DIR) / "data" / "demo" / "main";
    const fs::path weapon = dir.Path / "work" / "data" / "ini" / "weapon.ini";
    fs::create_directories(weapon.parent_path());
    fs::copy_file(demo / "data" / "ini" / "weapon.ini", weapon);
    std::string text = test::ReadText(weapon);
    // The demo's first weapon reaches twice as far.
    const std::size_t at = text.find("AttackRange       = 30\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 22, "AttackRange       = 60");
    std::ofstream(weapon, std::ios::binary) << text;

    const TRun changed = RunIn(diff,
                               {test::DemoMain(), test::DemoMain(), test::DemoEnglish(), test::DemoEnglish(), "--over",
                                PathText(dir.Path / "work"), "--lang", "en", "--format", "csv"},
                               dir.Path);
    ASSERT_EQ(changed.Code, 0) << changed.Err;
    EXPECT_NE(changed.Out.find(",range,"), std::string::npos) << changed.Out;
    EXPECT_EQ(changed.Out.find(",health,"), std::string::npos) << changed.Out;

    const TRun fromFolder = RunIn(table, {PathText(demo), test::DemoEnglish()}, dir.Path);
    const TRun fromArchive = RunIn(table, {test::DemoMain(), test::DemoEnglish()}, dir.Path);
    ASSERT_EQ(fromFolder.Code, 0) << fromFolder.Err;
    EXPECT_EQ(fromFolder.Out, fromArchive.Out);
}

}  // namespace
}  // namespace mr
