// How the game reads the files of real modifications: each case is a small
// invented modification with the figure a player reads in the report.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "model/Records.h"
#include "search/Names.h"

namespace mr {
namespace {

// Each test writes its modification as archive entries, packs them and reads the result back as a
// player would, from the named sections of the report. A few tests look at the load problems or
// the database instead, where the report would not show the difference.
class GameReadingTest : public test::ViewTest {
protected:
    // The report of one unit of an archive of the given entries.
    TStringList UnitReport(const std::vector<TBigEntry>& entries, std::vector<std::string> args) {
        const std::string main = Pack("reading.big", entries);
        // The archive path goes in front of the options. args is a copy, so a caller can reuse its
        // own list.
        args.insert(args.begin(), main);
        return Report(std::move(args));
    }
    // The load problems of an archive of the given entries.
    std::vector<TLoadProblem> Problems(const std::vector<TBigEntry>& entries) {
        const std::string main = Pack("problems.big", entries);
        TSprache ss;
        ss.Deutsch();
        // The second field, the English source, stays empty: everything the case needs is in the
        // one archive.
        return Analysieren(TLoadRequest{main, "", Dir.Path}, ss, Ui).Problems.Items;
    }
    // The whole line must match, tabs and unit included, so "Leben\t\t50" is not satisfied by
    // "Leben\t\t500".
    static bool Has(const TStringList& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// A hero recruited from a building is often a child whose name is written
// only in its parent's block.
TEST_F(GameReadingTest, AChildWithoutTextsShowsItsParentsTexts) {
    // The recruited child writes only a cost and the renamed one only a DisplayName. Together they
    // show that name and description fall back to the parent separately, not as a pair.
    const std::vector<TBigEntry> entries = {
        {"data\\ini\\object\\heroes.ini",
         "Object TestHero\n  DisplayName = OBJECT:TestHero\n  Description = OBJECT:TestHeroDesc\n"
         "  KindOf = HERO\n  BuildCost = 900\nEnd\n\n"
         "ChildObject TestHeroRecruited TestHero\n  BuildCost = 700\nEnd\n\n"
         "ChildObject TestHeroRenamed TestHero\n  DisplayName = OBJECT:Renamed\nEnd\n"},
        {"data\\lotr.str",
         "OBJECT:TestHero\n\"Kapitän Merel\"\nEND\n\nOBJECT:TestHeroDesc\n\"Führt die Flotte.\"\nEND\n\n"
         "OBJECT:Renamed\n\"Merel der Alte\"\nEND\n"}};
    TStringList m1 = test::ViewTest::Section(UnitReport(entries, {"--unit", "TestHeroRecruited"}), "Memo1");
    // The lines below are read by index, so a short pane has to end the test here.
    ASSERT_GE(m1.size(), 4u);
    EXPECT_EQ(m1[1], "Kapitän Merel");
    EXPECT_EQ(m1[2], "Führt die Flotte.");
    // The child's own 700 replaces the parent's 900, although its texts come from the parent.
    EXPECT_TRUE(Has(m1, "Baukosten\t\t700"));
    m1 = test::ViewTest::Section(UnitReport(entries, {"--unit", "TestHeroRenamed"}), "Memo1");
    ASSERT_GE(m1.size(), 3u);
    EXPECT_EQ(m1[1], "Merel der Alte");  // its own line wins
    EXPECT_EQ(m1[2], "Führt die Flotte.");
}

// Real modifications write a constant in another letter case than its
// "#define"; the first definition wins whatever its case.
TEST_F(GameReadingTest, ConstantsAreFoundWhateverTheirLetterCase) {
    // Faction_TAVERN_BUILDCOST is spelled like neither of the two definitions, so a lookup by
    // exact case would find nothing. The second definition carries a 1 to make a wrong winner
    // visible in the cost.
    const std::vector<TBigEntry> entries = {
        {"data\\ini\\gamedata.ini",
         "#define FACTION_TAVERN_BUILDCOST 450\n#define Faction_Tavern_BuildCost 1\n"
         "#define tavern_guard_health 600\n"},
        {"data\\ini\\object\\tavern.ini",
         "Object TestTavern\n  BuildCost = Faction_TAVERN_BUILDCOST\n"
         "  Body = ActiveBody ModuleTag_Body\n    MaxHealth = #ADD( TAVERN_GUARD_HEALTH 50 )\n  End\nEnd\n"}};
    const TStringList m1 = test::ViewTest::Section(UnitReport(entries, {"--unit", "TestTavern"}), "Memo1");
    EXPECT_TRUE(Has(m1, "Baukosten\t\t450"));
    // The same rule holds for a constant inside an expression: 600 + 50 = 650.
    EXPECT_TRUE(Has(m1, "Leben\t\t650"));
    // Neither the second definition nor the differing letter case counts as a load problem.
    EXPECT_TRUE(Problems(entries).empty());
}

// The game reads the first word of a value; the stray words after it are a
// load problem that names the line, but the value is used.
TEST_F(GameReadingTest, AValueWithStrayWordsTakesItsFirstWord) {
    // Stray words appear in both places a value can come from: behind a number or constant name in
    // a block, and in the #define itself, once after a plain number and once after an expression.
    const std::vector<TBigEntry> entries = {
        {"data\\ini\\gamedata.ini",
         "#define SWING_DELAY 300\n#define CAPTAIN_COST 1000 :800\n#define CAPTAIN_HEALTH #MULTIPLY( 100 5 ) old: "
         "400\n"},
        {"data\\ini\\weapon.ini",
         "Weapon TestCutlass\n  AttackRange = 25\n  PreAttackDelay = SWING_DELAY is the swing delay\n"
         "  DelayBetweenShots = 1000\n  DamageNugget\n    Damage = 60 was 50\n    DamageType = SLASH\n  End\nEnd\n"},
        {"data\\ini\\object\\captain.ini",
         "Object TestCaptain\n  BuildCost = #MULTIPLY( CAPTAIN_COST 2 )\n  CommandPoints = 4  originally 6\n"
         "  Body = ActiveBody ModuleTag_Body\n    MaxHealth = CAPTAIN_HEALTH\n  End\n"
         "  WeaponSet\n    Conditions = None\n    Weapon = PRIMARY TestCutlass\n  End\nEnd\n"}};
    const TStringList m1 = test::ViewTest::Section(UnitReport(entries, {"--unit", "TestCaptain"}), "Memo1");
    // Cost is 1000 * 2 = 2000, so the ":800" does not disturb the expression around the constant.
    // Health is 100 * 5 = 500, and the attack duration is the delay of 300 plus the 1000 between
    // shots.
    for (const char* line : {"Baukosten\t\t2000", "CP\t\t4", "Leben\t\t500", "Schaden\t\t60", "Angriffsdauer\t1300 ms"})
        EXPECT_TRUE(Has(m1, line)) << line;

    struct TNoted {
        const char* Entry;
        int Line;
        const char* Words;
    };
    // Lines are counted from 1 within each entry. The plain number with stray words is reported at
    // its #define, but the expression in CAPTAIN_HEALTH is reported in captain.ini, at the line
    // that uses the constant.
    const TNoted noted[] = {{"data\\ini\\gamedata.ini", 2, ":800"},
                            {"data\\ini\\object\\captain.ini", 3, "originally 6"},
                            {"data\\ini\\object\\captain.ini", 5, "old: 400"},
                            {"data\\ini\\weapon.ini", 3, "is the swing delay"},
                            {"data\\ini\\weapon.ini", 6, "was 50"}};
    const std::vector<TLoadProblem> problems = Problems(entries);
    // The equal count rules out additional problems, such as one constant being reported again at
    // its use. It is no assertion, so the loop still runs and names the missing one.
    EXPECT_EQ(problems.size(), std::size(noted));
    for (const TNoted& n : noted) {
        SCOPED_TRACE(n.Words);
        // Each problem is searched for by entry, line and words, which leaves the order of
        // reporting free.
        auto it = std::find_if(problems.begin(), problems.end(), [&](const TLoadProblem& p) {
            return p.Entry == n.Entry && p.Line == n.Line &&
                   p.English().find("extra words ignored") != std::string::npos &&
                   p.English().find(n.Words) != std::string::npos;
        });
        EXPECT_NE(it, problems.end());
    }
}

// Two weapon set upgrades of one unit switch the same flag: one for the
// forge upgrade, one for the forge and the drill together. With both
// active the upgraded weapon stays.
TEST_F(GameReadingTest, TwoUpgradeModulesSwitchingOneFlagKeepItOn) {
    // Both modules set PLAYER_UPGRADE, which selects the weapon set with 45 damage instead of 30.
    // They differ in their triggers: the first needs the forge, the second needs both upgrades
    // because of RequiresAllTriggers.
    const std::vector<TBigEntry> entries = {
        {"data\\ini\\upgrade.ini",
         "Upgrade Upgrade_TestForge\n  Type = OBJECT\nEnd\n\n"
         "Upgrade Upgrade_TestDrill\n  Type = OBJECT\nEnd\n"},
        {"data\\ini\\weapon.ini",
         "Weapon TestPike\n  DamageNugget\n    Damage = 30\n    DamageType = PIERCE\n  End\nEnd\n\n"
         "Weapon TestForgedPike\n  DamageNugget\n    Damage = 45\n    DamageType = PIERCE\n  End\nEnd\n"},
        {"data\\ini\\object\\pikeman.ini",
         "Object TestPikeman\n"
         "  WeaponSet\n    Conditions = None\n    Weapon = PRIMARY TestPike\n  End\n"
         "  WeaponSet\n    Conditions = PLAYER_UPGRADE\n    Weapon = PRIMARY TestForgedPike\n  End\n"
         "  Behavior = WeaponSetUpgrade ModuleTag_Forge\n    WeaponSetFlags = PLAYER_UPGRADE\n"
         "    TriggeredBy = Upgrade_TestForge\n  End\n"
         "  Behavior = WeaponSetUpgrade ModuleTag_ForgeAndDrill\n"
         "    WeaponSetFlags = PLAYER_UPGRADE\n    TriggeredBy = Upgrade_TestForge Upgrade_TestDrill\n    "
         "RequiresAllTriggers = Yes\n  End\nEnd\n"}};
    struct TCase {
        std::vector<std::string> Upgrades;
        const char* Damage;
    } cases[] = {{{}, "Schaden\t\t30"},
                 {{"Upgrade_TestForge"}, "Schaden\t\t45"},
                 {{"Upgrade_TestDrill"}, "Schaden\t\t30"},
                 {{"Upgrade_TestForge", "Upgrade_TestDrill"}, "Schaden\t\t45"}};
    for (const TCase& c : cases) {
        std::vector<std::string> args = {"--unit", "TestPikeman"};
        // The option is repeated for each upgrade, so the empty case passes none at all.
        for (const std::string& u : c.Upgrades) args.insert(args.end(), {"--upgrade", u});
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_TRUE(Has(test::ViewTest::Section(UnitReport(entries, args), "Memo1"), c.Damage));
    }
}

// A hero whose power gives her a bonus, and whose hero-mode module names
// none of its own: the bonus stays, and the hero-mode weapon is chosen.
TEST_F(GameReadingTest, AHeroModeKeepsThePowersBonusAndSwitchesTheWeapon) {
    // The starter module and the hero-mode module are tied together by the same
    // SpecialPowerTemplate, and one button triggers both. Only the starter names a modifier list;
    // the hero-mode module has just a duration, and the weapon waits in a set with the condition
    // WEAPONSET_HERO_MODE.
    const std::vector<TBigEntry> entries = {
        {"data\\ini\\specialpower.ini", "SpecialPower PowerTestWard\n  ReloadTime = 30000\nEnd\n"},
        {"data\\ini\\commandbutton.ini",
         "CommandButton Button_TestWard\n  Command = SPECIAL_POWER\n  SpecialPower = PowerTestWard\n"
         "  TextLabel = BUTTON:TestWard\nEnd\n"},
        {"data\\ini\\commandset.ini", "CommandSet TestSeerSet\n  1 = Button_TestWard\nEnd\n"},
        {"data\\ini\\attributemodifier.ini",
         "ModifierList TestWardBonus\n  Modifier = HEALTH 100\n  Duration = 10000\nEnd\n"},
        {"data\\ini\\weapon.ini",
         "Weapon TestStaff\n  DamageNugget\n    Damage = 50\n    DamageType = SLASH\n  End\nEnd\n\n"
         "Weapon TestWardFlame\n  DamageNugget\n    Damage = 80\n    DamageType = MAGIC\n  End\nEnd\n"},
        {"data\\ini\\object\\seer.ini",
         "Object TestSeer\n  CommandSet = TestSeerSet\n"
         "  WeaponSet\n    Conditions = None\n    Weapon = PRIMARY TestStaff\n  End\n"
         "  WeaponSet\n    Conditions = WEAPONSET_HERO_MODE\n    Weapon = PRIMARY TestWardFlame\n  End\n"
         "  Body = ActiveBody ModuleTag_Body\n    MaxHealth = 500\n  End\n"
         "  Behavior = SpecialPowerModule ModuleTag_WardStarter\n    SpecialPowerTemplate = PowerTestWard\n"
         "    AttributeModifier = TestWardBonus\n    AttributeModifierAffectsSelf = Yes\n  End\n"
         "  Behavior = HeroModeSpecialAbilityUpdate ModuleTag_Ward\n    SpecialPowerTemplate = PowerTestWard\n"
         "    HeroEffectDuration = 10000\n  End\nEnd\n"},
        {"data\\lotr.str", "BUTTON:TestWard\n\"Schutz\"\nEND\n"}};
    // The state without the ability comes first, so the changes below can be put down to the
    // click.
    TStringList m1 = test::ViewTest::Section(UnitReport(entries, {"--unit", "TestSeer"}), "Memo1");
    EXPECT_TRUE(Has(m1, "Leben\t\t500"));
    EXPECT_TRUE(Has(m1, "Schadensart\tSLASH"));
    m1 = test::ViewTest::Section(UnitReport(entries, {"--unit", "TestSeer", "--ability", "1"}), "Memo1");
    // The bonus gives 500 + 100 = 600 health. Were the missing modifier of the hero-mode module
    // taken as "no bonus", this line would still read 500.
    EXPECT_TRUE(Has(m1, "Leben\t\t600"));
    EXPECT_TRUE(Has(m1, "Schadensart\tMAGIC"));
    EXPECT_TRUE(Has(m1, "Schaden\t\t80"));
    // A second click ends the hero mode again.
    m1 = test::ViewTest::Section(UnitReport(entries, {"--unit", "TestSeer", "--ability", "1", "--ability", "1"}),
                                 "Memo1");
    // The click has to take back both effects, the health bonus and the weapon choice.
    EXPECT_TRUE(Has(m1, "Leben\t\t500"));
    EXPECT_TRUE(Has(m1, "Schadensart\tSLASH"));
}

// An armor bonus that names damage types after its amount counts for those
// rows of the armor pane only, and the cap with them; a remark after an
// amount names no type.
TEST_F(GameReadingTest, ATypedArmorBonusAppliesToItsDamageTypesOnly) {
    // The first ARMOR line is untyped and ends in the remark "was 10"; the second names two types.
    // SPECIALIST and PIERCE therefore collect 20% + 50%, while the other rows get 20%. The cap of
    // 50% lies between these sums, so it can touch the typed rows alone.
    const std::vector<TBigEntry> entries = {
        {"data\\ini\\gamedata.ini", "GameData\n  AttributeModifierArmorMaxBonus = 50%\nEnd\n"},
        {"data\\ini\\armor.ini",
         "Armor TestShieldArmor\n  Armor = DEFAULT 100%\n  Armor = SLASH 80%\n"
         "  Armor = SPECIALIST 100%\n  Armor = PIERCE 60%\nEnd\n"},
        {"data\\ini\\experiencelevels.ini",
         "ExperienceLevel TestLevel1\n  TargetNames = TestShieldman\n  Rank = 1\nEnd\n\n"
         "ExperienceLevel TestLevel2\n  TargetNames = TestShieldman\n  Rank = 2\n  AttributeModifiers = "
         "TestRank2\nEnd\n"},
        {"data\\ini\\attributemodifier.ini",
         "ModifierList TestRank2\n  Modifier = ARMOR 20% was 10\n  Modifier = ARMOR 50% SPECIALIST PIERCE\nEnd\n"},
        {"data\\ini\\object\\shieldman.ini",
         "Object TestShieldman\n  ArmorSet\n    Conditions = None\n    Armor = TestShieldArmor\n  End\nEnd\n"}};
    TStringList r = UnitReport(entries, {"--unit", "TestShieldman", "--level", "2"});
    // Each row is the armor value times one minus its bonus. DEFAULT is 100 * 0.8 = 80 and SLASH
    // 80 * 0.8 = 64. The capped rows are 100 * 0.5 = 50 for SPECIALIST and 60 * 0.5 = 30 for
    // PIERCE; without the cap they would be 30 and 18.
    EXPECT_EQ(test::ViewTest::Section(r, "Memo3"),
              (TStringList{"Armor testshieldarmor", "Armor = DEFAULT\t\t80%", "Armor = SLASH\t\t64%",
                           "Armor = SPECIALIST\t\t50%", "Armor = PIERCE\t\t30%", "End"}));
    // 70% against the two named types is capped at 50%.
    EXPECT_TRUE(
        Has(test::ViewTest::Section(r, "Memo1"), "Der maximale AttributeModifierArmorMaxBonus von 0.5 wurde erreicht"));
    const TStringList m2 = test::ViewTest::Section(r, "Memo2");
    // The bonus pane keeps the untyped share on a line of its own and puts the damage type into
    // the line of a typed one, so the two are not added up here.
    EXPECT_TRUE(Has(m2, "Rüstung\t\t20%"));
    EXPECT_TRUE(Has(m2, "Rüstung PIERCE\t50%"));
}

// The second horde of a unit, the "other formation" of the first, carries
// its formation bonus in every evaluation of it.
TEST_F(GameReadingTest, TheOtherFormationOfAHordeCarriesItsBonus) {
    // The two hordes name each other as AlternateFormation. The wedge is a child of the first
    // horde and writes no InitialPayload of its own; its module marks it as not the main formation
    // and carries the bonus.
    const std::vector<TBigEntry> entries = {
        {"data\\ini\\attributemodifier.ini", "ModifierList TestWedgeBonus\n  Modifier = HEALTH 50\nEnd\n"},
        {"data\\ini\\object\\lancers.ini",
         "Object TestLancer\n  KindOf = CAVALRY\n  Body = ActiveBody ModuleTag_Body\n    MaxHealth = 300\n  "
         "End\nEnd\n\n"
         "Object TestLancerHorde\n  KindOf = HORDE\n  Behavior = HordeContain ModuleTag_Horde\n"
         "    InitialPayload = TestLancer 4\n    AlternateFormation = TestLancerWedge\n  End\nEnd\n\n"
         "ChildObject TestLancerWedge TestLancerHorde\n  Behavior = HordeContain ModuleTag_Horde\n"
         "    AlternateFormation = TestLancerHorde\n    ThisFormationIsTheMainFormation = No\n"
         "    AttributeModifiers = TestWedgeBonus\n  End\nEnd\n"}};
    TStringList r = UnitReport(entries, {"--unit", "TestLancer", "--horde", "TestLancerHorde"});
    // The main formation is the control: the bonus of the wedge must not leak into the horde that
    // merely refers to it.
    EXPECT_TRUE(Has(test::ViewTest::Section(r, "Memo1"), "Leben\t\t300"));
    r = UnitReport(entries, {"--unit", "TestLancer", "--horde", "TestLancerWedge"});
    // 300 from the unit's body plus 50 from the formation, with no ability chosen on the command
    // line.
    EXPECT_TRUE(Has(test::ViewTest::Section(r, "Memo1"), "Leben\t\t350"));
    const TStringList m2 = test::ViewTest::Section(r, "Memo2");
    // The bonus is searched for from this heading onwards, so the same line under an earlier
    // heading would not pass. The formation's bonus is listed with those of the chosen abilities.
    const auto abilities = std::find(m2.begin(), m2.end(), "Boni für ausgewählte Fähigkeiten:");
    ASSERT_NE(abilities, m2.end());
    EXPECT_NE(std::find(abilities, m2.end(), "Leben\t\t50"), m2.end());
}

// Object blocks as the game reads them: a reskin is a copy of its parent,
// a module's KindOf names what the module affects, and the creation list of
// a power is not the object's death list.
TEST_F(GameReadingTest, ReskinsModuleKindsAndPowerCreationLists) {
    // Each block holds a trap. The heal module has a KindOf line after the object's own, the
    // summon module has an OCL line though the raider has no death list, and the reskin repeats
    // BuildCost but leaves out KindOf and Body.
    const std::vector<TBigEntry> entries = {
        {"data\\ini\\objectcreationlist.ini",
         "ObjectCreationList OCL_TestSummon\n  CreateObject\n    ObjectNames = TestSpirit\n    Count = 2\n  "
         "End\nEnd\n"},
        {"data\\ini\\object\\camp.ini",
         "Object TestRaider\n  KindOf = INFANTRY\n  BuildCost = 80\n"
         "  Body = ActiveBody ModuleTag_Body\n    MaxHealth = 150\n  End\n"
         "  Behavior = AutoHealBehavior ModuleTag_Heal\n    HealingAmount = 5\n    KindOf = STRUCTURE\n  End\n"
         "  Behavior = OCLSpecialPower ModuleTag_Summon\n    OCL = OCL_TestSummon\n  End\nEnd\n\n"
         "ObjectReskin TestRaiderMasked TestRaider\n"
         "  Draw = W3DScriptedModelDraw ModuleTag_Draw\n    DefaultModelConditionState\n      Model = TR_Masked\n"
         "    End\n  End\n  BuildCost = 90\nEnd\n\n"
         "Object TestSpirit\n  KindOf = INFANTRY\nEnd\n"}};
    const std::string main = Pack("blocks.big", entries);
    TSprache ss;
    ss.Deutsch();
    const TLoadResult load = Analysieren(TLoadRequest{main, "", Dir.Path}, ss, Ui);
    const TDatabase& Db = *load.Db;
    // The names are looked up in lower case, and the object's stored name is lower case too, as
    // the assertion on masked shows.
    const TObjecte* raider = Suchen("testraider", Db.ObjectList);
    const TObjecte* masked = Suchen("testraidermasked", Db.ObjectList);
    ASSERT_EQ(masked->Name, "testraidermasked");
    // The module's STRUCTURE neither replaces nor extends the object's own kind.
    EXPECT_EQ(raider->KindOf, "INFANTRY");
    EXPECT_EQ(raider->BuildCost->Wert, 80);  // the reskin's lines stay its own
    // OCL_TestSummon belongs to the power, so the field for the death list stays empty.
    EXPECT_EQ(raider->DeathOCLName, "");
    EXPECT_EQ(masked->BuildCost->Wert, 90);
    // The reskin has no Body, so its 150 health can only come from the copy of its parent.
    EXPECT_EQ(masked->Health->Wert, 150);
    // The reskin writes no KindOf either, yet it must be listed among the units, and exactly once.
    EXPECT_EQ(std::count(Db.Einheiten.begin(), Db.Einheiten.end(), masked), 1);
    // A module's KindOf read as the object's would put the raider among the buildings.
    EXPECT_EQ(std::count(Db.Structure.begin(), Db.Structure.end(), raider), 0);
}

// A constant of upgrade names in a trigger line stands for each of them.
TEST_F(GameReadingTest, AConstantOfUpgradeNamesInATriggerNamesEachUpgrade) {
    // The trigger line holds a single word, which stands for two upgrades and is spelled in
    // another letter case than its #define.
    const std::vector<TBigEntry> entries = {
        {"data\\ini\\gamedata.ini", "#define TEST_SMITH_UPGRADES Upgrade_TestSteel Upgrade_TestBronze\n"},
        {"data\\ini\\upgrade.ini", "Upgrade Upgrade_TestSteel\nEnd\n\nUpgrade Upgrade_TestBronze\nEnd\n"},
        {"data\\ini\\attributemodifier.ini", "ModifierList TestSmithBonus\n  Modifier = HEALTH 40\nEnd\n"},
        {"data\\ini\\object\\smith.ini",
         "Object TestGuard\n  Body = ActiveBody ModuleTag_Body\n    MaxHealth = 200\n  End\n"
         "  Behavior = AttributeModifierUpgrade ModuleTag_Smith\n    TriggeredBy = Test_Smith_Upgrades\n"
         "    AttributeModifier = TestSmithBonus\n  End\nEnd\n"}};
    // The second name of the constant is chosen on purpose: taking just the first word, as is
    // right for a number with stray words, would lose it.
    TStringList r = UnitReport(entries, {"--unit", "TestGuard", "--upgrade", "upgrade_testbronze"});
    // Both upgrades are offered, bronze before steel, although the constant and upgrade.ini name
    // steel first.
    EXPECT_EQ(test::ViewTest::Section(r, "CheckListBox1"),
              (TStringList{"[x] upgrade_testbronze", "[ ] upgrade_teststeel"}));
    // Without RequiresAllTriggers one of the two upgrades is enough: 200 + 40 = 240.
    EXPECT_TRUE(Has(test::ViewTest::Section(r, "Memo1"), "Leben\t\t240"));
}

// What a player reads in the panes: a macro with its number, a bonus
// without a duration, a building without speed, a unit without levels, a
// created object missing from the data, and a level's upgrade under the level.
TEST_F(GameReadingTest, PanesShowWhatThePlayerNeeds) {
    // The gaps in this data matter as much as its lines: TestRageBonus has no Duration, TestGhost
    // is created but has no object block, and TestHut has neither a speed nor an experience level.
    const std::vector<TBigEntry> entries = {
        {"data\\ini\\gamedata.ini", "#define TEST_BASE_DAMAGE 150\n"},
        {"data\\ini\\upgrade.ini", "Upgrade Upgrade_TestVeteran\nEnd\n"},
        {"data\\ini\\specialpower.ini",
         "SpecialPower PowerTestRage\n  ReloadTime = 5000\nEnd\n\nSpecialPower PowerTestCall\n  ReloadTime = "
         "5000\nEnd\n"},
        {"data\\ini\\commandbutton.ini",
         "CommandButton Button_TestRage\n  Command = SPECIAL_POWER\n  SpecialPower = PowerTestRage\n"
         "  TextLabel = BUTTON:TestRage\nEnd\n\n"
         "CommandButton Button_TestCall\n  Command = SPECIAL_POWER\n  SpecialPower = PowerTestCall\n"
         "  TextLabel = BUTTON:TestCall\nEnd\n"},
        {"data\\ini\\commandset.ini", "CommandSet TestBruteSet\n  1 = Button_TestRage\n  2 = Button_TestCall\nEnd\n"},
        {"data\\ini\\objectcreationlist.ini",
         "ObjectCreationList OCL_TestCall\n  CreateObject\n    ObjectNames = TestGhost\n    Count = 3\n  End\nEnd\n"},
        {"data\\ini\\attributemodifier.ini",
         "ModifierList TestRageBonus\n  Modifier = DAMAGE_MULT 200%\nEnd\n\n"
         "ModifierList TestVeteranBonus\n  Modifier = HEALTH 30\nEnd\n"},
        {"data\\ini\\experiencelevels.ini",
         "ExperienceLevel TestBrute1\n  TargetNames = TestBrute\n  Rank = 1\nEnd\n\n"
         "ExperienceLevel TestBrute2\n  TargetNames = TestBrute\n  Rank = 2\n  Upgrades = Upgrade_TestVeteran\nEnd\n"},
        {"data\\ini\\weapon.ini",
         "Weapon TestMaul\n  DamageNugget\n    Damage = #MULTIPLY( TEST_BASE_DAMAGE 0.30 )\n"
         "    DamageType = CRUSH\n  End\nEnd\n"},
        {"data\\ini\\object\\brute.ini",
         "Object TestBrute\n  CommandSet = TestBruteSet\n"
         "  WeaponSet\n    Conditions = None\n    Weapon = PRIMARY TestMaul\n  End\n"
         "  Body = ActiveBody ModuleTag_Body\n    MaxHealth = 400\n  End\n"
         "  Behavior = SpecialPowerModule ModuleTag_Rage\n    SpecialPowerTemplate = PowerTestRage\n"
         "    AttributeModifier = TestRageBonus\n    AttributeModifierAffectsSelf = Yes\n  End\n"
         "  Behavior = SpecialPowerModule ModuleTag_CallStarter\n    SpecialPowerTemplate = PowerTestCall\n  End\n"
         "  Behavior = OCLSpecialPower ModuleTag_Call\n    SpecialPowerTemplate = PowerTestCall\n"
         "    OCL = OCL_TestCall\n  End\n"
         "  Behavior = AttributeModifierUpgrade ModuleTag_Veteran\n    TriggeredBy = Upgrade_TestVeteran\n"
         "    AttributeModifier = TestVeteranBonus\n  End\nEnd\n\n"
         "Object TestHut\n  KindOf = STRUCTURE\n  Body = ActiveBody ModuleTag_Body\n    MaxHealth = 900\n  End\nEnd\n"},
        {"data\\lotr.str", "BUTTON:TestRage\n\"Wut\"\nEND\n\nBUTTON:TestCall\n\"Ruf\"\nEND\n"}};

    TStringList r = UnitReport(entries, {"--unit", "TestBrute", "--ability", "1"});
    const TStringList m4 = test::ViewTest::Section(r, "Memo4");
    // The pane keeps the expression as written and appends its result, 150 * 0.30 = 45. Only part
    // of the line is compared, which leaves its indentation open.
    EXPECT_TRUE(std::any_of(m4.begin(), m4.end(), [](const std::string& l) {
        return l.find("Damage = #MULTIPLY( TEST_BASE_DAMAGE 0.30 )  = 45") != std::string::npos;
    })) << testing::PrintToString(m4);
    // With no Duration in the list, the bonus is shown as lasting until it is switched off.
    EXPECT_TRUE(Has(test::ViewTest::Section(r, "Memo5"), "Dauer: bis zum Ausschalten"));
    // The 200% is a factor on the weapon's damage: 45 * 2 = 90.
    EXPECT_TRUE(Has(test::ViewTest::Section(r, "Memo1"), "Schaden\t\t90"));

    r = UnitReport(entries, {"--unit", "TestBrute", "--ability", "2"});
    const TStringList m14 = test::ViewTest::Section(r, "Memo14");
    ASSERT_GE(m14.size(), 2u);
    // An object without a block is still named, with the remark that it is missing from the data,
    // and the count of 3 from the creation list is kept.
    EXPECT_EQ(m14[0], "testghost (fehlt in den Daten)");
    EXPECT_EQ(m14[1], "3");
    EXPECT_EQ(test::ViewTest::Section(r, "ScrollBox1"), TStringList{});

    // Rank 2 grants the veteran upgrade: its 30 health is the level's.
    r = UnitReport(entries, {"--unit", "TestBrute", "--level", "2"});
    const TStringList m2 = test::ViewTest::Section(r, "Memo2");
    ASSERT_GE(m2.size(), 2u);
    EXPECT_EQ(m2[0], "Boni für Level 2");
    EXPECT_EQ(m2[1], "Leben\t\t30");
    const auto upgrades = std::find(m2.begin(), m2.end(), "Boni für ausgewählte Upgrades:");
    ASSERT_NE(upgrades, m2.end());
    // The blank line right after the heading shows that the upgrade granted by the level is not
    // listed a second time among the chosen ones.
    EXPECT_EQ(*(upgrades + 1), "");

    r = UnitReport(entries, {"--unit", "TestHut"});
    const TStringList m1 = test::ViewTest::Section(r, "Memo1");
    // A missing speed leaves out the whole line instead of showing a zero, so the test looks for
    // the label with whatever value.
    EXPECT_FALSE(
        std::any_of(m1.begin(), m1.end(), [](const std::string& l) { return l.starts_with("Geschwindigkeit"); }));
    const TStringList hut2 = test::ViewTest::Section(r, "Memo2");
    // No ExperienceLevel names TestHut as its target, so not even an empty level heading may
    // appear.
    EXPECT_FALSE(std::any_of(hut2.begin(), hut2.end(),
                             [](const std::string& l) { return l.find("Level") != std::string::npos; }));
}

}  // namespace
}  // namespace mr
