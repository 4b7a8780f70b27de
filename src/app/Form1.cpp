#include "app/Form1.h"

#include "ini/Analysieren.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

#include "state/DateiPfad.h"
#include "state/Errors.h"
#include "state/FileTime.h"

namespace {

const QString Caption = QStringLiteral("Morvane Razezado");

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Line breaks of the interface texts are CR LF or a lone CR.
QString Shown(const std::string& s) {
    QString t = Q(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    return t;
}

template <class W>
W* Place(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* c = new W(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(x, y, w, h);
    return c;
}

// A control sized to its text (labels, check boxes).
template <class W>
W* PlaceAuto(QWidget* parent, const char* name, int x, int y, const QString& text) {
    auto* c = new W(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->move(x, y);
    c->adjustSize();
    return c;
}

QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
    auto* b = Place<QPushButton>(parent, name, x, y, w, h);
    b->setText(text);
    return b;
}

// A read-only text pane without line wrap; scroll bars when needed.
QPlainTextEdit* PlaceMemo(QWidget* parent, const char* name, int x, int y, int w, int h, bool readOnly) {
    auto* m = Place<QPlainTextEdit>(parent, name, x, y, w, h);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setReadOnly(readOnly);
    return m;
}

// A page of a page control; the page's panes fill it.
QWidget* AddPage(QTabWidget* tabs, const char* name, const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    tabs->addTab(page, caption);
    return page;
}

QPlainTextEdit* FillPage(QWidget* page, const char* memo, bool readOnly) {
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(2, 2, 2, 2);
    auto* m = PlaceMemo(page, memo, 0, 0, 10, 10, readOnly);
    lay->addWidget(m);
    return m;
}

QListWidget* PlaceCheckList(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* l = Place<QListWidget>(parent, name, x, y, w, h);
    l->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return l;
}

void AddCheckItem(QListWidget* list, const QString& text) {
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setSizeHint(QSize(list->fontMetrics().horizontalAdvance(text) + 30, 17));
}

// The fixed picture beside the language box.
QPixmap Emblem() {
    QPixmap pm(80, 80);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(40, 4);
    shield.lineTo(72, 14);
    shield.quadTo(72, 56, 40, 76);
    shield.quadTo(8, 56, 8, 14);
    shield.closeSubpath();
    QLinearGradient g(0, 0, 0, 80);
    g.setColorAt(0, QColor(46, 64, 110));
    g.setColorAt(1, QColor(18, 26, 52));
    p.fillPath(shield, g);
    p.setPen(QPen(QColor(201, 162, 69), 3));
    p.drawPath(shield);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(24);
    p.setFont(f);
    p.drawText(QRect(8, 14, 64, 44), Qt::AlignCenter, QStringLiteral("MR"));
    return pm;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(Caption);
    // The layout is measured for a narrow 9-point interface font.
    QFont f = font();
    f.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans Condensed"), f.family()});
    f.setPointSize(9);
    setFont(f);
    CreateControls();
    FormCreate();
    setWindowState(Qt::WindowMaximized);

    // The start-up load runs once the event loop runs.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, [this] {
        Timer2->stop();
        if (Timer2Timer) Guarded(Timer2Timer);
    });
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
    // The layout is designed for a large screen; smaller screens scroll.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    Client = new QWidget;
    Client->setObjectName(QStringLiteral("Client"));
    Client->setFixedSize(1760, 980);
    scroll->setWidget(Client);
    setCentralWidget(scroll);
    QWidget* c = Client;

    // Top left: commands.
    Label4 = PlaceAuto<QLabel>(c, "Label4", 27, 24, QString());
    Button1 = PlaceButton(c, "Button1", QStringLiteral("Suchen"), 24, 56, 232, 37);
    Button1->setEnabled(false);
    Button13 = PlaceButton(c, "Button13", QStringLiteral("Hilfe"), 342, 56, 90, 37);
    Button4 = PlaceButton(c, "Button4", QStringLiteral("Andere Datei auswählen"), 256, 99, 176, 25);
    CheckBox14 = PlaceAuto<QCheckBox>(c, "CheckBox14", 24, 99, QStringLiteral("2 Einheiten anzeigen"));

    // Unit pages: the same layout on both.
    PageControl3 = Place<QTabWidget>(c, "PageControl3", 24, 125, 408, 731);
    TabSheet9 = AddPage(PageControl3, "TabSheet9", QStringLiteral("Einheit 1"));
    TabSheet10 = AddPage(PageControl3, "TabSheet10", QStringLiteral("Einheit 2"));
    PageControl3->setTabVisible(1, false);
    struct UnitPage {
        QComboBox **unitCat, **unitMode, **hordeCat, **hordeMode;
        QPushButton **einheitSuchen, **verlauf, **voelker, **bauplaetze, **hordeSuchen;
        QLabel **labelUnit, **labelHorde;
        QCheckBox** horde;
        QLineEdit **editUnit, **editHorde;
        QListWidget **listUnit, **listHorde;
        const char* names[17];
    };
    const UnitPage pages[2] = {
        {&ComboBox2, &ComboBox7, &ComboBox3, &ComboBox8, &Button5, &Button2, &Button3, &Button10, &Button6, &Label1,
         &Label2, &CheckBox11, &Edit1, &Edit2, &ListBox1, &ListBox2,
         {"ComboBox2", "ComboBox7", "ComboBox3", "ComboBox8", "Button5", "Button2", "Button3", "Button10", "Button6",
          "Label1", "Label2", "CheckBox11", "Edit1", "Edit2", "ListBox1", "ListBox2", "TabSheet9"}},
        {&ComboBox4, &ComboBox9, &ComboBox5, &ComboBox10, &Button8, &Button28, &Button29, &Button31, &Button11,
         &Label5, &Label6, &CheckBox15, &Edit3, &Edit4, &ListBox3, &ListBox4,
         {"ComboBox4", "ComboBox9", "ComboBox5", "ComboBox10", "Button8", "Button28", "Button29", "Button31",
          "Button11", "Label5", "Label6", "CheckBox15", "Edit3", "Edit4", "ListBox3", "ListBox4", "TabSheet10"}},
    };
    for (int i = 0; i < 2; ++i) {
        const UnitPage& u = pages[i];
        QWidget* page = i == 0 ? TabSheet9 : TabSheet10;
        *u.unitCat = Place<QComboBox>(page, u.names[0], 0, 0, 228, 23);
        *u.unitMode = Place<QComboBox>(page, u.names[1], 228, 0, 172, 23);
        *u.einheitSuchen = PlaceButton(page, u.names[4], QStringLiteral("Einheit Suchen"), 228, 27, 172, 23);
        *u.labelUnit = PlaceAuto<QLabel>(page, u.names[9], 0, 37, QStringLiteral("Objectname der Einheit"));
        *u.editUnit = Place<QLineEdit>(page, u.names[12], 0, 59, 400, 23);
        *u.listUnit = Place<QListWidget>(page, u.names[14], 0, 83, 400, 246);
        *u.verlauf = PlaceButton(page, u.names[5], QString::fromLatin1(u.names[5]), 0, 339, 94, 23);
        *u.voelker = PlaceButton(page, u.names[6], QString::fromLatin1(u.names[6]), 102, 339, 94, 23);
        *u.bauplaetze = PlaceButton(page, u.names[7], QString::fromLatin1(u.names[7]), 306, 339, 94, 23);
        (*u.bauplaetze)->setEnabled(false);
        *u.hordeCat = Place<QComboBox>(page, u.names[2], 0, 379, 228, 23);
        *u.hordeMode = Place<QComboBox>(page, u.names[3], 228, 379, 172, 23);
        *u.hordeSuchen = PlaceButton(page, u.names[8], QStringLiteral("Horde Suchen"), 228, 407, 172, 23);
        *u.labelHorde = PlaceAuto<QLabel>(page, u.names[10], 0, 413, QStringLiteral("Objectname der Horde"));
        *u.horde = PlaceAuto<QCheckBox>(page, u.names[11], 140, 413, QStringLiteral("Horde"));
        *u.editHorde = Place<QLineEdit>(page, u.names[13], 0, 435, 400, 23);
        (*u.editHorde)->setEnabled(false);
        *u.listHorde = Place<QListWidget>(page, u.names[15], 0, 459, 400, 246);
    }
    Button9 = PlaceButton(TabSheet9, "Button9", QStringLiteral("Button9"), 204, 339, 94, 23);
    Button9->setEnabled(false);
    // Only the "Einheit Suchen" buttons show their hint; the "Horde Suchen" ones keep it unshown.
    Button6->setProperty("ShowHint", false);
    Button11->setProperty("ShowHint", false);

    // Upgrade pages.
    PageControl4 = Place<QTabWidget>(c, "PageControl4", 440, 8, 184, 487);
    TabSheet11 = AddPage(PageControl4, "TabSheet11", QStringLiteral("Einheit 1"));
    TabSheet12 = AddPage(PageControl4, "TabSheet12", QStringLiteral("Einheit 2"));
    PageControl4->setTabVisible(1, false);
    for (int i = 0; i < 2; ++i) {
        QWidget* page = i == 0 ? TabSheet11 : TabSheet12;
        auto* stance = Place<QComboBox>(page, i == 0 ? "ComboBox6" : "ComboBox11", 0, 0, 176, 23);
        stance->addItems({QStringLiteral("Stance: Offensiv"), QStringLiteral("Stance: Normal"),
                          QStringLiteral("Stance: Deffensiv")});
        stance->setMaxVisibleItems(3);
        stance->setCurrentIndex(1);
        auto* level = Place<QComboBox>(page, i == 0 ? "ComboBox1" : "ComboBox12", 0, 29, 176, 23);
        level->addItem(QStringLiteral("Level 1"));
        level->setMaxVisibleItems(10);
        auto* upgrades = PlaceCheckList(page, i == 0 ? "CheckListBox1" : "CheckListBox2", 0, 69, 176, 388);
        AddCheckItem(upgrades, QStringLiteral("Upgrades"));
        (i == 0 ? ComboBox6 : ComboBox11) = stance;
        (i == 0 ? ComboBox1 : ComboBox12) = level;
        (i == 0 ? CheckListBox1 : CheckListBox2) = upgrades;
    }

    // Report area.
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
    Memo12->hide();
    Memo15 = FillPage(TabSheet16, "Memo15", true);
    PageControl6->hide();

    auto abilityPage = [](QWidget* page, const char* memo, const char* box, QPlainTextEdit*& m, QScrollArea*& s) {
        auto* lay = new QVBoxLayout(page);
        lay->setContentsMargins(2, 2, 2, 2);
        m = PlaceMemo(page, memo, 0, 0, 10, 10, false);
        s = Place<QScrollArea>(page, box, 0, 0, 10, 10);
        auto* inner = new QWidget;
        inner->setObjectName(QString::fromLatin1(box) + QStringLiteral("Inhalt"));
        inner->resize(300, 10);
        s->setWidget(inner);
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

    // Description correction panel, over the lower part of the report area.
    Panel1 = Place<QFrame>(c, "Panel1", 896, 441, 616, 480);
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setAutoFillBackground(true);
    Label8 = PlaceAuto<QLabel>(Panel1, "Label8", 56, 0, QStringLiteral("Klicken Sie auf eine Fähigkeit, um diese zu korrigieren."));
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
    Panel1->hide();

    // The progress bar lies over the lower report area while a load runs.
    ProgressBar1 = Place<QProgressBar>(c, "ProgressBar1", 624, 432, 888, 208);
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    ProgressBar1->raise();

    // Ability buttons: two columns of 16 at their design places, all hidden.
    Label7 = PlaceAuto<QLabel>(c, "Label7", 1520, 8, QStringLiteral("Fähigkeiten"));
    const int left[16] = {15, 16, 17, 18, 19, 20, 34, 21, 22, 23, 24, 25, 26, 35, 36, 37};
    const int right[16] = {38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
    auto ability = [&](int n, int x, int k) {
        std::string name = "Button" + std::to_string(n);
        auto* b = PlaceButton(c, name.c_str(), Q(name), x, 24 + 60 * k, 104, 48);
        b->hide();
        return b;
    };
    std::vector<QPushButton*> l, r;
    for (int k = 0; k < 16; ++k) l.push_back(ability(left[k], 1520, k));
    for (int k = 0; k < 16; ++k) r.push_back(ability(right[k], 1640, k));
    // Unit 1: upper eight of the left column, then of the right; unit 2 the lower eights.
    CBL1.assign(l.begin(), l.begin() + 8);
    CBL1.insert(CBL1.end(), r.begin(), r.begin() + 8);
    CBL2.assign(l.begin() + 8, l.end());
    CBL2.insert(CBL2.end(), r.begin() + 8, r.end());

    // Bottom left.
    RadioGroup2 = Place<QGroupBox>(c, "RadioGroup2", 24, 864, 129, 103);
    RadioGroup2->setTitle(QStringLiteral("Sprache"));
    RadioButton5 = Place<QRadioButton>(RadioGroup2, "RadioButton5", 10, 26, 110, 22);
    RadioButton5->setText(QStringLiteral("Deutsch"));
    RadioButton6 = Place<QRadioButton>(RadioGroup2, "RadioButton6", 10, 56, 110, 22);
    RadioButton6->setText(QStringLiteral("English"));
    Image1 = Place<QLabel>(c, "Image1", 152, 880, 80, 80);
    Image1->setPixmap(Emblem());
    CheckBox17 = PlaceAuto<QCheckBox>(c, "CheckBox17", 272, 864, QStringLiteral("Qyx"));

    // Hidden helpers.
    CheckListBox4 = PlaceCheckList(c, "CheckListBox4", 440, 500, 176, 100);
    CheckListBox4->hide();
    CheckListBox3 = CheckListBox4;
    Button14 = PlaceButton(c, "Button14", QStringLiteral("Button14"), 440, 610, 75, 25);
    Edit5 = Place<QLineEdit>(c, "Edit5", 440, 640, 120, 23);
    RadioGroup1 = Place<QGroupBox>(c, "RadioGroup1", 440, 670, 129, 80);

    // Handlers of this window's own controls. The language buttons apply the
    // language once per switch, on the button that becomes ticked.
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
    connect(CheckBox14, &QCheckBox::toggled, this, [this] { Guarded([this] { CheckBox14Change(); }); });
    connect(CheckBox17, &QCheckBox::toggled, this, [this] { Guarded([this] { CheckBox17Change(); }); });
    for (QRadioButton* rb : {RadioButton5, RadioButton6})
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on) Guarded([this] { RadioGroup2ChangeBounds(); });
        });
}

