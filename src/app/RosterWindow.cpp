#include "app/RosterWindow.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <variant>

#include "app/Controls.h"
#include "app/Form1.h"
#include "model/FsPath.h"
#include "model/Numbers.h"
#include "state/Errors.h"
#include "state/TextFile.h"
#include "view/RosterHeadings.h"

using mrapp::Q;

namespace mrapp {

// The roster table as a Qt model: the shown text in DisplayRole (numbers as
// the program shows them, with the locale's decimal separator), the value
// to sort by in UserRole (numbers as numbers).
class TRosterModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void Set(const mr::TTable* t, char separator = '.') {
        beginResetModel();
        Table = t;
        Separator = separator;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || Table == nullptr ? 0 : int(Table->Rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || Table == nullptr ? 0 : int(Table->Columns.size());
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (Table == nullptr || !i.isValid()) return {};
        const mr::TCell& c = Table->Rows[std::size_t(i.row())][std::size_t(i.column())];
        const double* d = std::get_if<double>(&c);
        switch (role) {
            case Qt::DisplayRole:
                return d != nullptr ? Q(mr::SRunden(*d, Separator)) : Q(mr::CellText(c));
            case Qt::UserRole:
                if (d != nullptr) return *d;
                if (const std::string* s = std::get_if<std::string>(&c)) return Q(*s);
                return {};
            case Qt::TextAlignmentRole:
                return d != nullptr ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
            case Qt::BackgroundRole: {
                // A row whose figures the last save changed, until the next reload.
                const std::string* object = std::get_if<std::string>(&Table->Rows[std::size_t(i.row())][0]);
                if (Changed != nullptr && object != nullptr && Changed->count(*object) != 0)
                    return QColor(255, 240, 190);
                return {};
            }
            default:
                return {};
        }
    }
    // The heads in the interface language; the machine name, which the CSV
    // keeps, as the tooltip.
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (Table == nullptr || o != Qt::Horizontal) return {};
        const std::string& column = Table->Columns[std::size_t(section)];
        if (role == Qt::DisplayRole) return Texts != nullptr ? Q(mr::RosterHeading(column, *Texts)) : Q(column);
        if (role == Qt::ToolTipRole) return Q(column);
        return {};
    }
    const mr::TTextTable* Texts = nullptr;  // the session's, in the interface language

    const std::set<std::string>* Changed = nullptr;  // the object names of the changed rows

private:
    const mr::TTable* Table = nullptr;
    char Separator = '.';
};

// Rows whose object or in-game name holds the text (any letter case) and
// whose category is the chosen one; numbers sort as numbers, an empty cell
// below every number.
class TRosterFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetText(const QString& t) {
        Text = t.trimmed();
        invalidateFilter();
    }
    void SetCategory(const QString& c) {
        CategoryName = c;
        invalidateFilter();
    }
    // Rows a faction fields: one of the names of the faction column.
    void SetFaction(const QString& f) {
        FactionName = f;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QAbstractItemModel* m = sourceModel();
        auto text = [&](int column) { return m->index(row, column, parent).data(Qt::DisplayRole).toString(); };
        if (!CategoryName.isEmpty() && text(2) != CategoryName) return false;
        if (!FactionName.isEmpty() && !text(3).split(QStringLiteral("; ")).contains(FactionName)) return false;
        return Text.isEmpty() || text(0).contains(Text, Qt::CaseInsensitive) ||
               text(1).contains(Text, Qt::CaseInsensitive);
    }
    bool lessThan(const QModelIndex& a, const QModelIndex& b) const override {
        const QVariant x = a.data(Qt::UserRole), y = b.data(Qt::UserRole);
        const bool xn = x.typeId() == QMetaType::Double, yn = y.typeId() == QMetaType::Double;
        if (xn && yn) return x.toDouble() < y.toDouble();
        if (xn != yn) return xn;  // numbers before texts and empty cells
        return QString::localeAwareCompare(x.toString(), y.toString()) < 0;
    }

private:
    QString Text, CategoryName, FactionName;
};

// The name columns kept in view while the table scrolls sideways: a
// second view over the left of the table, on the same model and selection,
// showing only those columns and scrolling up and down with the table.
// The table keeps them too, under the cover, first in its order; sorting,
// widths and hidden columns follow the table.
class TFrozenColumns : public QObject {
public:
    static constexpr int Count = 2;  // object and in-game name

