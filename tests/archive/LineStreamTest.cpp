#include "archive/LineStream.h"
#include "bigwriter/BigWriter.h"

#include <gtest/gtest.h>

namespace mr {
namespace {

TEST(StringA, NormalisesOneLine) {
    struct Case {
        std::string raw, line;
    };
    const Case cases[] = {
        {"  Object Ork_Krieger ; the grunt", "Object Ork_Krieger"},
        {"; only a comment", ""},
        {"// only a comment", ""},
        {"BuildCost = 300 // was 250 ; note", "BuildCost = 300"},
        {"A = 1 ; x // y", "A = 1"},
        {"DisplayName = \"OBJECT:Ork;Krieger\"", "DisplayName = \"OBJECT:Ork"},  // quotes do not protect
        {"Url = http://x", "Url = http:"},
        {"Path = a/b", "Path = a/b"},            // a single slash stays
        {"\tDamage\t=\t 40\t", "Damage =  40"},  // inner runs of blanks stay
        {"\x01\x1F Armor \r", "Armor"},
        {"Name = M\xFChle", "Name = M\xC3\xBChle"},  // Windows-1252
        // The whole line, comment included, decides: not UTF-8, so all of it is
        // read as Windows-1252.
        {"Name = M\xC3\xBChle ; \xFC", "Name = M\xC3\x83\xC2\xBChle"},
        {"Name = M\xC3\xBChle ; ok", "Name = M\xC3\xBChle"},  // valid UTF-8 stays
        {"", ""},
        // The bytes after the last whole word of eight: a tab, a byte above
        // ASCII or a comment mark there counts as anywhere else.
        {"Damage = 40\t5", "Damage = 40 5"},
        {"Weapon = Ax\xFC", "Weapon = Ax\xC3\xBC"},
        {"Armor = 5 ;x", "Armor = 5"},
        {"Range = 1//c", "Range = 1"},
        {"Abcdefg//comment", "Abcdefg"},  // the mark across two words
        {"Abcdefgh/", "Abcdefgh/"},
        // The same before, at and after the sixteenth byte.
        {"0123456789abcde;", "0123456789abcde"},
        {"0123456789abcdef; x", "0123456789abcdef"},
        {"KindOf = INFANT\tRY SELECTABLE", "KindOf = INFANT RY SELECTABLE"},
        {"Name = Gr\xFCn und Blau und Rot", "Name = Gr\xC3\xBCn und Blau und Rot"},
        // Converted first, then cut and trimmed: a tab inside is still found.
        {"          A\tB = M\xFChle ; c", "A B = M\xC3\xBChle"},
        // Lines without a mark or a byte above ASCII: short, of eight to
        // fifteen bytes and longer; tabs at the ends or inside.
        {"        Armor = Gen12Armor        ", "Armor = Gen12Armor"},
        {"Speed = 30\t\t", "Speed = 30"},
        {"Speed\t= 30", "Speed = 30"},
        {"A = 1234567890123456\tB", "A = 1234567890123456 B"},
        {"\tEnd\t", "End"},
        {"Ab\t;", "Ab"},
        {"\xFC", "\xC3\xBC"},
        // One to three bytes, a mark, a tab or a byte above ASCII at each place.
        {"End", "End"},
        {";", ""},
        {"/", "/"},
        {"a;", "a"},
        {"//", ""},
        {"a/b", "a/b"},
        {"a;b", "a"},
        {"ab;", "ab"},
        {";ab", ""},
        {"a\tb", "a b"},
        {"\ta", "a"},
        {"a\xFC", "a\xC3\xBC"},
        {"\xFC"
         "ab",
         "\xC3\xBC"
         "ab"},
        // Four to seven bytes, a mark or a tab at either end or inside.
        {"  End", "End"},
        {"A;bc", "A"},
        {"Ab/c", "Ab/c"},
        {"ab//c", "ab"},
        {"\tAb\tc", "Ab c"},
        {"Abc\xFC", "Abc\xC3\xBC"},
        {" x ; ", "x"},
        // The first or the last eight or sixteen bytes all blank.
        {"        Ab", "Ab"},
        {"Ab        ", "Ab"},
        {"                X", "X"},
        {"X                ", "X"},
        {"                 ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StringA(c.raw), c.line) << c.raw;
}

TEST(StringA, TheStringTableModeCutsCommentsOnlyOutsideQuotes) {
    struct Case {
        std::string raw, line;
    };
    const Case cases[] = {
        {"\"Heal; then fight // again\" ; note", "\"Heal; then fight // again\""},
        {"\"say \\\"hi;\\\" now\"\t; x", "\"say \\\"hi;\\\" now\""},  // \" stays inside the quotes
        {"Label ; comment", "Label"},
        {"\"open; never closed", "\"open; never closed"},
        {"\"\tM\xFChle;\"", "\" M\xC3\xBChle;\""},
        {"\"a\"; \"b\"", "\"a\""},
        {"\"A long text of more than sixteen bytes; with \xFC\" ; x",
         "\"A long text of more than sixteen bytes; with \xC3\xBC\""},
        // Without a comment mark the quotes change nothing: only the ends
        // are cut, and a tab inside becomes a blank as in the other mode.
        {"  \"A plain text of more than sixteen bytes\"\t ", "\"A plain text of more than sixteen bytes\""},
        {"\"tab\tinside\"", "\"tab inside\""},
        {"\"back\\\\slash and \\\" quote\"", "\"back\\\\slash and \\\" quote\""},
        // The same with bytes above ASCII, which are converted.
        {" \"M\xFChle\tund Gr\xFCn, sechzehn Bytes\" ", "\"M\xC3\xBChle und Gr\xC3\xBCn, sechzehn Bytes\""},
        {"\"\xFC\"\t", "\"\xC3\xBC\""},
    };
    std::string out;
    for (const auto& c : cases) {
        StringA(c.raw, out, true);
        EXPECT_EQ(out, c.line) << c.raw;
    }
}

TEST(StringA, TheBufferFormAgreesAndKeepsNothingOfTheLineBefore) {
    std::string out = "a long line left over from before";
    StringA("x ; y", out);
    EXPECT_EQ(out, "x");
    StringA("Name = M\xFChle\t", out);
    EXPECT_EQ(out, StringA("Name = M\xFChle\t"));
}

// What a parser sees: "entry:line A0", plus " -> A" when A differs.
std::vector<std::string> ReadAll(TLineStream& L, std::int32_t I0) {
    std::vector<std::string> seen;
    L.Hilf1(I0);
    while (L.Next()) {
        std::string s = L.Entry + ":" + std::to_string(L.Line) + " " + std::string(L.A0);
        if (L.A != L.A0) s += " -> " + std::string(L.A);
        seen.push_back(std::move(s));
    }
    L.Release();
    return seen;
}

int Index(const TBig& big, const std::string& name) {
    const int k = FindEntry(big, name);
    EXPECT_GE(k, 0) << name;
    return k;
}

class Includes : public ::testing::Test {
protected:
    TBig big;
    TLoadProblems problems;
    void Pack(std::vector<TBigEntry> entries) {
        ASSERT_EQ(BigFromMemory(PackBig(std::move(entries)), big, &problems), TBigStatus::Ok);
    }
};

TEST_F(Includes, NestedIncludesReadInPlaceAndResolveAgainstTheTopLevelFolder) {
    Pack({
        {"data\\ini\\object\\orks\\krieger.ini",
         "Object Krieger ; grunt\r\n"
         "#include \"..\\..\\common.inc\"\r\n"
         "End\r\n"},
        // Includes in an included entry still resolve against the folder of
        // the top-level entry, data\ini\object\orks.
        {"data\\ini\\common.inc", "Health = 100\n#include \"Inner.inc\" ; mixed case\nArmor = Ork\n"},
        // An include on the last line of an included entry.
        {"data\\ini\\object\\orks\\inner.inc", "Speed = 30\n#include \"\\last.inc\""},
        {"data\\ini\\object\\orks\\last.inc", "Vision = 200"},
    });
    TLineStream L(big, &problems);
    const std::vector<std::string> expected = {
        "data\\ini\\object\\orks\\krieger.ini:1 Object Krieger",
        "data\\ini\\object\\orks\\krieger.ini:2 #include \"..\\..\\common.inc\" -> data\\ini\\common.inc",
        "data\\ini\\common.inc:1 Health = 100",
        "data\\ini\\common.inc:2 #include \"Inner.inc\" -> data\\ini\\object\\orks\\inner.inc",
        "data\\ini\\object\\orks\\inner.inc:1 Speed = 30",
        "data\\ini\\object\\orks\\inner.inc:2 #include \"\\last.inc\" -> data\\ini\\object\\orks\\last.inc",
        "data\\ini\\object\\orks\\last.inc:1 Vision = 200",
        "data\\ini\\common.inc:3 Armor = Ork",
        "data\\ini\\object\\orks\\krieger.ini:3 End",
    };
    EXPECT_EQ(ReadAll(L, Index(big, "data\\ini\\object\\orks\\krieger.ini")), expected);
    EXPECT_TRUE(problems.Items.empty());
    EXPECT_TRUE(big.OL.empty());
}

TEST_F(Includes, TheSpelledOutLoopReadsTheSameAsNext) {
    Pack({{"data\\ini\\weapon.ini", "#include \"a.inc\"\n#include \"empty.inc\"\nW\n#include \"a.inc\""},
          {"data\\ini\\a.inc", "#include \"b.inc\""},
          {"data\\ini\\b.inc", "B1\nB2"},
          {"data\\ini\\empty.inc", ""}});
    const int weapon = Index(big, "data\\ini\\weapon.ini");
    TLineStream L(big, &problems);
    std::vector<std::string> spelled;
    L.Hilf1(weapon);
    while (L.I < std::int32_t(L.SL->size())) {
        L.Hilf2();
        spelled.emplace_back(L.A0);
        L.Hilf3();
    }
    L.Release();
    std::vector<std::string> viaNext;
    for (const auto& s : ReadAll(L, weapon))
        viaNext.push_back(s.substr(s.find(' ') + 1, s.find(" -> ") - s.find(' ') - 1));
    const std::vector<std::string> expected = {
        "#include \"a.inc\"", "#include \"b.inc\"", "B1", "B2", "#include \"empty.inc\"", "W",
        "#include \"a.inc\"", "#include \"b.inc\"", "B1", "B2"};
    EXPECT_EQ(spelled, expected);
    EXPECT_EQ(viaNext, expected);
}

TEST_F(Includes, BrokenIncludesPassTheLineOnAndAreReported) {
    Pack({{"data\\ini\\upgrade.ini",
           "#include \"missing.inc\"\n"
           "#includecommon.inc\n"  // no include line
           "#include\n"
           "#include \"common.inc\n"                    // no closing quote: the rest is the path
           "#include \"..\\..\\..\\..\\common.inc\"\n"  // more ".." than folders
           "#include \"upgrade.ini\"\n"},               // itself
          {"data\\ini\\common.inc", "C"},
          {"common.inc", "TOP"}});
    TLineStream L(big, &problems);
    const std::vector<std::string> expected = {
        "data\\ini\\upgrade.ini:1 #include \"missing.inc\" -> data\\ini\\missing.inc",
        "data\\ini\\upgrade.ini:2 #includecommon.inc",
        "data\\ini\\upgrade.ini:3 #include -> ",
        "data\\ini\\upgrade.ini:4 #include \"common.inc -> data\\ini\\common.inc",
        "data\\ini\\common.inc:1 C",
        // "data" has no backslash left to cut, so the folder stays "data".
        "data\\ini\\upgrade.ini:5 #include \"..\\..\\..\\..\\common.inc\" -> data\\common.inc",
        "data\\ini\\upgrade.ini:6 #include \"upgrade.ini\" -> data\\ini\\upgrade.ini",
    };
    EXPECT_EQ(ReadAll(L, Index(big, "data\\ini\\upgrade.ini")), expected);
    std::vector<std::pair<int, std::string>> reported;
    for (const auto& p : problems.Items) {
        EXPECT_EQ(p.Entry, "data\\ini\\upgrade.ini");
        reported.emplace_back(p.Line, p.Text);
    }
    const std::vector<std::pair<int, std::string>> lines = {{1, "#include \"missing.inc\""},
                                                            {3, "#include"},
                                                            {5, "#include \"..\\..\\..\\..\\common.inc\""},
                                                            {6, "#include \"upgrade.ini\""}};
    EXPECT_EQ(reported, lines);
}

// The game also reads a path without double quotes: the trimmed rest of the line.
TEST_F(Includes, APathWithoutQuotesIsIncludedToo) {
    Pack({{"data\\ini\\object\\varn\\spellbook.ini",
           "Object Book\n"
           "#include ..\\..\\mod\\spells.inc   ; the modules of the buttons\n"
           "#include\tfiller.inc\n"
           "End"},
          {"data\\ini\\mod\\spells.inc", "Behavior = Spell"},
          {"data\\ini\\object\\varn\\filler.inc", "F"}});
    TLineStream L(big, &problems);
    const std::vector<std::string> expected = {
        "data\\ini\\object\\varn\\spellbook.ini:1 Object Book",
        "data\\ini\\object\\varn\\spellbook.ini:2 #include ..\\..\\mod\\spells.inc -> data\\ini\\mod\\spells.inc",
        "data\\ini\\mod\\spells.inc:1 Behavior = Spell",
        "data\\ini\\object\\varn\\spellbook.ini:3 #include filler.inc -> data\\ini\\object\\varn\\filler.inc",
        "data\\ini\\object\\varn\\filler.inc:1 F",
        "data\\ini\\object\\varn\\spellbook.ini:4 End",
    };
    EXPECT_EQ(ReadAll(L, Index(big, "data\\ini\\object\\varn\\spellbook.ini")), expected);
    EXPECT_TRUE(problems.Items.empty());
    EXPECT_EQ(IncludeTarget("data\\ini\\upgrade.ini", "  Common.INC  "), "data\\ini\\common.inc");
    EXPECT_EQ(IncludeTarget("data\\ini\\upgrade.ini", " \"\" "), "");
}

TEST_F(Includes, AnIncludeCycleIsCutAndReported) {
    Pack({{"data\\ini\\armor.ini", "A1\n#include \"x.inc\"\nA2"},
          {"data\\ini\\x.inc", "X1\n#include \"y.inc\"\nX2"},
          {"data\\ini\\y.inc", "#include \"x.inc\"\nY"}});
    TLineStream L(big, &problems);
    const auto seen = ReadAll(L, Index(big, "data\\ini\\armor.ini"));
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen.back(), "data\\ini\\armor.ini:3 A2");
    ASSERT_EQ(problems.Items.size(), 1u);
    EXPECT_EQ(problems.Items[0].Entry, "data\\ini\\y.inc");
}

TEST_F(Includes, IncludedEntriesStayCachedAndTheTopLevelEntryIsReleased) {
    Pack({{"data\\ini\\object\\a.ini", "#include \"shared.inc\""},
          {"data\\ini\\object\\b.ini", "#include \"shared.inc\""},
          {"data\\ini\\object\\shared.inc", "S1\nS2"}});
    const int a = Index(big, "data\\ini\\object\\a.ini");
    const int b = Index(big, "data\\ini\\object\\b.ini");
    const int shared = Index(big, "data\\ini\\object\\shared.inc");
    TLineStream L(big, &problems);
    EXPECT_EQ(ReadAll(L, a).size(), 3u);
    EXPECT_TRUE(big.Inis[a].SL.empty());
    const std::string_view* cached = big.Inis[shared].SL.data();
    ASSERT_EQ(big.Inis[shared].SL.size(), 2u);
    EXPECT_EQ(ReadAll(L, b).size(), 3u);
    EXPECT_EQ(big.Inis[shared].SL.data(), cached);
    // An entry read at top level after being included is read afresh.
    EXPECT_EQ(ReadAll(L, shared).size(), 2u);
    EXPECT_TRUE(big.Inis[shared].SL.empty());
}

TEST_F(Includes, IncludesThatMultiplyStopAtOneBudgetPerLoad) {
    // Each level includes the next twice: 2^12 lines of the innermost, for
    // each of two top-level entries.
    std::vector<TBigEntry> entries;
    for (int i = 0; i < 12; ++i)
        entries.push_back(
            {"data\\ini\\l" + std::to_string(10 + i) + ".inc",
             "#include \"l" + std::to_string(11 + i) + ".inc\"\n#include \"l" + std::to_string(11 + i) + ".inc\""});
    entries.push_back({"data\\ini\\l22.inc", "X"});
    entries.push_back({"data\\ini\\weapon.ini", "#include \"l10.inc\"\nLast"});
    entries.push_back({"data\\ini\\armor.ini", "#include \"l10.inc\"\nLast"});
    Pack(std::move(entries));
    TLineStream L(big, &problems);
    EXPECT_EQ(L.IncludeBudget, TLineStream::MinIncludeBudget);  // a small archive gets the least
    L.IncludeBudget = 100 * TLineStream::IncludedLineCost;
    const auto seen = ReadAll(L, Index(big, "data\\ini\\weapon.ini"));
    // The budget may be passed by the lines of the entries already open.
    EXPECT_LE(seen.size(), 100u + 2u + 12u);
    EXPECT_EQ(seen.back(), "data\\ini\\weapon.ini:2 Last");
    ASSERT_EQ(problems.Items.size(), 1u);
    EXPECT_NE(problems.Items[0].English().find("data\\ini\\weapon.ini"), std::string::npos);  // where it ran out

    // The budget holds for the whole load: the next entry includes nothing,
    // and the place is not reported again.
    EXPECT_EQ(ReadAll(L, Index(big, "data\\ini\\armor.ini")),
              (std::vector<std::string>{"data\\ini\\armor.ini:1 #include \"l10.inc\" -> data\\ini\\l10.inc",
                                        "data\\ini\\armor.ini:2 Last"}));
    EXPECT_EQ(problems.Items.size(), 1u);
    EXPECT_LE(L.LinesRead(), 100u + 2u + 12u + 2u);
}

TEST_F(Includes, AChainOfTopLevelEntriesCostsLinesNotTheChainOnceMore) {
    // Files of the object folder are top-level entries; each includes the
    // next, so each reads the rest of the chain again: n * n / 2 lines
    // without a budget per load.
    constexpr int n = 300;
    std::vector<TBigEntry> entries;
    for (int i = 0; i < n; ++i)
        entries.push_back({"data\\ini\\object\\c" + std::to_string(1000 + i) + ".inc",
                           i + 1 < n ? "Line\n#include \"c" + std::to_string(1001 + i) + ".inc\"" : "Last"});
    Pack(std::move(entries));
    TLineStream L(big, &problems);
    L.IncludeBudget = 20 * n * TLineStream::IncludedLineCost;
    for (int i = 0; i < n; ++i) ReadAll(L, i);
    // Own lines, the budget's lines, and the rest of one chain at most.
    EXPECT_LE(L.LinesRead(), std::size_t(2 * n + 20 * n + 2 * n));
    EXPECT_GE(L.LinesRead(), std::size_t(20 * n / 2));
    EXPECT_EQ(problems.Items.size(), 1u);  // where the budget ran out
    EXPECT_TRUE(big.OL.empty());
}

TEST_F(Includes, EmptyAndUnknownEntriesYieldNoLines) {
    Pack({{"data\\ini\\empty.ini", ""}});
    TLineStream L(big, &problems);
    EXPECT_TRUE(ReadAll(L, 0).empty());
    EXPECT_TRUE(ReadAll(L, 7).empty());
    EXPECT_TRUE(ReadAll(L, -1).empty());
    L.Hilf2();  // past the end: an empty line, no crash
    EXPECT_EQ(L.A, "");
}

}  // namespace
}  // namespace mr
