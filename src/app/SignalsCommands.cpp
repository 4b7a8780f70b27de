// The commands of the top left and bottom left: "Andere Datei auswählen"
// (a load on the worker thread), "Hilfe", the two boxes, the page controls
// that move together and the language buttons.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/Form1.h"
#include "app/MatchupWindow.h"
#include "view/Handlers.h"

void TForm1::ConnectCommands() {
    // The language buttons apply the language once per switch, on the
    // button that becomes ticked.
    connect(Button4, &QPushButton::clicked, this, [this] {
        StartLoad([](mr::TSession& s, mr::TView& v, mr::TUi& ui) {
            return mr::Button4Choose(s, v, ui) && mr::LoadBegin(s, v, ui);
        });
    });
    connect(Button57, &QPushButton::clicked, this, [this] {
        StartLoad([](mr::TSession& s, mr::TView& v, mr::TUi& ui) {
            return mr::Button57Choose(s, v, ui) && mr::LoadBegin(s, v, ui);
        });
    });
    connect(Button13, &QPushButton::clicked, this, [this] { Run(mr::Button13Click); });
    connect(CheckBox14, &QCheckBox::toggled, this, [this] { Run(mr::CheckBox14Change); });
    connect(CheckBox17, &QCheckBox::toggled, this, [this] { Run(mr::CheckBox17Change); });
    connect(PageControl3, &QTabWidget::currentChanged, this, [this] { Run(mr::PageControl3Change); });
    connect(PageControl4, &QTabWidget::currentChanged, this, [this] { Run(mr::PageControl4Change); });
    for (QRadioButton* rb : {RadioButton5, RadioButton6})
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (!on) return;
            // The switch changes the texts of the database against all reads.
            if (MatchupWindow != nullptr) MatchupWindow->StopAgainstAll();
            Run(mr::RadioGroup2ChangeBounds);
        });
}
