// The matchup window as a player uses it: two demo units shown, the
// button beside "2 Einheiten anzeigen", the table, the outcome and the
// chart, following a change of level; unit 1 against all, sorted, and a
// double-click that makes an opponent unit 2.

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include <gtest/gtest.h>

#include "../RunTool.h"
#include "AppFixture.h"
#include "app/MatchupWindow.h"
#include "model/Numbers.h"

namespace {

using mr::test::TTestForm;

// Each test begins on the loaded demo archives with the messages cleared, so a message found later
// comes from the test's own steps.
class MatchupWindowTest : public mr::test::TWindowTest {
protected:
    void SetUp() override {
        TWindowTest::SetUp();
        ASSERT_TRUE(StartOnDemo());
        Form->Messages.clear();
    }
    // Looks for the label in column 0 and joins the values of unit 1 and unit 2 with a bar.
    // Without such a row it returns "missing", so the comparison fails with a readable text and
    // not on a null item.
    std::string Row(QTableWidget* t, const QString& label) {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->text() == label)
                return (t->item(r, 1)->text() + "|" + t->item(r, 2)->text()).toStdString();
        return "missing";
    }
};

TEST_F(MatchupWindowTest, ShowsTwoUnitsTableOutcomeAndChart) {
    TTestForm& f = *Form;
    EXPECT_EQ(f.ButtonMatchup->text(), QStringLiteral("Matchup"));
    EXPECT_FALSE(f.ButtonMatchup->isEnabled());  // one unit: nothing to compare

    f.Edit1->setText(QStringLiteral("VarnSwordsman"));
    f.CheckBox11->setChecked(true);
    f.Edit2->setText(QStringLiteral("VarnSwordsmanHorde"));
    f.CheckBox14->setChecked(true);
    f.Edit3->setText(QStringLiteral("VarnMarshalOrren"));
    f.Button1->click();
    ASSERT_TRUE(f.ButtonMatchup->isEnabled());
    EXPECT_LT(f.CheckBox14->geometry().right(), f.ButtonMatchup->geometry().left());
    EXPECT_LT(f.ButtonMatchup->geometry().right(), f.Button4->geometry().left());

    f.ButtonMatchup->click();
    ASSERT_NE(f.MatchupWindow, nullptr);
    TMatchupWindow& w = *f.MatchupWindow;
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.Tabs->tabText(0), QStringLiteral("Matchup"));
    EXPECT_EQ(w.Tabs->tabText(1), QStringLiteral("Gegen alle"));
    EXPECT_EQ(Row(w.Table, QStringLiteral("Einheit")), "Schwertkämpfer|Marschall Orren");
    EXPECT_EQ(Row(w.Table, QStringLiteral("Schaden SLASH")), "40 × 50% = 20|100 × 75% = 75");
    EXPECT_EQ(Row(w.Table, QStringLiteral("Mitglieder")), "5|1");
    EXPECT_TRUE(w.Outcome->text().startsWith(QStringLiteral("Marschall Orren besiegt Schwertkämpfer")))
        << w.Outcome->text().toStdString();

    // Both sides' health and members over the fight.
    const QList<QAbstractSeries*> series = w.Chart->chart()->series();
    ASSERT_EQ(series.size(), 4);
    auto named = [&](const QString& name) -> QLineSeries* {
        for (QAbstractSeries* s : series)
            if (s->objectName() == name) return qobject_cast<QLineSeries*>(s);
        return nullptr;
    };
    QLineSeries* h1 = named(QStringLiteral("Health1"));
    QLineSeries* h2 = named(QStringLiteral("Health2"));
    ASSERT_TRUE(h1 && h2);
    // The legend names each line: health on the left axis, members on the right.
    EXPECT_EQ(h1->name(), QStringLiteral("Schwertkämpfer (Leben, linke Achse)"));
    EXPECT_EQ(h2->name(), QStringLiteral("Marschall Orren (Leben, linke Achse)"));
    EXPECT_EQ(named(QStringLiteral("Members2"))->name(), QStringLiteral("Marschall Orren (Mitglieder, rechte Achse)"));
    EXPECT_EQ(h1->points().front().y(), 1000);
    EXPECT_EQ(h1->points().back().y(), 0);  // the horde falls
    EXPECT_EQ(named(QStringLiteral("Members1"))->points().front().y(), 5);

    // The window follows the main window: Orren at level 3 hits harder
    // (DAMAGE_MULT 150%) and takes less (ARMOR 10% at level 2).
    f.PageControl4->setCurrentIndex(1);
    f.ComboBox12->setCurrentIndex(2);
    const std::string point(1, f.Session.State.Locale.DecimalSeparator);
    EXPECT_EQ(Row(w.Table, QStringLiteral("Schaden SLASH")), "40 × 45% = 18|150 × 75% = 112" + point + "5");
}

