// Constants as the game knows them: every "#define" of the archive before
// any value, gamedata files first; macro constants computed on use; values
// read through a whole load from an archive on disk.

#include "ini/Constants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../state/FakeUi.h"
#include "bigwriter/BigWriter.h"
#include "ini/Analysieren.h"
#include "model/Records.h"
#include "search/Names.h"

namespace mr {
namespace {

class ConstantsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Dir.Touch("Einstellungen/NuggetList.txt", "DamageNugget\r\n");
        SS.Deutsch();
    }
    TLoadResult Load(std::vector<TBigEntry> entries) {
        const auto p = Dir / "main.big";
        WriteFile(p, PackBig(std::move(entries)));
        return Analysieren(TLoadRequest{p.string(), {}, Dir.Path}, SS, Ui);
    }
    static std::vector<std::string> Problems(const TLoadResult& r) {
        std::vector<std::string> out;
        for (const auto& p : r.Problems.Items)
            out.push_back(p.Entry + ":" + std::to_string(p.Line) + " " + p.English());
        return out;
    }

    test::TTempDir Dir;
    test::TFakeUi Ui;
    TSprache SS;
};

// The files of a modification that uses constants the way real ones do:
// before the gamedata files in directory order, from files the load does
// not read otherwise, as macros, and from a file included without quotes.
TEST_F(ConstantsTest, ValuesUseConstantsFromAnyFileWhereverTheyStand) {
    const TLoadResult r = Load({
        {"data\\ini\\_gamedata.inc", "#define HERO_XP 999\n"},  // first in the directory, second in rank
        {"data\\ini\\armor.ini",
         "#define ARMOR_PCT 99%\n"  // a later definition than the gamedata file's
         "Armor HeroArmor\n  Armor = SLASH ARMOR_PCT\nEnd\n"},
        {"data\\ini\\attributemodifier.ini",
         "ModifierList HeroRank2\n  Modifier = DAMAGE_MULT LEVEL_BONUS\nEnd\n"
         "ModifierList HeroRank2Extra\n  Modifier = ARMOR LEVEL_ARMOR\nEnd\n"},
        {"data\\ini\\default\\heroes.ini", "#define VARN_HEROES HeroA HeroB\n\t#define BOW_DAMAGE 55\n"},
        {"data\\ini\\experiencelevels.ini",
         "ExperienceLevel HeroA_L2\n"
         "  TargetNames = VARN_HEROES\n"
         "  Rank = 2\n"
         "  RequiredExperience = HERO_XP\n"
         "  ExperienceAward = HERO_XP_HALF\n"
         "  AttributeModifiers = HeroRank2 HeroRank2Extra\n"
         "End\n"},
        {"data\\ini\\gamedata.ini",
         "\xEF\xBB\xBF#define ARMOR_PCT 50%\r\n"  // a file saved with the UTF-8 mark
         "#define LEVEL_BONUS 125%\r\n"
         "#define HERO_XP 400\r\n"
         "#define HERO_XP_HALF #DIVIDE( HERO_XP 2 )\r\n"
         "#define LEVEL_ARMOR #MULTIPLY( #ADD( ARMOR_PCT 10% ) 2 )\r\n"},
        {"data\\ini\\mod\\spells.inc", "#define SPELL_RANGE 300\n"},
        {"data\\ini\\object\\varn\\hero.ini",
         "#include ..\\..\\mod\\spells.inc\n"
         "Object HeroA\n  KindOf = HERO\nEnd\n"},
        {"data\\ini\\weapon.ini",
         "Weapon HeroBow\n"
         "  AttackRange = SPELL_RANGE\n"
         "  DelayBetweenShots = Min:500 Max:1500\n"
         "  DamageNugget\n    Damage = BOW_DAMAGE\n  End\n"
         "End\n"},
    });
    ASSERT_NE(r.Db, nullptr);
    EXPECT_EQ(Problems(r), std::vector<std::string>{});
    const TDatabase& Db = *r.Db;

    EXPECT_EQ(Db.GameDataList.Find("ARMOR_PCT")->Wert, "50%");
    EXPECT_EQ(Db.GameDataList.Find("HERO_XP")->Wert, "400");
    const TArmor* armor = Suchen("heroarmor", Db.ArmorList);
    ASSERT_EQ(armor->ArmorZeilenList.size(), 1u);
    EXPECT_DOUBLE_EQ(armor->ArmorZeilenList[0]->Wert, 0.5);

    const TWeapon* bow = Suchen("herobow", Db.WeaponList);
    EXPECT_EQ(bow->Range->Wert, 300);
    EXPECT_EQ(bow->DelayBetweenShots->Wert, 1000);
    ASSERT_EQ(bow->DamageNugget.size(), 1u);
    EXPECT_EQ(bow->DamageNugget[0]->Damage->Wert, 55);

    const TObjecte* hero = Suchen("heroa", Db.ObjectList);
    ASSERT_EQ(hero->ExperienceLevel.size(), 1u);
    const TExperienceLevel* level = hero->ExperienceLevel[0];
    EXPECT_EQ(level->Exp1->Wert, 400);
    EXPECT_EQ(level->Exp2->Wert, 200);
    EXPECT_EQ(level->Exp2->GameData, TStringList{"HERO_XP_HALF"});
    ASSERT_EQ(level->MModifiers.size(), 2u);
    ASSERT_EQ(level->MModifiers[0]->Modifier.size(), 1u);
    ASSERT_EQ(level->MModifiers[1]->Modifier.size(), 1u);
    EXPECT_EQ(level->MModifiers[0]->Name, "herorank2");
    EXPECT_DOUBLE_EQ(level->MModifiers[0]->Modifier[0]->Wert, 1.25);
    EXPECT_EQ(level->MModifiers[1]->Name, "herorank2extra");
    EXPECT_DOUBLE_EQ(level->MModifiers[1]->Modifier[0]->Wert, 1.2);
    EXPECT_TRUE(level->MModifiers[1]->Modifier[0]->Prozent);
}

