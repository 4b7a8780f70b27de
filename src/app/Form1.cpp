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
#include <QVBoxLayout>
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
    // The status line lies below the scrolled area, always in view.
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("Frame"));
    auto* lay = new QVBoxLayout(frame);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    Scroll = new QScrollArea(frame);
    Scroll->setFrameShape(QFrame::NoFrame);
    Client = new QWidget;
    Client->setObjectName(QStringLiteral("Client"));
    Client->resize(DesignWidth, DesignHeight);
    Scroll->setWidget(Client);
    Scroll->viewport()->installEventFilter(this);
    lay->addWidget(Scroll, 1);
    setCentralWidget(frame);
    CreateCommands();
    Label3->setParent(frame);
    Label3->setContentsMargins(8, 2, 8, 2);
    Label3->setMinimumHeight(2 * Label3->fontMetrics().lineSpacing() + 6);
    lay->addWidget(Label3);
    CreateUnitPages();
    CreateReport();
    CreateCorrectionPanel();
    CreateAbilityButtons();

    Binding = std::make_unique<TViewBinding>(frame);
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
    // Every control's designed place, before any layout moves it.
    for (QWidget* w : Client->findChildren<QWidget*>()) DesignedGeometry.emplace(w, w->geometry());
    Built = true;
    LayoutClient();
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
                    if (why.empty()) why = mr::ErrorText(e, s.State.Deutsch());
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

QRect TForm1::Designed(QWidget* w) {
    auto [it, added] = DesignedGeometry.try_emplace(w, w->geometry());
    return it->second;
}

void TForm1::LayoutClient() {
    if (!Built) return;
    const QSize port = Scroll->viewport()->size();
    // Below the designed size the panes move closer and shrink, down to the
    // least size at which a unit can still be read; below that it scrolls.
    const bool compact = port.width() < DesignWidth || port.height() < DesignHeight;
    const int W = compact ? std::max(CompactWidth, port.width()) : port.width();
    const int H = compact ? std::max(CompactHeight, port.height()) : port.height();
    if (Client->size() != QSize(W, H)) Client->resize(W, H);
    const int column = W - (DesignWidth - 1520);  // as far from the right edge as designed
    LayoutAbilityColumn(column, compact ? std::min(1.0, double(H - 8) / (DesignHeight - 8)) : 1.0);
    if (compact)
        LayoutCompact(H, column);
    else
        LayoutDesigned(W, H);
}

void TForm1::LayoutAbilityColumn(int column, double s) {
    // The core places the ability buttons in the designed height; a
    // shorter window shrinks their column by s to fit.
    Label7->move(column, s < 1 ? 4 : 8);
    for (const auto* list : {&CBL1, &CBL2})
        for (QPushButton* b : *list) {
            const mr::TButtonView& v = Binding->Shown.Button(b->objectName().mid(6).toInt());
            const int top = v.Top >= 0 ? v.Top : Designed(b).y();
            const int height = v.Height >= 0 ? v.Height : Designed(b).height();
            const int width = v.Width >= 0 ? v.Width : Designed(b).width();
            b->setGeometry(column, int(top * s), width, std::max(24, int(height * s)));
        }
}

void TForm1::LayoutDesigned(int W, int H) {
    const bool two = !Memo11->isHidden();
    const int dx = W - DesignWidth, dy = H - DesignHeight;
    // The three pane columns share the extra width as they share the designed one.
    const int a1 = dx * 272 / 880, a2 = dx * 280 / 880, a3 = dx - a1 - a2;
    // With one unit its panes reach down to the window's foot; with two
    // they share the height.
    const int rowH = two ? 420 + dy / 2 : H - 8 - 52 - 12, lowY = 501 + dy / 2;
    const int fehlerY = two ? 440 + dy / 2 : 8 + rowH + 6;
    const int x1 = 624, x2 = 896 + a1, x3 = 1184 + a1 + a2;
    for (QWidget* w : LeftColumn()) w->setGeometry(Designed(w));
    for (QWidget* w : PageControls()) w->setGeometry(Designed(w));
    PageControl3->setGeometry(QRect(Designed(PageControl3).topLeft(), QSize(408, 731 + dy)));
    const QRect up = Designed(PageControl4);
    PageControl4->setGeometry(up.x(), up.y(), up.width(), up.height() + dy);
    for (QWidget* w : Foot()) w->setGeometry(Designed(w).translated(0, dy));
    RadioButton6->setGeometry(Designed(RadioButton6));
    Image1->setGeometry(Designed(Image1).translated(0, dy));
    Memo1->setGeometry(x1, 8, 272 + a1, rowH);
    Button54->setGeometry(x1, fehlerY, 272 + a1, 52);
    Memo11->setGeometry(x1, lowY, 272 + a1, rowH);
    PageControl5->setGeometry(x2, 8, 280 + a2, rowH);
    PageControl6->setGeometry(x2, lowY, 280 + a2, rowH);
    PageControl1->setGeometry(x3, 8, 328 + a3, rowH);
    PageControl2->setGeometry(x3, lowY, 328 + a3, rowH);
    Panel1->setGeometry(x2, 441 + dy / 2, 616 + a2 + a3, 480 + dy / 2);
    ProgressBar1->setGeometry(x1, 432 + dy / 2, 888 + dx, 208);
}