    TFrozenColumns(QTableView* table, QObject* parent) : QObject(parent), Table(table) {
        View = new QTableView(table);
        View->setObjectName(QStringLiteral("RosterNames"));
        View->setModel(table->model());
        View->setSelectionModel(table->selectionModel());
        View->setSelectionBehavior(table->selectionBehavior());
        View->setEditTriggers(table->editTriggers());
        View->setFocusPolicy(Qt::NoFocus);
        View->verticalHeader()->hide();
        View->verticalHeader()->setDefaultSectionSize(table->verticalHeader()->defaultSectionSize());
        View->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        View->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        View->setVerticalScrollMode(table->verticalScrollMode());
        View->horizontalHeader()->setSectionsClickable(true);
        View->horizontalHeader()->setSortIndicatorShown(true);
        // A line at its right edge, where the other columns slide under it.
        View->setStyleSheet(QStringLiteral("QTableView { border: none; border-right: 1px solid palette(dark); }"));
        table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        table->viewport()->stackUnder(View);
        table->viewport()->installEventFilter(this);

        QHeaderView* head = table->horizontalHeader();
        connect(View->verticalScrollBar(), &QAbstractSlider::valueChanged, table->verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(table->verticalScrollBar(), &QAbstractSlider::valueChanged, View->verticalScrollBar(),
                &QAbstractSlider::setValue);
        // The cover lays its rows out later than the table: it takes the
        // table's place once it can.
        connect(View->verticalScrollBar(), &QAbstractSlider::rangeChanged, this,
                [this] { View->verticalScrollBar()->setValue(Table->verticalScrollBar()->value()); });
        connect(head, &QHeaderView::sectionResized, this, [this](int k, int, int width) {
            if (k < Count) View->setColumnWidth(k, width);
            Place();
        });
        connect(View->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int k, int, int width) {
            if (k < Count && Table->columnWidth(k) != width) Table->setColumnWidth(k, width);
        });
        // A click on a name head sorts the table, as a click on its own head does.
        connect(View->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) {
            const QHeaderView* h = Table->horizontalHeader();
            const bool again = h->sortIndicatorSection() == k && h->sortIndicatorOrder() == Qt::AscendingOrder;
            Table->sortByColumn(k, again ? Qt::DescendingOrder : Qt::AscendingOrder);
        });
        connect(head, &QHeaderView::sortIndicatorChanged, this, [this](int k, Qt::SortOrder order) {
            View->horizontalHeader()->setSortIndicator(k < Count ? k : -1, order);
        });
        // Other columns stay right of the names.
        connect(head, &QHeaderView::sectionMoved, this, [this] { KeepFirst(); });
        connect(View, &QTableView::doubleClicked, table, &QTableView::doubleClicked);
        // A cell reached with the keyboard is scrolled out from under the names.
        connect(table->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
            if (!i.isValid() || i.column() < Count || !View->isVisible()) return;
            const int hidden = View->width() - Table->columnViewportPosition(i.column());
            if (hidden > 0) Table->horizontalScrollBar()->setValue(Table->horizontalScrollBar()->value() - hidden);
        });
        connect(table->model(), &QAbstractItemModel::modelReset, this, [this] { Follow(); });
        Follow();
    }

    // The table's columns changed (shown, hidden, filled anew).
    void Follow() {
        const int columns = View->model()->columnCount();
        for (int k = 0; k < columns; ++k) {
            View->setColumnHidden(k, k >= Count || Table->isColumnHidden(k));
            if (k < Count) View->setColumnWidth(k, Table->columnWidth(k));
        }
        const QHeaderView* h = Table->horizontalHeader();
        View->horizontalHeader()->setSortIndicator(h->sortIndicatorSection() < Count ? h->sortIndicatorSection() : -1,
                                                   h->sortIndicatorOrder());
        KeepFirst();
        Place();
    }

    QTableView* View;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == Table->viewport() && e->type() == QEvent::Resize) Place();
        return false;
    }