void TForm1::FormCreate() {
    State = mr::TProgramState{};
    // The locale's formats for the archive's date stamp and the load times.
    QLocale loc;
    State.ShortDateFormat = loc.dateFormat(QLocale::ShortFormat).toStdString();
    State.LongTimeFormat = loc.timeFormat(QLocale::LongFormat).toStdString();
    ButtonList1.clear();
    ButtonList2.clear();
    Allgemeines();
}

void TForm1::Allgemeines() {
    Button14->hide();
    Edit5->hide();
    RadioGroup1->hide();
    State.Qyx = false;
}

bool TForm1::Guarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const mr::TCloseWindow&) {
        close();
    } catch (const std::exception& e) {
        ShowError(e.what());
    }
    return false;
}

void TForm1::Timer1Timer() {
    Timer1->stop();
    Guarded([this] {
        DateiPfad();
        Analysieren();
        Button1->setEnabled(true);
    });
}

void TForm1::SetLanguageButtons(bool deutsch) {
    QRadioButton* rb = deutsch ? RadioButton5 : RadioButton6;
    if (rb->isChecked()) return;  // no change, no application
    {
        QSignalBlocker b5(RadioButton5), b6(RadioButton6);
        rb->setChecked(true);
    }
    RadioGroup2ChangeBounds();
}

