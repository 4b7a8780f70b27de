/*
 * Checks lookup, sorting and pair removal on lists of named records, then similar work on plain
 * text lists. ObjectListSortieren lowers the names, orders them by byte value and drops repeats.
 * Suchen and SuchenIndex depend on that order and answer a miss with entry 0, the placeholder with
 * the empty name. The fixture owns the records, while the lists hold only pointers to them. The
 * text lists follow a different order, in which umlauts stand with their base letters, and they
 * need no fixture.
 */
#include "search/Names.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace mr {
namespace {

// A record as the database keeps them: a name first, something to tell
// records of the same name apart.
struct TRec {
    std::string Name;
    int Id = 0;
};

class Lists : public ::testing::Test {
protected:
    // A list with the placeholder first, then the given names.
    std::vector<TRec*> Make(std::initializer_list<const char*> names, bool placeholder = true) {
        std::vector<TRec*> l;
        if (placeholder) l.push_back(&Store.emplace_back(TRec{"", -1}));
        // Ids count from 0 in the order of the names and leave out the placeholder, which has -1.
        // After a sort they tell which of several equal names survived.
        int id = 0;
        for (const char* n : names) l.push_back(&Store.emplace_back(TRec{n, id++}));
        return l;
    }
    static std::vector<std::string> Names(const std::vector<TRec*>& l) {
        std::vector<std::string> r;
        for (const TRec* t : l) r.push_back(t->Name);
        return r;
    }
    static std::vector<int> Ids(const std::vector<TRec*>& l) {
        std::vector<int> r;
        for (const TRec* t : l) r.push_back(t->Id);
        return r;
    }
    // A deque keeps its elements in place when emplace_back adds more. In a vector, growth would
    // leave the pointers handed out by Make dangling.
    std::deque<TRec> Store;
};

TEST_F(Lists, SuchenFindsEveryNameAndGivesThePlaceholderOtherwise) {
    auto l = Make({"sword", "axe", "bow", "spear", "mace", "horn", "club", "dagger", "pike"});
    ObjectListSortieren(l, true);
    for (std::size_t i = 1; i < l.size(); ++i) {
        EXPECT_EQ(Suchen(l[i]->Name, l), l[i]) << l[i]->Name;
        EXPECT_EQ(SuchenIndex(l[i]->Name, l), int(i));
    }
    // Near misses on purpose: another letter case, one letter more or less, and texts that would
    // stand before the first or behind the last name. The empty text also ends at entry 0, whose
    // name is empty.
    for (const char* miss : {"", "Sword", "swords", "swor", "a", "zzz", "aaa", "m"}) {
        EXPECT_EQ(Suchen(miss, l), l[0]) << miss;
        EXPECT_EQ(SuchenIndex(miss, l), 0) << miss;
    }
    auto only = Make({});
    EXPECT_EQ(Suchen("sword", only), only[0]);
    // Without even a placeholder there is no entry to fall back on, so the results are a null
    // pointer and -1. Callers can count on a non-null result only if the list has its placeholder.
    std::vector<TRec*> empty;
    EXPECT_EQ(Suchen("sword", empty), nullptr);
    EXPECT_EQ(SuchenIndex("sword", empty), -1);
}

TEST_F(Lists, SuchenOnListsOfEverySize) {
    // Off-by-one faults of a binary search show at the ends and at odd/even sizes.
    std::vector<std::string> names;
    for (int n = 0; n < 40; ++n) {
        std::vector<TRec*> l{&Store.emplace_back(TRec{"", -1})};
        // The numbers are even and have three digits, from n100 up to n176, so the list is built
        // in byte order and needs no sort.
        for (int k = 0; k < n; ++k) l.push_back(&Store.emplace_back(TRec{"n" + std::to_string(100 + 2 * k), k}));
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(Suchen("n" + std::to_string(100 + 2 * k), l)->Id, k) << n;
            // An odd number falls into the gap behind entry k: with k = 0, n101 lies between n100
            // and n102. For the last k it lies behind the end of the list.
            EXPECT_EQ(Suchen("n" + std::to_string(101 + 2 * k), l), l[0]) << n;
        }
        EXPECT_EQ(Suchen("n099", l), l[0]);
    }
}

TEST_F(Lists, SortKeepsTheFirstOrTheLastOfEqualNames) {
    auto front = Make({"B", "a", "A", "b"});
    ObjectListSortieren(front, true);
    EXPECT_EQ(Names(front), (std::vector<std::string>{"", "a", "b"}));
    EXPECT_EQ(Ids(front), (std::vector<int>{-1, 1, 0}));  // the records first named a and B

    auto back = Make({"B", "a", "A", "b"});
    ObjectListSortieren(back, false);
    EXPECT_EQ(Names(back), (std::vector<std::string>{"", "a", "b"}));
    EXPECT_EQ(Ids(back), (std::vector<int>{-1, 2, 3}));  // the records first named A and b
}

