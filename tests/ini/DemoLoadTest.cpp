// The whole load of the demo modification, packed in the test from
// data/demo: the record counts and a handful of facts a player would check
// after the load (data/demo/FACTS.md lists what the demo defines).

#include "ini/Analysieren.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../RunTool.h"
#include "../fixtures/Demo.h"
#include "bigwriter/BigWriter.h"
#include "ini/CrossLink.h"
#include "model/Records.h"
#include "model/Text.h"
#include "search/Names.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

const fs::path Source(MR_SOURCE_DIR);

// The demo archives and the installation files, loaded once for all tests.
class DemoLoadTest : public ::testing::Test {
protected:
    // gtest runs this once, before the first test of the suite. The pointers lead into the object
    // that DemoLoad returns by reference, so all tests read one shared load. A test that changed a
    // record would change it for the tests after it.
    static void SetUpTestSuite() {
        test::TDemoLoad& demo = test::DemoLoad();
        Dir = &demo.Dir;
        Result = &demo.Result;
        // Result keeps ownership of the database; Db is a plain pointer into it and must not be
        // deleted here.
        Db = Result->Db.get();
    }
    static std::string Main() { return (Dir->Path / "Morvane_Demo.big").string(); }
    static std::string English() { return (Dir->Path / "_____english_ini.big").string(); }

    // Looks the name up in lower case, so tests can write it as the demo does. Entry 0 of
    // ObjectList stands for "not found". The check is an EXPECT because gtest's ASSERT macros
    // cannot be used in a function that returns a value; after a miss the test goes on with
    // whatever Suchen returned.
    static TObjecte* Object(const std::string& name) {
        TObjecte* o = Suchen(LowerAZ(name), Db->ObjectList);
        EXPECT_NE(o, Db->ObjectList[0]) << name;
        return o;
    }
    // The English text of a German string-table entry: the same index in LotrListE.
    static std::string EnglishOf(const TLotr* l) {
        // The search compares pointers, not names or texts, so it works only for an entry taken
        // from LotrList itself. An entry at index 10 there is answered with the text at index 10
        // of LotrListE, which relies on both lists having the same length and order.
        auto it = std::find(Db->LotrList.begin(), Db->LotrList.end(), l);
        // A readable text instead of an access past the end: the caller's comparison then fails
        // and shows this as the reason.
        if (it == Db->LotrList.end()) return "(not in LotrList)";
        return std::string(Db->LotrListE[std::size_t(it - Db->LotrList.begin())]->Wert);
    }
    // Keeps the order of the object's list, so a comparison with the result checks the order of
    // the levels as well as their names.
    static std::vector<std::string> LevelNames(const TObjecte* o) {
        std::vector<std::string> n;
        for (const auto* l : o->ExperienceLevel) n.push_back(l->Name);
        return n;
    }

    // Static because SetUpTestSuite is static and gtest builds a new fixture object for each test;
    // ordinary members would not carry the load from one test to the next.
    static test::TTempDir* Dir;
    static TLoadResult* Result;
    static TDatabase* Db;
};

test::TTempDir* DemoLoadTest::Dir = nullptr;
TLoadResult* DemoLoadTest::Result = nullptr;
TDatabase* DemoLoadTest::Db = nullptr;

// FACTS.md's counts, plus the placeholder of each database list.
const std::map<std::string, std::size_t> DemoCounts = {
    {"GameDataList", 15},
    {"GameDataList2", 7},
    {"ObjectList", 36},
    {"LotrList", 166},
    {"LotrListD", 166},
    {"LotrListE", 166},
    {"WeaponList", 27},
    {"ArmorList", 12},
    {"ExperienceList", 24},
    {"ExperienceLevelList", 18},
    {"ExperienceObjectList", 7},
    {"ModifierList", 22},
    {"CommandSet", 20},
    {"CommandButton", 43},
    {"SpecialPower", 11},
    {"ObjectCreationList", 4},
    {"Stances", 2},
    {"PlayerTemplate", 4},
    {"UpgradeList", 13},
    {"Eggs", 4},
    {"Structure", 6},
    {"Einheiten", 12},
    {"Horden", 7},
    {"Helden", 4},
    {"Sonstiges", 3},
    {"OhneEggs", 32},
    {"Standard", 22},
};