void TForm1::SetQyxBox(bool qyx) {
    if (CheckBox17->isChecked() == qyx) return;
    {
        QSignalBlocker b(CheckBox17);
        CheckBox17->setChecked(qyx);
    }
    CheckBox17Change();
}

void TForm1::DateiPfad() {
    mr::TDateiPfadHooks hooks;
    hooks.SetLanguageButtons = [this](bool de) { SetLanguageButtons(de); };
    hooks.SetQyxBox = [this](bool q) { SetQyxBox(q); };
    hooks.SetPathLabel = [this](const std::string& t) {
        Label4->setText(Shown(t));
        Label4->adjustSize();
    };
    mr::DateiPfad(State, *this, hooks);
}

void TForm1::Analysieren() {
    using Clock = std::chrono::system_clock;
    mr::TLoadTimes times;
    times.NOW1 = Clock::now();
    for (QPlainTextEdit* m : {Memo1, Memo2, Memo3, Memo4, Memo5, Memo6, Memo7, Memo8, Memo9, Memo10, Memo11, Memo12})
        m->clear();
    for (QListWidget* l : {ListBox1, ListBox2, ListBox3, ListBox4}) l->clear();
    times.NOW3 = times.NOW1;
    if (LoadArchives) LoadArchives(times);
    else times.NOW3 = Clock::now();

    ProgressBar1->hide();
    PageControl3->setCurrentIndex(0);
    Edit1->setFocus();
    times.NOW2 = Clock::now();
    ShowMessage(mr::LoadFinishedText(State, times, LoadProblems));
    State.Geladen = true;
    Beschreibung();
}

