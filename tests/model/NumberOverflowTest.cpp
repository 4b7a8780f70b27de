// Numbers that are not finite: whatever path produced them, they are
// unreadable values, so the caller keeps the value it held.

#include "model/Numbers.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace mr {
namespace {

// 1e308 written out: the largest power of ten a double holds.
const std::string kHuge = "1" + std::string(308, '0');

TEST(NumberOverflow, AResultThatIsNotFiniteIsAProblemAndGivesNoNumber) {
    std::deque<TGame> store{{"", ""}, {"HUGE", kHuge}, {"HUGE_PCT", kHuge + "%"}};
    TGameDataList l;
    for (TGame& g : store) l.Add(&g);
    TLoadProblems problems;

    struct Case {
        std::string text;
        std::function<std::optional<double>(TVar&)> read;
    };
    const Case cases[] = {
        {"#MULTIPLY(1e308 10) spelled out",
         [&](TVar& o) { return Zahl0("#MULTIPLY(" + kHuge + " 10)", o, l, &problems); }},
        {"#ADD of two constants", [&](TVar& o) { return Zahl0("#ADD(HUGE HUGE)", o, l, &problems); }},
        {"#SUBTRACT of two infinities",
         [&](TVar& o) { return Zahl0("#SUBTRACT(#MULTIPLY(HUGE 10) #MULTIPLY(HUGE 10))", o, l, &problems); }},
        {"ZahlRechnen", [&](TVar& o) { return ZahlRechnen("#MULTIPLY(HUGE -10)", 3, o, l, &problems); }},
        {"a digit string past the largest double", [&](TVar& o) { return Zahl0(kHuge + "0", o, l, &problems); }},
    };
    for (const auto& c : cases) {
        problems.Items.clear();
        TVar o('=', "Damage");
        o.GameData = {"EARLIER"};
        EXPECT_FALSE(c.read(o).has_value()) << c.text;
        EXPECT_EQ(o.GameData, TStringList{"EARLIER"}) << c.text;  // the constants of the bad value are taken back
        EXPECT_EQ(problems.Items.size(), 1u) << c.text;
    }
    // The largest finite values stay readable.
    TVar o(' ', "");
    EXPECT_EQ(Zahl0("#MULTIPLY(HUGE 1)", o, l), 1e308);
    EXPECT_EQ(Zahl0("HUGE_PCT", o, l), 1e306);
}

}  // namespace
}  // namespace mr
