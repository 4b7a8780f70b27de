#include "app/Form1.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QFileDialog>
#include <QRadioButton>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

#include "app/Controls.h"
#include "app/HelpWindow.h"
#include "app/ProblemsDialog.h"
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
    // The designed size is the least; a larger window gives the panes room.
    Scroll = new QScrollArea(this);
    Scroll->setFrameShape(QFrame::NoFrame);
    Client = new QWidget;
    Client->setObjectName(QStringLiteral("Client"));
    Client->resize(DesignWidth, DesignHeight);
    Scroll->setWidget(Client);
    Scroll->viewport()->installEventFilter(this);
    setCentralWidget(Scroll);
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
    if (point.size() == 1 && point[0].unicode() < 0x80)
        Session.State.Locale.DecimalSeparator = char(point[0].unicode());
    Session.State.Locale.ShortDateFormat = loc.dateFormat(QLocale::ShortFormat).toStdString();
    Session.State.Locale.LongTimeFormat = loc.timeFormat(QLocale::LongFormat).toStdString();
    Run([](mr::TSession& s, mr::TView& v, mr::TUi&) { mr::FormCreate(s, v); });
    ConnectCommands();
    ConnectCorrectionPanel();
    ConnectFinder();
    ConnectReport();
    ConnectAbilities();
    CreateMatchup();
    CreateRoster();
    CreateWatcher();
    // The whole screen, also where no window manager maximizes the window.
    if (QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size());
    setWindowState(Qt::WindowMaximized);

    // The start-up load runs once the event loop runs.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        StartLoad([](mr::TSession& s, mr::TView& v, mr::TUi& ui) {
            mr::DateiPfad(s, v, ui);
            return mr::LoadBegin(s, v, ui);
        });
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

TForm1::~TForm1() {
    // A load still running finishes first; nothing it reports is shown.
    Closing = true;
    while (Worker.joinable() && !WorkerDone) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (Worker.joinable()) Worker.join();
    if (Comparer.joinable()) Comparer.join();
}

// The interface a load on the worker thread talks through: every call is
// carried out by the window on its own thread, and the worker waits for it.
class TGuiThreadUi : public mr::TUi {
public:
    TGuiThreadUi(TForm1* form, bool quiet) : Form(form), Quiet(quiet) {}
    // A quiet load (a reload after a save) keeps its messages for the status line.
    std::string Said;
    void ShowMessage(const std::string& text) override {
        if (Quiet) {
            Said = text;
            return;
        }
        Call([&] { Form->ShowMessage(text); });
    }
    bool AskYesNo(const std::string& text) override {
        if (Quiet) return false;
        bool yes = false;
        Call([&] { yes = Form->AskYesNo(text); });
        return yes;
    }
    int Ask(const std::string& text, const std::vector<std::string>& answers) override {
        if (Quiet) return -1;
        int chosen = -1;
        Call([&] { chosen = Form->Ask(text, answers); });
        return chosen;
    }
    std::optional<std::string> OpenFile(mr::TOpenDialog dialog) override {
        if (Quiet) return std::nullopt;
        std::optional<std::string> f;
        Call([&] { f = Form->OpenFile(dialog); });
        return f;
    }
    int TextWidth(const std::string& control, const std::string& text) override {
        int w = 0;
        Call([&] { w = Form->TextWidth(control, text); });
        return w;
    }
    std::string ShortenPath(const std::string& control, const std::string& path, int width) override {
        std::string r = path;
        Call([&] { r = Form->ShortenPath(control, path, width); });
        return r;
    }
    void Progress(int position, int max) override {
        Call([&] { Form->Progress(position, max); });
    }

private:
    template <class F>
    void Call(F&& f) {
        if (Form->Closing) return;
        QMetaObject::invokeMethod(
            Form,
            [&] {
                if (!Form->Closing) f();
            },
            Qt::BlockingQueuedConnection);
    }
    TForm1* Form;
    bool Quiet;
};

void TForm1::StartLoad(const std::function<bool(mr::TSession&, mr::TView&, mr::TUi&)>& before, TLoadEnd end) {
    if (Worker.joinable()) return;  // one load at a time
    bool go = false;
    Run([&](mr::TSession& s, mr::TView& v, mr::TUi& ui) { go = before(s, v, ui); });
    if (!go) return;
    auto outcome = std::make_shared<TLoadOutcome>();
    outcome->End = std::move(end);
    outcome->Started.NOW1 = std::chrono::system_clock::now();
    // The worker reads its own copy of the program state; the window keeps
    // working on the session's.
    WorkerDone = false;
    const bool quiet = std::exchange(QuietLoad, false);
    Worker = std::thread([this, outcome, quiet, state = Session.State] {
        TGuiThreadUi ui(this, quiet);
        try {
            outcome->Result = mr::LoadArchives(Session, state, ui);
        } catch (...) {
            outcome->Error = std::current_exception();
            outcome->Said = ui.Said;
        }
        WorkerDone = true;
        QMetaObject::invokeMethod(
            this, [this, outcome] { FinishLoad(outcome); }, Qt::QueuedConnection);
    });
}

void TForm1::FinishLoad(std::shared_ptr<TLoadOutcome> outcome) {
    if (Worker.joinable()) Worker.join();
    if (Closing) return;
    Run([&](mr::TSession& s, mr::TView& v, mr::TUi& ui) {
        if (outcome->Error) {
            // A load that failed keeps the database there was.
            s.Loading = false;
            v.Button4.Enabled = true;
            v.Button1.Enabled = s.Db() != nullptr;
            v.ProgressBar1.Visible = false;
            v.Label3.Caption.clear();
            if (outcome->End) {
                // A reload that failed keeps the data; the status line says why.
                std::string why = outcome->Said;
                try {
                    std::rethrow_exception(outcome->Error);
                } catch (const mr::TCloseWindow&) {
                } catch (const std::exception& e) {
                    if (why.empty()) why = e.what();
                }
                v.Label3.Caption = s.Texts.Format("NeuLadenFehler", {why});
                return;
            }
            std::rethrow_exception(outcome->Error);
        }
        if (outcome->End)
            outcome->End(s, v, ui, std::move(outcome->Result));
        else
            mr::LoadEnd(s, v, ui, std::move(outcome->Result), outcome->Started);
    });
    WatchSources();
}

