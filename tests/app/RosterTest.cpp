// The roster window as a player uses it: opened from its button on the
// demo data, sorted by a number column, filtered by name and category, and
// a double-click that shows the object as unit 1 or unit 2.

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QAction>
#include <QMenu>
#include <QHeaderView>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QRadioButton>
#include <QTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "../RunTool.h"
#include "AppFixture.h"
#include "app/RosterWindow.h"

namespace {

// Each test begins with the demo data loaded and the roster opened through its button, then sets
// the window's own filter, category box or table and reads back what is left. Rows are read
// through the proxy, so a row number means a position in the current sorting and filtering, and
// changes with both. Column numbers come from the column list of the data and are used unchanged
// on the proxy.
class RosterWindowTest : public mr::test::TWindowTest {
protected:
    // The window is looked up after the click, as a child of the form. A failed ASSERT here keeps
    // the test body from running, so the tests use Window without checking it.
    void SetUp() override {
        TWindowTest::SetUp();
        ASSERT_TRUE(StartOnDemo());
        QPushButton* open = Form->Client->findChild<QPushButton*>(QStringLiteral("ButtonRoster"));
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text(), QStringLiteral("Tabelle"));
        ASSERT_TRUE(open->isEnabled());
        open->click();
        Window = Form->findChild<TRosterWindow*>(QStringLiteral("RosterWindow"));
        ASSERT_NE(Window, nullptr);
        ASSERT_TRUE(Window->isVisible());
    }
    // An unknown name gives the column count, one past the last column; Cell then reads an invalid
    // index and returns an empty string.
    int Column(const char* name) const {
        const auto& c = Window->Data().Columns;
        return int(std::find(c.begin(), c.end(), name) - c.begin());
    }
    QString Cell(int row, const char* column) const {
        return Window->Proxy()->index(row, Column(column)).data(Qt::DisplayRole).toString();
    }
    int Rows() const { return Window->Proxy()->rowCount(); }
    TRosterWindow* Window = nullptr;
};

TEST_F(RosterWindowTest, SortsNumbersAsNumbersAndFilters) {
    ASSERT_GT(Rows(), 10);
    const int health = Column("health");
    Window->Table->sortByColumn(health, Qt::AscendingOrder);
    // Starts below zero so that a first row with health 0 passes the comparison.
    double before = -1;
    for (int r = 0; r < Rows(); ++r) {
        const double h = Window->Proxy()->index(r, health).data(Qt::UserRole).toDouble();
        EXPECT_LE(before, h) << "row " << r;  // "1000" after "240", not before it
        before = h;
    }

    Window->Filter->setText(QStringLiteral("swordsman"));
    ASSERT_GE(Rows(), 2);  // the unit and its hordes
    for (int r = 0; r < Rows(); ++r) EXPECT_TRUE(Cell(r, "object").contains(QStringLiteral("swordsman"))) << r;
    Window->Filter->clear();

    Window->Category->setCurrentText(QStringLiteral("Held"));
    ASSERT_GE(Rows(), 2);
    for (int r = 0; r < Rows(); ++r) EXPECT_EQ(Cell(r, "category"), QStringLiteral("Held"));
    Window->Category->setCurrentIndex(0);
}

// The heads in the interface language, the machine name as the tooltip;
// a switch of the language switches them.
TEST_F(RosterWindowTest, ColumnHeadsSpeakTheInterfaceLanguage) {
    const QAbstractItemModel* m = Window->Proxy();
    auto head = [&](const char* column, int role = Qt::DisplayRole) {
        return m->headerData(Column(column), Qt::Horizontal, role).toString();
    };
    EXPECT_EQ(head("health"), QStringLiteral("Leben"));
    EXPECT_EQ(head("build_time_last"), QStringLiteral("Bauzeit (s) (letztes Level)"));
    EXPECT_EQ(head("armor_SLASH"), QStringLiteral("Rüstung SLASH"));
    EXPECT_EQ(head("health", Qt::ToolTipRole), QStringLiteral("health"));
    Form->RadioButton6->click();
    Window->Open();
    EXPECT_EQ(head("health"), QStringLiteral("Health"));
    EXPECT_EQ(head("in_game_name"), QStringLiteral("In-game name"));
    // Every column has a head of its own words, none left as a machine name.
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString h = m->headerData(c, Qt::Horizontal).toString();
        EXPECT_FALSE(h.contains(QChar('_'))) << h.toStdString();
    }
}

