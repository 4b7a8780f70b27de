// Outputs of the tools and the roster export: a file is replaced only once
// its new content is whole, a failed write names the file and the reason
// and leaves the old file as it was, a device is written into, and what
// may be read as a source is decided in one place.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../RunTool.h"
#include "FakeUi.h"
#include "state/Errors.h"
#include "state/TextFile.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace mr {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TTempDir;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(folder)) n.push_back(PathText(e.path().filename()));
    std::sort(n.begin(), n.end());
    return n;
}

TEST(OutputFile, ReplacesTheFileWholeAndFollowsALink) {
    const TTempDir dir;
    const fs::path f = dir.Touch("roster.csv", "old");
    SaveOutput(f, "new,content\r\n");
    EXPECT_EQ(ReadBytes(f), "new,content\r\n");
    EXPECT_EQ(Names(dir.Path), std::vector<std::string>{"roster.csv"});  // no temporary left
#ifndef _WIN32
    fs::create_symlink(f, dir.Path / "link.csv");
    SaveOutput(dir.Path / "link.csv", "through the link");
    EXPECT_TRUE(fs::is_symlink(dir.Path / "link.csv"));
    EXPECT_EQ(ReadBytes(f), "through the link");
#endif
}

TEST(OutputFile, AFailedWriteLeavesTheOldFileAndNamesFileAndReason) {
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "no file size limit to stand in for a full disk";
#else
    const TTempDir dir;
    const fs::path f = dir.Touch("table.csv", "the old table\r\n");
    try {
        const test::TFileSizeLimit full(64);
        SaveOutput(f, std::string(4096, 'x'));
        ADD_FAILURE() << "the write beyond the limit succeeded";
    } catch (const TFileError& e) {
        EXPECT_EQ(e.File, PathText(f));
        EXPECT_EQ(e.Problem, TFileProblem::CannotWrite);
        EXPECT_TRUE(bool(e.Detail.Reason)) << e.what();
        EXPECT_NE(std::string(e.what()).find(PathText(f)), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadBytes(f), "the old table\r\n");
    EXPECT_EQ(Names(dir.Path), std::vector<std::string>{"table.csv"});

    // A device is written into: every byte counts, /dev/full takes none.
    try {
        SaveOutput("/dev/full", "anything");
        ADD_FAILURE() << "/dev/full took the bytes";
    } catch (const TFileError& e) {
        EXPECT_EQ(e.File, "/dev/full");
        EXPECT_NE(std::string(e.what()).find("the disk is full"), std::string::npos) << e.what();
    }
    EXPECT_NO_THROW(SaveOutput("/dev/null", "gone"));
#endif
}

// What stands in the way of an output shows before the work starts, and
// the check leaves nothing behind.
TEST(OutputFile, CheckedBeforeTheWork) {
    const TTempDir dir;
    dir.Touch("folder/inside.txt");
    const fs::path kept = dir.Touch("kept.csv", "kept");
    EXPECT_NO_THROW(CheckOutput(dir.Path / "new.csv"));
    EXPECT_NO_THROW(CheckOutput(kept));
    const struct {
        fs::path Output;
        TFileProblem Problem;
    } refused[] = {
        {dir.Path / "folder", TFileProblem::NotAFile},
        {dir.Path / "missing" / "new.csv", TFileProblem::CannotWrite},
        {kept / "below.csv", TFileProblem::CannotWrite},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(PathText(r.Output));
        try {
            CheckOutput(r.Output);
            ADD_FAILURE() << "accepted";
        } catch (const TFileError& e) {
            EXPECT_EQ(e.Problem, r.Problem) << e.what();
        }
    }
    EXPECT_EQ(Names(dir.Path), (std::vector<std::string>{"folder", "kept.csv"}));
    EXPECT_EQ(ReadBytes(kept), "kept");
}

TEST(OutputFile, SameFileByIdentityNotByText) {
    const TTempDir dir;
    const fs::path a = dir.Touch("mod.big", "x");
    dir.Touch("other.big", "x");
    EXPECT_TRUE(SameFile(a, dir.Path / "." / "mod.big"));
    EXPECT_FALSE(SameFile(a, dir.Path / "other.big"));
    EXPECT_FALSE(SameFile(a, dir.Path / "missing.big"));
// Node's file system of the WebAssembly build makes no hard links and no pipes.
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    fs::create_hard_link(a, dir.Path / "hard.big");
    EXPECT_TRUE(SameFile(a, dir.Path / "hard.big"));
#endif
}

TEST(OutputFile, WhatCannotBeASource) {
    const TTempDir dir;
    const fs::path file = dir.Touch("mod.big", "x");
    EXPECT_EQ(WhyNotASource(PathText(file)), "");
    EXPECT_EQ(WhyNotASource(PathText(dir.Path)), "");  // a folder reads as its archive
    EXPECT_EQ(WhyNotASource(PathText(dir.Path / "missing.big")), "does not exist");
    EXPECT_FALSE(SourceExists(PathText(dir.Path / "missing.big")));
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    EXPECT_EQ(WhyNotASource("/dev/zero"), "is a device, not an archive or folder");
    EXPECT_FALSE(SourceExists("/dev/zero"));
    ASSERT_EQ(mkfifo((dir.Path / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(WhyNotASource(PathText(dir.Path / "pipe")), "is a pipe (FIFO), not an archive or folder");
#endif
}

}  // namespace
}  // namespace mr
