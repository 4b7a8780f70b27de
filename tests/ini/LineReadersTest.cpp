/*
 * Checks the functions that take a line of text and a keyword and, when they match, store the
 * value in a number, a text, a word list, a flag or a pair of trigger lists. Most tests walk a
 * table of lines, call the reader on a prepared target and compare what it holds afterwards.
 * Targets start with a marker such as 7 or "held", so a line that was ignored can be told from one
 * that wrote an empty or zero value. Lists and trigger sets are also fed several lines in a row,
 * because readers add to what is already there.
 */
#include "ini/LineReaders.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace mr {
namespace {

class Zeile1Test : public ::testing::Test {
protected:
    // Starts with a nameless entry, then defines COST_BASE twice on purpose. The expected results
    // below need the first definition: #MULTIPLY(COST_BASE 2) gives 500 * 2 = 1000, while the
    // second would give 1998.
    Zeile1Test() {
        Add("", "");
        Add("COST_BASE", "500");
        Add("COST_BASE", "999");
        Add("BONUS", "50");
    }
    // L receives the address of the stored entry, so Store must keep its elements in place while
    // it grows. A deque does that on push_back; a vector could move them and leave L with dangling
    // pointers.
    void Add(std::string name, std::string wert) {
        Store.push_back({std::move(name), std::move(wert)});
        L.Add(&Store.back());
    }
    std::deque<TGame> Store;
    TGameDataList L;
    TLoadProblems Problems;
    // Members are initialised in the order they are declared, so L and Problems must stay above K.
    // L is still empty at this point; the constructor body fills it afterwards, and the lookups of
    // COST_BASE rely on K seeing those later entries.
    TNumberContext K{L, &Problems};
    TDouble Cost = TDouble::CreateInt('=', "BuildCost", 0);
};

TEST_F(Zeile1Test, KeywordSeparatorAndValue) {
    struct Case {
        const char* line;
        TReadResult r;
        double wert;
    };
    // NoMatch and Invalid both leave the 7 in place but differ in the record: a line for another
    // keyword is silent, while a matching line with an unusable value adds one problem. The
    // percent sign divides by one hundred, so 25% is stored as 0.25.
    const Case cases[] = {
        {"BuildCost = 1000", TReadResult::Read, 1000},
        {"BuildCost=1000", TReadResult::Read, 1000},
        {"BuildCost   =   1000", TReadResult::Read, 1000},
        {"BuildCost = #MULTIPLY(COST_BASE 2)", TReadResult::Read, 1000},
        {"BuildCost = 25%", TReadResult::Read, 0.25},
        {"BuildCostMultiplier = 2", TReadResult::NoMatch, 7},  // longer keyword
        {"buildcost = 100", TReadResult::NoMatch, 7},          // letter case counts
        {" BuildCost = 100", TReadResult::NoMatch, 7},         // not at the first column
        {"BuildCost : 100", TReadResult::NoMatch, 7},
        {"BuildCost", TReadResult::NoMatch, 7},  // keyword alone
        {"BuildCost 100", TReadResult::NoMatch, 7},
        {"BuildCost =", TReadResult::Invalid, 7},  // empty value: kept, recorded
        {"BuildCost = 1.2.3", TReadResult::Invalid, 7},
        {"BuildCost = NO_SUCH_COST", TReadResult::Invalid, 7},
        {"BuildCost = #DIVIDE(COST_BASE 0)", TReadResult::Invalid, 7},
    };
    for (const auto& c : cases) {
        // Cost and Problems are shared by all rows, so both are reset here; otherwise a value or
        // problem from the row before would be counted again. Anfangswert must stay at its initial
        // 0 even when Wert is overwritten.
        Cost.Wert = 7;
        Problems.Items.clear();
        EXPECT_EQ(Zeile1(c.line, Cost, K), c.r) << c.line;
        EXPECT_DOUBLE_EQ(Cost.Wert, c.wert) << c.line;
        EXPECT_EQ(Problems.Items.size(), c.r == TReadResult::Invalid ? 1u : 0u) << c.line;
        EXPECT_EQ(Cost.Anfangswert, 0) << c.line;
    }
}

// Wert goes from 500 to 50 + 150 = 200 and stays there when the third line fails on NOPE. GameData
// collects the constant names across lines in the order of use, and BONUS is listed once although
// the failed line names it too.
TEST_F(Zeile1Test, LastLineWinsAndConstantsOfEveryLineAreKept) {
    Zeile1("BuildCost = COST_BASE", Cost, K);  // the first definition: 500
    Zeile1("BuildCost = #ADD(BONUS 150)", Cost, K);
    Zeile1("BuildCost = #ADD(BONUS NOPE)", Cost, K);  // unreadable: changes nothing
    EXPECT_EQ(Cost.Wert, 200);
    EXPECT_EQ(Cost.GameData, (TStringList{"COST_BASE", "BONUS"}));
    EXPECT_EQ(Problems.Items.size(), 1u);
}

TEST_F(Zeile1Test, ValuesWithoutKeywordAreNeverRead) {
    // With an empty keyword even a line that begins with the separator must not match, so the
    // start value 3 survives both calls.
    TDouble sum = TDouble::Create(' ', "", 3);
    EXPECT_EQ(Zeile1(" = 5", sum, K), TReadResult::NoMatch);
    EXPECT_EQ(Zeile1("= 5", sum, K), TReadResult::NoMatch);
    EXPECT_EQ(sum.Wert, 3);
}

// The text readers on one line each: what they leave in a field that held "held".
TEST(LineReaders, TextReaders) {
    using Reader = const std::string& (*)(std::string_view, std::string_view, std::string*);
    struct Case {
        const char* name;
        Reader r;
        const char* line;
        const char* begriff;
        const char* out;
    };
    // The rows separate the readers by their treatment of the value. 2 and 2A lower it, 2N keeps
    // its case, 2C takes the first word and 2D the word after it. With a single word 2C and 2D
    // both return that word. 2A expects a blank instead of "=", so an equals sign becomes part of
    // the value.
    const Case cases[] = {
        {"2", Zeile2, "CommandSet = SomeFactionCommandSet", "CommandSet", "somefactioncommandset"},
        {"2", Zeile2, "CommandSet=Mixed_Case", "CommandSet", "mixed_case"},
        {"2", Zeile2, "CommandSet =", "CommandSet", ""},
        {"2", Zeile2, "CommandSet", "CommandSet", "held"},
        {"2", Zeile2, "CommandSetX = A", "CommandSet", "held"},
        {"2", Zeile2, "commandset = A", "CommandSet", "held"},
        {"2", Zeile2, "CommandSet = A", "", "held"},                           // an empty keyword never matches
        {"2", Zeile2, "Name = \xC3\x84RGER Two", "Name", "\xC3\x84rger two"},  // A to Z only
        {"2N", Zeile2N, "DisplayName = OBJECT:SomeName", "DisplayName", "OBJECT:SomeName"},
        {"2N", Zeile2N, "DisplayName : X", "DisplayName", "held"},
        {"2A", Zeile2A, "PRIMARY SomeWeapon", "PRIMARY", "someweapon"},
        {"2A", Zeile2A, "PRIMARY    SomeWeapon  Two", "PRIMARY", "someweapon  two"},
        {"2A", Zeile2A, "PRIMARYX SomeWeapon", "PRIMARY", "held"},
        {"2A", Zeile2A, "PRIMARY = SomeWeapon", "PRIMARY", "= someweapon"},
        {"2A", Zeile2A, "PRIMARY", "PRIMARY", "held"},
        {"2C", Zeile2C, "Weapon = PRIMARY SomeSword", "Weapon", "primary"},
        {"2C", Zeile2C, "Weapon = SomeSword", "Weapon", "somesword"},
        {"2C", Zeile2C, "WeaponSetFlags = X", "Weapon", "held"},
        {"2D", Zeile2D, "Weapon = PRIMARY SomeSword", "Weapon", "somesword"},
        {"2D", Zeile2D, "OCL = FINAL   OCL_SomeDeath", "OCL", "ocl_somedeath"},
        {"2D", Zeile2D, "OCL = OCL_SomeDeath", "OCL", "ocl_somedeath"},
        {"2D", Zeile2D, "WeaponSetFlags = X", "Weapon", "held"},
        {"2K", Zeile2K, "Side = Men", "Side", "men"},
        {"2K", Zeile2K, "Other = Men", "Side", "held"},
    };
    for (const auto& c : cases) {
        std::string field = "held";
        const std::string& back = c.r(c.line, c.begriff, &field);
        EXPECT_EQ(field, c.out) << "Zeile" << c.name << ": " << c.line;
        // The returned reference must be the caller's own field, not a copy or a temporary, so a
        // caller may use the result in place.
        EXPECT_EQ(&back, &field);
    }
    std::string field = "HeLd";
    EXPECT_EQ(Zeile2K("Other = Men", "Side", &field), "held");  // a held text is lowered
    // The call above has lowered the field, so it is set again before the reader that leaves an
    // unmatched text alone is tried.
    field = "HeLd";
    EXPECT_EQ(Zeile2("Other = Men", "Side", &field), "HeLd");
}

TEST(LineReaders, ModuleTagAndKindOfABehaviour) {
    struct Case {
        const char* line;
        const char* b2;
        const char* tag;
        bool kind;
    };
    // The two functions are not equally strict. Zeile2Bool accepts a value that merely begins with
    // the kind, whereas Zeile2B wants the whole word followed by a tag. AttributeModifierUpgradeX
    // is therefore of the kind but leaves the tag as it was.
    const Case cases[] = {
        {"Behavior = AttributeModifierUpgrade ModuleTag_Bonus", "AttributeModifierUpgrade", "moduletag_bonus", true},
        {"Behavior = AttributeModifierUpgradeX ModuleTag_Bonus", "AttributeModifierUpgrade", "held", true},
        {"Behavior = AttributeModifierUpgrade", "AttributeModifierUpgrade", "held", true},
        {"Behavior = SpecialPowerModule ModuleTag_X", "AttributeModifierUpgrade", "held", false},
        {"Behaviour = AttributeModifierUpgrade Tag", "AttributeModifierUpgrade", "held", false},
        {"Draw = AttributeModifierUpgrade Tag", "AttributeModifierUpgrade", "held", false},
    };
    for (const auto& c : cases) {
        std::string tag = "held";
        EXPECT_EQ(Zeile2B(c.line, "Behavior", c.b2, &tag), c.tag) << c.line;
        EXPECT_EQ(Zeile2Bool(c.line, "Behavior", c.b2), c.kind) << c.line;
    }
    EXPECT_FALSE(Zeile2Bool("Behavior = specialpowermodule X", "Behavior", "SpecialPowerModule"));
}

TEST(LineReaders, WordListsAppendAcrossLines) {
    // The same four lines go to both readers. Two of them match and add A B and then C, which
    // makes three entries; ConditionsX shares only the beginning of the keyword and adds nothing.
    TStringList lowered, asWritten;
    for (const char* line : {"Conditions = A B", "Other = Z", "Conditions =   C", "ConditionsX = D"}) {
        Zeile3(line, "Conditions", lowered);
        Zeile3N(line, "Conditions", asWritten);
    }
    EXPECT_EQ(lowered, (TStringList{"a", "b", "c"}));
    EXPECT_EQ(asWritten, (TStringList{"A", "B", "C"}));

    TStringList l;
    Zeile3N("TriggeredBy =   Upgrade_Forge    Upgrade_Banner  ", "TriggeredBy", l);
    EXPECT_EQ(l, (TStringList{"Upgrade_Forge", "Upgrade_Banner"}));  // runs of blanks make no entries
    Zeile3N("TriggeredBy =", "TriggeredBy", l);
    EXPECT_EQ(l.size(), 3u);
    EXPECT_EQ(l.back(), "");                    // nothing after "=": one empty entry
    Zeile3("Unrelated = X", "TriggeredBy", l);  // lowers what is there
    EXPECT_EQ(l, (TStringList{"upgrade_forge", "upgrade_banner", ""}));
}

TEST(LineReaders, DisplayTextLines) {
    struct Case {
        const char* text;
        TStringList lines;
    };
    // The break is the two characters backslash and n, not a real line feed, so one break gives
    // two lines and a break at the end gives an empty last line. Blanks after a break are dropped,
    // those before it stay.
    const Case cases[] = {
        {"One line", {"One line"}},
        {"First\\nSecond", {"First", "Second"}},
        {"First \\n  Second\\n", {"First ", "Second", ""}},
        {"\\n", {"", ""}},
        {"", {""}},
        {"Tab\\tstays", {"Tab\\tstays"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Zeile3S(c.text), c.lines) << c.text;
}

TEST(LineReaders, YesNoFlags) {
    struct Case {
        const char* line;
        bool before, after;
    };
    // Only the exact words Yes and No change the flag. The row with True starts from true to show
    // that an unknown word does not clear it.
    const Case cases[] = {
        {"RequiresAllTriggers = Yes", false, true},
        {"RequiresAllTriggers = No", true, false},
        {"RequiresAllTriggers = yes", false, false},
        {"RequiresAllTriggers = True", true, true},
        {"RequiresAllTriggers = Yes please", false, false},
        {"RequiresAllTriggersX = Yes", false, false},
        {"RequiresAllTriggers", true, true},
    };
    for (const auto& c : cases) {
        bool flag = c.before;
        EXPECT_EQ(Zeile4(c.line, "RequiresAllTriggers", &flag), c.after) << c.line;
        EXPECT_EQ(flag, c.after) << c.line;
    }
}

TEST(LineReaders, TriggerKeywords) {
    struct Case {
        const char* line;
        TStringList required, conflicts;
        bool all, allConflicting;
        bool sameForButtons;
    };
    // Several keywords feed the same list, so each is tried alone on a fresh TTriggers. The bare
    // keyword Upgrade is where the two functions differ: Trigger takes it as a requirement,
    // Trigger2 leaves Required empty. UpgradeCameo1 must not be mistaken for it.
    const Case cases[] = {
        {"TriggeredBy = Upgrade_Forge Upgrade_Banner", {"upgrade_forge", "upgrade_banner"}, {}, false, false, true},
        {"Upgrade = Upgrade_X", {"upgrade_x"}, {}, false, false, false},
        {"NeededUpgrade = Upgrade_X", {"upgrade_x"}, {}, false, false, true},
        {"RequiredUpgradeNames = Upgrade_X", {"upgrade_x"}, {}, false, false, true},
        {"RequiredUpgrades = Upgrade_X", {"upgrade_x"}, {}, false, false, true},
        {"ConflictsWith = Upgrade_Y", {}, {"upgrade_y"}, false, false, true},
        {"ForbiddenUpgradeNames = Upgrade_Y", {}, {"upgrade_y"}, false, false, true},
        {"ForbiddenUpgrades = Upgrade_Y", {}, {"upgrade_y"}, false, false, true},
        {"RequiresAllTriggers = Yes", {}, {}, true, false, true},
        {"RequiresAllConflictingTriggers = Yes", {}, {}, false, true, true},
        {"NeededUpgradeAny = Yes", {}, {}, false, true, true},  // the conflict flag, not the other
        {"UpgradeCameo1 = Upgrade_X", {}, {}, false, false, true},
        {"TriggeredBy Upgrade_X", {}, {}, false, false, true},
    };
    for (const auto& c : cases) {
        TTriggers t;
        TTriggers& back = Trigger(c.line, t);
        EXPECT_EQ(&back, &t);
        EXPECT_EQ(t.Required, c.required) << c.line;
        EXPECT_EQ(t.ConflictsWith, c.conflicts) << c.line;
        EXPECT_EQ(t.RequiresAllTriggers, c.all) << c.line;
        EXPECT_EQ(t.RequiresAllConflictingTriggers, c.allConflicting) << c.line;

        TTriggers b;
        Trigger2(c.line, b);
        if (c.sameForButtons) {
            EXPECT_EQ(b.Required, c.required) << c.line;
            EXPECT_EQ(b.ConflictsWith, c.conflicts) << c.line;
            EXPECT_EQ(b.RequiresAllTriggers, c.all) << c.line;
            EXPECT_EQ(b.RequiresAllConflictingTriggers, c.allConflicting) << c.line;
        } else {
            EXPECT_TRUE(b.Required.empty()) << c.line;
        }
    }
}

TEST(LineReaders, TriggerLinesOfOneBlockAddUp) {
    TTriggers t;
    t.Change(true, false);  // as a damage nugget starts
    for (const char* line : {"TriggeredBy = Upgrade_A", "ConflictsWith = Upgrade_C", "TriggeredBy = Upgrade_B",
                             "RequiresAllTriggers = No", "NeededUpgradeAny = Yes"})
        Trigger(line, t);
    // One TTriggers takes all five lines. The second TriggeredBy adds to the first even with a
    // ConflictsWith line in between.
    EXPECT_EQ(t.Required, (TStringList{"upgrade_a", "upgrade_b"}));
    EXPECT_EQ(t.ConflictsWith, TStringList{"upgrade_c"});
    EXPECT_FALSE(t.RequiresAllTriggers);
    EXPECT_TRUE(t.RequiresAllConflictingTriggers);
}

}  // namespace
}  // namespace mr
