// The report command: what the window shows of demo units and of small
// fixtures, step by step as a user takes them, against golden files in
// tests/golden/report; and the command line's errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../eval/Golden.h"
#include "ViewFixture.h"

namespace mr {
namespace {

using test::MatchesGolden;

class ReportTest : public test::ViewTest {};

struct TCase {
    const char* Golden;
    std::vector<std::string> Args;
};

// Demo units in both languages, as a player would look at them.
TEST_F(ReportTest, DemoUnitsMatchTheirGoldenFiles) {
    const TCase cases[] = {
        {"horde_level1_de.txt", {"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde"}},
        {"horde_level1_en.txt", {"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde", "--lang", "en"}},
        {"horde_level3_blades_de.txt",
         {"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde", "--level", "3", "--upgrade",
          "Upgrade_VarnForgedBlades"}},
        {"horde_level3_blades_en.txt",
         {"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde", "--level", "3", "--upgrade",
          "Upgrade_VarnForgedBlades", "--stance", "0", "--lang", "en"}},
        {"hero_weapon_ability_de.txt", {"--unit", "VarnMarshalOrren", "--level", "3", "--ability", "2"}},
        {"hero_rally_level5_qyx_de.txt",
         {"--unit", "VarnMarshalOrren", "--level", "5", "--stance", "2", "--ability", "1", "--qyx"}},
        {"carrier_creates_wardens_en.txt", {"--unit", "VarnSeerIlva", "--ability", "2", "--lang", "en"}},
        {"mounted_toggle_de.txt", {"--unit", "AshenWarlordGrask", "--ability", "1"}},
        {"upgrade_clicked_twice_de.txt",
         {"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde", "--ability", "1", "--ability", "1"}},
        {"two_units_de.txt",
         {"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde", "--ability", "2", "--unit2", "AshenRaider",
          "--horde2", "AshenRaiderHorde", "--level2", "2", "--upgrade2", "Upgrade_AshenSpikedClubs"}},
        {"two_units_en.txt",
         {"--unit", "VarnMarshalOrren", "--ability", "3", "--unit2", "AshenWarlordGrask", "--ability2", "2", "--lang",
          "en"}},
        {"spellbook_de.txt", {"--unit", "AshenSpellbook", "--ability", "1"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Golden);
        EXPECT_TRUE(MatchesGolden(DemoReport(c.Args), c.Golden, "report"));
        EXPECT_EQ(Err, "");
    }
}

// What the golden files hold, in the words of the demo's facts.
TEST_F(ReportTest, DemoFiguresAndEffects) {
    // Rally: locked until rank 3, which grants its upgrade; 60 s reload; its
    // bonus lasts 20 s and doubles the damage.
    TStringList r = DemoReport({"--unit", "VarnMarshalOrren", "--level", "3", "--ability", "1"});
    TStringList m5 = Section(r, "Memo5");
    ASSERT_GE(m5.size(), 4u);
    EXPECT_EQ(m5[0], "Level: 3");
    EXPECT_EQ(m5[1], "Benötigte Upgrades:");
    EXPECT_EQ(m5[2], "Aufladezeit: 60s");
    EXPECT_NE(std::find(m5.begin(), m5.end(), "Dauer: 20s"), m5.end());
    EXPECT_NE(std::find(r.begin(), r.end(), "Schaden\t\t300"), r.end());  // 100 x 1.5 x 2

    // An upgrade button buys its upgrade; a second click sells it again.
    r = DemoReport({"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde", "--ability", "1"});
    EXPECT_EQ(Section(r, "CheckListBox1")[0], "[x] upgrade_varnbanner");
    EXPECT_NE(std::find(r.begin(), r.end(), "Leben\t\t240"), r.end());
    r = DemoReport({"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde", "--ability", "1", "--ability", "1"});
    EXPECT_EQ(Section(r, "CheckListBox1")[0], "[ ] upgrade_varnbanner");

    // A short-lived carrier is listed by what its death creates.
    r = DemoReport({"--unit", "VarnSeerIlva", "--ability", "2"});
    EXPECT_EQ(Section(r, "ScrollBox1"), TStringList{"varnspiritwarden"});
    EXPECT_EQ(Section(r, "Memo14")[1], "2");
}

// The chosen ability of one unit stays its own: clicking unit 1's button
// does not switch unit 2's ability off again.
TEST_F(ReportTest, EachUnitSwitchesOnlyItsOwnAbility) {
    const TStringList r = DemoReport({"--unit", "VarnMarshalOrren", "--level", "3", "--unit2", "VarnMarshalOrren",
                                      "--level2", "3", "--ability2", "1", "--ability", "2"});
    const TStringList m11 = Section(r, "Memo11");
    EXPECT_NE(std::find(m11.begin(), m11.end(), "Schaden\t\t300"), m11.end());  // unit 2 keeps its rally
    const TStringList m1 = Section(r, "Memo1");
    EXPECT_NE(std::find(m1.begin(), m1.end(), "Schaden\t\t150"), m1.end());
}

// --find prints the finder's lines: names that start with the text, then
// names that hold it, then in-game names, each object once.
TEST_F(ReportTest, FindPrintsTheFinderLines) {
    const struct {
        std::vector<std::string> Args;
        TStringList Lines;
    } cases[] = {
        {{"--find", "sword", "--category", "1", "--lang", "en"},
         {"varnswordsman (Varn Swordsman)", "varnswordsmanhorde (Swordsmen)", "varnshieldwallhorde (Swordsmen)"}},
        {{"--find", "SWORD", "--category", "1", "--mode", "1", "--lang", "en"},
         {"varnswordsman (Varn Swordsman)", "varnswordsmanhorde (Swordsmen)"}},
        {{"--find", "swordsmen", "--category", "4", "--mode", "2", "--lang", "en"},
         {"varnshieldwallhorde (Swordsmen)", "varnswordsmanhorde (Swordsmen)"}},
        {{"--find", "nothing like it"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Args));
        int code = -1;
        EXPECT_EQ(DemoReport(c.Args, &code), c.Lines);
        EXPECT_EQ(code, 0);
    }
    std::vector<std::string> args = {"--find", "sword", "--category", "1", "--format", "json", "--lang", "en"};
    std::string json;
    for (const std::string& l : DemoReport(args)) json += l + "\n";
    EXPECT_EQ(nlohmann::json::parse(json)["find"].size(), 3u);
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"a.big", "--find", "x", "--unit", "y"},
                                                {"a.big", "--unit", "y", "--category", "1"},
                                                {"a.big", "--find", "x", "--mode", "3"}}) {
        SCOPED_TRACE(testing::PrintToString(bad));
        EXPECT_THROW(ParseReportArgs(bad), TReportUsage);
    }
}

