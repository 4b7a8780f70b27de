// Toggles on the ability panel: a weapon toggle and a mount show pressed
// while switched on, and the page names the sets a toggle switches to.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ViewFixture.h"
#include "view/AbilityHandlers.h"
#include "view/Auswerten.h"

namespace mr {
namespace {

class AbilityTogglesTest : public test::ViewTest {
protected:
    void SetUp() override { LoadDemo(); }
};

TEST_F(AbilityTogglesTest, AWeaponToggleStaysPressedAndNamesItsSets) {
    Show("VarnArcher", "VarnArcherHorde");
    ASSERT_NE(Slot(2), nullptr);
    EXPECT_FALSE(Slot(2)->Down);
    Click(2);  // daggers drawn
    EXPECT_TRUE(Has(V.Memo5.Lines, "Schaltet um auf:"));
    EXPECT_TRUE(Has(V.Memo5.Lines, "WeaponSet weaponset_toggle_1: primary varnarcherdagger"));
    EXPECT_TRUE(Has(V.Memo5.Lines, "CommandSet weaponset_toggle_1: varnarcherhordedaggercommandset"));
    EXPECT_TRUE(Slot(2)->Down);  // the dagger set's button, pressed while the daggers are in hand
    EXPECT_EQ(V.Memo4.Lines.at(0), "Weapon VarnArcherDagger");
    Click(2);  // the bows again
    EXPECT_FALSE(Slot(2)->Down);
    EXPECT_EQ(V.Memo4.Lines.at(0), "Weapon VarnArcherBow");
}

TEST_F(AbilityTogglesTest, AMountStaysPressedUntilTheSecondClick) {
    Show("AshenWarlordGrask");
    Click(1);
    EXPECT_TRUE(Slot(1)->Down);
    EXPECT_FALSE(Slot(2)->Down);
    Click(1);
    EXPECT_FALSE(Slot(1)->Down);
}

}  // namespace
}  // namespace mr
