// Top left (commands), bottom left (language, emblem, Qyx) and the form's
// hidden helpers.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

#include "app/Controls.h"
#include "app/Form1.h"

using namespace mrapp;

namespace {

// The fixed picture beside the language box.
QPixmap Emblem() {
    QPixmap pm(80, 80);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    // The outline starts at the top middle, runs to the right shoulder, curves to the tip at (40,
    // 76) and comes back mirrored about x = 40. The margin to the picture's edge leaves room for
    // the 3-pixel pen.
    shield.moveTo(40, 4);
    shield.lineTo(72, 14);
    shield.quadTo(72, 56, 40, 76);
    shield.quadTo(8, 56, 8, 14);
    shield.closeSubpath();
    QLinearGradient g(0, 0, 0, 80);
    g.setColorAt(0, QColor(46, 64, 110));
    g.setColorAt(1, QColor(18, 26, 52));
    // Filled before it is outlined, so that the stroke covers the edge of the fill.
    p.fillPath(shield, g);
    p.setPen(QPen(QColor(201, 162, 69), 3));
    p.drawPath(shield);
    QFont f = p.font();
    f.setBold(true);
    // A size in pixels keeps the letters in proportion to the 80-pixel picture, whatever the
    // screen's resolution.
    f.setPixelSize(24);
    p.setFont(f);
    // The text box is centred at y = 36, a little above the middle, because the shield narrows
    // towards its tip.
    p.drawText(QRect(8, 14, 64, 44), Qt::AlignCenter, QStringLiteral("MR"));
    return pm;
}

}  // namespace

void TForm1::CreateCommands() {
    QWidget* c = Client;
    Label4 = PlaceAuto<QLabel>(c, "Label4", 27, 24, QString());
    Button1 = PlaceButton(c, "Button1", QStringLiteral("Suchen"), 24, 56, 232, 37);
    Button1->setEnabled(false);
    Button13 = PlaceButton(c, "Button13", QStringLiteral("Hilfe"), 342, 56, 90, 37);
    Button4 = PlaceButton(c, "Button4", QStringLiteral("Andere Datei auswählen"), 256, 99, 176, 25);
    // A working folder of INI files over the archive, beside the archive's choice.
    Button57 = PlaceButton(c, "Button57", QStringLiteral("Ordner darüber"), 256, 126, 176, 25);
    // The status line: what the last action could not find, or that no data is loaded.
    Label3 = Place<QLabel>(c, "Label3", 624, 928, 888, 40);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setStyleSheet(QStringLiteral("color: #9a2a10;"));
    CheckBox14 = PlaceAuto<QCheckBox>(c, "CheckBox14", 24, 99, QStringLiteral("2 Einheiten anzeigen"));

    RadioGroup2 = Place<QGroupBox>(c, "RadioGroup2", 24, 864, 129, 103);
    RadioGroup2->setTitle(QStringLiteral("Sprache"));
    RadioButton5 = Place<QRadioButton>(RadioGroup2, "RadioButton5", 10, 26, 110, 22);
    RadioButton5->setText(QStringLiteral("Deutsch"));
    RadioButton6 = Place<QRadioButton>(RadioGroup2, "RadioButton6", 10, 56, 110, 22);
    RadioButton6->setText(QStringLiteral("English"));
    Image1 = Place<QLabel>(c, "Image1", 152, 880, 80, 80);
    Image1->setPixmap(Emblem());
    Image1->setScaledContents(true);  // smaller in a small window
    CheckBox17 = PlaceAuto<QCheckBox>(c, "CheckBox17", 272, 864, QStringLiteral("Qyx"));

    // Hidden helpers.
    CheckListBox4 = PlaceCheckList(c, "CheckListBox4", 440, 500, 176, 100);
    CheckListBox4->hide();
    Button14 = PlaceButton(c, "Button14", QStringLiteral("Button14"), 440, 610, 75, 25);
    Edit5 = Place<QLineEdit>(c, "Edit5", 440, 640, 120, 23);
    RadioGroup1 = Place<QGroupBox>(c, "RadioGroup1", 440, 670, 129, 80);
}