bool TForm1::eventFilter(QObject* o, QEvent* e) {
    if (o == Scroll->viewport() && e->type() == QEvent::Resize) LayoutClient();
    return QMainWindow::eventFilter(o, e);
}

void TForm1::LayoutClient() {
    const QSize port = Scroll->viewport()->size();
    const int W = std::max(DesignWidth, port.width()), H = std::max(DesignHeight, port.height());
    if (Client->size() != QSize(W, H)) Client->resize(W, H);
    const int dx = W - DesignWidth, dy = H - DesignHeight;
    // The three pane columns share the extra width as they share the designed one.
    const int a1 = dx * 272 / 880, a2 = dx * 280 / 880, a3 = dx - a1 - a2;
    // With one unit its panes reach down to the status line; with two they
    // share the height.
    const bool two = !Memo11->isHidden();
    const int rowH = two ? 420 + dy / 2 : H - 8 - 52 - 12 - 56, lowY = 501 + dy / 2;
    const int fehlerY = two ? 440 + dy / 2 : 8 + rowH + 6;
    const int x1 = 624, x2 = 896 + a1, x3 = 1184 + a1 + a2;
    Memo1->setGeometry(x1, 8, 272 + a1, rowH);
    Button54->setGeometry(x1, fehlerY, 272 + a1, 52);
    Memo11->setGeometry(x1, lowY, 272 + a1, rowH);
    PageControl5->setGeometry(x2, 8, 280 + a2, rowH);
    PageControl6->setGeometry(x2, lowY, 280 + a2, rowH);
    PageControl1->setGeometry(x3, 8, 328 + a3, rowH);
    PageControl2->setGeometry(x3, lowY, 328 + a3, rowH);
    Panel1->setGeometry(x2, 441 + dy / 2, 616 + a2 + a3, 480 + dy / 2);
    ProgressBar1->setGeometry(x1, 432 + dy / 2, 888 + dx, 208);
    Label3->setGeometry(x1, 928 + dy, 888 + dx, 40);
    // The ability column stays at the right edge.
    const int column = 1520 + dx;
    Label7->move(column, 8);
    for (QPushButton* b : CBL1) b->move(column, b->y());
    for (QPushButton* b : CBL2) b->move(column, b->y());
    PageControl3->resize(408, 731 + dy);
    PageControl4->resize(PageControl4->width(), PageControl4->height() + dy - LaidOutDy);
    for (QWidget* w :
         {static_cast<QWidget*>(RadioGroup2), static_cast<QWidget*>(Image1), static_cast<QWidget*>(CheckBox17)})
        w->move(w->x(), w->y() + dy - LaidOutDy);
    LaidOutDy = dy;
}

QString TForm1::ArchiveFilter() const {
    return Q(Session.Texts("BigFilter")) + QStringLiteral(";;") + Q(Session.Texts("AlleDateien"));
}

void TForm1::BeforeDialog() {
    if (Depth > 0) Binding->Push(View);
}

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
        LayoutClient();  // unit 2 shown or hidden changes the panes' heights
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
    if (View.ShowProblems) {
        View.ShowProblems = false;
        auto* d = new TProblemsDialog(this, Session);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
    }
    if (View.ShowHelp) {
        View.ShowHelp = false;
        if (auto* old = findChild<THelpWindow*>()) old->close();
        auto* h = new THelpWindow(this, Q(Session.Texts("HilfeTitel")), Q(Session.Texts.Help));
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->show();
    }
}

QPushButton* TForm1::Button(int n) const {
    return Client->findChild<QPushButton*>(QStringLiteral("Button") + QString::number(n));
}

void TForm1::ShowMessage(const std::string& text) {
    BeforeDialog();
    QMessageBox::information(this, Caption, Shown(text));
}

bool TForm1::AskYesNo(const std::string& text) {
    BeforeDialog();
    return QMessageBox::question(this, Caption, Shown(text), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

int TForm1::Ask(const std::string& text, const std::vector<std::string>& answers) {
    BeforeDialog();
    QMessageBox box(QMessageBox::Question, Caption, Shown(text), QMessageBox::NoButton, this);
    std::vector<QAbstractButton*> buttons;
    for (const std::string& a : answers) buttons.push_back(box.addButton(Shown(a), QMessageBox::AcceptRole));
    if (!buttons.empty()) box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    box.exec();
    const auto it = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return it == buttons.end() ? -1 : int(it - buttons.begin());
}

std::optional<std::string> TForm1::OpenFile(mr::TOpenDialog dialog) {
    BeforeDialog();
    QString f = dialog == mr::TOpenDialog::Folder
                    ? QFileDialog::getExistingDirectory(this)
                    : QFileDialog::getOpenFileName(this, QString(), QString(), ArchiveFilter());
    // The closed dialog is not left painted on the window.
    repaint();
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
    // The load runs on the worker thread, no handler meanwhile: the view
    // holds nothing else to push.
    View.ProgressBar1.Position = position;
    View.ProgressBar1.Max = max;
    View.ProgressBar1.Visible = true;
    Binding->Push(View);
    ProgressBar1->raise();
}

void TForm1::ShowError(const std::string& text) { QMessageBox::critical(this, Caption, Shown(text)); }
