// The tools as a user meets them on the command line: help, version, the
// faults of a command line, and a start from a folder that is not the
// program's working folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../RunTool.h"
#include "ViewFixture.h"
#include "model/FsPath.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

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
     {"MAIN.big",  "ENGLISH.big", "--unit",   "--horde",  "--level",    "--stance",   "--upgrade",
      "--ability", "--unit2",     "--horde2", "--level2", "--stance2",  "--upgrade2", "--ability2",
      "--lang",    "--qyx",       "--over",   "--find",   "--category", "--mode"},
     {"a.big", "--unit", "x"},
     "--level"},
    {"morvane-table",
     {"MAIN.big", "ENGLISH.big", "--lang", "--format", "--output", "--over", "--bom", "--excel-de"},
     {"a.big"},
     "--format"},
    {"morvane-diff",
     {"OLD.big", "NEW.big", "OLD_ENGLISH.big", "NEW_ENGLISH.big", "--lang", "--format", "--over", "--old-over",
      "--output", "--excel-de"},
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
    EXPECT_NE(csv.Out.find("\r\nvarnswordsmanhorde,Swordsmen,Horde,Kingdom of Varn,5,300,"), std::string::npos)
        << csv.Out;
    EXPECT_EQ(csv.Err, "");  // no progress line into a file
    // The ash pit stands only on a settlement plot, which no faction's tree
    // reaches: only the wider list has it, without a faction.
    EXPECT_EQ(csv.Out.find("\r\nashenashpit,"), std::string::npos);
    const TRun all = RunIn(table, {test::DemoMain(), test::DemoEnglish(), "--lang", "en", "--all"}, dir.Path);
    ASSERT_EQ(all.Code, 0) << all.Err;
    EXPECT_NE(all.Out.find("\r\nashenashpit,Ash Pit,Structure,,"), std::string::npos) << all.Out;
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

#ifndef _WIN32
// Standard output on a full disk: the tool's exit code says so and the
// message names standard output and the reason.
TEST(Tools, AFullStandardOutputIsAFailure) {
    const test::TTempDir dir;
    const std::vector<std::pair<const char*, std::vector<std::string>>> runs = {
        {"morvane-table", {test::DemoMain(), "--lang", "en"}},
        {"morvane-diff", {test::DemoMain(), test::DemoMain(), "--lang", "en", "--format", "csv"}},
        {"morvane-dump", {test::DemoMain()}},
        {"morvane-report", {test::DemoMain(), "--unit", "VarnSwordsman", "--lang", "en"}},
    };
    for (const auto& [name, args] : runs) {
        SCOPED_TRACE(name);
        const fs::path exe = test::BuiltTool(name);
        if (exe.empty()) continue;
        const int code = test::RunTool(exe, args, dir.Path, "/dev/full", dir.Path / "err.txt");
        const std::string err = test::ReadText(dir.Path / "err.txt");
        EXPECT_EQ(code, 1) << err;
        EXPECT_NE(err.find("\"standard output\""), std::string::npos) << err;
        EXPECT_NE(err.find("the disk is full"), std::string::npos) << err;
    }
    // The help and the version of every tool too.
    for (const TTool& t : Tools) {
        const fs::path exe = test::BuiltTool(t.Name);
        if (exe.empty()) continue;
        for (const char* option : {"--help", "--version"}) {
            SCOPED_TRACE(std::string(t.Name) + " " + option);
            EXPECT_EQ(test::RunTool(exe, {option}, dir.Path, "/dev/full", dir.Path / "err.txt"), 1);
            EXPECT_NE(test::ReadText(dir.Path / "err.txt").find("the disk is full"), std::string::npos);
        }
    }
}

// An output file is replaced only when the new content is whole: on a full
// disk the old file stays, the message names it and the reason; a device
// given as the output is written into and checked.
TEST(Tools, AFullDiskLeavesTheOutputFileAsItWas) {
    const fs::path table = test::BuiltTool("morvane-table"), diff = test::BuiltTool("morvane-diff");
    if (table.empty() || diff.empty()) GTEST_SKIP() << "morvane-table or morvane-diff not built";
    const test::TTempDir dir;
    const std::string old = "[\"the table of last week\"]\n";
    const fs::path out = dir.Touch("roster.json", old);
    const std::vector<std::string> args = {test::DemoMain(), "--lang",   "en",         "--format",
                                           "json",           "--output", PathText(out)};
    TRun r;
    {
        const test::TFileSizeLimit full(2048);  // the demo's roster takes more
        r = RunIn(table, args, dir.Path);
    }
    EXPECT_EQ(r.Code, 1) << r.Err;
    EXPECT_NE(r.Err.find(PathText(out)), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find("cannot be written ("), std::string::npos) << r.Err;
    EXPECT_EQ(test::ReadText(out), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), fs::directory_iterator()), 1);  // no temporary left

    r = RunIn(diff, {test::DemoMain(), test::DemoEnglish(), "--lang", "en", "--output", "/dev/full"}, dir.Path);
    EXPECT_EQ(r.Code, 1) << r.Err;
    EXPECT_NE(r.Err.find("\"/dev/full\": the file cannot be written (the disk is full)"), std::string::npos) << r.Err;
}

