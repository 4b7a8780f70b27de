#include "view/Auswerten.h"

namespace mr {

void Auswerten(TSession& s, TView&, TUi&) {
    // Until the display assembly is built an evaluation only marks that
    // level, stance and upgrade changes re-evaluate.
    s.State.Analyse = true;
}

void Timer2Timer(TSession& s, TView& v, TUi& ui) {
    v.Timer2 = false;
    Auswerten(s, v, ui);
}

}  // namespace mr
