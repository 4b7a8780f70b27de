// The description correction panel's buttons; its panes accept typed tabs.

#include <QTextEdit>
#include <QPushButton>

#include "app/Form1.h"
#include "view/Corrections.h"

void TForm1::ConnectCorrectionPanel() {
    for (QTextEdit* m : {Memo16, Memo17, Memo19}) m->setTabChangesFocus(false);
    connect(Button54, &QPushButton::clicked, this, [this] { Run(mr::Button54Click); });
    connect(Button55, &QPushButton::clicked, this, [this] { Run(mr::Button55Click); });
    connect(Button56, &QPushButton::clicked, this, [this] { Run(mr::Button56Click); });
}