// Paths that cannot be used end every tool before any work with exit code
// 2 and a message that names the path and says what it is: an archive that
// is a device or a pipe; an output that is an input (by the
// file, not the text of its path) or that cannot be created.
TEST(Tools, PathsThatCannotBeUsedEndBeforeTheWork) {
    const test::TTempDir dir;
    const fs::path mod = dir.Path / "Mod.big";
    fs::copy_file(test::DemoMain(), mod);
    const std::string bytes = test::ReadText(mod);
    ASSERT_EQ(mkfifo((dir.Path / "pipe.big").c_str(), 0600), 0);
    const std::string same = PathText(dir.Path / "." / "Mod.big");
    const struct {
        const char* Tool;
        std::vector<std::string> Args;
        std::string Says;
    } cases[] = {
        {"morvane-table", {"/dev/zero"}, "\"/dev/zero\" is a device, not an archive or folder"},
        {"morvane-diff", {PathText(mod), "/dev/zero"}, "\"/dev/zero\" is a device, not an archive or folder"},
        {"morvane-dump", {PathText(dir.Path / "pipe.big")}, "pipe.big\" is a pipe (FIFO), not an archive or folder"},
        {"morvane-report", {PathText(dir.Path / "pipe.big"), "--unit", "x"}, "is a pipe (FIFO)"},
        {"morvane-table", {PathText(mod), "--over", "/dev/zero"}, "is a device"},
        {"morvane-table", {PathText(mod), "--output", same}, "is the input"},
        {"morvane-diff", {test::DemoMain(), PathText(mod), "--format", "csv", "--output", same}, "is the input"},
        {"morvane-table",
         {PathText(mod), "--lang", "en", "--output", PathText(dir.Path / "missing" / "t.csv")},
         "t.csv\": the file cannot be written (no such file or folder)"},
        {"morvane-gen", {"2147483647", PathText(dir.Path / "huge.big")}, "at most 613566"},
        {"morvane-gen", {"10", same, PathText(mod)}, "name the same file"},
        {"bigpack", {PathText(dir.Path), PathText(mod)}, "lies in the folder it packs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Tool) + " " + testing::PrintToString(c.Args));
        const fs::path exe = test::BuiltTool(c.Tool);
        if (exe.empty()) continue;
        const TRun r = RunIn(exe, c.Args, dir.Path);
        EXPECT_EQ(r.Code, 2) << r.Err;
        EXPECT_NE(r.Err.find(c.Says), std::string::npos) << r.Err;
    }
    EXPECT_EQ(test::ReadText(mod), bytes);
    EXPECT_FALSE(fs::exists(dir.Path / "huge.big"));
}
#endif

}  // namespace
}  // namespace mr
