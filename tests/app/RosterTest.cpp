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

class RosterWindowTest : public mr::test::TWindowTest {
protected:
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
    const int shown = Rows();
    const std::filesystem::path file = Dir / "roster.csv";
    ASSERT_TRUE(Window->ExportCsv(QString::fromStdString(file.string())));
    std::ifstream in(file, std::ios::binary);
    const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(csv.rfind("object,in_game_name,category,faction,members,cost,", 0), 0u) << csv.substr(0, 200);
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