private:
    void KeepFirst() {
        QHeaderView* h = Table->horizontalHeader();
        for (int k = 0; k < Count && k < h->count(); ++k)
            if (h->visualIndex(k) != k) h->moveSection(h->visualIndex(k), k);
    }
    // Over the names of the table: as wide as they are, as high as the
    // table's header and rows (not its scroll bar).
    void Place() {
        int width = 0;
        for (int k = 0; k < Count && k < View->model()->columnCount(); ++k)
            if (!Table->isColumnHidden(k)) width += Table->columnWidth(k);
        const int frame = Table->frameWidth(), line = 1;
        View->setGeometry(frame, frame, width + line,
                          Table->viewport()->height() + Table->horizontalHeader()->height());
        View->setVisible(width > 0);
    }

    QTableView* Table;
};

}  // namespace mrapp

namespace {

bool Deutsch(const TForm1& form) { return form.Session.State.Deutsch(); }

}  // namespace

TRosterWindow::TRosterWindow(TForm1& form) : QWidget(&form, Qt::Window), Form(form) {
    setObjectName(QStringLiteral("RosterWindow"));
    resize(1200, 640);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    Filter = new QLineEdit(this);
    Filter->setObjectName(QStringLiteral("RosterFilter"));
    Filter->setClearButtonEnabled(true);
    Category = new QComboBox(this);
    Category->setObjectName(QStringLiteral("RosterCategory"));
    Columns = new QToolButton(this);
    Columns->setObjectName(QStringLiteral("RosterColumns"));
    Columns->setPopupMode(QToolButton::InstantPopup);
    Columns->setMenu(new QMenu(Columns));
    Export = new QPushButton(this);
    Export->setObjectName(QStringLiteral("RosterExport"));
    All = new QCheckBox(this);
    All->setObjectName(QStringLiteral("RosterAll"));
    bar->addWidget(Filter, 1);
    bar->addWidget(Category);
    Faction = new QComboBox(this);
    Faction->setObjectName(QStringLiteral("RosterFaction"));
    bar->addWidget(Faction);
    bar->addWidget(All);
    bar->addWidget(Columns);
    bar->addWidget(Export);
    layout->addLayout(bar);

    Table = new QTableView(this);
    Table->setObjectName(QStringLiteral("RosterTable"));
    Model = new mrapp::TRosterModel(this);
    Model->Changed = &form.ChangedObjects;
    FilterModel = new mrapp::TRosterFilter(this);
    FilterModel->setSourceModel(Model);
    FilterModel->setSortRole(Qt::UserRole);
    Table->setModel(FilterModel);
    Table->setSortingEnabled(true);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionsMovable(true);
    layout->addWidget(Table, 1);
    Names = new mrapp::TFrozenColumns(Table, this);
    Frozen = Names->View;

    connect(Filter, &QLineEdit::textChanged, this, [this](const QString& t) { FilterModel->SetText(t); });
    connect(Category, &QComboBox::currentIndexChanged, this,
            [this](int i) { FilterModel->SetCategory(i <= 0 ? QString() : Category->itemText(i)); });
    connect(Faction, &QComboBox::currentIndexChanged, this,
            [this](int i) { FilterModel->SetFaction(i <= 0 ? QString() : Faction->itemText(i)); });
    // The wider list, or back to what the factions field: built anew, as
    // on a first opening (a handler that runs meanwhile leaves it alone).
    connect(All, &QCheckBox::toggled, this, [this] {
        if (!Built) return;
        Built = false;
        Build();
    });
    connect(Table, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
        EvaluateRow(i.row(), (m & (Qt::ShiftModifier | Qt::ControlModifier)) != 0);
    });
    connect(Export, &QPushButton::clicked, this, [this] {
        // Two kinds of CSV: the standard one, and one a German spreadsheet
        // opens as it is (";" between fields, decimal comma, byte-order mark).
        const QString plain = QStringLiteral("CSV (*.csv)");
        const QString excel = Q(Form.Session.Texts("TabelleCsvExcel"));
        QString chosen;
        const QString file = QFileDialog::getSaveFileName(this, Export->text(), QStringLiteral("roster.csv"),
                                                          plain + QStringLiteral(";;") + excel, &chosen);
        mr::TSheetOptions sheet;
        sheet.ExcelDe = sheet.Bom = chosen == excel;
        std::string why;
        if (!file.isEmpty() && !ExportCsv(file, sheet, &why)) Form.ShowError(why);
    });
}

// The table the model shows is a member: the model lets go of it before the
// members go, as the closing window still asks the model for its headers.
TRosterWindow::~TRosterWindow() { Model->Set(nullptr); }

