#include "view/Corrections.h"

#include "abilities/Corrections.h"

namespace mr {

void Button54Click(TSession&, TView& v, TUi&) { v.Panel1.Visible = !v.Panel1.Visible; }

void Button55Click(TSession&, TView& v, TUi&) {
    v.Panel1.Visible = false;
    // The reasons stay for the next command.
    v.Memo16.Lines.clear();
    v.Memo17.Lines.clear();
    v.Memo18.Lines.clear();
}

void Button56Click(TSession& s, TView& v, TUi& ui) {
    SaveCorrections(s.State, v.Memo16.Lines, v.Memo17.Lines, v.Memo19.Lines);
    // Before a language is applied (a failed start-up) the texts are German.
    std::string done = s.State.SS.StringsSpeichern;
    if (done.empty()) {
        TSprache de;
        de.Deutsch();
        done = de.StringsSpeichern;
    }
    ui.ShowMessage(done);
    v.Panel1.Visible = false;
}

}  // namespace mr
