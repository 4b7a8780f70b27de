/*
 * Writes real files with chosen local write times and checks the date read back, then turns such
 * dates into stamps and checks that a stamp finds its copy in a settings folder. The value
 * 2021-03-15 13:45:06 links the tests: it is read from a file, formatted as "15.03.2021 134506"
 * and looked up as a file name. Each test builds its own data, so their order does not matter.
 */
#include "state/FileTime.h"

#include <ctime>

#include <gtest/gtest.h>

#include "FakeUi.h"
#include "model/Compat.h"

namespace mr {
namespace {

using test::TTempDir;

// Sets a file's last-write time to a local date and time.
void SetLocalWriteTime(const std::filesystem::path& p, int y, int mo, int d, int h, int mi, int s) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so March 2021 is stored as 121 and 2.
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // A negative value lets mktime work out daylight saving for that date; a fixed 0 could shift
    // summer times by an hour.
    tm.tm_isdst = -1;
    auto sys = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    std::filesystem::last_write_time(p, SysToFileTime(sys));
}

TEST(FileTime, LocalWriteTimeInTwoSecondSteps) {
#if defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "the WebAssembly build sets a file's time wrongly through node (its time_t has 32 bits); "
                    "reading a time, which the program does, works";
#endif
    TTempDir dir;
    auto f = dir.Touch("Mod.big", "x");
    SetLocalWriteTime(f, 2021, 3, 15, 13, 45, 7);
    // Odd seconds round down to the even step: 7 becomes 6, and below 1 becomes 0.
    EXPECT_EQ(GetFileLastAccessTime(PathText(f)), (TDateTime{2021, 3, 15, 13, 45, 6}));
    SetLocalWriteTime(f, 2009, 11, 2, 0, 0, 1);
    EXPECT_EQ(GetFileLastAccessTime(PathText(f)), (TDateTime{2009, 11, 2, 0, 0, 0}));
    EXPECT_EQ(GetFileLastAccessTime(PathText(dir / "fehlt.big")), TDateTime{});
    EXPECT_EQ(GetFileLastAccessTime(""), TDateTime{});
    EXPECT_EQ(GetFileLastAccessTime(PathText(dir.Path)), TDateTime{});  // a folder is no file
}

TEST(FileTime, StampIsShortDateAndLongTimeWithoutColons) {
    struct Case {
        TDateTime dt;
        const char* date;
        const char* time;
        const char* stamp;
    };
    const Case cases[] = {
        {{2021, 3, 15, 13, 45, 6}, "dd.MM.yyyy", "HH:mm:ss", "15.03.2021 134506"},
        {{2021, 3, 15, 0, 0, 0}, "dd.MM.yyyy", "HH:mm:ss", "15.03.2021"},  // midnight: no time part
        {{2021, 3, 15, 0, 0, 2}, "dd.MM.yyyy", "HH:mm:ss", "15.03.2021 000002"},
        {{}, "dd.MM.yyyy", "HH:mm:ss", "30.12.1899"},  // no file: the zero point
        {{2021, 3, 5, 13, 4, 6}, "d.M.yy", "h:mm:ss AP", "5.3.21 10406 PM"},
        {{2021, 3, 5, 0, 4, 6}, "yyyy-MM-dd", "h:mm:ss AP", "2021-03-05 120406 AM"},
        {{2021, 3, 5, 9, 4, 6}, "dd.MM.yyyy", "HH:mm:ss t", "05.03.2021 090406"},
        {{2021, 3, 5, 9, 4, 6}, "dd.MM.yyyy", "HH' Uhr 'mm", "05.03.2021 09 Uhr 04"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateStamp(c.dt, c.date, c.time), c.stamp) << c.stamp;
}

TEST(FileTime, DurationsAsTimeOfDay) {
    using std::chrono::milliseconds;
    // Fractions of a second are cut, not rounded: 1500 ms shows 1 second. 3723000 ms is 3600 + 120
    // + 3 seconds.
    EXPECT_EQ(FormatDuration(milliseconds(1500), "HH:mm:ss"), "00:00:01");
    EXPECT_EQ(FormatDuration(milliseconds(3723000), "HH:mm:ss"), "01:02:03");
    // The AP mark is dropped and the hour stays 0, whereas DateStamp above turns hour 0 into 12
    // with AM.
    EXPECT_EQ(FormatDuration(milliseconds(5000), "h:mm:ss AP"), "0:00:05");
}

TEST(FileTime, OptimizedCopyIsAFileNamedByTheStamp) {
    TTempDir dir;
    dir.Touch("Einstellungen/Kopien/15.03.2021 134506");
    std::filesystem::create_directories(dir / "Einstellungen/Kopien/Ordner");
    auto e = dir.Path / "Einstellungen";
    EXPECT_TRUE(IsOptimizedCopy(e, "15.03.2021 134506"));
    EXPECT_FALSE(IsOptimizedCopy(e, "15.03.2021 134508"));
    EXPECT_FALSE(IsOptimizedCopy(e, "Ordner"));
    // An empty name joined to the folder would give the folder itself, which is no file.
    EXPECT_FALSE(IsOptimizedCopy(e, ""));
    EXPECT_FALSE(IsOptimizedCopy(e, "3/15/21 14506 PM"));
}

}  // namespace
}  // namespace mr
