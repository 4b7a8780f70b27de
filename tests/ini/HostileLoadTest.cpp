// Archives built to make a load slow or wrong, in small versions: the
// work a load does is counted (words lowered, lines read), not timed.

#include "ini/Analysieren.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../state/FakeUi.h"
#include "bigwriter/BigWriter.h"
#include "ini/LineReaders.h"
#include "model/Records.h"

namespace mr {
namespace {

// Builds tiny archives in memory, loads them without any file on disk and checks the database, the
// problems and the work counter of the result. Load packs the entries and passes a fake user
// interface that lives only for the call. The result owns the database, so references into it are
// good only while the result is kept. The include test calls LoadImage itself because it needs
// control over the order of the archive's directory.
TLoadResult Load(std::vector<TBigEntry> entries) {
    test::TFakeUi ui;
    return LoadImage(PackBig(std::move(entries)), {"DamageNugget", "DOTNugget"}, ui);
}

// n lines of one trigger keyword, each with one upgrade name.
std::string TriggerLines(int n) {
    std::string s;
    // Each name is different, so n lines have to give n list entries: for n = 2, Upgrade_A0 and
    // Upgrade_A1.
    for (int i = 0; i < n; ++i) s += "    TriggeredBy = Upgrade_A" + std::to_string(i) + "\r\n";
    return s;
}

TEST(HostileLoad, TriggerListsAreLoweredOnceForEachWord) {
    // Each reader of trigger lines used to lower its whole list again for
    // every line of the block: n * n / 2 lowerings for n lines.
    constexpr int n = 2000;
    struct Case {
        const char* what;
        TBigEntry entry;
        // Returns a reference into the loaded database. The lambdas below spell out their return
        // type for this reason; without it they would return a copy, and the reference would
        // dangle.
        std::function<const TStringList&(const TDatabase&)> list;
    };
    const Case cases[] = {
        {"weapon nugget",
         {"data\\ini\\weapon.ini", "Weapon W\r\n  DamageNugget\r\n" + TriggerLines(n) + "  End\r\nEnd\r\n"},
         [](const TDatabase& db) -> const TStringList& {
             // The record under test is at index 1, because index 0 of a database list is the
             // placeholder.
             return db.WeaponList[1]->DamageNugget[0]->Triggers.Required;
         }},
        {"command button",
         {"data\\ini\\commandbutton.ini", "CommandButton B\r\n" + TriggerLines(n) + "End\r\n"},
         [](const TDatabase& db) -> const TStringList& { return db.CommandButton[1]->Triggers.Required; }},
        {"creation list entry",
         {"data\\ini\\objectcreationlist.ini",
          "ObjectCreationList O\r\n  CreateObject\r\n" + TriggerLines(n) + "  End\r\nEnd\r\n"},
         [](const TDatabase& db) -> const TStringList& {
             return db.ObjectCreationList[1]->CreateObject[0]->Triggers.Required;
         }},
        {"object module",
         {"data\\ini\\object\\u.ini",
          "Object U\r\n  Behavior = AttributeModifierUpgrade ModuleTag_M\r\n" + TriggerLines(n) + "  End\r\nEnd\r\n"},
         [](const TDatabase& db) -> const TStringList& {
             return db.ObjectList[1]->AttributeModifier[0]->Triggers.Required;
         }},
    };
    for (const auto& c : cases) {
        const TLoadResult r = Load({c.entry});
        const std::size_t lowered = r.WordsLowered;
        const TStringList& list = c.list(*r.Db);
        // Asserted before front() and back(), which need a filled list. Together the three checks
        // show that no line was lost and that the order was kept.
        ASSERT_EQ(list.size(), std::size_t(n)) << c.what;
        EXPECT_EQ(list.front(), "upgrade_a0") << c.what;
        EXPECT_EQ(list.back(), "upgrade_a" + std::to_string(n - 1)) << c.what;
        // An object's trigger words also go to its list of upgrades.
        EXPECT_LE(lowered, std::size_t(2 * n)) << c.what;
        EXPECT_TRUE(r.Problems.Items.empty()) << c.what;
    }
}

TEST(HostileLoad, AValueThatIsNotFiniteKeepsItsDefaultAndIsReported) {
    // A double ends at about 1.8e308. Multiplied by 10 this value overflows to infinity,
    // multiplied by 1 it stays finite, so the two lines lie on either side of the limit.
    const std::string huge = "1" + std::string(308, '0');  // 1e308, the largest power of ten
    const TLoadResult r = Load({{"data\\ini\\weapon.ini",
                                 "Weapon W\r\n"
                                 "  AttackRange = 100\r\n"
                                 "  AttackRange = #MULTIPLY(" +
                                     huge +
                                     " 10)\r\n"
                                     "  DelayBetweenShots = #MULTIPLY(" +
                                     huge +
                                     " 1)\r\n"
                                     "End\r\n"}});
    const TWeapon& w = *r.Db->WeaponList[1];
    EXPECT_EQ(w.Range->Wert, 100);  // what the line before gave
    EXPECT_EQ(w.DelayBetweenShots->Wert, 1e308);
    ASSERT_EQ(r.Problems.Items.size(), 1u);
    EXPECT_EQ(r.Problems.Items[0].Entry, "data\\ini\\weapon.ini");
    EXPECT_EQ(r.Problems.Items[0].Line, 3);
}

TEST(HostileLoad, IncludesAreFoundInAnArchiveWhoseDirectoryIsNotSorted) {
    test::TFakeUi ui;
    // AsGiven keeps weapon.ini ahead of range.inc, against the order of their names. A lookup that
    // relied on sorted names could miss the include.
    const TLoadResult r = LoadImage(PackBig({{"data\\ini\\weapon.ini", "Weapon W\r\n#include \"range.inc\"\r\nEnd\r\n"},
                                             {"data\\ini\\range.inc", "AttackRange = 250\r\n"}},
                                            TBigOrder::AsGiven),
                                    {}, ui);
    EXPECT_EQ(r.Db->WeaponList[1]->Range->Wert, 250);
    EXPECT_TRUE(r.Problems.Items.empty());
}

TEST(HostileLoad, AHugeDataLineIsQuotedCutInTheProblemAndTheLoadMessage) {
    // 4 << 20 is 4,194,304 digits. The x after them keeps the value from being a plain number, so
    // the line becomes a problem.
    const std::string huge(4 << 20, '7');
    const TLoadResult r = Load({{"data\\ini\\weapon.ini",
                                 "Weapon W\r\n"
                                 "  AttackRange = 1" +
                                     huge +
                                     "x\r\n"
                                     "End\r\n"}});
    ASSERT_EQ(r.Problems.Items.size(), 1u);
    const std::string& text = r.Problems.Items[0].Text;
    EXPECT_LT(text.size(), 250u);
    // The 16 are the other characters of the line without its two leading spaces: 15 for
    // "AttackRange = 1" and one for the x. The quote thus ends in the full length, 4194320 Bytes,
    // after an ellipsis in UTF-8.
    EXPECT_TRUE(text.ends_with("\xE2\x80\xA6 (" + std::to_string(huge.size() + 16) + " Bytes)")) << text;
    TSprache ss;
    ss.Deutsch();
    const std::string message = LoadFinishedText(ss, true, TLoadTimes{}, r.Problems, "HH:mm:ss");
    EXPECT_LT(message.size(), 600u);
    // The message has to carry the shortened quote whole, so the short size above cannot come from
    // leaving the problem out.
    EXPECT_NE(message.find(text), std::string::npos);
}

}  // namespace
}  // namespace mr