void TForm1::Button4Click() {
    Guarded([this] {
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        ProgressBar1->raise();
        mr::ForgetMainArchive(State);
        DateiPfad();
        Analysieren();
        // A start-up whose load failed becomes ready with this load.
        Button1->setEnabled(true);
    });
}

void TForm1::Button13Click() { ShowMessage(State.SS.Hilfe); }

void TForm1::CheckBox14Change() {
    bool on = CheckBox14->isChecked();
    State.Einheit2 = on;
    PageControl3->setTabVisible(1, on);
    PageControl4->setTabVisible(1, on);
    for (QWidget* w : std::initializer_list<QWidget*>{Memo11, Memo12, PageControl2, PageControl6}) w->setVisible(on);
    if (Auswerten) Auswerten();
}

void TForm1::CheckBox17Change() {
    State.Qyx = CheckBox17->isChecked();
    if (State.Analyse && Auswerten) Auswerten();
    mr::SaveQyx(State, State.Qyx);
}

void TForm1::RadioGroup2ChangeBounds() { Beschreibung(); }

std::vector<std::string> TForm1::ButtonNames() const {
    std::vector<std::string> names;
    for (QPushButton* b : Client->findChildren<QPushButton*>())
        if (b->objectName().startsWith(QStringLiteral("Button"))) names.push_back(b->objectName().toStdString());
    return names;
}

