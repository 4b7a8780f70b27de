#pragma once
// The stat report: the values of one unit, or of the weapon of one of its
// abilities, as lines of text in the report panes.

#include "eval/EvalContext.h"
#include "eval/Figures.h"
#include "eval/Modifiers.h"
#include "eval/ViewState.h"
#include "model/Records.h"

namespace mr {

// Writes the report of ObjectZ in state A (modifier lists SL, ticked
// upgrades of CheckListBox), compared with state B (SL2, CheckListBox2)
// where the mode compares. Lines are appended to the panes.
//   I = 1  the full report: unit block and weapon section into M1, the
//          armor table into M3, the weapon's definition text into M4; M5 is
//          replaced by the crush weapon's definition text;
//   I = 2  what state A has over state B, into M2;
//   I = 3  the weapon section of ObjectZ.Weapon, into M1;
//   I = 4  the weapon differences of ObjectZ.Weapon, into M2.
// Modes 1 and 2 store the weapon of state A in ObjectZ.Weapon, every mode
// stores the armor of state A in ObjectZ.Armor. The same pane may be passed
// for several arguments. Any other I writes nothing.
// In mode 1, F (when given) receives the figures of the lines written, as
// numbers; its name, category and in-game name are the caller's to fill.
void Ausgabe(const TEvalContext& K, TObjecte& ObjectZ, const TModifierLists& SL, const TModifierLists& SL2,
             const TCheckList& CheckListBox, const TCheckList& CheckListBox2, TMemo& M1, TMemo& M2, TMemo& M3,
             TMemo& M4, TMemo& M5, int I, TFigures* F = nullptr);

}  // namespace mr
