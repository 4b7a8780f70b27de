#pragma once
// The handlers of the ability panel: the 32 fixed ability buttons and the
// object buttons in the two scroll boxes.

#include <optional>
#include <string>
#include <vector>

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

// The object button's click in two halves, for a front end that answers
// its question later: the question the click asks (none while the hint
// switch is off, or for a button that is not there), then the rest with the
// index of the answer chosen (-1: closed without one; nothing when no
// question was asked).
struct TQuestion {
    std::string Text;
    std::vector<std::string> Answers;
};
std::optional<TQuestion> ButtonClickQuestion(TSession& s, const TView& v, int list, int index);
void ButtonClickAnswer(TSession& s, TView& v, TUi& ui, int list, int index, std::optional<int> answer);

}  // namespace mr
