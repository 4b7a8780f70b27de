#pragma once
// The description correction panel: "Fehler" opens and closes it, the
// close button empties the entry panes, the save button appends the
// corrections and reasons to the files of the interface language.

#include "state/Ui.h"
#include "view/Session.h"
#include "view/View.h"

namespace mr {

void Button54Click(TSession& s, TView& v, TUi& ui);
void Button55Click(TSession& s, TView& v, TUi& ui);
// Saves; a file that cannot be written throws TFileError, and the panel
// stays open without the success message.
void Button56Click(TSession& s, TView& v, TUi& ui);

}  // namespace mr