TEST_F(DemoLoadTest, EveryListHoldsTheDemosRecords) {
    // Comparing whole maps reports all differing lists in one failure, and a list named in only
    // one of the two maps fails as well. The expected numbers fit together: Eggs, Structure,
    // Einheiten, Horden, Helden and Sonstiges give 4 + 6 + 12 + 7 + 4 + 3 = 36, the size of
    // ObjectList, and without the 4 Eggs the 32 of OhneEggs.
    const std::map<std::string, std::size_t> have = {
        {"GameDataList", Db->GameDataList.size()},
        {"GameDataList2", Db->GameDataList2.size()},
        {"ObjectList", Db->ObjectList.size()},
        {"LotrList", Db->LotrList.size()},
        {"LotrListD", Db->LotrListD.size()},
        {"LotrListE", Db->LotrListE.size()},
        {"WeaponList", Db->WeaponList.size()},
        {"ArmorList", Db->ArmorList.size()},
        {"ExperienceList", Db->ExperienceList.size()},
        {"ExperienceLevelList", Db->ExperienceLevelList.size()},
        {"ExperienceObjectList", Db->ExperienceObjectList.size()},
        {"ModifierList", Db->ModifierList.size()},
        {"CommandSet", Db->CommandSet.size()},
        {"CommandButton", Db->CommandButton.size()},
        {"SpecialPower", Db->SpecialPower.size()},
        {"ObjectCreationList", Db->ObjectCreationList.size()},
        {"Stances", Db->Stances.size()},
        {"PlayerTemplate", Db->PlayerTemplate.size()},
        {"UpgradeList", Db->UpgradeList.size()},
        {"Eggs", Db->Eggs.size()},
        {"Structure", Db->Structure.size()},
        {"Einheiten", Db->Einheiten.size()},
        {"Horden", Db->Horden.size()},
        {"Helden", Db->Helden.size()},
        {"Sonstiges", Db->Sonstiges.size()},
        {"OhneEggs", Db->OhneEggs.size()},
        {"Standard", Db->Standard.size()},
    };
    EXPECT_EQ(have, DemoCounts);
    // Only the values with stray words after them, which the demo writes on
    // purpose: each is read, and noted for the modder.
    const std::set<std::pair<std::string, int>> strayWords = {
        {"data\\ini\\_gamedata.inc", 13}, {"data\\ini\\object\\varn\\varnunits.ini", 11}, {"data\\ini\\weapon.ini", 9}};
    // A set makes the comparison independent of the order in which the problems were noted.
    std::set<std::pair<std::string, int>> noted;
    for (const auto& p : Result->Problems.Items) {
        // Only the start of the message is compared, because the ignored words follow it. Any
        // other problem is reported with its place and both texts, and the loop goes on, so one
        // run shows them all.
        if (p.English().starts_with("extra words ignored"))
            noted.insert({p.Entry, p.Line});
        else
            ADD_FAILURE() << p.Entry << ":" << p.Line << ": " << p.Text << " - " << p.English();
    }
    EXPECT_EQ(noted, strayWords);
    // The set folds two problems of the same file and line into one; the plain count catches such
    // a double note.
    EXPECT_EQ(Result->Problems.Items.size(), strayWords.size());
    // 0.5 has an exact binary form, so the exact comparison is sound here.
    EXPECT_EQ(Db->AttributeModifierArmorMaxBonus->Wert, 0.5);
}

