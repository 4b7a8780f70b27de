/*
 * Turns a file's last-write time into the stamp by which an optimized copy of an archive is
 * recognized, and writes durations with the same patterns. A clock time becomes a TDateTime in
 * local time, FormatDateTime walks a locale pattern over it, and DateStamp and FormatDuration
 * build on that walk. IsOptimizedCopy takes the finished stamp as a file name, so any change to
 * the rounding or the formatting makes existing copies go unrecognized.
 */
#include "state/FileTime.h"

#include <ctime>
#include <system_error>

#include "state/TextFile.h"
#include "model/Compat.h"

namespace mr {

TDateTime LocalDateTime(std::chrono::system_clock::time_point t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &tt);
#else
    localtime_r(&tt, &tm);
#endif
    // std::tm counts years from 1900 and months from 0: 124 and 2 stand for March 2024.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

TDateTime GetFileLastAccessTime(std::string_view path) {
    if (path.empty()) return {};
    std::error_code ec;
    auto p = FsPath(path);
    // With the error code passed, a missing file, a folder or a failed query ends in the zero
    // point instead of an exception.
    if (!std::filesystem::is_regular_file(p, ec)) return {};
    auto ft = std::filesystem::last_write_time(p, ec);
    if (ec) return {};
    const auto sys = FileTimeToSys(ft);
    TDateTime dt = LocalDateTime(std::chrono::time_point_cast<std::chrono::seconds>(sys));
    dt.Second -= dt.Second % 2;  // a DOS time counts seconds in steps of two
    return dt;
}

static std::string Pad(int v, int width) {
    std::string s = std::to_string(v);
    while (int(s.size()) < width) s.insert(s.begin(), '0');
    return s;
}

std::string FormatDateTime(const TDateTime& dt, std::string_view p) {
    bool twelve = false;  // an AM/PM mark outside quoted text makes 'h' a 12-hour clock
    // This scan runs ahead of the output because the mark may follow the hours, as in "h:mm AP".
    for (std::size_t k = 0, quoted = 0; k < p.size(); ++k) {
        if (p[k] == '\'')
            quoted ^= 1;
        else if (!quoted && (p[k] == 'A' || p[k] == 'a'))
            twelve = true;
    }
    std::string out;
    std::size_t i = 0;
    auto run = [&](char c) {
        std::size_t n = 0;
        while (i + n < p.size() && p[i + n] == c) ++n;
        return n;
    };
    while (i < p.size()) {
        char c = p[i];
        if (c == '\'') {
            std::size_t end = p.find('\'', i + 1);
            // A quote that is never closed runs to the end of the pattern; i then lies past the
            // end and the loop stops.
            if (end == std::string_view::npos) end = p.size();
            out.append(p.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        std::size_t n = run(c);
        switch (c) {
            case 'd':
                out += n >= 2 ? Pad(dt.Day, 2) : std::to_string(dt.Day);
                break;
            case 'M':
                out += n >= 2 ? Pad(dt.Month, 2) : std::to_string(dt.Month);
                break;
            case 'y':
                // Fewer than four letters give the last two digits: 2024 becomes "24".
                out += n >= 4 ? Pad(dt.Year, 4) : Pad(dt.Year % 100, 2);
                break;
            case 'h':
            case 'H': {
                int h = dt.Hour;
                // Hours 0 and 12 both show as 12, and 15 shows as 3; 'H' stays at 24 hours even
                // beside a mark.
                if (c == 'h' && twelve) h = h % 12 == 0 ? 12 : h % 12;
                out += n >= 2 ? Pad(h, 2) : std::to_string(h);
                break;
            }
            case 'm':
                out += n >= 2 ? Pad(dt.Minute, 2) : std::to_string(dt.Minute);
                break;
            case 's':
                out += n >= 2 ? Pad(dt.Second, 2) : std::to_string(dt.Second);
                break;
            case 'A':
            case 'a': {
                std::string ap = dt.Hour < 12 ? "AM" : "PM";
                if (c == 'a') ap = dt.Hour < 12 ? "am" : "pm";
                out += ap;
                if (i + 1 < p.size() && (p[i + 1] == 'P' || p[i + 1] == 'p'))
                    n = 2;
                else
                    n = 1;
                break;
            }
            case 't':
                // No time zone in a stamp; drop a blank written before it too.
                while (!out.empty() && out.back() == ' ') out.pop_back();
                break;
            default:
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}

std::string DateStamp(const TDateTime& dt, std::string_view shortDate, std::string_view longTime) {
    std::string s = FormatDateTime(dt, shortDate);
    if (!dt.IsMidnight()) {
        // Two appends, not " " + text: g++ 12 at -O3 reports a false
        // overlap (-Wrestrict) for the concatenation.
        s += ' ';
        s += FormatDateTime(dt, longTime);
    }
    // With "dd.MM.yyyy" and "HH:mm:ss", 5 March 2024 at 14:07:36 gives "05.03.2024 140736"; a
    // Windows file name cannot hold a colon.
    std::erase(s, ':');
    return s;
}

std::string FormatDuration(std::chrono::milliseconds d, std::string_view longTime) {
    // A 24-hour pattern: the hours of a duration have no AM or PM.
    std::string p;
    for (std::size_t i = 0; i < longTime.size(); ++i) {
        char c = longTime[i];
        if (c == 'A' || c == 'a' || c == 'P' || c == 'p') continue;
        p += c == 'h' ? 'H' : c;
    }
    while (!p.empty() && p.back() == ' ') p.pop_back();
    auto secs = std::chrono::duration_cast<std::chrono::seconds>(d).count();
    if (secs < 0) secs = 0;
    TDateTime dt;
    // 3725 seconds give 1, 2 and 5, so "HH:mm:ss" shows "01:02:05". The hours wrap at 24, as in a
    // time of day.
    dt.Hour = int(secs / 3600 % 24);
    dt.Minute = int(secs / 60 % 60);
    dt.Second = int(secs % 60);
    return FormatDateTime(dt, p);
}

bool IsOptimizedCopy(const std::filesystem::path& einstellungen, const std::string& stamp) {
    // A separator or a dot name would lead out of "Kopien", so such a stamp is turned down before
    // the disk is asked.
    if (stamp.empty() || stamp.find_first_of("/\\") != std::string::npos || stamp == "." || stamp == "..") return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(einstellungen / "Kopien" / FsPath(stamp), ec);
}

}  // namespace mr
