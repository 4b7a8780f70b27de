#include "app/Form1.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QRadioButton>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include "app/Controls.h"
#include "app/RosterWindow.h"
#include "model/Numbers.h"
#include "state/Beschreibung.h"
#include "state/Errors.h"
#include "view/Auswerten.h"
#include "view/Handlers.h"

using mrapp::Q;
using mrapp::Shown;

namespace {
const QString Caption = QStringLiteral("Morvane Razezado");
}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(Caption);
    // The layout is measured for a narrow 9-point interface font.
    QFont f = font();
    f.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans Condensed"), f.family()});
    f.setPointSize(9);
    setFont(f);

    // The layout is designed for a large screen; smaller screens scroll.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    Client = new QWidget;
    Client->setObjectName(QStringLiteral("Client"));
    Client->setFixedSize(1760, 980);
    scroll->setWidget(Client);
    setCentralWidget(scroll);
    CreateCommands();
    CreateUnitPages();
    CreateReport();
    CreateCorrectionPanel();
    CreateAbilityButtons();

    Binding = std::make_unique<TViewBinding>(Client);
    Binding->PullAll(View);

    // Every shown number uses the decimal separator of the user's locale,
    // and the archive's date stamp its date and time formats.
    QLocale loc;
    const QString point = loc.decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 0x80) mr::SetDecimalSeparator(char(point[0].unicode()));
    Session.State.ShortDateFormat = loc.dateFormat(QLocale::ShortFormat).toStdString();
    Session.State.LongTimeFormat = loc.timeFormat(QLocale::LongFormat).toStdString();
    Run([](mr::TSession& s, mr::TView& v, mr::TUi&) { mr::FormCreate(s, v); });
    ConnectCommands();
    ConnectCorrectionPanel();
    ConnectFinder();
    ConnectReport();
    ConnectAbilities();
    CreateMatchup();
    AddRosterButton(*this);
    setWindowState(Qt::WindowMaximized);

    // The start-up load runs once the event loop runs.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        Run(mr::Timer1Timer);
    });
    Timer1->start();
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, [this] {
        Timer2->stop();
        Run(mr::Timer2Timer);
    });
}

TForm1::~TForm1() = default;

bool TForm1::Run(const THandler& handler) {
    const bool outer = Depth == 0;
    if (outer) Binding->Pull(View);
    ++Depth;
    bool ok = false;
    try {
        handler(Session, View, *this);
        ok = true;
    } catch (const mr::TCloseWindow&) {
        --Depth;
        if (outer) Binding->Push(View);
        close();
        return false;
    } catch (const std::exception& e) {
        // What the handler did before the error stays done.
        --Depth;
        if (outer) {
            Binding->Push(View);
            Requests();
        }
        ShowError(e.what());
        if (outer) emit Handled();
        return false;
    }
    --Depth;
    if (outer) {
        Binding->Push(View);
        Requests();
        emit Handled();
    }
    return ok;
}

void TForm1::Requests() {
    if (!View.Focus.empty()) {
        if (QWidget* w = Binding->Widget(View.Focus)) w->setFocus();
        View.Focus.clear();
    }
    if (View.Timer2) {
        View.Timer2 = false;
        Timer2->start();
    }
}

void TForm1::ConnectCommands() {
    // The language buttons apply the language once per switch, on the
    // button that becomes ticked.
    connect(Button4, &QPushButton::clicked, this, [this] { Run(mr::Button4Click); });
    connect(Button13, &QPushButton::clicked, this, [this] { Run(mr::Button13Click); });
    connect(CheckBox14, &QCheckBox::toggled, this, [this] { Run(mr::CheckBox14Change); });
    connect(CheckBox17, &QCheckBox::toggled, this, [this] { Run(mr::CheckBox17Change); });
    for (QRadioButton* rb : {RadioButton5, RadioButton6})
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on) Run(mr::RadioGroup2ChangeBounds);
        });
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
    if (ProgressBar1->isHidden()) {
        ProgressBar1->show();
        ProgressBar1->raise();
        // Shown outside the view: the end of the load hides it through the view.
        Binding->Shown.ProgressBar1.Visible = true;
        View.ProgressBar1.Visible = true;
    }
    ProgressBar1->repaint();  // no event is handled while the load runs
}

void TForm1::ShowError(const std::string& text) {
    QMessageBox::critical(this, Caption, Shown(text));
}
