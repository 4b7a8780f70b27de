// The line stream's fast routines (the split into lines, the test for a
// plain line, the masks of comment marks, tabs and bytes above ASCII, the
// trim) against the plain ways of LineReference.h, at every length and
// place around their steps of eight and sixteen bytes. The portable build
// runs the same cases on the eight-byte path.

#include "archive/Big.h"
#include "archive/LineStream.h"
#include "LineReference.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace mr {
namespace {

// Bytes written as C escapes where they are no printable ASCII.
std::string Shown(std::string_view s) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

// A line placed From bytes into a buffer, with bytes before it and after it
// that would change the result if a routine read them as the line's.
struct TPlaced {
    std::string Buffer;
    std::string_view Line;
    TPlaced(std::string_view line, std::size_t From) {
        Buffer.assign(From, ';');
        Buffer += line;
        Buffer += "//;\t\xE4\"//;\t\xE4\"//;\t\xE4\"";
        Line = std::string_view(Buffer).substr(From, line.size());
    }
};

// The first few differences only: a broken step breaks thousands of cases.
class TDifferences {
public:
    void Normalised(std::string_view Raw, bool OutsideQuotes) {
        std::string buffer;
        const std::string got(NormaliseLine(Raw, buffer, OutsideQuotes));
        std::string viaStringA = "left over";
        StringA(Raw, viaStringA, OutsideQuotes);
        const std::string want = reference::Normalised(Raw, OutsideQuotes);
        if ((got != want || viaStringA != want) && ++Count <= 8)
            ADD_FAILURE() << (OutsideQuotes ? "string table " : "") << "line \"" << Shown(Raw) << "\" (" << Raw.size()
                          << " bytes): \"" << Shown(got) << "\", StringA \"" << Shown(viaStringA) << "\", not \""
                          << Shown(want) << "\"";
    }
    int Count = 0;
};

// Lines of every length up to past three sixteen-byte steps, with one or
// two marks at every place: comment marks, a lone slash, a tab, a
// Windows-1252 letter, quotes, a backslash and blanks, so that each mask
// sees its byte in the first, a middle and the last word.
TEST(AcceleratedLines, NormaliseAsThePlainWayWithMarksAtEveryPlace) {
    const std::vector<std::string> marks = {";", "//", "/", "\t", "\xE4", "\xC3\xA4", "\"", "\\", " ", "\x01"};
    const std::string filler = "Key_=Value.Of+Some_Length-0123456789abcdefghijklmnopqrstuvwxyz";
    TDifferences d;
    for (std::size_t n = 0; n <= 50; ++n) {
        const std::string base = filler.substr(0, n);
        for (bool quotes : {false, true}) {
            d.Normalised(base, quotes);
            for (std::size_t p = 0; p < n; ++p)
                for (const std::string& a : marks) {
                    std::string one = base;
                    one.replace(p, std::min(a.size(), n - p), a);
                    d.Normalised(one, quotes);
                    for (std::size_t q = p + a.size(); q < n; q += 3)
                        for (const std::string& b : marks) {
                            std::string two = one;
                            two.replace(q, std::min(b.size(), two.size() - q), b);
                            d.Normalised(two, quotes);
                        }
                }
        }
    }
    EXPECT_EQ(d.Count, 0);
}

// Blanks at both ends of every count around the steps, around texts of
// every length: the trim of a plain line is taken from the same words as
// its test. The line's place in memory changes nothing.
TEST(AcceleratedLines, TrimBlanksAtBothEndsAndReadNothingAroundTheLine) {
    const std::string filler = "Armor=Ork\tHelm_0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    TDifferences d;
    for (std::size_t lead = 0; lead <= 20; ++lead)
        for (std::size_t trail = 0; trail <= 20; ++trail)
            for (std::size_t n = 0; n <= 40; n += (n < 20 ? 1 : 7))
                for (const char blank : {' ', '\t'}) {
                    const std::string line = std::string(lead, blank) + filler.substr(0, n) + std::string(trail, ' ');
                    for (bool quotes : {false, true}) d.Normalised(line, quotes);
                }
    for (std::size_t n = 0; n <= 40; ++n)
        for (std::size_t from = 0; from < 16; ++from) {
            const TPlaced plain(filler.substr(0, n), from);
            const TPlaced marked(filler.substr(0, n / 2) + ";" + filler.substr(0, n / 2), from);
            for (bool quotes : {false, true}) {
                d.Normalised(plain.Line, quotes);
                d.Normalised(marked.Line, quotes);
            }
        }
    EXPECT_EQ(d.Count, 0);
}

// Two line ends (LF, CR or CR LF) at every pair of places, a CR LF also
// across a sixteen-byte step, at every place in memory.
TEST(AcceleratedLines, SplitAsThePlainWayAtEveryPlaceOfTheLineEnds) {
    const std::vector<std::string> ends = {"\n", "\r", "\r\n", "\n\n", "\r\r"};
    int failures = 0;
    const auto check = [&failures](std::string_view text) {
        TLines got;
        SplitLines(text, got);
        if (got != reference::Lines(text) && ++failures <= 8)
            ADD_FAILURE() << "text \"" << Shown(text) << "\": " << got.size() << " lines, not "
                          << reference::Lines(text).size();
    };
    for (std::size_t n = 0; n <= 50; ++n) {
        const std::string base(n, 'x');
        for (std::size_t from = 0; from < 16; ++from) check(TPlaced(base, from).Line);
        for (std::size_t p = 0; p < n; ++p)
            for (const std::string& a : ends)
                for (std::size_t q = p + 1; q <= n; ++q)
                    for (const std::string& b : {std::string(), std::string("\n"), std::string("\r\n")}) {
                        std::string text = base;
                        text.insert(q, b);
                        text.replace(p, 1, a);
                        check(text);
                        if (q == p + 1) check(TPlaced(text, n % 16).Line);
                    }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace mr