TEST_F(Lists, SortIsStableAcrossSuffixLengths) {
    // 10 and 11 entries: equal names keep the order they had before.
    for (int count : {10, 11, 101}) {
        std::vector<TRec*> l{&Store.emplace_back(TRec{"", -1})};
        for (int k = 1; k < count; ++k) l.push_back(&Store.emplace_back(TRec{k % 2 ? "Odd" : "even", k}));
        // The copy has its own pointers to the same records, so it still holds all entries after
        // the first sort has dropped the repeats from l.
        auto keepLast = l;
        ObjectListSortieren(l, true);
        EXPECT_EQ(Ids(l), (std::vector<int>{-1, 2, 1})) << count;
        ObjectListSortieren(keepLast, false);
        // The highest Id is count - 1, and its parity decides which name it carries. For 10 the
        // Ids end at 9, giving lastOdd 9 and lastEven 8; for 11 they end at 10, giving 9 and 10.
        int lastOdd = (count - 1) % 2 ? count - 1 : count - 2;
        int lastEven = (count - 1) % 2 ? count - 2 : count - 1;
        EXPECT_EQ(Ids(keepLast), (std::vector<int>{-1, lastEven, lastOdd})) << count;
    }
}

TEST_F(Lists, SortGivesOrdinalOrderAlsoForNamesWithBlanks) {
    auto l = Make({"a", "a 0", "A!", "a b", "ab", "~x", "Z", "_u", "\xC3\xA4rger", "a0"});
    ObjectListSortieren(l, true);
    // The order is that of the lowered bytes: "_" (0x5F) comes before the letters, though a
    // capital Z would precede it. After "a" come blank (0x20), "!" (0x21), "0" (0x30) and "b". The
    // umlaut's first byte 0xC3 counts as unsigned and so goes last.
    EXPECT_EQ(Names(l),
              (std::vector<std::string>{"", "_u", "a", "a 0", "a b", "a!", "a0", "ab", "z", "~x", "\xC3\xA4rger"}));
    for (std::size_t i = 1; i < l.size(); ++i) EXPECT_EQ(Suchen(l[i]->Name, l), l[i]) << l[i]->Name;
}

TEST_F(Lists, ThePlaceholderStaysFirstAlsoBesideOtherEmptyNames) {
    for (bool vorne : {true, false}) {
        auto l = Make({"b", "", "a", ""});
        ObjectListSortieren(l, vorne);
        EXPECT_EQ(Names(l), (std::vector<std::string>{"", "a", "b"}));
        // With vorne false the last of equal names is kept, which among the empty ones would be Id
        // 3. Id -1 shows that the placeholder is exempt from that rule.
        EXPECT_EQ(l[0]->Id, -1) << vorne;
    }
    // Lists without a placeholder (bonus lists of a unit) are sorted as they are.
    auto bonuses = Make({"Rage", "fury", "rage"}, false);
    // "Rage" moves behind "fury" although it was first, so the first place alone does not pin an
    // entry. Of Rage (0) and rage (2) the first is kept.
    ObjectListSortieren(bonuses, true);
    EXPECT_EQ(Names(bonuses), (std::vector<std::string>{"fury", "rage"}));
    EXPECT_EQ(Ids(bonuses), (std::vector<int>{1, 0}));
    std::vector<TRec*> none;
    ObjectListSortieren(none, true);
    EXPECT_TRUE(none.empty());
}

TEST_F(Lists, CompareNamesIsOrdinal) {
    TRec a{"abc"}, b{"abd"}, p{"ab"}, up{"ABC"}, hi{"\xC3\xA4"};
    EXPECT_LT(CompareNames(&a, &b), 0);
    EXPECT_GT(CompareNames(&b, &a), 0);
    EXPECT_LT(CompareNames(&p, &a), 0);
    EXPECT_EQ(CompareNames(&a, &a), 0);
    // The comparison itself does not lower: "A" is 0x41 and "a" is 0x61. Ignoring case is up to
    // the sort, which lowers the names.
    EXPECT_LT(CompareNames(&up, &a), 0);
    EXPECT_GT(CompareNames(&hi, &a), 0);  // bytes above 0x7F are larger
}

// An odd number of equal names leaves the last one, an even number leaves none, and the rest keep
// their order unsorted. In b a b c a a the two b cancel, and of the a with Ids 1, 4 and 5 only 5
// stays beside c with 3.
TEST_F(Lists, EqualPairsOfRecordsCancel) {
    struct Case {
        std::initializer_list<const char*> in;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {{"x", "y", "x"}, {1}},
        {{"x", "x", "x"}, {2}},  // the last occurrence survives
        {{"x", "x", "x", "x"}, {}},
        {{"a", "b", "c"}, {0, 1, 2}},
        {{"b", "a", "b", "c", "a", "a"}, {3, 5}},
        {{"x", "X"}, {0, 1}},  // exact names only
        {{}, {}},
    };
    for (const auto& c : cases) {
        auto l = Make(c.in, false);
        ObjectListAussortieren(l);
        EXPECT_EQ(Ids(l), c.ids);
    }
}

