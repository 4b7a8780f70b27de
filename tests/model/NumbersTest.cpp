#include "model/Numbers.h"

#include <gtest/gtest.h>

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
        Problems.CurrentEntry = "data\\ini\\object\\orcs.ini";
        Problems.CurrentLine = 12;
        Problems.CurrentText = "BuildCost = X";
    }
    void Add(std::string name, std::string wert) {
        Store.push_back({std::move(name), std::move(wert)});
        L.Add(&Store.back());
    }
    std::deque<TGame> Store;
    TGameDataList L;
    TLoadProblems Problems;
};

TEST(Numbers, CharacterClassesOfValueTexts) {
    struct Case { const char* s; bool integer, number; };
    const Case cases[] = {
        {"", true, true},       {"150", true, true},      {"2.5", false, true}, {"25%", false, true},
        {"-10", false, true},   {"5-3", false, true},     {"1.2.3", false, true}, {"%", false, true},
        {"1,5", false, false},  {"FOO", false, false},    {"#ADD(1 2)", false, false}, {" 1", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsStrAInteger(c.s), c.integer) << c.s;
        EXPECT_EQ(IsStrANumber(c.s), c.number) << c.s;
    }
}

TEST(Numbers, ZahlReadsNumbersAndPercentagesOnAnyLocale) {
    struct Case { const char* s; double d; };
    const Case cases[] = {
        {"150", 150}, {"2.5", 2.5}, {"-10", -10}, {"25%", 0.25}, {"-10%", -0.1},
        {"1,5", 1.5}, {"1.5", 1.5}, {".5", 0.5},  {"0", 0},      {"+3", 3},
    };
    for (const auto& c : cases) {
        auto d = Zahl(c.s);
        ASSERT_TRUE(d.has_value()) << c.s;
        EXPECT_DOUBLE_EQ(*d, c.d) << c.s;
    }
    for (const char* bad : {"", "-", "%", "1.2.3", "1,2.3", "5-3", "1e5", "abc", "1 5", "--1"})
        EXPECT_FALSE(Zahl(bad).has_value()) << bad;
}

TEST_F(Constants, Zahl0ReadsNumbersMacrosAndConstants) {
    struct Case { const char* s; double d; TStringList names; };
    const Case cases[] = {
        {"150", 150, {}},
        {"25%", 0.25, {}},
        {"FOO", 40, {"FOO"}},
        {"DUP", 1, {"DUP"}},                     // the first definition wins
        {"PCT", 0.2, {"PCT"}},
        {"HALF", 0.5, {"HALF"}},
        {"#MULTIPLY(FOO 1.5)", 60, {"FOO"}},
        {"#ADD(5)", 10, {}},                     // one operand counts twice
        {"#ADD(10 #MULTIPLY(2 3))", 16, {}},     // a macro in the second operand
        {"#MULTIPLY(40 50%)", 20, {}},
        {"#SUBTRACT(PCT FOO)", 0.2 - 40, {"PCT", "FOO"}},
        {"#DIVIDE(FOO 8)", 5, {"FOO"}},
        {"#ADD(  FOO   FOO )", 80, {"FOO", "FOO"}},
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
    struct Case { std::string s; const char* reason; };
    const Case cases[] = {
        {"", "not a number"},
        {"1.2.3", "not a number"},
        {"5-3", "not a number"},
        {"UNDEFINED", "not defined"},
        {"foo", "not defined"},                    // letter case counts
        {"BAD", "not a number"},
        {"#POWER(2 3)", "not one of the macros"},
        {"#DIVIDE(FOO 0)", "division by zero"},
        {"#DIVIDE(0 0)", "division by zero"},
        {"#ADD(FOO UNDEFINED)", "not defined"},    // FOO is taken back
        {"#ADD", "no \"(\""},                      // would name itself as operand
        {"#ADD)", "no \"(\""},
        {Nested(200), "nested too deeply"},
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
        EXPECT_NE(p.Reason.find(c.reason), std::string::npos) << shown << ": " << p.Reason;
        EXPECT_LT(p.Reason.size(), 200u) << shown;
        EXPECT_EQ(p.Entry, "data\\ini\\object\\orcs.ini");
        EXPECT_EQ(p.Line, 12);
        EXPECT_EQ(p.Text, "BuildCost = X");
    }
    TVar o(' ', "");
    EXPECT_FALSE(Zahl0("UNDEFINED", o, L).has_value());  // no problem list: still no throw
}

TEST_F(Constants, NestedOneOperandMacrosStayCheap) {
    // Each level evaluates its single operand twice: 2^60 evaluations without a limit.
    std::string s = "1";
    for (int i = 0; i < 60; ++i) s = "#ADD(" + s + ")";
    TVar o(' ', "");
    EXPECT_FALSE(Zahl0(s, o, L, &Problems).has_value());
    // A few levels, as the data writes them, work.
    TVar o2(' ', "");
    EXPECT_EQ(Zahl0("#ADD(#ADD(#ADD(1)))", o2, L), 8);
    EXPECT_EQ(Zahl0(Nested(40), o2, L), 41);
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
    struct Case { const char* s; bool p; };
    const Case cases[] = {
        {"25%", true}, {"0.25", false}, {"PCT", true}, {"FOO", false}, {"UNDEFINED", false},
        {"#MULTIPLY(40 50%)", true}, {"#MULTIPLY(PCT 2)", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Prozent(c.s, L), c.p) << c.s;
}

TEST(Numbers, RundenRoundsHalfHundredthsToEven) {
    struct Case { double in, out; };
    const Case cases[] = {
        {0.125, 0.12}, {0.135, 0.14}, {2.345, 2.35}, {1.005, 1}, {-0.125, -0.12},
        {100.0 / 3, 33.33}, {2.5, 2.5}, {0.375, 0.38}, {0.625, 0.62}, {-0.375, -0.38}, {0, 0}, {1e9 + 0.004, 1e9},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Runden(c.in), c.out) << c.in;
}

TEST(Numbers, SRundenWritesShortestTextWithTheChosenSeparator) {
    struct Case { double in; const char* point; const char* comma; };
    const Case cases[] = {
        {100.0 / 3, "33.33", "33,33"}, {2.5, "2.5", "2,5"},       {100, "100", "100"},
        {0.1 + 0.2, "0.3", "0,3"},     {-0.001, "0", "0"},        {-0.125, "-0.12", "-0,12"},
        {123456.789, "123456.79", "123456,79"}, {1e12 + 0.5, "1000000000000.5", "1000000000000,5"},
        {0.01, "0.01", "0,01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SRunden(c.in, '.'), c.point) << c.in;
        EXPECT_EQ(SRunden(c.in, ','), c.comma) << c.in;
    }
    ASSERT_EQ(DecimalSeparator(), '.');
    EXPECT_EQ(SRunden(2.5), "2.5");
    SetDecimalSeparator(',');
    EXPECT_EQ(SRunden(2.5), "2,5");
    SetDecimalSeparator('.');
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