TEST_F(MatchupWindowTest, AgainstAllIsSortableAndADoubleClickShowsUnitTwo) {
    TTestForm& f = *Form;
    f.Edit1->setText(QStringLiteral("VarnSwordsman"));
    f.CheckBox11->setChecked(true);
    f.Edit2->setText(QStringLiteral("VarnSwordsmanHorde"));
    f.CheckBox14->setChecked(true);
    f.Edit3->setText(QStringLiteral("VarnArcher"));
    f.Button1->click();
    f.ButtonMatchup->click();
    TMatchupWindow& w = *f.MatchupWindow;
    w.Tabs->setCurrentIndex(1);
    ASSERT_TRUE(mr::test::WaitFor([&] { return !w.AgainstAllRunning(); }));
    QTableWidget* t = w.AllTable;
    ASSERT_GT(t->rowCount(), 10);
    EXPECT_EQ(t->horizontalHeaderItem(7)->text(), QStringLiteral("Kosteneffizienz"));
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("varnseerilva"));  // the best matchup first
    EXPECT_TRUE(w.Summary->text().contains(QStringLiteral("Seherin Ilva")));

    // Sorted by cost efficiency from low to high: numbers, not text.
    t->sortItems(7, Qt::AscendingOrder);
    double before = -2;
    for (int r = 0; r < t->rowCount(); ++r) {
        const double key = t->item(r, 7)->data(Qt::UserRole).toDouble();
        EXPECT_GE(key, before);
        before = key;
    }

    // A double-click on the knights' row: they become unit 2, unit 1 stays.
    int knights = -1;
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 1)->text() == QStringLiteral("varnknighthorde")) knights = r;
    ASSERT_GE(knights, 0);
    emit t->cellDoubleClicked(knights, 1);
    EXPECT_EQ(f.Edit3->text(), QStringLiteral("VarnKnight"));
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("varnknighthorde"));
    EXPECT_TRUE(f.CheckBox15->isChecked());
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("VarnSwordsman"));
    EXPECT_EQ(Row(w.Table, QStringLiteral("Einheit")), "Schwertkämpfer|Ritter");
    EXPECT_TRUE(f.Messages.empty());
}

// Not a check: pictures of both pages for the README.
TEST_F(MatchupWindowTest, Screenshot) {
    TTestForm& f = *Form;
    f.Edit1->setText(QStringLiteral("VarnSwordsman"));
    f.CheckBox11->setChecked(true);
    f.Edit2->setText(QStringLiteral("VarnSwordsmanHorde"));
    f.CheckBox14->setChecked(true);
    f.Edit3->setText(QStringLiteral("AshenWarlordGrask"));
    f.Button1->click();
    f.ComboBox1->setCurrentIndex(2);
    f.ButtonMatchup->click();
    TMatchupWindow& w = *f.MatchupWindow;
    w.resize(900, 760);
    QApplication::processEvents();
    const QString dir = QString::fromUtf8(MR_BINARY_DIR);
    EXPECT_TRUE(w.grab().save(dir + QStringLiteral("/screenshot_matchup.png")));
    w.Tabs->setCurrentIndex(1);
    mr::test::WaitFor([&] { return !w.AgainstAllRunning(); });
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(dir + QStringLiteral("/screenshot_against_all.png")));
    f.setWindowState(Qt::WindowNoState);
    f.resize(1920, 1080);
    QApplication::processEvents();
    EXPECT_TRUE(f.grab(QRect(0, 0, 700, 160)).save(dir + QStringLiteral("/screenshot_matchup_button.png")));
}