void TForm1::LayoutCompact(int H, int column) {
    const bool two = !Memo11->isHidden();
    // The left column moves up and closer to the edge; its lists share the
    // height that is left.
    for (QWidget* w : LeftColumn()) w->setGeometry(Designed(w).translated(-16, -36));
    Label4->move(Designed(Label4).topLeft() + QPoint(-16, -20));
    const int footH = 50;
    const int pageY = Designed(PageControl3).y() - 36;
    const int pageH = H - pageY - footH - 10;
    PageControl3->setGeometry(8, pageY, 408, pageH);
    const int d = std::max(0, (731 - pageH) / 2);  // taken from each of the two result lists
    for (QWidget* w : PageControls()) {
        QRect g = Designed(w);
        if (w == ListBox1 || w == ListBox2 || w == ListBox3 || w == ListBox4) g.setHeight(g.height() - d);
        if (g.y() > 83) g.translate(0, -d);  // below the first list
        w->setGeometry(g);
    }
    // The language box, the emblem and "Qyx" in one low row at the foot.
    const int footY = H - footH - 4;
    RadioGroup2->setGeometry(8, footY, 210, footH);
    RadioButton5->setGeometry(10, 22, 95, 22);
    RadioButton6->setGeometry(105, 22, 95, 22);
    Image1->setGeometry(226, footY, footH, footH);
    CheckBox17->move(288, footY + 18);
    PageControl4->setGeometry(424, 8, 184, H - 16);

    // The panes between the upgrade list and the ability column. One unit:
    // its report above its bonuses, the armor, weapon and ability pages
    // beside them. Two units: three columns, unit 2's row below unit 1's.
    const int x1 = 616, span = column - 8 - x1;
    const int fehlerH = 28, fehlerY = H - fehlerH - 4;
    Button54->setGeometry(x1, fehlerY, two ? span : span / 2, fehlerH);
    if (!two) {
        const int a = span / 2, b = span - a - 6;
        const int top = (fehlerY - 12) * 11 / 20;
        Memo1->setGeometry(x1, 4, a, top);
        PageControl5->setGeometry(x1, 8 + top, a, fehlerY - 12 - top);
        PageControl1->setGeometry(x1 + a + 6, 4, b, H - 8);
    } else {
        const int a1 = span * 272 / 880, a2 = span * 280 / 880, a3 = span - a1 - a2 - 8;
        const int rowH = (fehlerY - 12) / 2, lowY = 8 + rowH;
        const int x2 = x1 + a1 + 4, x3 = x2 + a2 + 4;
        Memo1->setGeometry(x1, 4, a1, rowH);
        Memo11->setGeometry(x1, lowY, a1, rowH);
        PageControl5->setGeometry(x2, 4, a2, rowH);
        PageControl6->setGeometry(x2, lowY, a2, rowH);
        PageControl1->setGeometry(x3, 4, a3, rowH);
        PageControl2->setGeometry(x3, lowY, a3, rowH);
    }
    Panel1->setGeometry(x1, H / 3, span, fehlerY - 4 - H / 3);
    ProgressBar1->setGeometry(x1, H / 2 - 100, span, 200);
}

std::vector<QWidget*> TForm1::LeftColumn() const {
    std::vector<QWidget*> r{Button1, Button13, Button4, Button57, CheckBox14, ButtonMatchup};
    if (auto* roster = Client->findChild<QPushButton*>(QStringLiteral("ButtonRoster"))) r.push_back(roster);
    return r;
}

std::vector<QWidget*> TForm1::PageControls() const {
    std::vector<QWidget*> r;
    for (QWidget* page : {TabSheet9, TabSheet10})
        for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) r.push_back(w);
    return r;
}

std::vector<QWidget*> TForm1::Foot() const { return {RadioGroup2, CheckBox17}; }

QString TForm1::ArchiveFilter() const {
    return Q(Session.Texts("BigFilter")) + QStringLiteral(";;") + Q(Session.Texts("AlleDateien"));
}

void TForm1::BeforeDialog() {
    // Outside a handler the widgets may hold input that Run has not pulled yet, so the view is not
    // written over them.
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
        ShowError(mr::ErrorText(e, Session.State.Deutsch()));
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

// Runs after Push, so a widget that is to get the focus already has the state the handler gave it.
// Requests are reset here so that they are served once.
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
        // Closing the old window first keeps a single help window, rebuilt with the texts as they
        // are now.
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
    // The index follows the order of answers, however the platform arranges the buttons. It is -1
    // when none of them was clicked, as with an empty list.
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
    // Measured in the named control's own font; an unknown name falls back to the window's font.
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
    // The bar lies across the pane columns, so it has to be brought in front of them.
    ProgressBar1->raise();
}

void TForm1::ShowError(const std::string& text) { QMessageBox::critical(this, Caption, Shown(text)); }
