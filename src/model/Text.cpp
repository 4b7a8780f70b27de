/*
 * Converts, checks, lowers and splits text, keeping no state between calls. DecodeUtf8 is the
 * single judge of what counts as UTF-8: IsValidUtf8 and LowerFull step through a text by the
 * length it returns and treat 0 as malformed. IniToUtf8 relies on that verdict to choose between
 * keeping a text and converting it from Windows-1252. Malformed input is never an error here; it
 * is converted or its bytes are kept.
 */
#include "model/Text.h"

#include <cstdint>
#include <cstring>

namespace mr {

namespace {

// Windows-1252 0x80..0x9F; 0 where the code page leaves the byte undefined
// (those bytes are kept as the C1 control of the same number).
constexpr char16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Maps one code point to exactly one other; whatever no range covers comes back unchanged.
char32_t LowerCodePoint(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // 0xD7 is the multiplication sign in the midst of the capitals; adding 32 would turn it into
    // the division sign 0xF7.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;  // Latin-1 capitals
    if (c >= 0x100 && c <= 0x17F) {                            // Latin Extended-A
        if (c == 0x130) return 'i';
        // The small form of this capital lies back in Latin-1, outside the pairs of this block.
        if (c == 0x178) return 0xFF;
        // In these two runs the capitals are odd: 0x141 becomes 0x142, while 0x142 stays.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
        // Elsewhere the capitals are even: 0x100 becomes 0x101. 0x138 is a small letter at an even
        // number and without the exception would become 0x139, a capital.
        if (c != 0x138 && c != 0x149 && c != 0x17F) return (c % 2 == 0) ? c + 1 : c;
        return c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;  // Greek
    if (c >= 0x410 && c <= 0x42F) return c + 32;                // Cyrillic
    // This row lies 80 below its small letters, not 32: 0x401 becomes 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

}  // namespace

// Does not check c, so the caller must pass a code point up to 0x10FFFF that is no surrogate. For
// example 0xE4 gives C3 A4 and 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

// i must lie inside s. On a return of 0, c may hold a half-built value and must not be used.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& c) {
    auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(s[i + k]); };
    std::uint8_t b0 = b(0);
    if (b0 < 0x80) {
        c = b0;
        return 1;
    }
    std::size_t n;
    // The smallest code point that needs n bytes, for telling overlong forms below.
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        c = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        c = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        c = b0 & 0x07;
        min = 0x10000;
    } else
        return 0;
    // Has to precede the loop, because b reads without a bounds check.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(k) & 0x3F);
    }
    // C0 80 decodes to 0, below its min of 0x80; ED A0 80 gives the surrogate 0xD800; F4 90 80 80
    // gives 0x110000. All three are refused.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        char32_t c;
        std::size_t n = DecodeUtf8(s, i, c);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string IniToUtf8(std::string_view s) {
    std::string out;
    IniToUtf8(s, out);
    return out;
}

std::size_t AsciiPrefix(std::string_view s) {
    const char* const p = s.data();
    const std::size_t n = s.size();
    // Whole words are stepped over while eight bytes remain, then single bytes find the exact
    // place: with the first high byte at 13, the steps go to 8 and then on to 13.
    std::size_t first = 0;
    while (first + 8 <= n && (Load8(p + first) & kByteHighs) == 0) first += 8;
    while (first < n && static_cast<unsigned char>(p[first]) < 0x80) ++first;
    return first;
}

// s must not view the text of out, since the resize below can move it.
void IniToUtf8(std::string_view s, std::string& out) {
    // Up to the first byte above ASCII both readings agree; most lines
    // have none, and those of a German string table a few umlauts.
    const char* const p = s.data();
    const std::size_t n = s.size();
    const std::size_t first = AsciiPrefix(s);
    // Checking from first is enough, as no sequence can begin in the ASCII part. A single
    // malformed sequence makes the whole rest count as Windows-1252, even where other bytes would
    // form valid UTF-8.
    if (first == n || IsValidUtf8(s.substr(first))) {
        out.assign(s);
        return;
    }
    // Every byte becomes at most three: the Windows-1252 letters all lie
    // below U+10000.
    out.resize(first + 3 * (n - first));
    char* o = out.data();
    std::memcpy(o, p, first);
    o += first;
    for (std::size_t i = first; i < n; ++i) {
        const auto u = static_cast<unsigned char>(p[i]);
        if (u < 0x80) {
            *o++ = char(u);
            continue;
        }
        // From 0xA0 on, byte and code point are the same number, so only 0x80 to 0x9F need the
        // table: 0x80 gives 0x20AC, 0x81 stays 0x81.
        const char32_t c = u < 0xA0 && kCp1252High[u - 0x80] ? char32_t(kCp1252High[u - 0x80]) : char32_t(u);
        if (c < 0x800) {
            *o++ = char(0xC0 | (c >> 6));
        } else {
            *o++ = char(0xE0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3F));
        }
        *o++ = char(0x80 | (c & 0x3F));
    }
    // Cuts the worst-case room down to the bytes written.
    out.resize(std::size_t(o - out.data()));
}

std::string LowerAZ(std::string_view s) {
    std::string r(s);
    LowerAZInPlace(r);
    return r;
}

void LowerAZInPlace(std::string& s) {
    for (char& c : s) c = LowerAZ(c);
}

// The result can be shorter than s, as 0x130 shrinks from two bytes to one, so positions in one do
// not hold for the other.
std::string LowerFull(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        // ASCII, nearly all of a path or a name, is lowered as it stands.
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            out.push_back(LowerAZ(s[i]));
            ++i;
            continue;
        }
        char32_t c;
        std::size_t n = DecodeUtf8(s, i, c);
        if (n == 0) {  // not UTF-8: keep the byte, lower it if it is A..Z
            out.push_back(LowerAZ(s[i]));
            ++i;
            continue;
        }
        AppendUtf8(out, LowerCodePoint(c));
        i += n;
    }
    return out;
}

std::string RemoveBlanks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    RemoveBlanksInto(s, out);
    return out;
}

void RemoveBlanksInto(std::string_view s, std::string& out) {
    // The old text goes before s is read, so s must not view out.
    out.clear();
    for (char c : s)
        if (c != ' ') out += c;
}

// from must not be empty, as an empty text is found everywhere and the loop would not end. The
// search resumes behind the inserted text, so replacing "a" by "aa" does end.
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
    return s;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t e = text.find_first_of("\r\n", i);
        if (e == std::string_view::npos) {
            lines.emplace_back(text.substr(i));
            break;
        }
        lines.emplace_back(text.substr(i, e - i));
        // CR LF is skipped as one line end; otherwise it would add an empty line. Two LF in a row
        // do give an empty line between them.
        i = e + ((text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

}  // namespace mr

namespace mr {

std::string QuotedLine(std::string_view line) {
    // The limit counts bytes, and beyond this test line[QuotedLineMax] is sure to exist for the
    // loop below.
    if (line.size() <= QuotedLineMax) return std::string(line);
    std::size_t cut = QuotedLineMax;
    // Back to the first byte of a character: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    return std::string(line.substr(0, cut)) + "\xE2\x80\xA6 (" + std::to_string(line.size()) + " Bytes)";
}

}  // namespace mr
