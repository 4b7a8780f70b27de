// "Suchen" and the controls that re-evaluate a shown unit at once: the
// upgrade check lists, the level boxes and the stance boxes of both units.

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "app/Form1.h"
#include "view/Auswerten.h"

void TForm1::ConnectReport() {
    connect(Button1, &QPushButton::clicked, this, [this] { Run(mr::SuchenClick); });
    // Only the user's changes arrive here: the window writes with signals blocked.
    for (QListWidget* list : {CheckListBox1, CheckListBox2})
        connect(list, &QListWidget::itemChanged, this, [this] { Run(mr::CheckListBox1ClickCheck); });
    for (QComboBox* stance : {ComboBox6, ComboBox11})
        connect(stance, &QComboBox::currentIndexChanged, this, [this] { Run(mr::CheckListBox1ClickCheck); });
    for (QComboBox* level : {ComboBox1, ComboBox12})
        connect(level, &QComboBox::currentIndexChanged, this, [this] { Run(mr::ComboBox1Change); });
}
