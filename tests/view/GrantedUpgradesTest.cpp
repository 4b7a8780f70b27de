// Upgrades granted by modifier lists: a list in force that names an
// upgrade ticks it, and what needs the upgrade follows, through a horde's
// purchased tier to its member's weapon and on to what that grant grants.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "view/Auswerten.h"

namespace mr {
namespace {

// The tier bought for the pike horde grants the pikemen's forged blades
// (an extra damage part, and a list of their own that grants the keen edge,
// a third part).
const std::vector<TBigEntry> kEntries = {
    {"data\\ini\\object\\pikes.ini",
     "Object TestPikeman\n  KindOf = INFANTRY\n"
     "  WeaponSet\n    Conditions = None\n    Weapon = PRIMARY TestPike\n  End\n"
     "  Behavior = AttributeModifierUpgrade ModuleTag_Blades\n    TriggeredBy = Upgrade_TestBlades\n"
     "    AttributeModifier = TestBladesGrant\n  End\n"
     "  Body = ActiveBody ModuleTag_Body\n    MaxHealth = 100\n  End\nEnd\n"
     "Object TestPikeHorde\n  KindOf = HORDE INFANTRY\n"
     "  Behavior = AttributeModifierUpgrade ModuleTag_Tier\n    TriggeredBy = Upgrade_TestTier\n"
     "    AttributeModifier = TestTierGrant\n  End\n"
     "  Behavior = HordeContain ModuleTag_Horde\n    Slots = 5\n    InitialPayload = TestPikeman 5\n  End\nEnd\n"},
    {"data\\ini\\weapon.ini",
     "Weapon TestPike\n  AttackRange = 30\n  DelayBetweenShots = 1000\n"
     "  DamageNugget\n    Damage = 40\n    DamageType = SLASH\n  End\n"
     "  DamageNugget\n    Damage = 20\n    DamageType = SLASH\n    RequiredUpgradeNames = Upgrade_TestBlades\n  End\n"
     "  DamageNugget\n    Damage = 5\n    DamageType = SLASH\n    RequiredUpgradeNames = Upgrade_TestEdge\n  End\n"
     "End\n"},
    {"data\\ini\\attributemodifier.ini",
     "ModifierList TestTierGrant\n  Upgrade = Upgrade_TestBlades Delay:0\nEnd\n"
     "ModifierList TestBladesGrant\n  Modifier = HEALTH 10\n  Upgrade = Upgrade_TestEdge\nEnd\n"},
    {"data\\ini\\upgrade.ini",
     "Upgrade Upgrade_TestTier\n  BuildCost = 500\nEnd\nUpgrade Upgrade_TestBlades\nEnd\nUpgrade "
     "Upgrade_TestEdge\nEnd\n"}};

class GrantedUpgradesTest : public test::ViewTest {
protected:
    void SetUp() override {
        LoadDemo(Pack("pikes.big", kEntries), "");
        V.Edit1.Text = "TestPikeman";
        V.Edit2.Text = "TestPikeHorde";
        V.CheckBox11.Checked = true;
        Button1Click(S, V, Ui);
    }
    TCheckListItem& Item(const std::string& name) {
        auto& items = V.CheckListBox1.Items;
        const auto i =
            std::find_if(items.begin(), items.end(), [&](const TCheckListItem& t) { return t.Text == name; });
        if (i == items.end()) throw std::runtime_error("no item " + name);
        return *i;
    }
    bool Has(const std::string& line) const {
        return std::find(V.Memo1.Lines.begin(), V.Memo1.Lines.end(), line) != V.Memo1.Lines.end();
    }
};

TEST_F(GrantedUpgradesTest, ATierTicksWhatItsListGrantsAndTakesItBack) {
    EXPECT_TRUE(Has("Schaden\t\t40"));
    EXPECT_EQ(Item("upgrade_testblades"), (TCheckListItem{"upgrade_testblades", false, true}));

    Item("upgrade_testtier").Checked = true;
    CheckListBox1ClickCheck(S, V, Ui);
    // Both grants ticked and greyed; every part that needs them counts, and
    // the second list's bonus too.
    EXPECT_EQ(Item("upgrade_testblades"), (TCheckListItem{"upgrade_testblades", true, false}));
    EXPECT_EQ(Item("upgrade_testedge"), (TCheckListItem{"upgrade_testedge", true, false}));
    EXPECT_TRUE(Has("Schaden\t\t65"));
    EXPECT_TRUE(Has("Leben\t\t110"));

    // The tier sold: the grants go with it.
    Item("upgrade_testtier").Checked = false;
    CheckListBox1ClickCheck(S, V, Ui);
    EXPECT_EQ(Item("upgrade_testblades"), (TCheckListItem{"upgrade_testblades", false, true}));
    EXPECT_EQ(Item("upgrade_testedge"), (TCheckListItem{"upgrade_testedge", false, true}));
    EXPECT_TRUE(Has("Schaden\t\t40"));
    EXPECT_TRUE(Has("Leben\t\t100"));
}

// The player may tick a grantable upgrade himself; it stays his.
TEST_F(GrantedUpgradesTest, AnUpgradeThePlayerTickedStaysWhenNoListGrantsIt) {
    Item("upgrade_testblades").Checked = true;
    CheckListBox1ClickCheck(S, V, Ui);
    EXPECT_EQ(Item("upgrade_testblades"), (TCheckListItem{"upgrade_testblades", true, true}));
    EXPECT_EQ(Item("upgrade_testedge"), (TCheckListItem{"upgrade_testedge", true, false}));
    EXPECT_TRUE(Has("Schaden\t\t65"));
}

}  // namespace
}  // namespace mr