// A constant that holds a list of words stands for those words where the
// game reads a list: the kinds of an object (a child takes one away), the
// conditions of its sets, the damage types of a modifier. It is no problem.
TEST_F(ConstantsTest, AConstantOfWordsIsTheListWhereTheGameReadsAList) {
    const TLoadResult r = Load({
        {"data\\ini\\gamedata.ini",
         "#define RIDER_KINDS INFANTRY  CAVALRY\n#define HERO_SETS PLAYER_UPGRADE WEAPONSET_HERO_MODE\n"
         "#define CUTTING SLASH PIERCE\n#define MOUNTED SET_MOUNTED SET_WANDER\n"},
        {"data\\ini\\attributemodifier.ini", "ModifierList RiderGuard\n  Modifier = ARMOR 80% CUTTING CRUSH\nEnd\n"},
        {"data\\ini\\object\\riders.ini",
         "Object TestRider\n  KindOf = RIDER_KINDS SELECTABLE\n"
         "  ArmorSet\n    Conditions = HERO_SETS\n    Armor = RiderArmor\n  End\n"
         "  LocomotorSet\n    Locomotor = RiderLocomotor\n    Condition = MOUNTED\n  End\n"
         "End\n"
         "ChildObject TestFootRider TestRider\n  KindOf = -CAVALRY\nEnd\n"
         "Object TestLoneRider\n  KindOf = RIDER_KINDS\nEnd\n"},
    });
    ASSERT_NE(r.Db, nullptr);
    EXPECT_EQ(Problems(r), std::vector<std::string>{});
    const TDatabase& Db = *r.Db;
    const TObjecte* rider = Suchen("testrider", Db.ObjectList);
    EXPECT_EQ(rider->KindOf, "INFANTRY CAVALRY SELECTABLE");
    EXPECT_EQ(Suchen("testfootrider", Db.ObjectList)->KindOf, "INFANTRY SELECTABLE");
    EXPECT_EQ(Suchen("testlonerider", Db.ObjectList)->KindOf, "INFANTRY CAVALRY");
    ASSERT_EQ(rider->ArmorSet.size(), 1u);
    EXPECT_EQ(rider->ArmorSet[0]->Conditions, (TStringList{"player_upgrade", "weaponset_hero_mode"}));
    ASSERT_EQ(rider->LocomotorSet.size(), 1u);
    EXPECT_EQ(rider->LocomotorSet[0]->Conditions, (TStringList{"set_mounted", "set_wander"}));
    const TModifierList* guard = Suchen("riderguard", Db.ModifierList);
    ASSERT_EQ(guard->Modifier.size(), 1u);
    EXPECT_EQ(guard->Modifier[0]->Sonst, "SLASH PIERCE CRUSH");
}

