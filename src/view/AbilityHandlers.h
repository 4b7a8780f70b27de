#pragma once
// The handlers of the ability panel: the 32 fixed ability buttons and the
// object buttons in the two scroll boxes.

#include "state/Ui.h"
#include "view/Session.h"
#include "view/View.h"

namespace mr {

// A click on the fixed ability button ButtonN: chooses its slot for its
// unit and evaluates with that command's effects switched.
void Button15Click(TSession& s, TView& v, TUi& ui, int number);

// A click on object button index of ButtonList1 (list 1) or ButtonList2:
// after the hint's questions, the object's name goes into the fields of
// unit 1 and Timer2 is asked for.
void ButtonClick(TSession& s, TView& v, TUi& ui, int list, int index);

}  // namespace mr