void TForm1::Beschreibung() {
    mr::TLanguageHooks hooks;
    hooks.SwapStringTexts = SwapStringTexts;
    hooks.Auswerten = Auswerten;
    mr::TViewChanges changes;
    try {
        mr::Beschreibung(State, RadioButton5->isChecked(), ButtonNames(), hooks, changes);
    } catch (...) {
        ApplyChanges(changes);  // the steps before the failing one stay applied
        throw;
    }
    ApplyChanges(changes);
}

void TForm1::ApplyChanges(const mr::TViewChanges& changes) {
    for (const auto& [name, ch] : changes) {
        QWidget* w = Client->findChild<QWidget*>(Q(name));
        if (!w) continue;
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            // Filled by the program: no change handler runs.
            QSignalBlocker block(box);
            if (ch.Items) {
                box->clear();
                for (const auto& item : *ch.Items) box->addItem(Q(item));
            }
            if (ch.ItemIndex) box->setCurrentIndex(*ch.ItemIndex);
            // The drop-down list shows long items whole.
            box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 8);
        }
        if (ch.Caption) {
            QString text = Shown(*ch.Caption);
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                b->setText(text);
                if (qobject_cast<QCheckBox*>(w)) b->adjustSize();
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                l->setText(text);
                l->adjustSize();
            } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                g->setTitle(text);
            } else {
                // A page: its tab carries the caption.
                for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
                    if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                        tabs->setTabText(tabs->indexOf(w), text);
                        break;
                    }
            }
        }
        if (ch.Hint) {
            w->setProperty("Hint", Q(*ch.Hint));
            if (w->property("ShowHint").isValid() && !w->property("ShowHint").toBool()) w->setToolTip(QString());
            else w->setToolTip(Shown(*ch.Hint));
        }
    }
}

void TForm1::CheckListBoxScroll(QListWidget* listBox) {
    std::vector<std::string> items;
    for (int i = 0; i < listBox->count(); ++i) items.push_back(listBox->item(i)->text().toStdString());
    QFontMetrics fm(listBox->font());
    int w = mr::CheckListScrollWidth(items, [&](const std::string& s) { return fm.horizontalAdvance(Q(s)); });
    // The list's content is as wide as its widest item: that sets the scroll range.
    for (int i = 0; i < listBox->count(); ++i) listBox->item(i)->setSizeHint(QSize(w, 17));
}

QPushButton* TForm1::Button(int n) const {
    return Client->findChild<QPushButton*>(QStringLiteral("Button") + QString::number(n));
}

void TForm1::ShowMessage(const std::string& text) {
    QMessageBox::information(this, Caption, Shown(text));
}

bool TForm1::AskYesNo(const std::string& text) {
    return QMessageBox::question(this, Caption, Shown(text), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> TForm1::OpenFile(mr::TOpenDialog) {
    QString f = QFileDialog::getOpenFileName(this);
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

int TForm1::TextWidth(const std::string& control, const std::string& text) {
    QWidget* w = Client->findChild<QWidget*>(Q(control));
    QFontMetrics fm(w ? w->font() : font());
    return fm.horizontalAdvance(Q(text));
}

std::string TForm1::ShortenPath(const std::string& control, const std::string& path, int width) {
    return mr::ShortenPathToWidth(path, width, [&](const std::string& s) { return TextWidth(control, s); });
}

void TForm1::Progress(int position, int max) {
    if (ProgressBar1->maximum() != max) ProgressBar1->setMaximum(max);
    ProgressBar1->setValue(position);
    if (ProgressBar1->isHidden()) ProgressBar1->show();
    ProgressBar1->repaint();  // no event is handled while the load runs
}

void TForm1::ShowError(const std::string& text) {
    QMessageBox::critical(this, Caption, Shown(text));
}
