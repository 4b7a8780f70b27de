/*
 * Compares the two shown units in a table and a chart, and ranks unit 1 against all opponents on a
 * second page. The first page is computed at once on each refresh. The second runs on a worker
 * thread with a job of its own: FillAgainstAll() decides whether the kept rows still fit,
 * StartAgainstAll() launches the job, and AgainstAllDone() takes its result back on the window's
 * thread. One job runs at a time; a newer request stops it and starts when it has ended. The form
 * refreshes an open window after its handlers, and a double click on an opponent goes back through
 * the form's Run().
 */
#include "app/MatchupWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <exception>

#include "app/Controls.h"
#include "app/Form1.h"
#include "eval/Matchup.h"
#include "model/Numbers.h"

using mrapp::Q;

namespace {

// A cell that sorts by a number of its own, not by its text.
class TSortItem : public QTableWidgetItem {
public:
    // The number is stored under Qt::UserRole, beside the displayed text. Other data of the cell
    // must use another role, as the row index in ShowAgainstAll() does with UserRole + 1.
    TSortItem(const QString& text, double key) : QTableWidgetItem(text) { setData(Qt::UserRole, key); }
    // The table widget calls this when it sorts. Compared as text, "10" would come before "9";
    // compared by key, 9 comes first.
    bool operator<(const QTableWidgetItem& other) const override {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

// A cell without a key, sorted by its text. Editing is switched off because a double click would
// otherwise open an editor, and in the table of opponents it picks the row.
QTableWidgetItem* Cell(const QString& text) {
    auto* i = new QTableWidgetItem(text);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

QTableWidgetItem* Cell(const QString& text, double key) {
    auto* i = new TSortItem(text, key);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

}  // namespace

// The form is the parent, so it owns the window, while Qt::Window still makes it a separate
// top-level window. The connections are made after both pages are added, so building the tabs does
// not trigger them, and Refresh() comes last because it uses nearly every widget created before
// it.
TMatchupWindow::TMatchupWindow(TForm1& form) : QWidget(&form, Qt::Window), Form(form) {
    setObjectName(QStringLiteral("MatchupWindow"));
    setWindowTitle(QStringLiteral("Matchup"));
    // As large as the table and chart need, within the screen.
    const QRect screen = form.screen() != nullptr ? form.screen()->availableGeometry() : QRect(0, 0, 1366, 768);
    // Nine tenths of the screen is the upper limit: at 1366 x 768 the width stays 900, but the
    // height becomes 691 instead of 760.
    resize(std::min(900, screen.width() * 9 / 10), std::min(760, screen.height() * 9 / 10));
    auto* lay = new QVBoxLayout(this);
    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("MatchupTabs"));
    lay->addWidget(Tabs);

    auto* one = new QWidget;
    auto* l1 = new QVBoxLayout(one);
    Outcome = new QLabel(one);
    Outcome->setObjectName(QStringLiteral("MatchupOutcome"));
    Outcome->setWordWrap(true);
    QFont bold = Outcome->font();
    bold.setBold(true);
    Outcome->setFont(bold);
    l1->addWidget(Outcome);
    Table = new QTableWidget(0, 3, one);
    Table->setObjectName(QStringLiteral("MatchupTable"));
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setSelectionMode(QAbstractItemView::NoSelection);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
    l1->addWidget(Table, 1);
    Chart = new QChartView(new QChart, one);
    Chart->setObjectName(QStringLiteral("MatchupChart"));
    Chart->setRenderHint(QPainter::Antialiasing);
    Chart->setMinimumHeight(240);
    l1->addWidget(Chart, 1);
    Tabs->addTab(one, QStringLiteral("Matchup"));

    auto* all = new QWidget;
    auto* l2 = new QVBoxLayout(all);
    Summary = new QLabel(all);
    Summary->setObjectName(QStringLiteral("AgainstAllSummary"));
    Summary->setWordWrap(true);
    l2->addWidget(Summary);
    AllProgress = new QProgressBar(all);
    AllProgress->setObjectName(QStringLiteral("AgainstAllProgress"));
    AllProgress->setRange(0, 0);  // busy until the opponents are counted
    AllProgress->hide();
    l2->addWidget(AllProgress);
    AllTick = new QTimer(this);
    // The worker must not touch widgets, so the window's thread reads the job's counters every 50
    // ms while a job runs.
    AllTick->setInterval(50);
    connect(AllTick, &QTimer::timeout, this, [this] { ShowProgress(); });
    AllTable = new QTableWidget(0, 8, all);
    AllTable->setObjectName(QStringLiteral("AgainstAllTable"));
    AllTable->verticalHeader()->hide();
    AllTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    AllTable->setSelectionMode(QAbstractItemView::SingleSelection);
    AllTable->horizontalHeader()->setStretchLastSection(true);
    AllTable->verticalHeader()->setDefaultSectionSize(AllTable->fontMetrics().height() + 6);
    l2->addWidget(AllTable);
    Tabs->addTab(all, QString());
    // The comparison with all opponents is computed only when its page is opened, not whenever the
    // window is.
    connect(Tabs, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1) FillAgainstAll();
    });
    connect(AllTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { PickRow(row); });
    Refresh();
}

// Brings the window up to date with the session. The tab's title is read anew because the
// interface language may have changed. The second page is left alone while it is not in front;
// opening it catches up through currentChanged.
void TMatchupWindow::Refresh() {
    Tabs->setTabText(1, Q(Form.Session.Texts("GegenAlleTitel")));
    FillMatchup();
    if (Tabs->currentIndex() == 1) FillAgainstAll();
}

// Clears the table and the chart before anything else, so that the early return without two units
// leaves no figures of an earlier pair behind.
void TMatchupWindow::FillMatchup() {
    const mr::TSession& s = Form.Session;
    QChart* chart = Chart->chart();
    chart->removeAllSeries();
    // removeAllSeries() deletes the series, but removeAxis() hands the axis back to the caller, so
    // without the delete each refresh would leave three axes behind.
    for (QAbstractAxis* a : chart->axes()) {
        chart->removeAxis(a);
        delete a;
    }
    Table->setRowCount(0);
    if (!s.State.Einheit2 || s.Object1 == nullptr || s.Object2 == nullptr) {
        Outcome->setText(Q(s.Texts("MatchupZweiEinheiten")));
        return;
    }
    const char sep = Form.Session.State.Locale.DecimalSeparator;
    const mr::TFigures &A = s.Figures1, &B = s.Figures2;
    const mr::TMatchup m = mr::Matchup(A, B);
    Outcome->setText(Q(mr::MatchupOutcome(m, A, B, s.Texts, sep)));

    const std::vector<mr::TMatchupRow> rows = mr::MatchupRows(m, A, B, s.Texts, sep);
    Table->setHorizontalHeaderLabels(
        {QString(), Q(s.Texts("MatchupSpalteEinheit1")), Q(s.Texts("MatchupSpalteEinheit2"))});
    Table->setRowCount(int(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Table->setItem(int(i), 0, Cell(Q(rows[i].Label)));
        Table->setItem(int(i), 1, Cell(Q(rows[i].Value1)));
        Table->setItem(int(i), 2, Cell(Q(rows[i].Value2)));
    }
    Table->resizeColumnsToContents();

    // Health left of each side over the fight, and the members beside it.
    const std::string names[2] = {mr::SideName(A), mr::SideName(B)};
    const QColor colors[2] = {QColor(46, 64, 140), QColor(170, 60, 40)};
    auto* time = new QValueAxis;
    time->setTitleText(Q(s.Texts("KurveZeit")));
    auto* health = new QValueAxis;
    health->setTitleText(Q(s.Texts("KurveLeben")));
    auto* members = new QValueAxis;
    members->setTitleText(Q(s.Texts("KurveMitglieder")));
    members->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(health, Qt::AlignLeft);
    chart->addAxis(members, Qt::AlignRight);
    // First pass over the curve: the latest time, the greatest health and the greatest member
    // count of both sides, so that the two share the same axes. The count starts at 1 to keep its
    // axis from having an empty range.
    double end = 0, top = 0;
    int most = 1;
    for (const mr::TFightPoint& p : m.Fight.Curve) {
        end = std::max(end, p.Time);
        top = std::max({top, p.Health[0], p.Health[1]});
        most = std::max({most, p.Members[0], p.Members[1]});
    }
    if (end <= 0) end = 1;  // nobody falls: the start alone
    for (int side = 0; side < 2; ++side) {
        // The legend says which line is which: health on the left axis,
        // members on the right.
        auto* h = new QLineSeries;
        h->setName(Q(s.Texts.Format("KurveLebenLinie", {names[side]})));
        h->setObjectName(QStringLiteral("Health%1").arg(side + 1));
        h->setPen(QPen(colors[side], 2));
        auto* n = new QLineSeries;
        n->setName(Q(s.Texts.Format("KurveMitgliederLinie", {names[side]})));
        n->setObjectName(QStringLiteral("Members%1").arg(side + 1));
        n->setPen(QPen(colors[side], 1, Qt::DashLine));
        // -1 means no point has been drawn yet. Each later point is preceded by one at the same
        // time with the old count, which makes a vertical step: 5 members at time 0 and 4 at time
        // 3 become (0, 5), (3, 5), (3, 4) rather than a slope.
        int before = -1;
        for (const mr::TFightPoint& p : m.Fight.Curve) {
            h->append(p.Time, p.Health[side]);
            // Members fall in steps at the moment of a death.
            if (before >= 0) n->append(p.Time, before);
            n->append(p.Time, p.Members[side]);
            before = p.Members[side];
        }
        // A single point would draw no line, so it is repeated at the right edge and gives a level
        // one.
        if (m.Fight.Curve.size() == 1) {
            h->append(end, m.Fight.Curve[0].Health[side]);
            n->append(end, m.Fight.Curve[0].Members[side]);
        }
        // The series must belong to the chart before an axis can be attached to it, so these two
        // calls come first.
        chart->addSeries(h);
        chart->addSeries(n);
        h->attachAxis(time);
        h->attachAxis(health);
        n->attachAxis(time);
        n->attachAxis(members);
    }
    time->setRange(0, end);
    // Leaves 5 percent of room above the highest value: 1000 gives 1050, which applyNiceNumbers()
    // then widens to round tick values. With no health at all the axis still runs from 0 to 1.
    health->setRange(0, top > 0 ? top * 1.05 : 1);
    health->applyNiceNumbers();
    health->setLabelFormat(QStringLiteral("%.0f"));
    members->setRange(0, most);
    // Six members need seven ticks, 0 to 6, so every label is a whole number.
    if (most <= 10) members->setTickCount(most + 1);  // a tick per member
}

// One computation of unit 1 against all: a session of its own over the
// database (which a reload does not take away from it), unit 1's figures
// as they were asked for, and the rows.
struct TMatchupWindow::TJob {
    mr::TSession Session;
    mr::TFigures Unit1;
    // The value of Requested when the job started; if Requested has moved on by the time the job
    // ends, its rows are outdated.
    int Number = 0;
    // The worker writes Rows and Error, and the window reads them only after joining the thread,
    // so they need no lock.
    std::vector<mr::TAgainstAllRow> Rows;
    std::exception_ptr Error;
    // The part both threads use during the computation: the window reads Total and Done from it
    // and sets Stop.
    mr::TAgainstAllProgress Progress;
};

// The thread must be joined before the window goes: destroying a joinable std::thread ends the
// program, and the worker still uses this window to report its end.
TMatchupWindow::~TMatchupWindow() { StopAgainstAll(); }

// Blocks the calling thread until the worker has ended. The check is needed because join() on a
// thread that was never started or is already joined throws.
void TMatchupWindow::WaitForAgainstAll() {
    if (Worker.joinable()) Worker.join();
}

// Sets Stop before waiting, so that the wait is for a computation already asked to end rather than
// for a full one.
void TMatchupWindow::StopAgainstAll() {
    if (Current) Current->Progress.Stop = true;
    WaitForAgainstAll();
}

void TMatchupWindow::ShowProgress() {
    if (!Current) return;
    const int total = int(Current->Progress.Total), done = int(Current->Progress.Done);
    // Until the opponents are counted the total is 0 and the bar keeps its busy display.
    if (total <= 0) return;
    if (AllProgress->maximum() != total) AllProgress->setRange(0, total);
    AllProgress->setValue(std::min(done, total));
}

// Runs on the window's thread and takes everything the worker needs into the job beforehand. It
// may only be called without a current job: assigning to a std::thread that is still joinable ends
// the program. AgainstAllDone() therefore joins before it clears Current, and FillAgainstAll()
// checks Current first.
void TMatchupWindow::StartAgainstAll() {
    auto job = std::make_shared<TJob>();
    // The worker gets its own copy of the state and of unit 1's figures, so the user can go on
    // changing the form meanwhile.
    job->Session.State = Form.Session.State;
    job->Session.ShareDatabase(Form.Session);
    job->Unit1 = Form.Session.Figures1;
    job->Number = Requested;
    Current = job;
    AllProgress->setRange(0, 0);
    AllProgress->setFormat(Q(Form.Session.Texts("GegenAlleFortschritt")));
    AllTick->start();
    // The lambda holds the job by shared pointer, which keeps it alive even if the window lets go
    // of it first.
    Worker = std::thread([this, job] {
        try {
            job->Rows = mr::AgainstAll(job->Session, job->Unit1, 0, &job->Progress);
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is carried
            // to the window and shown there.
            job->Error = std::current_exception();
        }
        // Queued, so that AgainstAllDone() runs in the window's event loop and not on the worker.
        QMetaObject::invokeMethod(
            this, [this, job] { AgainstAllDone(job); }, Qt::QueuedConnection);
    });
}

// Takes over a finished job. Joining is brief, since posting this call was the worker's last step.
// Current is cleared before FillAgainstAll() can be called, which would otherwise take the
// finished job for a running one and start nothing.
void TMatchupWindow::AgainstAllDone(const std::shared_ptr<TJob>& job) {
    if (job != Current) return;
    WaitForAgainstAll();
    Current.reset();
    AllTick->stop();
    AllProgress->hide();
    if (job->Number != Requested || job->Progress.Stop) {
        // Unit 1 changed meanwhile, or the computation was stopped: these
        // rows are for an older one or not all there. The page shown
        // computes the newest.
        if (Tabs->currentIndex() == 1) FillAgainstAll();
        return;
    }
    if (job->Error) {
        // Marks the kept rows as not valid, so the next FillAgainstAll() computes again instead of
        // showing them.
        AllDone = false;
        try {
            std::rethrow_exception(job->Error);
        } catch (const std::exception& e) {
            Form.ShowError(e.what());
        }
        return;
    }
    Rows = std::move(job->Rows);
    // Notes the figures the rows were computed for, which FillAgainstAll() compares with the
    // present ones. If the page is not in front, the rows wait here and are shown without a new
    // computation when it is opened.
    AllFor = job->Unit1;
    AllDone = true;
    if (Tabs->currentIndex() == 1) ShowAgainstAll();
}

// Shows kept rows if they fit unit 1, otherwise asks for new ones. Example: rows for A are kept,
// the user goes to B and, while B is computed, back to A. B's job is stopped, and when it ends
// AgainstAllDone() calls this again; now no job runs and A's rows still fit, so they are shown at
// once.
void TMatchupWindow::FillAgainstAll() {
    const mr::TSession& s = Form.Session;
    const bool shown = s.Object1 != nullptr && s.Db() != nullptr;
    if (!shown || (AllDone && AllFor == s.Figures1 && !Current)) return ShowAgainstAll();
    if (Current && Wanted == s.Figures1) return;  // on its way
    if (Current) Current->Progress.Stop = true;   // for an older unit 1: its end starts the newest
    // The rows shown are for another unit 1: they go while the new ones are
    // computed.
    Wanted = s.Figures1;
    // Raised before StartAgainstAll(), which copies the number into the job; any job started
    // earlier is outdated from here on.
    ++Requested;
    AllTable->setRowCount(0);
    Summary->setText(Q(s.Texts.Format("GegenAlleLaeuft", {mr::SideName(s.Figures1)})));
    AllProgress->show();
    // With a job still running nothing starts here: its end leads through AgainstAllDone() back to
    // this method.
    if (!Current) StartAgainstAll();
}

// Fills the table from Rows and AllFor without computing a fight. Without a unit or a database it
// still asks for the table, with no rows, to get the headings in the current language.
void TMatchupWindow::ShowAgainstAll() {
    const mr::TSession& s = Form.Session;
    const char sep = Form.Session.State.Locale.DecimalSeparator;
    const mr::TFigures& A = AllFor;
    const bool shown = s.Object1 != nullptr && s.Db() != nullptr;
    // The core's table: its headings, texts and sort keys; the rank keeps the row's place in Rows.
    const std::vector<mr::TAgainstAllRow> none;
    const mr::TAgainstAllTable table = mr::AgainstAllTable(shown ? Rows : none, A, s.Texts, sep);
    QStringList headings;
    for (const std::string& c : table.Columns) headings << Q(c);
    AllTable->setHorizontalHeaderLabels(headings);
    if (!shown) {
        AllTable->setRowCount(0);
        Summary->clear();
        return;
    }
    // With sorting on, the table would move a row as soon as its sorted cell is set, and the
    // remaining cells would land in other rows.
    AllTable->setSortingEnabled(false);
    AllTable->setRowCount(int(table.Rows.size()));
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        for (std::size_t k = 0; k < table.Rows[i].size(); ++k) {
            const mr::TAgainstAllCell& c = table.Rows[i][k];
            QTableWidgetItem* item = c.Key ? Cell(Q(c.Text), *c.Key) : Cell(Q(c.Text));
            // Keeps the index into Rows with the first cell, so it travels with the row when the
            // user sorts by another column.
            if (k == 0) item->setData(Qt::UserRole + 1, int(i));
            AllTable->setItem(int(i), int(k), item);
        }
    }
    AllTable->setSortingEnabled(true);
    // Each fill starts again in ascending order of the first column, whatever column the user had
    // sorted by.
    AllTable->sortItems(0, Qt::AscendingOrder);
    AllTable->resizeColumnsToContents();

    // front() and back() below need at least one row.
    if (Rows.empty()) {
        Summary->clear();
        return;
    }
    // Names an opponent by its in-game name, or by its object name when that is empty, with the
    // cost efficiency in brackets or a dash when there is none. The summary takes the first and
    // last entry of Rows, which sorting the table does not change.
    auto line = [&](const mr::TAgainstAllRow& r) {
        return (r.InGameName.empty() ? r.Name : r.InGameName) + " (" +
               (r.CostEfficiency ? mr::SRunden(*r.CostEfficiency, sep) : std::string("—")) + ")";
    };
    Summary->setText(Q(s.Texts.Format("GegenAlleZusammenfassung", {mr::SideName(A), std::to_string(Rows.size()),
                                                                   line(Rows.front()), line(Rows.back())})));
}

// The row is the place on screen, which differs from the index in Rows once the table is sorted,
// so the index is read from the first cell and checked against the present Rows.
void TMatchupWindow::PickRow(int row) {
    const QTableWidgetItem* name = AllTable->item(row, 0);
    if (name == nullptr) return;
    const int i = name->data(Qt::UserRole + 1).toInt();
    if (i < 0 || std::size_t(i) >= Rows.size()) return;
    // Copied, so the handler does not depend on Rows staying unchanged while it runs. Run() shows
    // an error itself, so its result is not needed here.
    const mr::TOpponent o = Rows[std::size_t(i)].Opponent;
    Form.Run([o](mr::TSession& s, mr::TView& v, mr::TUi& ui) { mr::PickOpponent(s, v, ui, o); });
}

void TForm1::CreateMatchup() {
    // Beside "2 Einheiten anzeigen": the comparison of the two shown units.
    ButtonMatchup = mrapp::PlaceButton(Client, "ButtonMatchup", QStringLiteral("Matchup"), 180, 99, 72, 25);
    // Runs once now for the starting state and then after each outermost handler. A hidden window
    // is skipped, which is why the click below refreshes it before showing it.
    auto update = [this] {
        ButtonMatchup->setEnabled(Session.State.Einheit2 && Session.Object1 != nullptr && Session.Object2 != nullptr);
        if (MatchupWindow != nullptr && MatchupWindow->isVisible()) MatchupWindow->Refresh();
    };
    update();
    connect(this, &TForm1::Handled, this, update);
    connect(ButtonMatchup, &QPushButton::clicked, this, [this] {
        // Created at the first click and used again afterwards, so the rows already computed
        // survive closing the window.
        if (MatchupWindow == nullptr) MatchupWindow = new TMatchupWindow(*this);
        MatchupWindow->Refresh();
        MatchupWindow->show();
        MatchupWindow->raise();
        MatchupWindow->activateWindow();
    });
}