// A faction keeps the rows it fields; the player's sort, filter, category
// and hidden columns survive a switch of the language and a reload.
TEST_F(RosterWindowTest, FactionFilterAndChoicesThatSurviveARebuild) {
    ASSERT_GE(Window->Faction->count(), 3);  // all, and the demo's two factions
    Window->Faction->setCurrentText(QStringLiteral("Aschenhorde"));
    ASSERT_GT(Rows(), 3);
    for (int r = 0; r < Rows(); ++r) EXPECT_TRUE(Cell(r, "faction").contains(QStringLiteral("Aschenhorde"))) << r;
    Window->Faction->setCurrentIndex(0);

    Window->Filter->setText(QStringLiteral("varn"));
    Window->Category->setCurrentIndex(3);  // heroes
    const int health = Column("health");
    Window->Columns->menu()->actions()[health]->setChecked(false);
    Window->Table->sortByColumn(Column("cost"), Qt::DescendingOrder);
    const int rows = Rows();
    ASSERT_GT(rows, 0);
    auto same = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Window->Filter->text(), QStringLiteral("varn"));
        EXPECT_EQ(Window->Category->currentIndex(), 3);
        EXPECT_EQ(Rows(), rows);
        EXPECT_TRUE(Window->Table->isColumnHidden(Column("health")));
        EXPECT_FALSE(Window->Columns->menu()->actions()[Column("health")]->isChecked());
        EXPECT_EQ(Window->Table->horizontalHeader()->sortIndicatorSection(), Column("cost"));
        EXPECT_EQ(Window->Table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    };
    Form->RadioButton6->click();
    ASSERT_EQ(Window->Category->itemText(3), QStringLiteral("Hero"));
    same("after the switch to English");
    Form->Files.push_back((Dir / "Demo" / "Morvane_Demo.big").string());
    const auto before = Form->Session.Db();
    Form->Button4->click();
    ASSERT_TRUE(mr::test::WaitFor([&] { return Form->Session.Db() != before && Form->Button1->isEnabled(); }, 20000));
    QApplication::processEvents();
    same("after a reload");
}

TEST_F(RosterWindowTest, DoubleClickShowsTheObjectAsUnitOneOrTwo) {
    // The main window at other settings: the row is shown at its own.
    Form->Edit1->setText(QStringLiteral("VarnMarshalOrren"));
    Form->Button1->click();
    Form->ComboBox1->setCurrentIndex(2);
    Form->ComboBox6->setCurrentIndex(0);  // Offensiv
    Window->Filter->setText(QStringLiteral("varnswordsmanhorde"));
    ASSERT_EQ(Rows(), 1);
    Window->EvaluateRow(0, false);
    EXPECT_EQ(Form->ComboBox6->currentIndex(), 1);  // stance Normal
    EXPECT_EQ(Form->ComboBox1->currentIndex(), 0);  // the first level
    EXPECT_TRUE(Form->Memo2->toPlainText().contains(QStringLiteral("Boni für Stance: Normal")));
    EXPECT_TRUE(Form->Errors.empty());
    EXPECT_EQ(Form->Edit1->text(), QStringLiteral("varnswordsman"));
    EXPECT_EQ(Form->Edit2->text(), QStringLiteral("varnswordsmanhorde"));
    EXPECT_TRUE(Form->CheckBox11->isChecked());
    EXPECT_TRUE(Form->Memo1->toPlainText().contains(QStringLiteral("Anzahl\t\t5")));

    Window->Filter->setText(QStringLiteral("varnmarshalorren"));
    ASSERT_EQ(Rows(), 1);
    Window->EvaluateRow(0, true);
    EXPECT_TRUE(Form->CheckBox14->isChecked());
    EXPECT_EQ(Form->Edit3->text(), QStringLiteral("varnmarshalorren"));
    EXPECT_FALSE(Form->Memo11->toPlainText().isEmpty());
    EXPECT_EQ(Form->Edit1->text(), QStringLiteral("varnswordsman"));  // unit 1 stays
}