TEST_F(ReportTest, CommandLineErrorsEndWithAClearMessage) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"a.big"},
        {"a.big", "--unit"},
        {"a.big", "--unit", "x", "--stance", "3"},
        {"a.big", "--unit", "x", "--level", "zwei"},
        {"a.big", "--unit", "x", "--lang", "fr"},
        {"a.big", "--unit", "x", "--fast"},
        {"a.big", "b.big", "c.big", "--unit", "x"},
        {"a.big", "--unit", "x", "--level2", "2"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_THROW(ParseReportArgs(args), TReportUsage);
    }
    int code = 0;
    Report({(Dir.Path / "missing.big").string(), "--unit", "x"}, &code);
    EXPECT_NE(code, 0);
    EXPECT_NE(Err.find("missing.big"), std::string::npos) << Err;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--unit", "VarnSwordsman", "--upgrade", "Upgrade_Nothing"},
          {"--unit", "VarnSwordsman", "--ability", "9"},
          {"--unit", "VarnSwordsman", "--level", "4"}}) {
        DemoReport(args, &code);
        EXPECT_EQ(code, 1) << Err;
        EXPECT_NE(Err.find("morvane-report: "), std::string::npos) << Err;
    }
    // A name that is not in the data is the window's message, not an error.
    const TStringList r = DemoReport({"--unit", "Nobody"});
    EXPECT_NE(Err.find("Nicht gefunden: Nobody"), std::string::npos) << Err;
    EXPECT_EQ(Section(r, "Buttons1"), TStringList{});
}

