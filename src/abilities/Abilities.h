#pragma once
// The ability panel: the description of the command chosen on an ability
// button and the effects it hands to the display assembly, the layout of
// the fixed ability buttons of a unit, and the object buttons of what an
// ability creates or builds.

#include <functional>
#include <string>
#include <vector>

#include "eval/EvalContext.h"
#include "eval/ViewState.h"
#include "model/Records.h"

namespace mr {

// What the chosen command hands to the display assembly. Each holder is
// null until the command names a record; a holder counts as found when its
// record has a name.
struct TAbilityEffects {
    TWeapon* Weapon = nullptr;               // the weapon the ability fires
    TObjectCreationList* OCL = nullptr;      // what it creates
    TModifierList* MModifierList = nullptr;  // the bonus list it switches on
    TObjecte* O = nullptr;                   // what it builds or turns the unit into

    template <class T>
    static bool Found(const T* r) {
        return r != nullptr && !r->Name.empty();
    }
};

// The panes the ability pane writes: the ability pane itself and the three
// entry panes of the correction panel.
struct TAbilityPanes {
    TMemo& M5;
    TMemo& Memo16;  // label entries, interface language
    TMemo& Memo17;  // description entries, interface language
    TMemo& Memo18;  // both, German
};

// Describes the command in slot ButtonZ of ObjectZ's command set (nothing
// for 0) and collects its effects. Clicked: the evaluation was started by
// a click on its button, so its condition flags join ObjectZ.Conditions and
// an upgrade button buys or sells its upgrade in CheckListBox.
void Buttons(const TEvalContext& K, TObjecte& ObjectZ, int ButtonZ, bool Clicked, TAbilityPanes P,
             TCheckList& CheckListBox, TAbilityEffects& Effects);

// The condition flags (lower case) a command switches on its unit when
// clicked: its own toggle flag, and those of the modules of its special
// power (mounting, a weapon mode, a hero mode). A second click switches
// them off again; the button shows pressed while one of them is in force.
TStringList ToggleFlags(const TObjecte& ObjectZ, const TCommandButton& B);

// One fixed ability button as the layout leaves it.
struct TAbilityButton {
    std::string Caption, Hint;
    bool Visible = false;
    int Left = -1, Top = -1, Width = -1, Height = -1;
    int Slot = 0;
};

// The pixel width of a caption on the fixed button of that index.
using TCaptionWidth = std::function<int(int index, const std::string& caption)>;

// The extra width of a button around its caption when it sizes itself.
constexpr int ButtonPadding = 16;

// Fills one fixed button from a command button: caption, hint, visibility,
// left edge, height (48 for H = -1) and top (unchanged for T <= -1); its
// width is that of its caption or Breite, whichever is larger. Returns the
// larger one.
int Buttons2(const TCommandButton& CommandButton, TAbilityButton& Button, int Breite, int H, int T, int CaptionWidth);

// Lays out the fixed buttons of one unit on Cbl (16 entries, all hidden
// before): the qualifying slots of its command set in force, in one column,
// each as wide as the widest. Unit 1 starts at the top 24, unit 2 at 504; a
// spellbook of unit 1 shows its first 15 slots.
void Buttons1(const TObjecte& ObjectZ, bool Eins, bool Spellbook, std::vector<TAbilityButton>& Cbl,
              const TCaptionWidth& Width);

// A run-time object button in a scroll box.
struct TObjectButton {
    std::string Caption, Hint;
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// Adds the button of object O, on the next free row of the scroll box
// (the rows follow the order in which buttons are added, so none overlap).
void ObjectButtons(const TObjecte& O, std::vector<TObjectButton>& ButtonList);

// Lists what OCL creates in M7 and adds a button per object. A short-lived
// carrier (both lifetimes below 1500 ms) with a death list is replaced by
// what its death creates, at most five lists deep (I is the depth).
void OCLButtons(const TEvalContext& K, const TObjectCreationList& OCL, TMemo& M7,
                std::vector<TObjectButton>& ButtonList, int I);

}  // namespace mr
