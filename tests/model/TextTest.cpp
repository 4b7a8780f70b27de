#include "model/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace mr {
namespace {

TEST(Text, IniLinesFromWindows1252BecomeUtf8AndUtf8StaysAsItIs) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"Weapon = Sword", "Weapon = Sword"},
        {"Name = \"M\xFC"
         "hle\"",
         "Name = \"M\xC3\xBC"
         "hle\""},  // ü in Windows-1252
        {"Preis \x80"
         "5",
         "Preis \xE2\x82\xAC"
         "5"},  // the euro sign
        {"M\xC3\xBC"
         "hle",
         "M\xC3\xBC"
         "hle"},  // already UTF-8
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(IniToUtf8(c.in), c.out) << c.in;
}

// A Windows-1252 line is converted byte by byte: each byte above ASCII,
// wherever it stands against the steps of eight the conversion looks for
// the first one in, turns into what it turns into alone.
TEST(Text, EveryHighByteConvertsAloneAndInsideALine) {
    EXPECT_EQ(IniToUtf8(std::string(1, '\x81')), "\xC2\x81");  // undefined in the code page: kept as its control
    EXPECT_EQ(IniToUtf8(std::string(1, '\x9F')), "\xC5\xB8");  // Ÿ
    EXPECT_EQ(IniToUtf8(std::string(1, '\xFF')), "\xC3\xBF");  // ÿ
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string alone = IniToUtf8(std::string(1, char(b)));
        ASSERT_GE(alone.size(), 2u) << b;
        for (std::size_t before = 0; before <= 17; ++before) {
            const std::string ascii(before, 'a');
            const std::string line = ascii + char(b) + ascii + "\xE4" + "x";
            EXPECT_EQ(IniToUtf8(line), ascii + alone + ascii + "\xC3\xA4" + "x") << b << " after " << before;
        }
    }
    // A line that is UTF-8 after a long ASCII beginning stays as it is.
    const std::string utf8 = std::string(20, 'a') + "\xE2\x82\xAC";
    EXPECT_EQ(IniToUtf8(utf8), utf8);
}

// Only A to Z are lowered, at every place of texts of every length; letters
// with accents, umlauts in either encoding and the neighbours of A, Z, a
// and z stay.
TEST(Text, LowerAZLowersOnlyAToZAtEveryLength) {
    const std::string all = "AZ@[`{az09_:\xC1\xDA\xC3\x84MNOPQRSTUVWXYBCDEFGHIJKL";
    for (std::size_t n = 0; n <= all.size(); ++n)
        for (std::size_t from = 0; from + n <= all.size(); from += 3) {
            const std::string in = all.substr(from, n);
            std::string want = in;
            for (char& c : want)
                if (c >= 'A' && c <= 'Z') c = char(c + 32);
            EXPECT_EQ(LowerAZ(in), want) << in;
        }
}

TEST(Text, TheTwoLoweringsDiffer) {
    EXPECT_EQ(LowerAZ("Ork_\xC3\x84xte"), "ork_\xC3\x84xte");              // Ä stays
    EXPECT_EQ(LowerFull("Ork_\xC3\x84xte"), "ork_\xC3\xA4xte");            // Ä becomes ä
    EXPECT_EQ(LowerFull("\xC3\x89LFE \xC3\x97"), "\xC3\xA9lfe \xC3\x97");  // × is no letter
    EXPECT_EQ(LowerFull("\xC5\x81\xC3\x93"
                        "D\xC5\xB9"),
              "\xC5\x82\xC3\xB3"
              "d\xC5\xBA");
}

TEST(Text, TrimCutsBlanksAndControls) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
    // Indentation of eight blanks and more, alone or with a tab inside.
    EXPECT_EQ(Trim("                "), "");
    EXPECT_EQ(Trim("         x  "), "x");
    EXPECT_EQ(Trim("        \t        Weapon = a  "), "Weapon = a");
    EXPECT_EQ(Trim("    \t   y"), "y");
}

TEST(Text, AQuotedLineIsCutToAboutTwoHundredCharacters) {
    const std::string a200(200, 'a');
    const std::string umlauts = std::string(199, 'a') + "\xC3\xBC\xC3\xBC";  // ü over the cut
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"", ""},
        {"AttackRange = 100", "AttackRange = 100"},
        {a200, a200},
        {a200 + "b", a200 + "\xE2\x80\xA6 (201 Bytes)"},
        {umlauts, std::string(199, 'a') + "\xE2\x80\xA6 (203 Bytes)"},  // never half a character
        {std::string(50 << 20, 'z'), std::string(200, 'z') + "\xE2\x80\xA6 (52428800 Bytes)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuotedLine(c.in), c.out) << c.in.size();
        EXPECT_TRUE(IsValidUtf8(QuotedLine(c.in)));
    }
}

TEST(Text, Utf8EncodesAndDecodesEveryLengthAndRefusesMalformedBytes) {
    struct Case {
        char32_t c;
        std::string bytes;
    };
    const Case cases[] = {
        {U'A', "A"},
        {0xFC, "\xC3\xBC"},             // ü: two bytes
        {0x20AC, "\xE2\x82\xAC"},       // €: three bytes
        {0x1F5E1, "\xF0\x9F\x97\xA1"},  // a dagger: four bytes
    };
    for (const auto& c : cases) {
        std::string out = "x";
        AppendUtf8(out, c.c);
        EXPECT_EQ(out, "x" + c.bytes);
        char32_t back = 0;
        EXPECT_EQ(DecodeUtf8(out, 1, back), c.bytes.size());
        EXPECT_EQ(back, c.c);
    }
    for (const std::string bad : {"\x80", "\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80"}) {
        char32_t c = 0;
        EXPECT_EQ(DecodeUtf8(bad, 0, c), 0u) << bad.size();
    }
}

