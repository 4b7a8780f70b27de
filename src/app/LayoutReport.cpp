// The report area: the unit panes, the bonus and ability pages with their
// scroll boxes of object buttons, the progress bar, and the description
// correction panel over the lower part.

#include <QFrame>
#include <QLabel>
#include <QTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Controls.h"
#include "app/Form1.h"

using namespace mrapp;

// Builds the report area in three columns from x 624 to 1512. Unit 1's panes take the upper half,
// y 8 to 428, and unit 2's the lower half, y 501 to 921, with Button54 in the gap between them.
// Unit 2's panes (Memo11, PageControl6, PageControl2) start hidden and have to be shown when a
// second unit is wanted.
void TForm1::CreateReport() {
    QWidget* c = Client;
    Memo1 = PlaceMemo(c, "Memo1", 624, 8, 272, 420, true);
    Button54 = PlaceButton(c, "Button54", QStringLiteral("Fehler"), 624, 440, 272, 52);
    Memo11 = PlaceMemo(c, "Memo11", 624, 501, 272, 420, true);
    Memo11->hide();

    PageControl5 = Place<QTabWidget>(c, "PageControl5", 896, 8, 280, 420);
    TabSheet13 = AddPage(PageControl5, "TabSheet13", QStringLiteral("Erhaltene Boni"));
    TabSheet14 = AddPage(PageControl5, "TabSheet14", QStringLiteral("Boni für die Fähigkeit"));
    Memo2 = FillPage(TabSheet13, "Memo2", true);
    Memo14 = FillPage(TabSheet14, "Memo14", true);
    PageControl6 = Place<QTabWidget>(c, "PageControl6", 896, 501, 280, 420);
    TabSheet15 = AddPage(PageControl6, "TabSheet15", QStringLiteral("Erhaltene Boni"));
    TabSheet16 = AddPage(PageControl6, "TabSheet16", QStringLiteral("Boni für die Fähigkeit"));
    Memo12 = FillPage(TabSheet15, "Memo12", true);
    // Memo12 is hidden on its own as well as through PageControl6, so showing the tab widget alone
    // leaves this page empty; both need a show().
    Memo12->hide();
    Memo15 = FillPage(TabSheet16, "Memo15", true);
    PageControl6->hide();

    // Builds the one page type that holds a memo above a scroll box. The last two parameters are
    // references to the form's pointers, so the same code sets Memo5 and ScrollBox1 for unit 1,
    // Memo9 and ScrollBox2 for unit 2. The 10 x 10 sizes are only placeholders, since the page's
    // layout sets the real geometry.
    auto abilityPage = [](QWidget* page, const char* memo, const char* box, QTextEdit*& m, QScrollArea*& s) {
        auto* lay = new QVBoxLayout(page);
        lay->setContentsMargins(2, 2, 2, 2);
        m = PlaceMemo(page, memo, 0, 0, 10, 10, false);
        s = Place<QScrollArea>(page, box, 0, 0, 10, 10);
        // The scroll area takes ownership of this widget through setWidget(). Unless the area is
        // set to resize its widget, the content keeps its own size, so code that puts buttons on
        // it must also enlarge it or they are cut off at 10 pixels in height.
        auto* inner = new QWidget;
        inner->setObjectName(QString::fromLatin1(box) + QStringLiteral("Inhalt"));
        inner->resize(300, 10);
        s->setWidget(inner);
        // Stretch 3 to 2: of 400 free pixels the memo gets about 240 and the scroll box about 160.
        lay->addWidget(m, 3);
        lay->addWidget(s, 2);
    };
    PageControl1 = Place<QTabWidget>(c, "PageControl1", 1184, 8, 328, 420);
    TabSheet1 = AddPage(PageControl1, "TabSheet1", QStringLiteral("Armor"));
    TabSheet2 = AddPage(PageControl1, "TabSheet2", QStringLiteral("Weapon"));
    TabSheet3 = AddPage(PageControl1, "TabSheet3", QStringLiteral("Fähigkeit"));
    TabSheet4 = AddPage(PageControl1, "TabSheet4", QStringLiteral("CrushWeapon"));
    Memo3 = FillPage(TabSheet1, "Memo3", false);
    Memo4 = FillPage(TabSheet2, "Memo4", true);
    abilityPage(TabSheet3, "Memo5", "ScrollBox1", Memo5, ScrollBox1);
    Memo6 = FillPage(TabSheet4, "Memo6", false);
    PageControl2 = Place<QTabWidget>(c, "PageControl2", 1184, 501, 328, 420);
    TabSheet5 = AddPage(PageControl2, "TabSheet5", QStringLiteral("Armor"));
    TabSheet6 = AddPage(PageControl2, "TabSheet6", QStringLiteral("Weapon"));
    TabSheet7 = AddPage(PageControl2, "TabSheet7", QStringLiteral("Fähigkeit"));
    TabSheet8 = AddPage(PageControl2, "TabSheet8", QStringLiteral("CrushWeapon"));
    Memo7 = FillPage(TabSheet5, "Memo7", false);
    Memo8 = FillPage(TabSheet6, "Memo8", true);
    abilityPage(TabSheet7, "Memo9", "ScrollBox2", Memo9, ScrollBox2);
    Memo10 = FillPage(TabSheet8, "Memo10", false);
    PageControl2->hide();

    // The progress bar lies over the lower report area while a load runs.
    ProgressBar1 = Place<QProgressBar>(c, "ProgressBar1", 624, 432, 888, 208);
    // A fixed range with value 0 gives an empty bar; a range of 0 to 0 would make Qt show the
    // moving busy display instead.
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
}

// Has to run after CreateReport(), because its last step raises ProgressBar1. The panel covers the
// second and third column of the lower half, and its children's positions count from the panel's
// own corner, not from the client area.
void TForm1::CreateCorrectionPanel() {
    Panel1 = Place<QFrame>(Client, "Panel1", 896, 441, 616, 480);
    Panel1->setFrameShape(QFrame::StyledPanel);
    // Without a filled background the pages lying under the panel would show through between its
    // controls.
    Panel1->setAutoFillBackground(true);
    Label8 = PlaceAuto<QLabel>(Panel1, "Label8", 56, 0,
                               QStringLiteral("Klicken Sie auf eine Fähigkeit, um diese zu korrigieren."));
    Label9 = PlaceAuto<QLabel>(Panel1, "Label9", 0, 15, QStringLiteral("TextLabel"));
    Memo16 = PlaceMemo(Panel1, "Memo16", 0, 31, 616, 100, false);
    Label10 = PlaceAuto<QLabel>(Panel1, "Label10", 0, 135, QStringLiteral("DescriptLabel"));
    Memo17 = PlaceMemo(Panel1, "Memo17", 0, 151, 616, 100, false);
    Label11 = PlaceAuto<QLabel>(Panel1, "Label11", 0, 255, QStringLiteral("Deutsche Beschriftung"));
    Memo18 = PlaceMemo(Panel1, "Memo18", 0, 271, 616, 87, true);
    Label12 = PlaceAuto<QLabel>(Panel1, "Label12", 0, 359, QStringLiteral("Begründungen"));
    Memo19 = PlaceMemo(Panel1, "Memo19", 0, 375, 616, 84, false);
    Button55 = PlaceButton(Panel1, "Button55", QStringLiteral("Button55"), 0, 455, 160, 25);
    Button56 = PlaceButton(Panel1, "Button56", QStringLiteral("Button56"), 456, 455, 160, 25);
    // Hiding the panel hides all its children with it, so one show() brings the whole panel up.
    Panel1->hide();
    // The progress bar stays above the panel.
    ProgressBar1->raise();
}
