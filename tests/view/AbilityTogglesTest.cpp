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
    void Show(const std::string& unit, const std::string& horde = "") {
        V.Edit1.Text = unit;
        V.Edit2.Text = horde;
        V.CheckBox11.Checked = !horde.empty();
        Button1Click(S, V, Ui);
    }
    TButtonView* Slot(int slot) {
        for (TButtonView* b : V.CBL1())
            if (b->Visible && b->Slot == slot) return b;
        return nullptr;
    }
    void Click(int slot) {
        TButtonView* b = Slot(slot);
        ASSERT_NE(b, nullptr) << "no button shows slot " << slot;
        for (int n : TView::AbilityButtonNumbers())
            if (&V.Button(n) == b) return Button15Click(S, V, Ui, n);
    }
    bool Has(const TMemo& m, const std::string& line) { return std::find(m.begin(), m.end(), line) != m.end(); }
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
