// English texts a modification lacks: a label that only the main archive's
// string table has reads as the modification wrote it, in the panes and on
// the ability buttons, instead of a mark.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ViewFixture.h"

namespace mr {
namespace {

class EnglishTextsTest : public test::ViewTest {};

TEST_F(EnglishTextsTest, ALabelTheEnglishTableLacksShowsTheMainText) {
    const std::string main =
        Pack("main.big", {{"data\\ini\\object\\keeper.ini",
                           "Object TestKeeper\n  DisplayName = NAME:TestKeeper\n  Description = DESC:TestKeeper\n"
                           "  KindOf = HERO INFANTRY\n  CommandSet = TestKeeperSet\nEnd\n"},
                          {"data\\ini\\commandset.ini", "CommandSet TestKeeperSet\n  1 = Button_TestWard\nEnd\n"},
                          {"data\\ini\\commandbutton.ini",
                           "CommandButton Button_TestWard\n  Command = SPECIAL_POWER\n  TextLabel = BUTTON:TestWard\n"
                           "  InPalantir = Yes\nEnd\n"},
                          {"data\\lotr.str",
                           "NAME:TestKeeper\n\"Hüterin Aska\"\nEND\n\nDESC:TestKeeper\n\"Hält die Furt.\"\nEND\n\n"
                           "BUTTON:TestWard\n\"&Wacht\"\nEND\n"}});
    // The English table has the description only.
    const std::string english =
        Pack("english.big", {{"data\\lotr.str", "DESC:TestKeeper\n\"Holds the ford.\"\nEND\n"}});
    const TStringList report = Report({main, english, "--unit", "TestKeeper", "--lang", "en"});
    const TStringList m1 = Section(report, "Memo1");
    ASSERT_GE(m1.size(), 3u);
    EXPECT_EQ(m1[1], "Hüterin Aska");
    EXPECT_EQ(m1[2], "Holds the ford.");
    const TStringList buttons = Section(report, "Buttons1");
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(buttons[0].substr(0, buttons[0].find('\t', 2)), "1\tWacht");
    for (const std::string& line : report) EXPECT_EQ(line.find("Does not exist"), std::string::npos) << line;
}

}  // namespace
}  // namespace mr