// A broken constant is a problem of the line that uses it, naming the
// constant; the value keeps its default and the load goes on.
TEST_F(ConstantsTest, BrokenMacroConstantsKeepTheDefaultAndAreNamed) {
    const TLoadResult r = Load({
        {"data\\ini\\gamedata.ini",
         "#define LOOP #ADD( 1 LOOP )\n"
         "#define NONE_LEFT #DIVIDE( 10 #SUBTRACT( 2 2 ) )\n"
         "#define HALF_MADE #MULTIPLY( 2\n"},
        {"data\\ini\\weapon.ini",
         "Weapon W\n"
         "  AttackRange = LOOP\n"
         "  FiringDuration = NONE_LEFT\n"
         "  PreAttackDelay = HALF_MADE\n"
         "  DelayBetweenShots = #ADD( 1 2 3 )\n"
         "End\n"},
    });
    const TWeapon* w = Suchen("w", r.Db->WeaponList);
    EXPECT_EQ(w->Range->Wert, w->Range->Anfangswert);
    EXPECT_EQ(w->FiringDuration->Wert, w->FiringDuration->Anfangswert);
    EXPECT_EQ(w->PreAttackDelay->Wert, w->PreAttackDelay->Anfangswert);
    EXPECT_EQ(w->DelayBetweenShots->Wert, w->DelayBetweenShots->Anfangswert);
    const std::vector<std::string> got = Problems(r);
    ASSERT_EQ(got.size(), 4u);
    const char* want[][2] = {{"weapon.ini:2 ", "\"LOOP\" is computed from itself"},
                             {"weapon.ini:3 ", "division by zero"},
                             {"weapon.ini:4 ", "HALF_MADE"},
                             {"weapon.ini:5 ", "more than two operands"}};
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NE(got[i].find(want[i][0]), std::string::npos) << got[i];
        EXPECT_NE(got[i].find(want[i][1]), std::string::npos) << got[i];
    }
}

// Included files give their constants at the place of the "#include" line;
// each is scanned once, so a cycle of includes ends.
TEST_F(ConstantsTest, IncludedConstantsCountWhereTheyAreIncludedAndCyclesEnd) {
    TBig big;
    ASSERT_EQ(BigFromMemory(PackBig({
                                {"data\\ini\\a.inc", "#define FROM_A 1\n#include \"b.inc\"\n#define SHARED 1\n"},
                                {"data\\ini\\b.inc", "#include a.inc\n#define FROM_B 2\n#define SHARED 2\n"},
                                {"data\\ini\\gamedata.ini", "#define FIRST 0\n  #include \"a.inc\" ; with a note\n"},
                                {"data\\ini\\unread.inc", "#define NEVER 9\n"},  // included by nothing
                                {"data\\ini\\upgrade.ini", "Text = 5 #define NOT_AT_LINE_START 1\n#define LAST 3"},
                            }),
                            big),
              TBigStatus::Ok);
    TDatabase Db;
    TLoadProblems problems;
    CollectConstants(big, Db, &problems);
    std::vector<std::string> names;
    for (const TGame* g : Db.GameDataList.Items) names.push_back(g->Name + "=" + g->Wert);
    EXPECT_EQ(names,
              (std::vector<std::string>{"=", "FIRST=0", "FROM_A=1", "FROM_B=2", "SHARED=2", "SHARED=1", "LAST=3"}));
    EXPECT_EQ(Db.GameDataList.Find("SHARED")->Wert, "2");
    EXPECT_TRUE(problems.Items.empty());
}

}  // namespace
}  // namespace mr
