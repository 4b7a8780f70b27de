// The 32 fixed ability buttons and the object buttons of the two scroll
// boxes: a click runs the core's handler with the button it came from.

#include <QPushButton>

#include "app/Form1.h"
#include "view/AbilityHandlers.h"

void TForm1::ConnectAbilities() {
    for (const int n : mr::TView::AbilityButtonNumbers())
        connect(Button(n), &QPushButton::clicked, this, [this, n] {
            Run([n](mr::TSession& s, mr::TView& v, mr::TUi& ui) { mr::Button15Click(s, v, ui, n); });
        });
    Binding->RunButtonClicked = [this](int list, int index) {
        Run([list, index](mr::TSession& s, mr::TView& v, mr::TUi& ui) { mr::ButtonClick(s, v, ui, list, index); });
    };
}