TEST_F(DemoLoadTest, HordesKnowTheirMembersAndFormations) {
    const TObjecte* horde = Object("VarnSwordsmanHorde");
    EXPECT_EQ(horde->Einheit, "VarnSwordsman");
    EXPECT_EQ(horde->Anzahl->Wert, 5);
    // Compares addresses: the link must lead to the very record in ObjectList, not to another one
    // with equal contents.
    EXPECT_EQ(horde->AlternateFormationObject, Object("VarnShieldwallHorde"));
    // The shield wall inherits from the swordsmen's horde.
    const TObjecte* wall = Object("VarnShieldwallHorde");
    EXPECT_EQ(wall->Einheit, "VarnSwordsman");
    EXPECT_EQ(wall->Anzahl->Wert, 5);
    EXPECT_EQ(wall->FormationModifierList->Name, "varnshieldwallformation");
    EXPECT_EQ(wall->CommandSet->Name, "varnswordsmanhordecommandset");
    EXPECT_EQ(Object("VarnKnightHorde")->Einheit, "VarnKnight");
    // A horde is a horde, not a unit of the default selection.
    EXPECT_EQ(std::count(Db->Horden.begin(), Db->Horden.end(), wall), 1);
    // Exactly 1 above and 0 here: std::count also notices a horde entered twice, which a simple
    // search would miss.
    EXPECT_EQ(std::count(Db->Standard.begin(), Db->Standard.end(), wall), 0);
}

// The guardsman is read after the swordsman, whose name sorts after its
// own: a copy of it with its own lines over it.
TEST_F(DemoLoadTest, TheGuardsmanIsACopyOfTheSwordsmanWithItsOwnLines) {
    const TObjecte* swordsman = Object("VarnSwordsman");
    const TObjecte* guard = Object("VarnGuardsman");
    // The two values are checked together: the guardsman's 0 must replace the inherited 4 in the
    // copy and leave the swordsman's own value alone.
    EXPECT_EQ(guard->CP->Wert, 0);
    EXPECT_EQ(swordsman->CP->Wert, 4);
    EXPECT_EQ(guard->BuildCost->Wert, 60);
    // Compared with the swordsman instead of a fixed number, so the check still holds when the
    // demo changes his health.
    EXPECT_EQ(guard->Health->Wert, swordsman->Health->Wert);
    EXPECT_EQ(guard->KindOf, "INFANTRY SELECTABLE CAN_ATTACK SUMMONED");
    ASSERT_EQ(guard->ArmorSet.size(), 1u);
    EXPECT_EQ(guard->ArmorSet[0]->Armor->Name, "varnswordsmanheavyarmor");
    EXPECT_EQ(guard->WeaponSet, swordsman->WeaponSet);
    EXPECT_EQ(guard->Lotr1->Wert, "Gardist von Varn");
    EXPECT_EQ(std::count(Db->Einheiten.begin(), Db->Einheiten.end(), guard), 1);
}

TEST_F(DemoLoadTest, HeroesHaveTheirLevelsByRank) {
    const TObjecte* orren = Object("VarnMarshalOrren");
    EXPECT_EQ(LevelNames(orren),
              (std::vector<std::string>{"orrenlevel1", "orrenlevel2", "orrenlevel3", "orrenlevel4", "orrenlevel5"}));
    // The index is one less than the number in the level's name: index 2 is orrenlevel3, and index
    // 4 below is orrenlevel5.
    EXPECT_EQ(orren->ExperienceLevel[2]->Upgrade, TStringList{"upgrade_orrenrally"});
    EXPECT_EQ(orren->ExperienceLevel[4]->MModifier->Name, "herorank5");
    EXPECT_EQ(LevelNames(Object("VarnSeerIlva")), (std::vector<std::string>{"ilvalevel1", "ilvalevel2", "ilvalevel3"}));
    EXPECT_EQ(LevelNames(Object("AshenWarlordGraskMounted")), LevelNames(Object("AshenWarlordGrask")));
    // The archer's levels carry the soldier name, not one of his own; the swordsman's third level,
    // checked further down, takes its modifiers from the same naming.
    EXPECT_EQ(LevelNames(Object("VarnArcher")),
              (std::vector<std::string>{"varnsoldierlevel1", "varnsoldierlevel2", "varnsoldierlevel3"}));
    // The mounted warlord inherits what it does not set itself.
    const TObjecte* mounted = Object("AshenWarlordGraskMounted");
    EXPECT_EQ(mounted->BuildCost->Wert, 1500);
    EXPECT_EQ(mounted->Health->Wert, 1200);
    EXPECT_EQ(mounted->CommandSet->Name, "ashengraskcommandset");
    ASSERT_FALSE(mounted->ArmorSet.empty());
    EXPECT_EQ(mounted->ArmorSet[0]->Armor->Name, "heroarmor");
}