// --format json carries the same panes, check lists, levels and buttons as the text.
TEST_F(ReportTest, JsonHoldsWhatTheTextShows) {
    std::vector<std::string> args = {"--unit", "VarnSwordsman", "--horde",          "VarnSwordsmanHorde", "--ability",
                                     "1",      "--unit2",       "VarnMarshalOrren", "--level2",           "3"};
    const TStringList text = DemoReport(args);
    args.insert(args.end(), {"--format", "json"});
    std::string json;
    for (const std::string& l : DemoReport(args)) json += l + "\n";
    const nlohmann::json j = nlohmann::json::parse(json);
    ASSERT_EQ(j["panes"].size(), 17u);  // both units' panes and the shared ones
    for (const auto& [name, lines] : j["panes"].items())
        EXPECT_EQ(lines.get<TStringList>(), Section(text, name)) << name;
    ASSERT_EQ(j["units"].size(), 2u);
    for (const std::string unit : {"1", "2"}) {
        SCOPED_TRACE(unit);
        const nlohmann::json& u = j["units"][std::stoul(unit) - 1];
        TStringList checks, buttons;
        for (const nlohmann::json& i : u["checkList"])
            checks.push_back((i["checked"].get<bool>() ? "[x] " : "[ ] ") + i["text"].get<std::string>() +
                             (i["enabled"].get<bool>() ? "" : " (disabled)"));
        EXPECT_EQ(checks, Section(text, "CheckListBox" + unit));
        for (const nlohmann::json& b : u["abilityButtons"])
            buttons.push_back(std::to_string(b["slot"].get<int>()) + "\t" + b["caption"].get<std::string>() + "\t" +
                              std::to_string(b["top"].get<int>()) + "\t" + std::to_string(b["height"].get<int>()));
        EXPECT_EQ(buttons, Section(text, "Buttons" + unit));
        EXPECT_EQ(u["objectButtons"].get<TStringList>(), Section(text, "ScrollBox" + unit));
    }
    EXPECT_TRUE(j["units"][0]["checkList"][0]["checked"].get<bool>());  // the banner the button bought
    EXPECT_EQ(TStringList{j["units"][1]["level"].get<std::string>()}, Section(text, "ComboBox12"));
}

// --- Small fixtures: the layout of the fixed buttons. ---

struct TButtonSpec {
    int Slot;
    bool Palantir, Radial;
};

// An object with a command set of the given buttons, each labelled
// "Knopf <slot>" and described "Tut <slot>."; spellbook: KindOf SPELL_BOOK.
std::vector<TBigEntry> LayoutFixture(const std::vector<TButtonSpec>& buttons, bool spellbook = false,
                                     const std::string& label1 = "") {
    std::string cb, cs = "CommandSet TestSet\n", str;
    for (const TButtonSpec& b : buttons) {
        const std::string n = std::to_string(b.Slot);
        cb += "CommandButton Button_" + n + "\n  Command = SPECIAL_POWER\n  TextLabel = BUTTON:K" + n +
              "\n  DescriptLabel = TIP:K" + n + "\n";
        if (b.Palantir) cb += "  InPalantir = Yes\n";
        if (b.Radial) cb += "  Radial = Yes\n";
        cb += "End\n\n";
        cs += "  " + n + " = Button_" + n + "\n";
        const std::string text = b.Slot == 1 && !label1.empty() ? label1 : "Knopf " + n;
        str += "BUTTON:K" + n + "\n\"" + text + "\"\nEND\n\nTIP:K" + n + "\n\"Tut " + n + ".\\nMehr nicht.\"\nEND\n\n";
    }
    cs += "End\n";
    const std::string object = std::string("Object TestUnit\n  CommandSet = TestSet\n") +
                               (spellbook ? "  KindOf = SPELL_BOOK\n" : "") + "End\n";
    return {{"data\\ini\\commandbutton.ini", cb},
            {"data\\ini\\commandset.ini", cs},
            {"data\\ini\\object\\test.ini", object},
            {"data\\lotr.str", str}};
}