TEST(Text, CodePointsCountCharactersNotBytes) {
    struct Case {
        std::string text;
        std::size_t n;
    };
    const Case cases[] = {
        {"", 0}, {"Ork", 3}, {"M\xC3\xBChle", 5}, {"5\xE2\x82\xAC", 2}, {"\xF0\x9F\x97\xA1", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(CodePoints(c.text), c.n) << c.text;
}

TEST(Text, AfterKeywordGivesTheRestOnlyWhenTheLineBeginsWithTheKeyword) {
    struct Case {
        std::string_view line, keyword;
        std::optional<std::string_view> rest;
    };
    const Case cases[] = {
        {"DelayBetweenShots = 500", "DelayBetweenShots", " = 500"},
        {"Weapon OrcSword", "Weapon ", "OrcSword"},
        {"Fehler=1", "Fehler=", "1"},
        {"CommandSet", "CommandSet", ""},              // the keyword alone: an empty rest
        {"weapon OrcSword", "Weapon ", std::nullopt},  // letter case counts
        {"Delay", "DelayBetweenShots", std::nullopt},
        {"", "End", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(AfterKeyword(c.line, c.keyword), c.rest) << c.line;
}

TEST(Text, BlanksRemovedAndTextsReplaced) {
    EXPECT_EQ(RemoveBlanks(" Command Set  Orc "), "CommandSetOrc");
    EXPECT_EQ(RemoveBlanks("\tTab"), "\tTab");  // only spaces go
    EXPECT_EQ(ReplaceAll("a\\nb\\n", "\\n", "\t"), "a\tb\t");
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");  // a replacement is not searched again
    EXPECT_EQ(ReplaceAll("abc", "x", "y"), "abc");
}

TEST(Text, TheByteSearchFindsTheFirstOfEitherByteAtAnyPlace) {
    // Every place of the line end in texts longer and shorter than eight bytes.
    for (std::size_t n = 0; n < 20; ++n) {
        for (std::size_t at = 0; at <= n; ++at) {
            std::string text(n, 'x');
            if (at < n) text[at] = (at % 2 == 0) ? '\r' : '\n';
            if (at + 3 < n) text[at + 3] = '\n';  // a later match does not count
            const char* b = text.data();
            EXPECT_EQ(FindEither(b, b + n, '\n', '\r') - b, std::ptrdiff_t(at)) << n << " " << at;
        }
    }
    EXPECT_TRUE(HasByte(Load8("abcdefg;"), ';'));
    EXPECT_FALSE(HasByte(Load8("abcdefgh"), ';'));
}

// The word and sixteen-byte helpers of the scans against a byte at a time,
// at every length up to past two sixteen-byte steps and every place in
// memory, with the byte looked for (or the blank, or the high byte) at every
// place and bytes after the text that must not count.
TEST(Text, TheWordHelpersAgreeWithAByteLoopAtEveryLengthAndPlace) {
    int failures = 0;
    const auto fail = [&failures](std::string_view what, std::size_t n, std::size_t at) {
        if (++failures <= 8) ADD_FAILURE() << what << " wrong for " << n << " bytes, mark at " << at;
    };
    for (std::size_t n = 0; n <= 40; ++n)
        for (std::size_t at = 0; at <= n; ++at)
            for (std::size_t from = 0; from < 16; from += (n < 34 ? 5 : 1)) {
                std::string buffer(from, '\n');
                buffer += std::string(n, 'K');
                buffer += "\n\r\x80  ";
                const std::string_view text = std::string_view(buffer).substr(from, n);
                const char* b = buffer.data() + from;
                std::string marked(text), high(text), blanks(text);
                if (at < n) {
                    marked[at] = '\r';
                    high[at] = '\xC4';
                }
                for (std::size_t k = 0; k < at; ++k) blanks[k] = ' ';
                if (FindEither(b, b + n, '\r', '\n') != b + n) fail("FindEither, no match", n, at);
                const char* m = marked.data();
                if (FindEither(m, m + n, '\n', '\r') - m != std::ptrdiff_t(at)) fail("FindEither", n, at);
                if (AsciiPrefix(high) != at) fail("AsciiPrefix", n, at);
                if (Trim(blanks) != std::string_view(blanks).substr(std::min(at, n))) fail("Trim", n, at);
                std::string lowered(text), mixed(text);
                for (std::size_t k = 0; k < n; ++k) mixed[k] = "aZ[@`{Az"[(k + at) % 8];
                lowered = mixed;
                for (char& c : lowered) c = LowerAZ(c);
                if (LowerAZ(mixed) != lowered) fail("LowerAZ", n, at);
                std::string inPlace = mixed;
                LowerAZInPlace(inPlace);
                if (inPlace != lowered) fail("LowerAZInPlace", n, at);
            }
    // Every byte value at every place of a word, lowered eight at a time.
    for (int c = 0; c < 256; ++c)
        for (int place = 0; place < 8; ++place) {
            std::uint64_t word = 0x4061417A5A5B607Bull;
            std::memcpy(reinterpret_cast<char*>(&word) + place, &c, 1);
            std::uint64_t want = 0;
            for (int k = 0; k < 8; ++k) {
                char byte = 0;
                std::memcpy(&byte, reinterpret_cast<const char*>(&word) + k, 1);
                byte = LowerAZ(byte);
                std::memcpy(reinterpret_cast<char*>(&want) + k, &byte, 1);
            }
            if (LowerAZ8(word) != want) fail("LowerAZ8", std::size_t(c), std::size_t(place));
        }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace mr
