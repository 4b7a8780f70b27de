#include "model/Text.h"

#include <gtest/gtest.h>

namespace mr {
namespace {

TEST(Text, IniLinesFromWindows1252BecomeUtf8AndUtf8StaysAsItIs) {
    struct Case { std::string in, out; };
    const Case cases[] = {
        {"Weapon = Sword", "Weapon = Sword"},
        {"Name = \"M\xFC" "hle\"", "Name = \"M\xC3\xBC" "hle\""},      // ü in Windows-1252
        {"Preis \x80" "5", "Preis \xE2\x82\xAC" "5"},                   // the euro sign
        {"M\xC3\xBC" "hle", "M\xC3\xBC" "hle"},                          // already UTF-8
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(IniToUtf8(c.in), c.out) << c.in;
}

TEST(Text, TheTwoLoweringsDiffer) {
    EXPECT_EQ(LowerAZ("Ork_\xC3\x84xte"), "ork_\xC3\x84xte");           // Ä stays
    EXPECT_EQ(LowerFull("Ork_\xC3\x84xte"), "ork_\xC3\xA4xte");         // Ä becomes ä
    EXPECT_EQ(LowerFull("\xC3\x89LFE \xC3\x97"), "\xC3\xA9lfe \xC3\x97"); // × is no letter
    EXPECT_EQ(LowerFull("\xC5\x81\xC3\x93" "D\xC5\xB9"), "\xC5\x82\xC3\xB3""d\xC5\xBA");
}

TEST(Text, TrimCutsBlanksAndControls) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
}

TEST(Text, AQuotedLineIsCutToAboutTwoHundredCharacters) {
    const std::string a200(200, 'a');
    const std::string umlauts = std::string(199, 'a') + "\xC3\xBC\xC3\xBC";  // ü over the cut
    struct Case { std::string in, out; };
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

}  // namespace
}  // namespace mr