TEST_F(ReportTest, ButtonLayoutCases) {
    auto palantirs = [](int upTo) {
        std::vector<TButtonSpec> b;
        for (int s = 1; s <= upTo; ++s) b.push_back({s, true, false});
        return b;
    };
    struct TLayout {
        const char* Golden;
        std::vector<TButtonSpec> Buttons;
        bool Spellbook;
    };
    std::vector<TLayout> layouts;
    {
        auto b = palantirs(5);
        b.push_back({9, false, true});
        b.push_back({12, false, true});
        layouts.push_back({"layout_palantir_radial.txt", b, false});
    }
    {
        auto b = palantirs(6);
        for (int s = 7; s <= 14; ++s) b.push_back({s, false, true});
        layouts.push_back({"layout_14_slots.txt", b, false});
    }
    {
        auto b = palantirs(6);
        for (int s = 7; s <= 20; ++s) b.push_back({s, false, true});
        layouts.push_back({"layout_20_slots.txt", b, false});
    }
    {
        std::vector<TButtonSpec> b;
        for (int s = 1; s <= 16; ++s) b.push_back({s, false, false});
        layouts.push_back({"layout_spellbook.txt", b, true});
    }
    for (const TLayout& l : layouts) {
        SCOPED_TRACE(l.Golden);
        const std::string main = Pack("layout.big", LayoutFixture(l.Buttons, l.Spellbook, "&Feuer &Eis"));
        const TStringList r = Report({main, "--unit", "TestUnit"});
        EXPECT_TRUE(MatchesGolden(Section(r, "Buttons1"), l.Golden, "report"));
    }

    // Slots 1 to 5, 9 and 12: the empty slot 6 keeps its place, hidden.
    const std::string main = Pack("layout.big", LayoutFixture(layouts[0].Buttons, false, "&Feuer &Eis"));
    TStringList r = Report({main, "--unit", "TestUnit"});
    const TStringList buttons = Section(r, "Buttons1");
    EXPECT_EQ(buttons.front(), "1\tFeuer &Eis\t24\t48");  // the second "&" stays
    EXPECT_EQ(buttons.back(), "12\tKnopf 12\t444\t48");
    // The button at top 444 chooses slot 12.
    r = Report({main, "--unit", "TestUnit", "--ability", "12"});
    const TStringList m5 = Section(r, "Memo5");
    EXPECT_NE(std::find(m5.begin(), m5.end(), "Knopf 12"), m5.end());
    EXPECT_NE(std::find(m5.begin(), m5.end(), "Mehr nicht."), m5.end());
    EXPECT_EQ(Section(r, "Memo16"), (TStringList{"BUTTON:K12", "\"Knopf 12\"", "END"}));
}

// The bonus pane's worked example: health 200, the first level switches on
// a list without modifiers, the second one with HEALTH 10%.
TEST_F(ReportTest, BonusPaneOfTheSecondLevel) {
    const std::string main =
        Pack("bonus.big",
             {{"data\\ini\\attributemodifier.ini",
               "ModifierList Rank1\nEnd\n\nModifierList Rank2\n  Modifier = HEALTH 10%\nEnd\n"},
              {"data\\ini\\experiencelevels.ini",
               "ExperienceLevel TestLevel1\n  TargetNames = TestUnit\n  Rank = 1\n  AttributeModifiers = Rank1\nEnd\n\n"
               "ExperienceLevel TestLevel2\n  TargetNames = TestUnit\n  Rank = 2\n  AttributeModifiers = Rank2\nEnd\n"},
              {"data\\ini\\object\\test.ini",
               "Object TestUnit\n  Body = ActiveBody ModuleTag_Body\n    MaxHealth = 200\n  End\nEnd\n"}});
    const TStringList r = Report({main, "--unit", "TestUnit", "--level", "2"});
    EXPECT_TRUE(MatchesGolden(Section(r, "Memo2"), "bonus_pane_level2.txt", "report"));
}

// The report tool shows what the window shows: the English description
// files name the stances, and the load's closing message with its problems
// goes to standard error.
TEST_F(ReportTest, TheToolAppliesTheDescriptionFilesAndShowsTheLoadMessage) {
    const std::string main =
        Pack("stray.big",
             {{"data\\ini\\object\\test.ini",
               "Object TestUnit\n  CommandPoints = 3 was 2\n  Body = ActiveBody ModuleTag_Body\n    MaxHealth = 200\n"
               "  End\nEnd\n"}});
    TStringList r = Report({main, "--unit", "TestUnit", "--stance", "0", "--lang", "en"});
    const TStringList m2 = Section(r, "Memo2");
    EXPECT_NE(std::find(m2.begin(), m2.end(), "Bonuses for Stance: Aggressive"), m2.end());
    EXPECT_TRUE(LoadMessage.starts_with("Loading ")) << LoadMessage;
    EXPECT_NE(LoadMessage.find("The data has 1 places that could not be read."), std::string::npos) << LoadMessage;
    EXPECT_NE(LoadMessage.find("extra words ignored: \"was 2\" after \"3\" \u2014 data\\ini\\object\\test.ini, line 2: "
                               "\"CommandPoints = 3 was 2\""),
              std::string::npos)
        << LoadMessage;
    EXPECT_EQ(Err, "");
    r = Report({main, "--unit", "TestUnit"});
    EXPECT_TRUE(LoadMessage.starts_with("Laden ")) << LoadMessage;
    EXPECT_NE(std::find(r.begin(), r.end(), "CP\t\t3"), r.end());
}

}  // namespace
}  // namespace mr
