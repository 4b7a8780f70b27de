#pragma once
// The date stamp of the main archive: its last-write time as local time at
// the two-second steps of a DOS date-time, written as short date and long
// time with every ":" removed. An "optimized copy" of an archive is known by
// a file of that name in "Einstellungen\Kopien".

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace mr {

// A local date and time. The default is the zero point 30.12.1899 00:00:00.
struct TDateTime {
    int Year = 1899, Month = 12, Day = 30;
    int Hour = 0, Minute = 0, Second = 0;
    bool operator==(const TDateTime&) const = default;
    bool IsMidnight() const { return Hour == 0 && Minute == 0 && Second == 0; }
};

// Last-write time of the file at the path (UTF-8) as local time, seconds
// rounded down to even; the zero point when no file is there.
TDateTime GetFileLastAccessTime(std::string_view path);

// Local time of a clock time point (whole seconds).
TDateTime LocalDateTime(std::chrono::system_clock::time_point t);

// Formats with the patterns of the locale: d dd M MM yy yyyy (date), h hh H
// HH m mm s ss AP ap (time); 't' (time zone) is left out; text in single
// quotes is copied; every other character stands for itself.
std::string FormatDateTime(const TDateTime& dt, std::string_view pattern);

// The stamp text: short date, a blank and the long time (left out at
// exactly 00:00:00), without any ":".
std::string DateStamp(const TDateTime& dt, std::string_view shortDate, std::string_view longTime);

// A duration written as a time of day in the long time format (24 hours).
std::string FormatDuration(std::chrono::milliseconds d, std::string_view longTime);

// True when "Einstellungen\Kopien" (below the given settings folder) holds a
// file named by the stamp. A stamp that is no plain file name never matches.
bool IsOptimizedCopy(const std::filesystem::path& einstellungen, const std::string& stamp);

inline constexpr std::string_view OptimierteKopie = "(Optimierte Kopie)";

}  // namespace mr
