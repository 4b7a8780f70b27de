// The finder's queries over a small hand-made object list: every match
// once in the order of its group, the count beyond the limit, the category
// rule of index 0, the two lowerings, and the completion of a typed name.

#include "search/Finder.h"

#include <gtest/gtest.h>

#include "model/Command.h"
#include "model/Database.h"
#include "model/Lotr.h"
#include "model/Objecte.h"

namespace {

using namespace mr;

class FinderTest : public ::testing::Test {
protected:
    // An object in the list "Einheiten", in the order of the calls.
    TObjecte* Add(const std::string& name, const std::string& text) {
        TObjecte* o = Db.Neu<TObjecte>(Db.Arena);
        o->Name = name;
        o->Lotr1 = Db.Neu<TLotr>(Db.Arena, "", "", text);
        Db.ObjectList.push_back(o);
        Db.Einheiten.push_back(o);
        return o;
    }
    const TFinderListIndex& Units() {
        Index = TFinderIndex(Db);
        return Index.List(TFinderList::Einheiten);
    }
    TDatabase Db;
    TFinderIndex Index;
};

std::vector<std::string> Names(const TStringList& lines) {
    std::vector<std::string> r;
    for (const std::string& l : lines) r.push_back(l.substr(0, l.find(' ')));
    return r;
}

TEST(FinderListTest, CategoryIndexChoosesTheList) {
    struct Case {
        int index;
        TFinderList unit, horde;
    } cases[] = {
        {0, TFinderList::Standard, TFinderList::Horden},     {1, TFinderList::ObjectList, TFinderList::ObjectList},
        {2, TFinderList::Structure, TFinderList::Structure}, {3, TFinderList::Einheiten, TFinderList::Einheiten},
        {4, TFinderList::Horden, TFinderList::Horden},       {5, TFinderList::Helden, TFinderList::Helden},
        {6, TFinderList::Eggs, TFinderList::Eggs},           {7, TFinderList::Sonstiges, TFinderList::Sonstiges},
        {-1, TFinderList::Standard, TFinderList::Horden},    {8, TFinderList::Standard, TFinderList::Horden},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FinderListOf(c.index, true), c.unit) << c.index;
        EXPECT_EQ(FinderListOf(c.index, false), c.horde) << c.index;
    }
}

// Ten names hold "sword" later in the name, six at the start; six display
// texts start with "Sword", eight hold it later; xsword1 also has a
// display text with "Sword" in it. The list's order puts the later
// matches first, so only the group order puts the starts first.
TEST_F(FinderTest, ModesListEveryMatchOnceStartsThenLaterThenDisplayTexts) {
    for (int i = 1; i <= 8; ++i) Add("gs" + std::to_string(i), "Great Sword " + std::to_string(i));
    Add("xsword1", "Sword Bearer");
    for (int i = 2; i <= 10; ++i) Add("xsword" + std::to_string(i), "Klinge");
    for (int i = 1; i <= 6; ++i) Add("sword" + std::to_string(i), "Klinge");
    for (int i = 1; i <= 6; ++i) Add("dk" + std::to_string(i), "Sword Dancer " + std::to_string(i));
    const TFinderListIndex& units = Units();

    using V = std::vector<std::string>;
    const V starts{"sword1", "sword2", "sword3", "sword4", "sword5", "sword6"};
    const V later{"xsword1", "xsword10", "xsword2", "xsword3", "xsword4",
                  "xsword5", "xsword6",  "xsword7", "xsword8", "xsword9"};
    const V textStarts{"dk1", "dk2", "dk3", "dk4", "dk5", "dk6"};
    const V textLater{"gs1", "gs2", "gs3", "gs4", "gs5", "gs6", "gs7", "gs8"};
    auto join = [](std::initializer_list<V> parts) {
        V r;
        for (const V& p : parts) r.insert(r.end(), p.begin(), p.end());
        return r;
    };
    // Mode 0: every name match, then the display-text matches not found by
    // name (xsword1 comes once, among the names).
    const TFinderLines all = ObjectEAnzeigen(units, "Sword", 0, false);
    EXPECT_EQ(Names(all.Lines), join({starts, later, textStarts, textLater}));
    EXPECT_EQ(all.More, 0u);
    EXPECT_EQ(Names(ObjectEAnzeigen(units, "sword", 1, false).Lines), join({starts, later}));
    // Mode 2: display texts only; xsword1's text starts with the word.
    EXPECT_EQ(Names(ObjectEAnzeigen(units, "sword", 2, false).Lines),
              join({V{"dk1", "dk2", "dk3", "dk4", "dk5", "dk6", "xsword1"}, textLater}));
    // A mode the boxes do not define searches as mode 0.
    EXPECT_EQ(ObjectEAnzeigen(units, "Sword", 5, false).Lines, all.Lines);
    // Beyond the limit the rest is counted, in the same order.
    const TFinderLines cut = ObjectEAnzeigen(units, "Sword", 0, false, 7);
    EXPECT_EQ(Names(cut.Lines), join({starts, V{"xsword1"}}));
    EXPECT_EQ(cut.More, all.Lines.size() - 7);
    // Nothing for an empty text or a text that matches nothing.
    EXPECT_TRUE(ObjectEAnzeigen(units, "", 0, false).Lines.empty());
    const TFinderLines none = ObjectEAnzeigen(units, "axe", 0, false);
    EXPECT_TRUE(none.Lines.empty());
    EXPECT_EQ(none.More, 0u);
}