// Against all on a generated modification large enough to take a while:
// the window answers meanwhile, and a newer unit 1 replaces the one being
// computed.
class AgainstAllBesideTheWindowTest : public mr::test::TWindowTest {
protected:
    void SetUp() override {
        TWindowTest::SetUp();
        const std::filesystem::path gen = mr::test::BuiltTool("morvane-gen");
        if (gen.empty()) GTEST_SKIP() << "morvane-gen not built";
        std::filesystem::create_directories(Dir / "Demo");
        ASSERT_EQ(mr::test::RunTool(gen, {"3000", "Demo/Morvane_Demo.big", "Demo/_____english_ini.big"}, Dir,
                                    Dir / "gen.out", Dir / "gen.err"),
                  0);
        Form = std::make_unique<TTestForm>();
        Form->show();
        ASSERT_TRUE(mr::test::WaitFor([this] { return Form->Button1->isEnabled(); }, 60000));
        Form->Messages.clear();
    }
};

TEST_F(AgainstAllBesideTheWindowTest, TheWindowAnswersAndTheNewestUnitWins) {
    TTestForm& f = *Form;
    f.Edit1->setText(QStringLiteral("Gen0Soldier"));
    f.CheckBox14->setChecked(true);
    f.Edit3->setText(QStringLiteral("Gen1Soldier"));
    f.Button1->click();
    ASSERT_TRUE(f.ButtonMatchup->isEnabled());
    f.ButtonMatchup->click();
    TMatchupWindow& w = *f.MatchupWindow;
    w.Tabs->setCurrentIndex(1);
    ASSERT_TRUE(w.AgainstAllRunning());
    EXPECT_FALSE(w.AllProgress->isHidden());

    // The bar counts the opponents done of all, as the load counts its entries.
    const int opponents = int(mr::Opponents(*f.Session.Db()).size());
    ASSERT_TRUE(mr::test::WaitFor([&] { return w.AllProgress->value() > 0 || !w.AgainstAllRunning(); }, 60000));
    ASSERT_TRUE(w.AgainstAllRunning()) << "computed before the bar counted";
    EXPECT_EQ(w.AllProgress->maximum(), opponents);
    EXPECT_LE(w.AllProgress->value(), opponents);
    EXPECT_EQ(w.AllProgress->text(), QStringLiteral("%1 von %2 Gegnern").arg(w.AllProgress->value()).arg(opponents));

    // A key typed into the main window is handled at once, as is "Suchen"
    // for another unit 1, while the rows are computed.
    f.Edit1->setFocus();
    f.Edit1->selectAll();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(f.Edit1, &press);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("x"));
    f.Edit1->setText(QStringLiteral("Gen2Soldier"));
    f.Button1->click();
    EXPECT_TRUE(w.AgainstAllRunning());
    EXPECT_TRUE(f.Errors.empty());

    ASSERT_TRUE(mr::test::WaitFor([&] { return !w.AgainstAllRunning(); }, 60000));
    EXPECT_TRUE(w.AllProgress->isHidden());
    EXPECT_GT(w.AllTable->rowCount(), 100);
    EXPECT_TRUE(w.Summary->text().startsWith(QString::fromStdString(mr::SideName(f.Session.Figures1))))
        << w.Summary->text().toStdString();
    EXPECT_NE(f.Session.Figures1.ObjectName, "Gen0Soldier");
    EXPECT_TRUE(f.Errors.empty());

    // A switch of the language while the rows are computed stops them; the
    // page computes them again in the new language.
    f.Edit1->setText(QStringLiteral("Gen3Soldier"));
    f.Button1->click();
    ASSERT_TRUE(w.AgainstAllRunning());
    f.RadioButton6->click();
    ASSERT_TRUE(mr::test::WaitFor([&] { return !w.AgainstAllRunning(); }, 60000));
    EXPECT_TRUE(w.Summary->text().contains(QStringLiteral(" against %1 opponents.").arg(w.AllTable->rowCount())))
        << w.Summary->text().toStdString();
    EXPECT_EQ(w.AllTable->horizontalHeaderItem(7)->text(), QStringLiteral("Cost efficiency"));
    EXPECT_TRUE(f.Errors.empty());
}

}  // namespace