QSortFilterProxyModel* TRosterWindow::Proxy() const { return FilterModel; }

void TRosterWindow::Open() {
    const mr::TWindowTexts& texts = Form.Session.Texts;
    setWindowTitle(Q(texts("TabelleTitel")));
    Filter->setPlaceholderText(Q(texts("TabelleFilter")));
    Columns->setText(Q(texts("TabelleSpalten")));
    Export->setText(Q(texts("TabelleExport")));
    All->setText(Q(texts("TabelleAlle")));
    All->setToolTip(Q(texts("TabelleAlleHinweis")));
    if (!Current()) Build();
    show();
    raise();
    activateWindow();
}

bool TRosterWindow::Current() const {
    return Built && !BuiltFor.expired() && BuiltFor.lock() == Form.Session.Db() && BuiltDeutsch == Deutsch(Form) &&
           BuiltAll == All->isChecked();
}

void TRosterWindow::LoadChanged() {
    if (!Built || Current()) return;
    Keep();
    Built = false;
    Rows.clear();
    Shown = {};
    Model->Set(nullptr);
    if (isVisible()) Open();
}

void TRosterWindow::Keep() {
    if (!Shown.Columns.empty()) {
        Kept = Choices();
        Filled = true;
    }
}

void TRosterWindow::Build() {
    Keep();
    Rows.clear();
    Model->Set(nullptr);
    const bool deutsch = Deutsch(Form);
    if (Form.Session.Db()) {
        QProgressDialog progress(Q(Form.Session.Texts("TabelleLaeuft")), QString(), 0, 100, &Form);
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(300);
        progress.setCancelButton(nullptr);
        try {
            Rows = mr::BuildRoster(
                Form.Session,
                [&](std::size_t done, std::size_t total) {
                    progress.setValue(int(done * 100 / std::max<std::size_t>(total, 1)));
                    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                },
                0, All->isChecked());
        } catch (const std::exception& e) {
            Form.ShowError(mr::ErrorText(e, Deutsch(Form)));
        }
    }
    BuiltFor = Form.Session.Db();
    BuiltDeutsch = deutsch;
    BuiltAll = All->isChecked();
    Built = true;
    Shown = mr::RosterTable(Rows, Form.Session.Texts);
    Fill();
}

TRosterWindow::TChoices TRosterWindow::Choices() const {
    TChoices c;
    c.Category = Category->currentIndex();
    c.Faction = Faction->currentIndex() > 0 ? Faction->currentText() : QString();
    const int sorted = Table->horizontalHeader()->sortIndicatorSection();
    if (sorted >= 0 && std::size_t(sorted) < Shown.Columns.size()) c.SortColumn = Shown.Columns[std::size_t(sorted)];
    c.Order = Table->horizontalHeader()->sortIndicatorOrder();
    for (std::size_t k = 0; k < Shown.Columns.size(); ++k)
        if (Table->isColumnHidden(int(k))) c.Hidden.insert(Shown.Columns[k]);
    return c;
}

void TRosterWindow::Fill() {
    // A reload or a switch of the language keeps what the player chose:
    // the filter's text stays in its field, the category by its place, the
    // faction by its name, sort and hidden columns by their machine names.
    const bool again = Filled;
    const TChoices was = Kept;
    Model->Texts = &Form.Session.Texts;
    Model->Set(&Shown, Form.Session.State.Locale.DecimalSeparator);
    Category->blockSignals(true);
    Category->clear();
    Category->addItem(Q(Form.Session.Texts("TabelleAlleKategorien")));
    for (const mr::TCategory c :
         {mr::TCategory::Unit, mr::TCategory::Horde, mr::TCategory::Hero, mr::TCategory::Structure})
        Category->addItem(Q(mr::CategoryName(c, Form.Session.Texts)));
    Category->setCurrentIndex(again && was.Category >= 0 && was.Category < Category->count() ? was.Category : 0);
    Category->blockSignals(false);
    FilterModel->SetCategory(Category->currentIndex() <= 0 ? QString() : Category->currentText());
    FillFactions(was.Faction);
    QMenu* menu = Columns->menu();
    menu->clear();
    for (std::size_t k = 0; k < Shown.Columns.size(); ++k) {
        const int column = int(k);
        QAction* a = menu->addAction(Q(mr::RosterHeading(Shown.Columns[k], Form.Session.Texts)));
        a->setCheckable(true);
        a->setChecked(again ? was.Hidden.count(Shown.Columns[k]) == 0 : mr::RosterColumnShownAtFirst(Shown.Columns[k]));
        Table->setColumnHidden(column, !a->isChecked());
        connect(a, &QAction::toggled, this, [this, column](bool on) {
            Table->setColumnHidden(column, !on);
            Names->Follow();
        });
    }
    // By object name until the user chooses.
    const auto sorted = std::find(Shown.Columns.begin(), Shown.Columns.end(), was.SortColumn);
    if (again && sorted != Shown.Columns.end())
        Table->sortByColumn(int(sorted - Shown.Columns.begin()), was.Order);
    else
        Table->sortByColumn(0, Qt::AscendingOrder);
    Table->resizeColumnsToContents();
    Names->Follow();
}