// An object that a list holds twice is listed once.
TEST_F(FinderTest, LinesShowTheDisplayTextAndComeOnce) {
    Add("varnswordsman", "Schwertkämpfer von Varn");
    TObjecte* archer = Add("Varnarcher", "varnbogen");
    Db.Einheiten.push_back(archer);
    Add("nameless", "");
    const TFinderListIndex& units = Units();
    // varnarcher matches by name and by display text: listed once.
    EXPECT_EQ(ObjectEAnzeigen(units, "varn", 0, false).Lines,
              (TStringList{"Varnarcher (varnbogen)", "varnswordsman (Schwertkämpfer von Varn)"}));
    EXPECT_EQ(ObjectEAnzeigen(units, "name", 1, false).Lines, TStringList{"nameless ()"});
    EXPECT_TRUE(IsMoreLine("\u2026 and 3 more"));
    EXPECT_FALSE(IsMoreLine("varnarcher ()"));
}

// With the category box at index 0, names of objects without a display
// text are skipped; a display text search cannot find an empty text.
TEST_F(FinderTest, CategoryZeroSkipsObjectsWithoutDisplayText) {
    Add("varnflag", "");
    Add("varnknight", "Ritter");
    const TFinderListIndex& units = Units();
    EXPECT_EQ(Names(ObjectEAnzeigen(units, "varn", 0, true).Lines), std::vector<std::string>{"varnknight"});
    EXPECT_EQ(Names(ObjectEAnzeigen(units, "varn", 1, true).Lines), std::vector<std::string>{"varnknight"});
    EXPECT_EQ(Names(ObjectEAnzeigen(units, "varn", 0, false).Lines),
              (std::vector<std::string>{"varnflag", "varnknight"}));
}

// Names are compared in the full lowering (umlauts too), display texts in
// the A-Z lowering only.
TEST_F(FinderTest, NamesLowerUmlautsDisplayTextsOnlyAToZ) {
    Add("kÖnigsgarde", "Garde");
    Add("scout", "Ödland-Späher");
    const TFinderListIndex& units = Units();
    struct Case {
        const char* text;
        int mode;
        std::vector<std::string> names;
    } cases[] = {
        {"kö", 1, {"kÖnigsgarde"}}, {"KÖ", 1, {"kÖnigsgarde"}}, {"Öd", 2, {"scout"}},     {"öd", 2, {}},
        {"ÖDLAND", 2, {"scout"}},   {"SPÄHER", 2, {}},          {"späher", 2, {"scout"}}, {"öd", 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(ObjectEAnzeigen(units, c.text, c.mode, false).Lines), c.names) << c.text;
}

TEST_F(FinderTest, CompletionAddsTheRestOfTheFirstNameAndSelectsIt) {
    Add("varnarcher", "");
    Add("varnswordsmanhorde", "");
    Add("varnswordsman", "");
    Add("königsgarde", "");
    const TFinderListIndex& units = Units();

    struct Case {
        const char* text;
        const char* completed;  // nullptr: nothing changes
        int selStart, selLength;
    } cases[] = {
        {"VarnSw", "VarnSwordsmanhorde", 6, 12},  // the user's letters stay, the first entry decides
        {"v", "varnarcher", 1, 9},
        {"varnswordsmanhorde", nullptr, 0, 0},  // complete already
        {"VARNARCHER", nullptr, 0, 0},
        {"kö", "königsgarde", 2, 9},  // counted in characters, not bytes
        {"", nullptr, 0, 0},
        {"archer", nullptr, 0, 0},  // only the start of a name completes
    };
    for (const Case& c : cases) {
        std::optional<TCompletion> r = EditAutoComplete(units, c.text);
        if (!c.completed) {
            EXPECT_FALSE(r) << c.text;
            continue;
        }
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->Text, c.completed);
        EXPECT_EQ(r->SelStart, c.selStart) << c.text;
        EXPECT_EQ(r->SelLength, c.selLength) << c.text;
    }
}

// An exact name stops the completion only where no longer name comes first.
TEST_F(FinderTest, CompletionStopsAtTheFirstEntryThatStartsWithTheText) {
    Add("varnswordsman", "");
    Add("varnswordsmanhorde", "");
    EXPECT_FALSE(EditAutoComplete(Units(), "varnswordsman"));
    Db.Einheiten = {Db.Einheiten[1], Db.Einheiten[0]};
    std::optional<TCompletion> r = EditAutoComplete(Units(), "varnswordsman");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Text, "varnswordsmanhorde");
}

TEST(FactionLineTest, NameDisplayTextTabBlanksAndIndex) {
    TDatabase db;
    TPlayerTemplate* p = db.Neu<TPlayerTemplate>(db.Arena, db.ObjectList[0]);
    p->Name = "factionvarn";
    p->Lotr = db.Neu<TLotr>(db.Arena, "", "", "Königreich Varn");
    const std::string line = FactionLine(*p, 12);
    EXPECT_EQ(line, "factionvarn (Königreich Varn)\t" + std::string(133, ' ') + "12");
    EXPECT_EQ(FactionIndex(line), 12);
    EXPECT_EQ(FactionIndex("x\t 7 "), 7);
    EXPECT_THROW(FactionIndex("x\tsieben"), std::invalid_argument);
    EXPECT_THROW(FactionIndex("x\t"), std::invalid_argument);
}

}  // namespace
