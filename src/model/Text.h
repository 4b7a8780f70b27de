#pragma once
// Text helpers shared by the whole core. Two lowerings exist and must not
// be mixed up: LowerAZ lowers the letters A to Z only (names and keywords
// of the data), LowerFull also lowers letters with umlauts and accents
// (what the finder compares).

#include <string>
#include <string_view>

namespace mr {

// True when the bytes are well-formed UTF-8 (plain ASCII included).
bool IsValidUtf8(std::string_view s);

// Converts Windows-1252 text to UTF-8. Text that is already valid UTF-8 is
// returned as it is, so INI files saved as UTF-8 stay readable.
std::string IniToUtf8(std::string_view s);
// The same into Out (replacing its text, keeping its room).
void IniToUtf8(std::string_view s, std::string& Out);

// Lowers A..Z only; every other byte stays.
std::string LowerAZ(std::string_view s);
void LowerAZInPlace(std::string& s);
inline char LowerAZ(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Lowers a UTF-8 text fully: A..Z, the Latin-1 letters (Ä, Ö, Ü, É, ...),
// the Latin Extended-A pairs, Greek and Cyrillic capitals.
std::string LowerFull(std::string_view s);

// Cuts blanks (spaces and control characters up to 0x20) at both ends.
std::string_view Trim(std::string_view s);

}  // namespace mr

namespace mr {

// A line as a message quotes it: up to about 200 characters; a longer line
// is cut (never inside a UTF-8 character) and followed by "…" and its
// length in bytes, so that a huge data line cannot swamp a message box.
std::string QuotedLine(std::string_view line);
inline constexpr std::size_t QuotedLineMax = 200;

}  // namespace mr
