/*
 * Turns clicks on ability and object buttons into changes of the session state and the view's
 * fields. A fixed button evaluates at once through Auswerten. An object button goes through
 * ButtonClickQuestion and ButtonClickAnswer, and the evaluation is left to the timer; ButtonClick
 * joins the two halves by asking through TUi in between.
 */
#include "view/AbilityHandlers.h"

#include <algorithm>
#include <optional>

#include "abilities/Hinweis.h"
#include "state/Reports.h"
#include "view/Auswerten.h"
#include "view/Finder.h"

namespace mr {

void Button15Click(TSession& s, TView& v, TUi& ui, int number) {
    TButtonView* sender = &v.Button(number);
    // Set before Auswerten, which resets the ability pages when this is false and clears it again
    // at its end.
    s.State.ButtonBool = true;
    s.State.ButtonEinheit = 0;
    for (int unit : {1, 2}) {
        const std::vector<TButtonView*> cbl = unit == 1 ? v.CBL1() : v.CBL2();
        // The list that holds this button's address tells its unit; ButtonEinheit stays 0 if
        // neither does.
        if (std::find(cbl.begin(), cbl.end(), sender) == cbl.end()) continue;
        (unit == 1 ? s.State.ButtonX : s.State.ButtonY) = sender->Slot;
        s.State.ButtonEinheit = unit;
    }
    Auswerten(s, v, ui);
}

std::optional<TQuestion> ButtonClickQuestion(TSession& s, const TView& v, int list, int index) {
    const std::vector<TRunButtonView>& buttons = list == 1 ? v.ButtonList1 : v.ButtonList2;
    if (index < 0 || std::size_t(index) >= buttons.size()) return std::nullopt;
    if (!HinweisAnzeigen(s.State.Einstellungen() / "Hinweis.txt")) return std::nullopt;
    // One question: search, search and ask no more, or leave it.
    const TSprache& SS = s.State.SS;
    return TQuestion{SS.Hinweis1 + buttons[std::size_t(index)].Caption + SS.Hinweis2,
                     {s.Texts("HinweisJa"), s.Texts("HinweisImmer"), s.Texts("HinweisNein")}};
}

void ButtonClickAnswer(TSession& s, TView& v, TUi& ui, int list, int index, std::optional<int> answer) {
    const std::vector<TRunButtonView>& buttons = list == 1 ? v.ButtonList1 : v.ButtonList2;
    if (index < 0 || std::size_t(index) >= buttons.size()) return;
    const std::string caption = buttons[std::size_t(index)].Caption;
    // No question asked, 0 and 1 go on; 2 and -1 end here with the fields untouched.
    if (answer && *answer != 0 && *answer != 1) return;
    if (answer == 1) {
        // A switch that cannot be saved is told once; the button works all the same.
        try {
            HinweisAusschalten(s.State.Einstellungen() / "Hinweis.txt");
        } catch (const TFileError& e) {
            ReportOnce(s.State, ui, e);
        }
    }
    // A horde's button carries the horde and its member unit.
    std::string A = caption;
    // The first blank splits the caption: "H M" puts "H" into field 2 and "M" into field 1.
    if (const std::size_t blank = A.find(' '); blank != std::string::npos) {
        SetEditText(s, v, ui, 2, A.substr(0, blank));
        if (!v.CheckBox11.Checked) {
            v.CheckBox11.Checked = true;
            // Brings Edit2's Enabled and State.Horde1 in line with the box just ticked.
            CheckBox11Change(s, v, ui);
        }
        A = A.substr(blank + 1);
    }
    SetEditText(s, v, ui, 1, A);
    // Timer2Timer clears this flag and calls Auswerten.
    v.Timer2 = true;
}

void ButtonClick(TSession& s, TView& v, TUi& ui, int list, int index) {
    const std::optional<TQuestion> q = ButtonClickQuestion(s, v, list, index);
    // A closed question arrives as -1 and stops the click, whereas nullopt lets it go on.
    ButtonClickAnswer(s, v, ui, list, index, q ? std::optional<int>(ui.Ask(q->Text, q->Answers)) : std::nullopt);
}

}  // namespace mr