TEST(TextLists, SortierenAndAussortieren) {
    struct Case {
        const char* text;
        TStringList sorted, pairsGone;
    };
    // Sortieren keeps one of each text, Aussortieren keeps a text only if it occurs an odd number
    // of times, and both results are sorted. The sharp s compares like "ss", which puts "Straße"
    // before "Strasse2". An empty line between others is an entry, but an empty text has none.
    const Case cases[] = {
        {"x\ny\nx", {"x", "y"}, {"y"}},
        {"x\nx\nx", {"x"}, {"x"}},
        {"x\nx\nx\nx", {"x"}, {}},
        {"b\r\nA\rc\n", {"A", "b", "c"}, {"A", "b", "c"}},                // every kind of line end, none at the end
        {"Foo\nfoo\nFOO", {"FOO", "Foo", "foo"}, {"FOO", "Foo", "foo"}},  // differing in case: all kept
        // umlauts with their base letter, punctuation before digits before letters
        {"zeta\n\xC3\x84ra\nAst\nBar\n\xC3\xA4rb",
         {"\xC3\x84ra", "\xC3\xA4rb", "Ast", "Bar", "zeta"},
         {"\xC3\x84ra", "\xC3\xA4rb", "Ast", "Bar", "zeta"}},
        {"Stra\xC3\x9F"
         "e\nStrasse2\nStrand",
         {"Strand",
          "Stra\xC3\x9F"
          "e",
          "Strasse2"},
         {"Strand",
          "Stra\xC3\x9F"
          "e",
          "Strasse2"}},
        {"b_1\nb1\nbx\nb-1", {"b-1", "b_1", "b1", "bx"}, {"b-1", "b_1", "b1", "bx"}},
        {"", {}, {}},
        {"a\n\nb", {"", "a", "b"}, {"", "a", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sortieren(std::string_view(c.text)), c.sorted) << c.text;
        EXPECT_EQ(Aussortieren(std::string_view(c.text)), c.pairsGone) << c.text;
        // The variant that works in place on a list must agree with the one that splits the text
        // itself.
        TStringList l = SplitTextLines(c.text);
        ListAussortieren(l);
        EXPECT_EQ(l, c.pairsGone) << c.text;
    }
    EXPECT_EQ(Sortieren(TStringList{"b", "a", "b"}), (TStringList{"a", "b"}));
    EXPECT_EQ(Aussortieren(TStringList{"flag_b", "flag_a", "flag_b"}), TStringList{"flag_a"});
}

TEST(TextLists, EinfuegenKeepsAHistory) {
    struct Case {
        TStringList in;
        const char* s;
        int index, max;
        TStringList out;
    };
    // The text is put at index, or at the end for -1, an equal one behind that place goes, and the
    // list is then cut to max entries. C into A B C D at 0 gives C A B D, cut to C A B. A max of
    // -1 sets no limit, while 0 empties the list. An appended text is lost if the list is full.
    const Case cases[] = {
        {{"A", "B", "C", "D"}, "C", 0, 3, {"C", "A", "B"}},
        {{"A", "B"}, "B", -1, -1, {"A", "B"}},
        {{"A", "B"}, "C", -1, -1, {"A", "B", "C"}},
        {{"A", "B"}, "C", -1, 2, {"A", "B"}},
        {{}, "A", 0, 15, {"A"}},
        {{"A", "B"}, "A", 0, 15, {"A", "B"}},            // never twice
        {{"A", "B", "A"}, "A", 1, -1, {"A", "A", "B"}},  // looks only after position Index
        {{"a"}, "A", 0, 15, {"A", "a"}},                 // exact comparison
        {{"A", "B", "C"}, "X", 0, 0, {}},
    };
    for (const auto& c : cases) {
        TStringList l = c.in;
        Einfuegen(l, c.s, c.index, c.max);
        EXPECT_EQ(l, c.out) << c.s << " " << c.index << " " << c.max;
    }
}

TEST(TextLists, KleinAndLoeschen) {
    TStringList l{"Upgrade_Forge", "\xC3\x84XT", ""};
    // Klein changes the list in place and returns that same list, so calls can be chained. Only A
    // to Z are lowered.
    EXPECT_EQ(&Klein(l), &l);
    EXPECT_EQ(l, (TStringList{"upgrade_forge", "\xC3\x84xt", ""}));

    struct Case {
        const char* in;
        char c;
        const char* out;
    };
    // The cut is made at the last separator, which goes too. A text without one stays whole.
    const Case cases[] = {
        {"data\\ini\\object\\file.ini", '\\', "data\\ini\\object"},
        {"no separator", '\\', "no separator"},
        {"ends\\", '\\', "ends"},
        {"\\", '\\', ""},
        {"", '\\', ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Loeschen(std::string_view(c.in), c.c), c.out) << c.in;
        std::string s = c.in;
        Loeschen(&s, c.c);
        EXPECT_EQ(s, c.out) << c.in;
    }
}

}  // namespace
}  // namespace mr