TEST_F(DemoLoadTest, ButtonsLeadToTheirSpecialPowers) {
    const TObjecte* orren = Object("VarnMarshalOrren");
    // Taken by position, the second entry of the command set. The name check that follows shows at
    // once when a change to the demo has moved the button.
    const TCommandButton* rally = orren->CommandSet->CommandButton[1];
    EXPECT_EQ(rally->Name, "button_orrenrally");
    EXPECT_EQ(rally->Command, "SPECIAL_POWER");
    EXPECT_EQ(rally->SpecialPower->Name, "powerorrenrally");
    EXPECT_EQ(rally->SpecialPower->ReloadTime->Wert, 60000);
    ASSERT_EQ(rally->TextLabel.size(), 1u);
    // The ampersand is part of the stored text and is expected in both languages.
    EXPECT_EQ(rally->TextLabel[0]->Wert, "&Sammelruf");
    EXPECT_EQ(EnglishOf(rally->TextLabel[0]), "&Rally");

    const TCommandButton* sky = Suchen("button_spellashenburningsky", Db->CommandButton);
    EXPECT_EQ(sky->SpecialPower->ReloadTime->Wert, 240000);
    const TObjecte* ilva = Object("VarnSeerIlva");
    ASSERT_FALSE(ilva->OCLSpecialPower.empty());
    const TObjectCreationList* flare = ilva->OCLSpecialPower[0]->ObjectCreationList;
    ASSERT_EQ(flare->CreateObject.size(), 1u);
    // End of a chain of links: hero, special power, creation list, created object. The last step
    // must again be the record of ObjectList itself.
    EXPECT_EQ(flare->CreateObject[0]->Objecte, Object("VarnSummonFlare"));
}

TEST_F(DemoLoadTest, UpgradesAndFactionsShowTheirTextsInBothLanguages) {
    struct Case {
        const char* upgrade;
        const char* de;
        const char* en;
    };
    for (const Case& c : {Case{"upgrade_varnforgedblades", "Geschmiedete Klingen", "Forged Blades"},
                          Case{"upgrade_varnheavyarmor", "Schwere Rüstung", "Heavy Armor"}}) {
        const TUpgrade* u = Suchen(c.upgrade, Db->UpgradeList);
        EXPECT_EQ(u->Lotr->Wert, c.de);
        EXPECT_EQ(EnglishOf(u->Lotr), c.en);
    }
    const TPlayerTemplate* varn = nullptr;
    // A plain search by the lower-case name; varn stays null when nothing matches, and the ASSERT
    // below then ends the test before it is used.
    for (const TPlayerTemplate* p : Db->PlayerTemplate)
        if (p->Name == "factionvarn") varn = p;
    ASSERT_NE(varn, nullptr);
    EXPECT_EQ(varn->Lotr->Wert, "Königreich Varn");
    EXPECT_EQ(EnglishOf(varn->Lotr), "Kingdom of Varn");
    // Compares the links as well as their order, so swapping the two heroes in the demo would fail
    // here.
    EXPECT_EQ(varn->BuildableHeroesMP, (std::vector<TObjecte*>{Object("VarnMarshalOrren"), Object("VarnSeerIlva")}));
    EXPECT_EQ(varn->SpellBookMP, Object("VarnSpellbook"));

    // The German-only description shows the main archive's text in English
    // too; the English-only hint is dropped.
    const TObjecte* flare = Object("VarnSummonFlare");
    EXPECT_EQ(EnglishOf(flare->Lotr2), "Verglüht sofort und hinterlässt zwei Geisterwächter.");
    // An English-only text has no German entry whose index it could share. Leaving it out keeps
    // LotrListE in step with LotrList, which EnglishOf depends on.
    for (const TLotr* l : Db->LotrListE) EXPECT_NE(l->Name, "hint:loadingtip1");
}

