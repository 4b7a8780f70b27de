#include "model/Numbers.h"

#include "model/Compat.h"

#include <gtest/gtest.h>

#include <limits>

#include <charconv>
#include <cstdint>
#include <deque>
#include <string>

namespace mr {
namespace {

// #ADD(1 #ADD(1 ... 1)) nested n deep.
std::string Nested(int n) {
    std::string s = "1";
    for (int i = 0; i < n; ++i) s = "#ADD(1 " + s + ")";
    return s;
}

// #ADD( #ADD( ... 1 1 ) 1 ) nested n deep in the first operand.
std::string NestedFirst(int n) {
    std::string s = "1";
    for (int i = 0; i < n; ++i) s = "#ADD( " + s + " 1 )";
    return s;
}

// A small constant list as the gamedata file would leave it.
class Constants : public ::testing::Test {
protected:
    Constants() {
        Add("", "");  // placeholder
        Add("FOO", "40");
        Add("PCT", "20%");
        Add("DUP", "1");
        Add("DUP", "2");
        Add("HALF", "0,5");
        Add("BAD", "1.2.3");
        // Constants whose values are no numbers, as other files define them.
        Text("EIGHTH", "#DIVIDE( FOO 8 )");
        Text("QUARTER", "#ADD( EIGHTH EIGHTH )");  // a macro over a macro constant
        Text("ALIAS", "FOO");                      // names another constant
        Text("PCT_TWICE", "#MULTIPLY( PCT 2 )");
        Text("LOOP_A", "#ADD( LOOP_B 1 )");
        Text("LOOP_B", "#ADD( 1 LOOP_A )");
        Text("BROKEN", "#ADD( FOO )");
        Text("KINDS", "INFANTRY HERO");
        Text("ALIAS_EXTRA", "1000 :800");  // read by hand; a load keeps only the number
        // A chain longer than any real one: DEEP0 = 1, DEEPn = #ADD( DEEPn-1 1 ).
        Text("DEEP0", "ALIAS");
        for (int i = 1; i <= 100; ++i) Text("DEEP" + std::to_string(i), "#ADD( DEEP" + std::to_string(i - 1) + " 1 )");
        // Each names the one before twice: 2^25 steps without a limit.
        Text("WIDE0", "1");
        for (int i = 1; i <= 25; ++i)
            Text("WIDE" + std::to_string(i),
                 "#ADD( WIDE" + std::to_string(i - 1) + " WIDE" + std::to_string(i - 1) + " )");
        Problems.CurrentEntry = "data\\ini\\object\\orcs.ini";
        Problems.CurrentLine = 12;
        Problems.CurrentText = "BuildCost = X";
    }
    void Add(std::string name, std::string wert) {
        Store.push_back({std::move(name), std::move(wert)});
        L.Add(&Store.back());
    }
    void Text(std::string name, std::string wert) {
        Store.push_back({std::move(name), std::move(wert)});
        T.Add(&Store.back());
    }
    std::deque<TGame> Store;
    TGameDataList L;  // number constants
    TGameDataList T;  // the other constants
    TLoadProblems Problems;
    TNumberContext K{L, &Problems, &T};
};

TEST(Numbers, CharacterClassesOfValueTexts) {
    struct Case {
        const char* s;
        bool integer, number;
    };
    const Case cases[] = {
        {"", true, true},      {"150", true, true},   {"2.5", false, true},        {"25%", false, true},
        {"-10", false, true},  {"5-3", false, true},  {"1.2.3", false, true},      {"%", false, true},
        {"1,5", false, false}, {"FOO", false, false}, {"#ADD(1 2)", false, false}, {" 1", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsStrAInteger(c.s), c.integer) << c.s;
        EXPECT_EQ(IsStrANumber(c.s), c.number) << c.s;
    }
}

TEST(Numbers, ZahlReadsNumbersAndPercentagesOnAnyLocale) {
    struct Case {
        const char* s;
        double d;
    };
    const Case cases[] = {
        {"150", 150}, {"2.5", 2.5}, {"-10", -10}, {"25%", 0.25}, {"-10%", -0.1},   {"1,5", 1.5},
        {"1.5", 1.5}, {".5", 0.5},  {"0", 0},     {"+3", 3},     {" 7.25 ", 7.25}, {"+2,5%", 0.025},
    };
    for (const auto& c : cases) {
        auto d = Zahl(c.s);
        ASSERT_TRUE(d.has_value()) << c.s;
        EXPECT_DOUBLE_EQ(*d, c.d) << c.s;
    }
    for (const char* bad : {"", "-", "+", "%", "1.2.3", "1,2.3", "5-3", "1e5", "abc", "1 5", "--1", "+-1"})
        EXPECT_FALSE(Zahl(bad).has_value()) << bad;
}

// Decimals of every length and place of the point, to the last bit as the
// standard library reads them (the short ones are read by a faster way).
// A percentage is the number times 0.01, to the last bit as well.
TEST(Numbers, ZahlReadsDecimalsToTheLastBitAsTheStandardLibrary) {
    std::uint64_t x = 88172645463325252ull;
    for (int i = 0; i < 20000; ++i) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        const int digits = 1 + int(x % 18);
        std::string s = (x >> 8) % 3 == 0 ? "-" : "";
        for (int k = 0; k < digits; ++k) s += char('0' + (x >> (10 + 3 * k)) % 10);
        if (const int at = int((x >> 5) % (digits + 1)); at < digits) s.insert(s.size() - std::size_t(at), ".");
        double expected = 0;
        const auto res = FromChars(s.data(), s.data() + s.size(), expected, std::chars_format::fixed);
        ASSERT_EQ(res.ptr, s.data() + s.size()) << s;
        const bool percent = (x >> 60) % 2 == 0;
        if (percent) s += "%";
        const auto d = Zahl(s);
        ASSERT_TRUE(d.has_value()) << s;
        EXPECT_EQ(BitCast<std::uint64_t>(*d), BitCast<std::uint64_t>(percent ? expected * 0.01 : expected)) << s;
    }
}

TEST_F(Constants, Zahl0ReadsNumbersMacrosAndConstants) {
    struct Case {
        const char* s;
        double d;
        TStringList names;
    };
    const Case cases[] = {
        {"150", 150, {}},
        {"25%", 0.25, {}},
        {"FOO", 40, {"FOO"}},
        {"DUP", 1, {"DUP"}},  // the first definition wins
        {"PCT", 0.2, {"PCT"}},
        {"HALF", 0.5, {"HALF"}},
        {"#MULTIPLY(FOO 1.5)", 60, {"FOO"}},
        {"#ADD(10 #MULTIPLY(2 3))", 16, {}},               // a macro in the second operand
        {"#DIVIDE( #MULTIPLY( FOO 3 ) 4 )", 30, {"FOO"}},  // ... and in the first
        {"#SUBTRACT(#ADD(1 2)#ADD(3 4))", -4, {}},         // no blank needed after ")"
        {"#ADD ( 1 2 )", 3, {}},
        {"#MULTIPLY(40 50%)", 20, {}},
        {"#SUBTRACT(PCT FOO)", 0.2 - 40, {"PCT", "FOO"}},
        {"#DIVIDE(FOO 8)", 5, {"FOO"}},
        {"#ADD(  FOO   FOO )", 80, {"FOO", "FOO"}},
        {"foo", 40, {"foo"}},  // letter case does not count; the name as written
        {"Dup", 1, {"Dup"}},   // ... and the first definition still wins
        {"+20%", 0.2, {}},     // a leading plus
    };
    for (const auto& c : cases) {
        TVar o('=', "BuildCost");
        auto d = Zahl0(c.s, o, L, &Problems);
        ASSERT_TRUE(d.has_value()) << c.s;
        EXPECT_DOUBLE_EQ(*d, c.d) << c.s;
        EXPECT_EQ(o.GameData, c.names) << c.s;
    }
    EXPECT_TRUE(Problems.Items.empty());
}

// Unreadable values: no exception, nothing added to the value's constants,
// one problem recorded with where it stood and why.
TEST_F(Constants, UnreadableValueTextsAreRecordedNotThrown) {
    struct Case {
        std::string s;
        const char* reason;
    };
    const Case cases[] = {
        {"", "not a number"},
        {"1.2.3", "not a number"},
        {"5-3", "not a number"},
        {"UNDEFINED", "not defined"},
        {"FOOD", "not defined"},
        {"BAD", "not a number"},
        {"#POWER(2 3)", "not one of the macros"},
        {"#DIVIDE(FOO 0)", "division by zero"},
        {"#DIVIDE(0 0)", "division by zero"},
        {"#ADD(FOO UNDEFINED)", "not defined"},  // FOO is taken back
        {"#ADD", "no \"(\""},
        {"#ADD)", "no \"(\""},
        {"#ADD 1 2)", "no \"(\""},
        {"#ADD(5)", "lacks an operand"},
        {"#ADD()", "lacks an operand"},
        {"#ADD(1 2", "lacks its closing"},
        {"#DIVIDE( #MULTIPLY( 2 3 4 )", "more than two operands"},
        {"#ADD(1 2 3)", "more than two operands"},
        {"#ADDS(1 2)", "not one of the macros"},
        {"#MULTIPLY(1" + std::string(300, '0') + " 1" + std::string(300, '0') + ")", "no finite result"},
        {Nested(200), "nested too deeply"},
        {NestedFirst(200), "nested too deeply"},
    };
    for (const auto& c : cases) {
        Problems.Items.clear();
        TVar o('=', "BuildCost");
        o.GameData = {"EARLIER"};
        const std::string shown = c.s.substr(0, 40);
        EXPECT_FALSE(Zahl0(c.s, o, L, &Problems).has_value()) << shown;
        EXPECT_EQ(o.GameData, TStringList{"EARLIER"}) << shown;
        ASSERT_EQ(Problems.Items.size(), 1u) << shown;
        const TLoadProblem& p = Problems.Items[0];
        EXPECT_NE(p.English().find(c.reason), std::string::npos) << shown << ": " << p.English();
        EXPECT_LT(p.English().size(), 200u) << shown;
        EXPECT_EQ(p.Entry, "data\\ini\\object\\orcs.ini");
        EXPECT_EQ(p.Line, 12);
        EXPECT_EQ(p.Text, "BuildCost = X");
    }
    TVar o(' ', "");
    EXPECT_FALSE(Zahl0("UNDEFINED", o, L).has_value());  // no problem list: still no throw
}

// The game reads a value's first word (a macro up to its ")"); the words
// after it are noted as a problem of the line, and the value stands.
TEST_F(Constants, StrayWordsAfterAValueAreNotedAndTheValueStands) {
    struct Case {
        const char* s;
        double d;
        const char* words;
    };
    const Case cases[] = {
        {"4  originally 6", 4, "originally 6"},
        {"FOO is the base", 40, "is the base"},
        {"PCT %", 0.2, "%"},
        {"#ADD(1 2) 3", 3, "3"},
        {"#MULTIPLY( FOO 2 ) ; old 60", 80, "; old 60"},
        {"ALIAS_EXTRA", 1000, "(in the constant \"ALIAS_EXTRA\")"},
    };
    for (const auto& c : cases) {
        Problems.Items.clear();
        TVar o('=', "CommandPoints");
        auto d = Zahl0(c.s, o, K);
        ASSERT_TRUE(d.has_value()) << c.s;
        EXPECT_DOUBLE_EQ(*d, c.d) << c.s;
        ASSERT_EQ(Problems.Items.size(), 1u) << c.s;
        const std::string& r = Problems.Items[0].English();
        EXPECT_TRUE(r.starts_with("extra words ignored")) << c.s << ": " << r;
        EXPECT_NE(r.find(c.words), std::string::npos) << c.s << ": " << r;
    }
    // A percentage is told by the first word only.
    EXPECT_TRUE(Prozent("PCT %", L, &T));
    EXPECT_FALSE(Prozent("FOO %", L, &T));
}

TEST_F(Constants, DeepMacrosWorkUpToTheLimitOnEitherSide) {
    TVar o(' ', "");
    EXPECT_EQ(Zahl0(Nested(60), o, L), 61);
    EXPECT_EQ(Zahl0(NestedFirst(60), o, L), 61);
    // A long line of flat macros is no nesting.
    std::string flat = "1";
    for (int i = 0; i < 2000; ++i) flat = "#ADD( " + flat + " 1 )";
    EXPECT_FALSE(Zahl0(flat, o, L).has_value());  // 2000 deep in the first operand
    EXPECT_TRUE(o.GameData.empty());
}

// A constant whose value is a macro, or the name of another constant, is
// computed when a value uses it; the value lists the name its line writes.
TEST_F(Constants, MacroConstantsAreComputedOnUse) {
    struct Case {
        const char* s;
        double d;
        TStringList names;
    };
    const Case cases[] = {
        {"EIGHTH", 5, {"EIGHTH"}},         {"QUARTER", 10, {"QUARTER"}},
        {"ALIAS", 40, {"ALIAS"}},          {"#MULTIPLY( QUARTER FOO )", 400, {"QUARTER", "FOO"}},
        {"PCT_TWICE", 0.4, {"PCT_TWICE"}}, {"DEEP20", 60, {"DEEP20"}},
    };
    for (const auto& c : cases) {
        TVar o('=', "Damage");
        auto d = Zahl0(c.s, o, K);
        ASSERT_TRUE(d.has_value()) << c.s << ": " << (Problems.Items.empty() ? "" : Problems.Items.back().English());
        EXPECT_DOUBLE_EQ(*d, c.d) << c.s;
        EXPECT_EQ(o.GameData, c.names) << c.s;
    }
    EXPECT_TRUE(Problems.Items.empty());
    // Without the second list (a caller that has only the numbers) they stay unknown.
    TVar o(' ', "");
    EXPECT_FALSE(Zahl0("EIGHTH", o, L).has_value());
}

TEST_F(Constants, BrokenMacroConstantsAreProblemsNamingTheConstant) {
    struct Case {
        const char* s;
        const char* reason;
        const char* named;
    };
    const Case cases[] = {
        {"LOOP_A", "is computed from itself", "LOOP_A"},
        {"#ADD( 1 LOOP_B )", "is computed from itself", "LOOP_B"},
        {"BROKEN", "lacks an operand", "BROKEN"},
        {"KINDS", "not defined", "KINDS"},  // its first word is no constant
        {"DEEP100", "more than 64", "DEEP"},
        {"WIDE25", "steps", ""},
    };
    for (const auto& c : cases) {
        Problems.Items.clear();
        TVar o('=', "Damage");
        o.GameData = {"EARLIER"};
        EXPECT_FALSE(Zahl0(c.s, o, K).has_value()) << c.s;
        EXPECT_EQ(o.GameData, TStringList{"EARLIER"}) << c.s;
        ASSERT_EQ(Problems.Items.size(), 1u) << c.s;
        const std::string& r = Problems.Items[0].English();
        EXPECT_NE(r.find(c.reason), std::string::npos) << c.s << ": " << r;
        EXPECT_NE(r.find(c.named), std::string::npos) << c.s << ": " << r;
        EXPECT_LT(r.size(), 200u) << c.s << ": " << r;
    }
}

TEST_F(Constants, Zahl1AndZahlRechnenDirectly) {
    TVar o(' ', "");
    EXPECT_EQ(Zahl1("FOO", o, L), 40);
    EXPECT_FALSE(Zahl1("#ADD(1 2)", o, L, &Problems).has_value());
    EXPECT_EQ(ZahlRechnen("#ANYTHING(FOO 2)", 2, o, L), 38);  // the operation comes from E
    EXPECT_EQ(o.GameData, (TStringList{"FOO", "FOO"}));
    EXPECT_FALSE(ZahlRechnen("#DIVIDE(1 0)", 4, o, L, &Problems).has_value());
    EXPECT_EQ(Problems.Items.size(), 2u);
}

TEST_F(Constants, ProzentOfValueTexts) {
    struct Case {
        const char* s;
        bool p;
    };
    const Case cases[] = {
        {"25%", true},
        {"0.25", false},
        {"PCT", true},
        {"FOO", false},
        {"UNDEFINED", false},
        {"#MULTIPLY(40 50%)", true},
        {"#MULTIPLY(PCT 2)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Prozent(c.s, L), c.p) << c.s;
    // Through the other constants: a macro over a percentage constant is one.
    const Case macros[] = {
        {"PCT_TWICE", true}, {"EIGHTH", false}, {"QUARTER", false},
        {"ALIAS", false},    {"LOOP_A", false}, {"KINDS", false},
    };
    for (const auto& c : macros) {
        EXPECT_EQ(Prozent(c.s, L, &T), c.p) << c.s;
        EXPECT_FALSE(Prozent(c.s, L)) << c.s;
    }
}

TEST(Numbers, RundenRoundsHalfHundredthsToEven) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {
        {0.125, 0.12},
        {0.135, 0.14},
        {2.345, 2.35},
        {1.005, 1},
        {-0.125, -0.12},
        {100.0 / 3, 33.33},
        {2.5, 2.5},
        {0.375, 0.38},
        {0.625, 0.62},
        {-0.375, -0.38},
        {0, 0},
        {1e9 + 0.004, 1e9},
        // Far above a hundredth's reach: no overflow on the way.
        {1.8e307, 1.8e307},
        {-1.7e308, -1.7e308},
        {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Runden(c.in), c.out) << c.in;
}

TEST(Numbers, SRundenWritesShortestTextWithTheChosenSeparator) {
    struct Case {
        double in;
        const char* point;
        const char* comma;
    };
    const Case cases[] = {
        {100.0 / 3, "33.33", "33,33"},
        {2.5, "2.5", "2,5"},
        {100, "100", "100"},
        {0.1 + 0.2, "0.3", "0,3"},
        {-0.001, "0", "0"},
        {-0.125, "-0.12", "-0,12"},
        {123456.789, "123456.79", "123456,79"},
        {1e12 + 0.5, "1000000000000.5", "1000000000000,5"},
        {0.01, "0.01", "0,01"},
        {1.8e307, "1.8e+307", "1,8e+307"},
        {-1.7976931348623157e308, "-1.79769313486232e+308", "-1,79769313486232e+308"},
        {std::numeric_limits<double>::infinity(), "\u2014", "\u2014"},
        {-std::numeric_limits<double>::infinity(), "\u2014", "\u2014"},
        {std::numeric_limits<double>::quiet_NaN(), "\u2014", "\u2014"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SRunden(c.in, '.'), c.point) << c.in;
        EXPECT_EQ(SRunden(c.in, ','), c.comma) << c.in;
    }
    EXPECT_EQ(SRunden(2.5), "2.5");
}

TEST_F(Constants, SQyxListsTheConstantsOfAValue) {
    TVar o('=', "BuildCost");
    ASSERT_TRUE(Zahl0("#MULTIPLY(FOO 1.5)", o, L).has_value());
    EXPECT_EQ(SQyx(o, true), " FOO");
    EXPECT_EQ(SQyx(o, false), "");
    TVar none(' ', "");
    EXPECT_EQ(SQyx(none, true), "");
    TVar many(' ', "");
    many.GameData = {"foo", "Bar", "FOO", "foo", "bar_2"};
    EXPECT_EQ(SQyx(many, true), " Bar bar_2 FOO foo");  // case-blind order, exact duplicates once
}

}  // namespace
}  // namespace mr
