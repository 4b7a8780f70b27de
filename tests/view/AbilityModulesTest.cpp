// Abilities read from modules without a record class of their own: a
// special ability that triggers a bonus list buffs the hero while its
// button is switched on, also on a child hero; an ability whose module the
// program cannot read says which module it is.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "view/AbilityHandlers.h"
#include "view/Auswerten.h"

namespace mr {
namespace {

// The entries form a chain joined by name: command set, button, special power, then the module
// whose SpecialPowerTemplate is that power. PowerTestRoar leads on through
// TriggerAttributeModifier to TestRoarBonus, while PowerTestQuake ends at a module with no such
// link. TestChiefRecruited states only a build cost, so its weapon, buttons and modules must come
// from TestChief. A name changed in one entry has to change in the others too.
const std::vector<TBigEntry> kEntries = {
    {"data\\ini\\object\\hero.ini",
     "Object TestChief\n  KindOf = HERO INFANTRY\n  CommandSet = TestChiefSet\n"
     "  WeaponSet\n    Conditions = None\n    Weapon = PRIMARY TestClub\n  End\n"
     "  Behavior = SpecialPowerModule ModuleTag_RoarStarter\n    SpecialPowerTemplate = PowerTestRoar\n  End\n"
     "  Behavior = SpecialAbilityUpdate ModuleTag_Roar\n    SpecialPowerTemplate = PowerTestRoar\n"
     "    TriggerAttributeModifier = TestRoarBonus\n    UnpackTime = 500\n  End\n"
     "  Behavior = DevastateSpecialAbilityUpdate ModuleTag_Quake\n    SpecialPowerTemplate = PowerTestQuake\n"
     "    Radius = 80\n  End\nEnd\n"
     "ChildObject TestChiefRecruited TestChief\n  BuildCost = 700\nEnd\n"},
    {"data\\ini\\weapon.ini",
     "Weapon TestClub\n  AttackRange = 30\n  DelayBetweenShots = 1000\n"
     "  DamageNugget\n    Damage = 40\n    DamageType = CRUSH\n  End\nEnd\n"},
    {"data\\ini\\attributemodifier.ini", "ModifierList TestRoarBonus\n  Modifier = DAMAGE_MULT 150%\nEnd\n"},
    {"data\\ini\\specialpower.ini",
     "SpecialPower PowerTestRoar\n  ReloadTime = 30000\nEnd\nSpecialPower PowerTestQuake\n  ReloadTime = 60000\nEnd\n"},
    {"data\\ini\\commandset.ini", "CommandSet TestChiefSet\n  1 = Button_TestRoar\n  2 = Button_TestQuake\nEnd\n"},
    {"data\\ini\\commandbutton.ini",
     "CommandButton Button_TestRoar\n  Command = SPECIAL_POWER\n  SpecialPower = PowerTestRoar\n"
     "  TextLabel = BUTTON:TestRoar\n  InPalantir = Yes\nEnd\n"
     "CommandButton Button_TestQuake\n  Command = SPECIAL_POWER\n  SpecialPower = PowerTestQuake\n"
     "  TextLabel = BUTTON:TestQuake\n  InPalantir = Yes\nEnd\n"},
    {"data\\lotr.str", "BUTTON:TestRoar\n\"Gebrüll\"\nEND\n\nBUTTON:TestQuake\n\"Beben\"\nEND\n"}};

class AbilityModulesTest : public test::ViewTest {
protected:
    // Runs before each test, so a button switched on in one test cannot carry over into the next.
    void SetUp() override { LoadDemo(Pack("chief.big", kEntries), ""); }
};

// The club's 40 damage times the modifier's 150% gives 60, and the second click must bring back
// exactly 40. Running the same steps on the child hero shows that the inherited module works like
// the parent's own.
TEST_F(AbilityModulesTest, ATriggeredBonusBuffsTheHeroWhileSwitchedOn) {
    for (const char* hero : {"TestChief", "TestChiefRecruited"}) {
        SCOPED_TRACE(hero);
        Show(hero);
        EXPECT_TRUE(Has(V.Memo1.Lines, "Schaden\t\t40"));
        Click(1);
        EXPECT_TRUE(Has(V.Memo1.Lines, "Schaden\t\t60"));
        EXPECT_TRUE(Slot(1)->Down);
        // The bonus comes from a module rather than a record class of its own, so the page must
        // not claim that the ability has no effect.
        EXPECT_FALSE(Has(V.Memo5.Lines, S.State.SS.KeinEffekt));
        Click(1);  // switched off again
        EXPECT_TRUE(Has(V.Memo1.Lines, "Schaden\t\t40"));
        EXPECT_FALSE(Slot(1)->Down);
    }
}

// Button 2 leads to the Quake module. The page has to name that module, because the text for no
// effect would wrongly tell the user that the ability does nothing.
TEST_F(AbilityModulesTest, AnUnreadModuleIsNamedInsteadOfNoEffect) {
    Show("TestChief");
    Click(2);
    EXPECT_TRUE(Has(V.Memo5.Lines,
                    "Die Wirkung wird nicht ausgewertet: das Programm liest das Modul DevastateSpecialAbilityUpdate "
                    "nicht."));
    EXPECT_FALSE(Has(V.Memo5.Lines, S.State.SS.KeinEffekt));
    // The click leaves the figures alone: damage stays at the club's base value of 40.
    EXPECT_TRUE(Has(V.Memo1.Lines, "Schaden\t\t40"));
}

}  // namespace
}  // namespace mr