void Mouse(QWidget* w, QEvent::Type type, QPoint at) {
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void Click(QWidget* w, QPoint at) {
    Mouse(w, QEvent::MouseButtonPress, at);
    Mouse(w, QEvent::MouseButtonRelease, at);
}
void Wheel(QWidget* w, QPoint delta) {
    const QPoint at = w->rect().center();
    QWheelEvent e(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Scrolled sideways to the last columns and down, the object and in-game
// names stay at the left beside the rows they name; their heads sort, a
// double-click on a name evaluates the row, and a hidden name column and a
// switch of the language are followed.
TEST_F(RosterWindowTest, TheNameColumnsStayInViewWhileScrollingSideways) {
    Window->resize(700, 300);  // narrower than the columns, lower than the rows
    QApplication::processEvents();
    QTableView* table = Window->Table;
    QTableView* names = Window->Frozen;
    ASSERT_NE(names, nullptr);
    auto shownColumns = [&] {
        QStringList r;
        for (int c = 0; c < names->model()->columnCount(); ++c)
            if (!names->isColumnHidden(c)) r << Window->Data().Columns[std::size_t(c)].c_str();
        return r;
    };
    EXPECT_EQ(shownColumns(), (QStringList{QStringLiteral("object"), QStringLiteral("in_game_name")}));
    auto covers = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(names->isVisible());
        int width = 0;
        for (int c : {0, 1})
            if (!table->isColumnHidden(c)) width += table->columnWidth(c);
        EXPECT_EQ(names->viewport()->width(), width);
        EXPECT_EQ(names->geometry().left(), table->frameWidth());
        EXPECT_EQ(names->verticalScrollBar()->value(), table->verticalScrollBar()->value());
    };
    covers("at the start");

    for (int k = 0; k < 40 && table->horizontalScrollBar()->value() < table->horizontalScrollBar()->maximum(); ++k)
        Wheel(table->viewport(), QPoint(-120, 0));
    for (int k = 0; k < 3; ++k) Wheel(table->viewport(), QPoint(0, -120));
    QApplication::processEvents();
    ASSERT_GT(table->horizontalScrollBar()->value(), table->columnWidth(0) + table->columnWidth(1));
    ASSERT_GT(table->verticalScrollBar()->value(), 0);
    covers("scrolled to the right and down");
    // The name at the left is the one of the row beside it.
    const QPoint left(names->columnWidth(0) / 2, names->viewport()->height() / 2);
    const QModelIndex row = names->indexAt(left);
    ASSERT_TRUE(row.isValid());
    EXPECT_EQ(row.column(), 0);
    const int last = table->horizontalHeader()->logicalIndexAt(table->viewport()->width() - 5);
    EXPECT_EQ(table->indexAt(QPoint(table->viewport()->width() - 5, left.y())),
              Window->Proxy()->index(row.row(), last));

    // Left with the keyboard to the first column after the names: it comes
    // out from under them.
    table->setFocus();
    table->setCurrentIndex(Window->Proxy()->index(row.row(), last));
    const int third = table->horizontalHeader()->logicalIndex(2);
    for (int k = 0; k < 80 && table->currentIndex().column() != third; ++k) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(table, &press);
    }
    ASSERT_EQ(table->currentIndex().column(), third);
    EXPECT_GE(table->columnViewportPosition(third), names->viewport()->width());

    // A column moved before the names goes right of them: the cover stays over the names.
    QHeaderView* tableHead = table->horizontalHeader();
    tableHead->moveSection(tableHead->visualIndex(Column("health")), 0);
    EXPECT_EQ(tableHead->logicalIndex(0), 0);
    EXPECT_EQ(tableHead->logicalIndex(1), 1);
    EXPECT_EQ(tableHead->logicalIndex(2), Column("health"));

    // A click on the in-game name's head sorts the table by it.
    QHeaderView* head = names->horizontalHeader();
    const QPoint inGame(head->sectionViewportPosition(1) + head->sectionSize(1) / 2, head->height() / 2);
    Click(head->viewport(), inGame);
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    Click(head->viewport(), inGame);
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(head->sortIndicatorSection(), 1);

    // The filter and the double-click reach the names too.
    Window->Filter->setText(QStringLiteral("varnarcher"));
    ASSERT_EQ(names->model()->rowCount(), Rows());
    const QPoint first = names->visualRect(names->model()->index(0, 0)).center();
    Click(names->viewport(), first);
    EXPECT_TRUE(table->selectionModel()->isRowSelected(0, QModelIndex()));
    Mouse(names->viewport(), QEvent::MouseButtonDblClick, first);
    Mouse(names->viewport(), QEvent::MouseButtonRelease, first);
    EXPECT_EQ((Form->CheckBox11->isChecked() ? Form->Edit2 : Form->Edit1)->text(), Cell(0, "object"));

    // The in-game name hidden: the names' cover shrinks to the object name.
    Window->Columns->menu()->actions()[Column("in_game_name")]->setChecked(false);
    EXPECT_EQ(shownColumns(), QStringList{QStringLiteral("object")});
    covers("the in-game name hidden");
    // A switch of the language builds the rows anew: the names follow.
    Form->RadioButton6->click();
    Window->Open();
    QApplication::processEvents();
    EXPECT_EQ(shownColumns(), QStringList{QStringLiteral("object")});
    EXPECT_EQ(names->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Object"));
    covers("after the switch to English");
}

// Not a check: a picture of the window scrolled sideways for the README.
TEST_F(RosterWindowTest, Screenshot) {
    Window->resize(1100, 560);
    Window->Table->sortByColumn(Column("health"), Qt::DescendingOrder);
    QApplication::processEvents();
    Window->Table->horizontalScrollBar()->setValue(Window->Table->columnViewportPosition(Column("speed")));
    QApplication::processEvents();
    EXPECT_TRUE(Window->grab().save(QString::fromUtf8(MR_BINARY_DIR) + QStringLiteral("/screenshot_roster.png")));
}

// "Alle anzeigen" adds the named objects no faction fields (the ash pit
// stands only on a settlement plot); unticked, they are gone again.
TEST_F(RosterWindowTest, ShowAllAddsWhatNoFactionFields) {
    auto has = [&](const char* object) {
        for (int r = 0; r < Rows(); ++r)
            if (Cell(r, "object") == QString::fromUtf8(object)) return true;
        return false;
    };
    EXPECT_EQ(Window->All->text(), QStringLiteral("Alle anzeigen"));
    const int playable = Rows();
    EXPECT_FALSE(has("ashenashpit"));
    EXPECT_TRUE(has("ashenwarcamp"));
    Window->All->setChecked(true);
    EXPECT_GT(Rows(), playable);
    EXPECT_TRUE(has("ashenashpit"));
    Window->All->setChecked(false);
    EXPECT_EQ(Rows(), playable);
    EXPECT_FALSE(has("ashenashpit"));
}

TEST_F(RosterWindowTest, ExportsTheShownRowsAndColumns) {
    Window->Filter->setText(QStringLiteral("ashen"));
    // Counted while the filter is set, since the export must match these rows.
    const int shown = Rows();
    const std::filesystem::path file = Dir / "roster.csv";
    ASSERT_TRUE(Window->ExportCsv(QString::fromStdString(file.string())));
    std::ifstream in(file, std::ios::binary);
    const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(csv.rfind("object,in_game_name,category,faction,members,cost,", 0), 0u) << csv.substr(0, 200);
    // The header and each row end in one newline: 3 rows shown give 4.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), shown + 1);
    EXPECT_EQ(csv.find("armor_"), std::string::npos);  // hidden columns stay out
}

// The export for a German spreadsheet, and one that cannot be written: the
// old file stays whole and the message names the file and the reason.
TEST_F(RosterWindowTest, ExportsForGermanSpreadsheetsAndKeepsTheFileWhenItFails) {
    const std::filesystem::path file = Dir / "roster.csv";
    mr::TSheetOptions german;
    german.ExcelDe = german.Bom = true;
    ASSERT_TRUE(Window->ExportCsv(QString::fromStdString(file.string()), german));
    std::ifstream in(file, std::ios::binary);
    const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBFobject;in_game_name;category;faction;members;cost;", 0), 0u) << csv.substr(0, 200);

    const std::filesystem::path folder = Dir / "taken.csv";
    std::filesystem::create_directory(folder);
    std::string why;
    EXPECT_FALSE(Window->ExportCsv(QString::fromStdString(folder.string()), {}, &why));
    EXPECT_NE(why.find(folder.string()), std::string::npos) << why;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(Window->ExportCsv(QString::fromStdString((Dir / "missing" / "r.csv").string()), {}, &why));
    EXPECT_NE(why.find("r.csv"), std::string::npos) << why;
#ifndef _WIN32
    {
        const mr::test::TFileSizeLimit full(64);  // a disk that takes 64 bytes of the export
        EXPECT_FALSE(Window->ExportCsv(QString::fromStdString(file.string()), {}, &why));
    }
    EXPECT_NE(why.find(file.string()), std::string::npos) << why;
    std::ifstream again(file, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), csv);
    EXPECT_FALSE(Window->ExportCsv(QStringLiteral("/dev/full"), {}, &why));
    EXPECT_NE(why.find("/dev/full"), std::string::npos) << why;
    EXPECT_NE(why.find("voll"), std::string::npos) << why;  // the disk is full, in the window's language
#endif
}

}  // namespace
