#pragma once
// The evaluation driver: sets the shown units up and fills every pane.

#include "state/Ui.h"
#include "view/Session.h"
#include "view/View.h"

namespace mr {

// Evaluates the shown units into the panes of the view.
void Auswerten(TSession& s, TView& v, TUi& ui);

// The deferred evaluation after an object button: Timer2 runs once.
void Timer2Timer(TSession& s, TView& v, TUi& ui);

}  // namespace mr