void TRosterWindow::FillFactions(const QString& chosen) {
    std::set<QString> names;
    for (const std::vector<mr::TCell>& row : Shown.Rows)
        if (row.size() > 3)
            if (const std::string* f = std::get_if<std::string>(&row[3]))
                for (const QString& n : Q(*f).split(QStringLiteral("; "), Qt::SkipEmptyParts)) names.insert(n);
    Faction->blockSignals(true);
    Faction->clear();
    Faction->addItem(Q(Form.Session.Texts("TabelleAlleVoelker")));
    for (const QString& n : names) Faction->addItem(n);
    const int at = chosen.isEmpty() ? 0 : Faction->findText(chosen);
    Faction->setCurrentIndex(at < 0 ? 0 : at);
    Faction->blockSignals(false);
    FilterModel->SetFaction(Faction->currentIndex() <= 0 ? QString() : Faction->currentText());
}

void TRosterWindow::EvaluateRow(int viewRow, bool two) {
    const QModelIndex source = FilterModel->mapToSource(FilterModel->index(viewRow, 0));
    if (!source.isValid() || std::size_t(source.row()) >= Rows.size()) return;
    // A copy, because LoadChanged can clear Rows, which would leave a reference dangling.
    const mr::TRosterRow row = Rows[std::size_t(source.row())];
    Form.Run([&](mr::TSession& s, mr::TView& v, mr::TUi& ui) { mr::RosterRowClick(s, v, ui, row, !two); });
}

bool TRosterWindow::ExportCsv(const QString& file, const mr::TSheetOptions& sheet, std::string* why) const {
    mr::TTable t;
    std::vector<std::size_t> columns;
    const QHeaderView* header = Table->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int k = header->logicalIndex(visual);
        if (Table->isColumnHidden(k)) continue;
        columns.push_back(std::size_t(k));
        t.Columns.push_back(Shown.Columns[std::size_t(k)]);
    }
    for (int r = 0; r < FilterModel->rowCount(); ++r) {
        const std::size_t source = std::size_t(FilterModel->mapToSource(FilterModel->index(r, 0)).row());
        std::vector<mr::TCell> row;
        for (const std::size_t k : columns) row.push_back(Shown.Rows[source][k]);
        t.Rows.push_back(std::move(row));
    }
    try {
        mr::SaveOutput(mr::FsPath(file.toStdString()), mr::CsvText(t, sheet));
        return true;
    } catch (const mr::TFileError& e) {
        if (why != nullptr) *why = e.Text(Deutsch(Form));
        return false;
    }
}

// The button "Tabelle" / "Roster", which opens the roster window; its
// caption follows the interface language.
void TForm1::CreateRoster() {
    TForm1& form = *this;
    QPushButton* b = mrapp::PlaceButton(form.Client, "ButtonRoster", QStringLiteral("Tabelle"), 256, 56, 86, 37);
    auto* window = new TRosterWindow(form);
    QObject::connect(b, &QPushButton::clicked, &form, [window] { window->Open(); });
    // Each handler of the window may have loaded other archives or switched the language.
    auto follow = [&form, b, window] {
        b->setText(Q(form.Session.Texts("TabelleTitel")));
        b->setEnabled(form.Session.Db() != nullptr);
        window->LoadChanged();
    };
    QObject::connect(&form, &TForm1::Handled, &form, follow);
    follow();
}