TEST_F(DemoLoadTest, ArrowsOfTheBowComeFromItsWarheads) {
    const TWeapon* bow = Suchen("varnarcherbow", Db->WeaponList);
    ASSERT_EQ(bow->DamageNugget.size(), 3u);
    EXPECT_EQ(bow->DamageNugget[0]->DamageType, "PIERCE");
    // The first nugget is ruled out by the same upgrade that the third one requires, so no state
    // of that upgrade lets both apply.
    EXPECT_EQ(bow->DamageNugget[0]->Triggers.ConflictsWith, TStringList{"upgrade_varnfirearrows"});
    EXPECT_EQ(bow->DamageNugget[2]->DamageType, "FLAME");
    EXPECT_EQ(bow->DamageNugget[2]->Damage->Wert, 20);
    EXPECT_EQ(bow->DamageNugget[2]->Triggers.Required, TStringList{"upgrade_varnfirearrows"});
    EXPECT_EQ(bow->Range->Wert, 200);
    // The siege engine's kinds come from a gamedata list.
    const TObjecte* stone = Object("VarnStonethrower");
    EXPECT_EQ(std::count(Db->Einheiten.begin(), Db->Einheiten.end(), stone), 1);
    EXPECT_EQ(std::count(Db->Standard.begin(), Db->Standard.end(), stone), 1);
}

// The demo reads as the game reads real modifications: constants used
// before their file, defined outside the gamedata files, computed from
// macros; a level with two modifier lists; a commented-out old text.
TEST_F(DemoLoadTest, TheDemoUsesTheReadingRulesOfRealModifications) {
    const TObjecte* swordsman = Object("VarnSwordsman");
    ASSERT_EQ(swordsman->ExperienceLevel.size(), 3u);
    const TExperienceLevel* third = swordsman->ExperienceLevel[2];
    EXPECT_EQ(third->Exp2->Wert, 30);
    // The number is resolved, here to 30, while the name of the constant it came from is kept
    // beside it; both halves are checked.
    EXPECT_EQ(third->Exp2->GameData, TStringList{"VARN_VETERAN_AWARD"});
    ASSERT_EQ(third->MModifiers.size(), 2u);
    EXPECT_EQ(third->MModifiers[0]->Name, "varnsoldierrank3");
    EXPECT_EQ(third->MModifiers[1]->Name, "varnsoldierdrill");
    ASSERT_EQ(third->MModifiers[0]->Modifier.size(), 1u);
    EXPECT_EQ(third->MModifiers[0]->Modifier[0]->Wert, 50);  // HEALTH from a constant of gamedata.ini
    EXPECT_EQ(swordsman->Lotr1->Wert, "Schwertkämpfer von Varn");

    // Ilva's levels name a group defined in a file of "data\ini\default".
    EXPECT_EQ(LevelNames(Object("VarnSeerIlva")), (std::vector<std::string>{"ilvalevel1", "ilvalevel2", "ilvalevel3"}));
    const TWeapon* bow = Suchen("varnarcherbow", Db->WeaponList);
    ASSERT_FALSE(bow->DamageNugget.empty());
    EXPECT_EQ(bow->DamageNugget[0]->Damage->Wert, 30);
    EXPECT_EQ(bow->DamageNugget[0]->Damage->GameData, TStringList{"VARN_ARROW_DAMAGE"});

    const TObjecte* orren = Object("VarnMarshalOrren");
    EXPECT_EQ(orren->BuildTime->Wert, 30);
    // Only the constant named in the object is listed, not the macros its value was computed from.
    EXPECT_EQ(orren->BuildTime->GameData, TStringList{"HERO_HALF_BUILD_TIME"});
    EXPECT_EQ(Suchen("ashenhurlersling", Db->WeaponList)->DelayBetweenShots->Wert, 2000);
}

// morvane-dump prints the same counts (when the build has made the tool),
// started in and on archives in a folder whose name lies outside any ANSI
// code page.
TEST_F(DemoLoadTest, TheDumpToolCountsTheSame) {
    const fs::path tool = test::BuiltTool("morvane-dump");
    // An empty path means the tool was not built; the test is then skipped, not failed.
    if (tool.empty()) GTEST_SKIP() << "morvane-dump not built";
    const test::TTempDir tmp;
    // No single Windows code page holds the whole name: 1252 has the Ü and the € but no Cyrillic,
    // 1251 has Cyrillic and the € but no Ü. The u8 literals keep the name independent of the
    // compiler's own character set.
    const fs::path where = tmp.Path / fs::path(u8"Übung Кириллица €");
    // Has to come before the copies, since copy_file does not create missing folders.
    fs::create_directories(where);
    test::CopyInstallation(where);
    fs::copy_file(Dir->Path / "Morvane_Demo.big", where / "Morvane_Demo.big");
    // The English archive gets a new name with a € in it, so an archive's own file name is tried
    // too, not just its folder.
    fs::copy_file(Dir->Path / "_____english_ini.big", where / fs::path(u8"Englisch €.big"));
    const fs::path out = tmp.Path / "dump.txt";
    ASSERT_EQ(
        test::RunTool(tool, {PathText(where / "Morvane_Demo.big"), PathText(where / fs::path(u8"Englisch €.big"))},
                      where, out, tmp.Path / "err.txt"),
        0)
        << test::ReadText(tmp.Path / "err.txt");
    std::ifstream in(out);
    std::map<std::string, std::size_t> counts;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name;
        std::size_t n = 0;
        // Takes lines that begin with a word and a number, when the word is a list of DemoCounts:
        // "WeaponList 27" is stored, "Problems 3" is passed over. A list the tool does not print
        // stays out of counts, and the comparison below fails.
        if (words >> name >> n && DemoCounts.count(name)) counts[name] = n;
    }
    EXPECT_EQ(counts, DemoCounts);
}

// morvane-dump shows only the demo's three values with stray words as load
// problems, and each modifier list of a level.
TEST_F(DemoLoadTest, TheDumpToolShowsNoProblemAndEveryLevelList) {
    const fs::path tool = test::BuiltTool("morvane-dump");
    if (tool.empty()) GTEST_SKIP() << "morvane-dump not built";
    const test::TTempDir tmp;
    const fs::path out = tmp.Path / "dump.txt";
    ASSERT_EQ(
        test::RunTool(tool, {Main(), English(), "--object", "VarnSwordsman"}, Dir->Path, out, tmp.Path / "err.txt"), 0)
        << test::ReadText(tmp.Path / "err.txt");
    std::ifstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Needs a whole line to match, indentation included, whereas count below looks for words
    // anywhere in a line.
    auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    EXPECT_TRUE(has("Problems 3"));
    EXPECT_TRUE(
        has("  ExperienceLevel varnsoldierlevel3 rank 3, modifier varnsoldierrank3 -> varnsoldierrank3, "
            "varnsoldierdrill -> varnsoldierdrill"));
    // The reasons in English, or in the language asked for.
    const auto reasons = [&](const std::vector<std::string>& dump) {
        std::size_t n = 0;
        for (const std::string& l : dump) n += l.find(" - ") != std::string::npos && l.starts_with("  data\\") ? 1 : 0;
        return n;
    };
    // Captures lines by reference and so counts in whatever dump was read last, first the English
    // one and later the German one. std::count_if returns a signed number, hence the plain 3 in
    // the comparisons, against 3u for reasons.
    const auto count = [&](const char* words) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(words) != std::string::npos; });
    };
    EXPECT_EQ(reasons(lines), 3u);
    EXPECT_EQ(count(" - extra words ignored: "), 3);
    ASSERT_EQ(test::RunTool(tool, {Main(), English(), "--lang", "de"}, Dir->Path, out, tmp.Path / "err.txt"), 0)
        << test::ReadText(tmp.Path / "err.txt");
    std::ifstream de(out);
    // Without this the English lines would stay in front of the German ones, and reasons would
    // find 6 instead of 3.
    lines.clear();
    for (std::string line; std::getline(de, line);) lines.push_back(line);
    EXPECT_EQ(reasons(lines), 3u);
    EXPECT_EQ(count(" - \u00fcbrige W\u00f6rter \u00fcbergangen: "), 3);
}

}  // namespace
}  // namespace mr
