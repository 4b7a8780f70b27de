// A unit shown in the window as a person uses it: the demo archives
// loaded, a unit evaluated, its ability buttons, upgrades, level and stance,
// and the object buttons with their hint.

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLabel>
#include <QAbstractTextDocumentLayout>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "AppFixture.h"
#include "model/Upgrade.h"
#include "model/Lotr.h"
#include "model/Database.h"
#include "search/Names.h"
#include "state/TextFile.h"

namespace {

namespace fs = std::filesystem;
using mr::test::TTestForm;
using mr::test::WaitFor;

class UnitTest : public mr::test::TWindowTest {
protected:
    void SetUp() override {
        TWindowTest::SetUp();
        ASSERT_TRUE(StartOnDemo());
        Form->Messages.clear();
    }
    // Types the names and presses "Suchen".
    void Show(const QString& unit, const QString& horde = {}) {
        Form->Edit1->setText(unit);
        if (!horde.isEmpty()) {
            Form->CheckBox11->setChecked(true);
            Form->Edit2->setEnabled(true);
            Form->Edit2->setText(horde);
        }
        Form->Button1->click();
    }
    QStringList Lines(QTextEdit* m) { return m->toPlainText().split(QChar('\n')); }
    QPushButton* AbilityButton(const QString& caption) {
        for (QPushButton* b : Form->CBL1)
            if (b->isVisible() && b->text() == caption) return b;
        return nullptr;
    }
};

// Where the value of each line that holds tabs starts, in pixels, by runs
// of such lines; the text keeps its tabs.
std::vector<std::vector<qreal>> ValueColumns(QTextEdit* m) {
    std::vector<std::vector<qreal>> runs;
    bool in = false;
    for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) {
        const int tab = int(b.text().lastIndexOf(QChar('\t')));
        if (tab < 0) {
            in = false;
            continue;
        }
        if (!in) runs.emplace_back();
        in = true;
        m->document()->documentLayout()->blockBoundingRect(b);  // lays the line out
        runs.back().push_back(b.layout()->lineAt(0).cursorToX(tab + 1));
    }
    return runs;
}

// Every pane in both languages: the values of a run of lines start in one
// column, whether one tab or two lead to them, and after the longest label.
TEST_F(UnitTest, ValuesOfAPaneStartInOneColumn) {
    TTestForm& f = *Form;
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Deutsch");
        (english ? f.RadioButton6 : f.RadioButton5)->click();
        Show(QStringLiteral("VarnSwordsman"), QStringLiteral("VarnSwordsmanHorde"));
        f.ComboBox1->setCurrentIndex(2);
        ASSERT_TRUE(
            Lines(f.Memo1).contains(english ? QStringLiteral("Build Time\t30") : QStringLiteral("Bauzeit\t\t30")));
        for (QTextEdit* m : {f.Memo1, f.Memo2, f.Memo3}) {
            SCOPED_TRACE(m->objectName().toStdString());
            const std::vector<std::vector<qreal>> runs = ValueColumns(m);
            ASSERT_FALSE(runs.empty());
            for (const std::vector<qreal>& run : runs)
                for (const qreal x : run) EXPECT_EQ(x, run.front());
        }
        // The text is the report's, tabs included.
        EXPECT_TRUE(Lines(f.Memo1).contains(english ? QStringLiteral("Build Cost\t\t300")
                                                    : QStringLiteral("Baukosten\t\t300")));
        const QFontMetricsF fm(f.Memo1->font());
        EXPECT_GT(ValueColumns(f.Memo1)[0][0], fm.horizontalAdvance(english ? QStringLiteral("Attack Duration")
                                                                            : QStringLiteral("Geschwindigkeit")));
    }
    EXPECT_TRUE(f.Errors.empty());
}

// The upgrade list shows the upgrades' in-game names, the object name as
// tooltip; the ticks stay with the object names.
TEST_F(UnitTest, UpgradeListShowsInGameNames) {
    TTestForm& f = *Form;
    Show(QStringLiteral("VarnSwordsman"), QStringLiteral("VarnSwordsmanHorde"));
    ASSERT_GT(f.CheckListBox1->count(), 0);
    int named = 0;
    for (int k = 0; k < f.CheckListBox1->count(); ++k) {
        const QListWidgetItem* it = f.CheckListBox1->item(k);
        const std::string object = it->toolTip().toStdString();
        EXPECT_EQ(object, f.View.CheckListBox1.Items[std::size_t(k)].Text);
        const mr::TUpgrade* u = mr::Suchen(object, f.Session.Db()->UpgradeList);
        ASSERT_NE(u, nullptr) << object;
        if (u->Lotr != nullptr && !u->Lotr->Wert.empty()) {
            EXPECT_EQ(it->text().toStdString(), u->Lotr->Wert);
            ++named;
        }
    }
    EXPECT_GT(named, 0);
    // Ticking by its in-game name ticks the upgrade of that object name.
    f.CheckListBox1->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(f.View.CheckListBox1.Items[0].Checked);
    EXPECT_TRUE(f.Errors.empty());
}

TEST_F(UnitTest, EvaluatesAUnitAndReactsToLevelStanceAndUpgrades) {
    TTestForm& f = *Form;
    Show(QStringLiteral("VarnSwordsman"), QStringLiteral("VarnSwordsmanHorde"));
    EXPECT_TRUE(f.Errors.empty());
    EXPECT_TRUE(Lines(f.Memo1).contains(QStringLiteral("Anzahl\t\t5")));
    EXPECT_TRUE(Lines(f.Memo1).contains(QStringLiteral("Schaden\t\t40")));
    EXPECT_EQ(Lines(f.Memo3).front(), QStringLiteral("Armor varnswordsmanarmor"));
    EXPECT_EQ(f.Memo1->textCursor().position(), 0);  // the caret at the start
    ASSERT_EQ(f.ComboBox1->count(), 3);
    EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("Level 1"));
    ASSERT_EQ(f.CheckListBox1->count(), 3);

    // The ability buttons: captions, hints and their place at the right.
    QPushButton* banner = AbilityButton(QStringLiteral("Banner tragen"));
    ASSERT_NE(banner, nullptr);
    f.setWindowState(Qt::WindowNoState);
    f.resize(1920, 1080);  // the designed height: the core's places as they are
    QApplication::processEvents();
    EXPECT_EQ(banner->geometry().left(), f.Label7->x());
    EXPECT_EQ(banner->geometry().top(), 24);
    EXPECT_EQ(banner->geometry().height(), 48);
    EXPECT_FALSE(banner->toolTip().isEmpty());
    QPushButton* wall = AbilityButton(QStringLiteral("Schildwall"));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->width(), banner->width());  // all as wide as the widest

    // Level 3, the defensive stance, forged blades: each evaluates at once.
    f.ComboBox1->setCurrentIndex(2);
    EXPECT_TRUE(Lines(f.Memo1).contains(QStringLiteral("Leben\t\t250")));
    EXPECT_TRUE(Lines(f.Memo2).contains(QStringLiteral("Boni für Level 3")));
    f.ComboBox6->setCurrentIndex(2);
    EXPECT_TRUE(Lines(f.Memo1).contains(QStringLiteral("Geschwindigkeit\t40")));
    EXPECT_TRUE(Lines(f.Memo2).contains(QStringLiteral("Boni für Stance: Defensiv")));
    f.CheckListBox1->item(1)->setCheckState(Qt::Checked);  // upgrade_varnforgedblades
    EXPECT_TRUE(Lines(f.Memo1).contains(QStringLiteral("Schaden\t\t75")));
    EXPECT_EQ(f.ComboBox1->currentIndex(), 2);
    EXPECT_EQ(f.CheckListBox1->item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(f.Errors.empty());
}

TEST_F(UnitTest, AbilityClickedAndClickedAgain) {
    TTestForm& f = *Form;
    Show(QStringLiteral("VarnMarshalOrren"));
    QPushButton* rally = AbilityButton(QStringLiteral("Sammelruf"));
    ASSERT_NE(rally, nullptr);
    rally->click();
    EXPECT_EQ(f.PageControl1->currentIndex(), 2);  // "Fähigkeit"
    const QStringList pane = Lines(f.Memo5);
    EXPECT_EQ(pane.front(), QStringLiteral("Level: 3"));
    EXPECT_TRUE(pane.contains(QStringLiteral("Sammelruf")));
    EXPECT_TRUE(pane.contains(QStringLiteral("Dauer: 20s")));
    EXPECT_TRUE(Lines(f.Memo1).contains(QStringLiteral("Schaden\t\t200")));
    EXPECT_EQ(Lines(f.Memo16).front(), QStringLiteral("BUTTON:OrrenRally"));

    // The button is laid out anew by the evaluation; it is the same widget.
    ASSERT_EQ(AbilityButton(QStringLiteral("Sammelruf")), rally);
    rally->click();
    EXPECT_TRUE(Lines(f.Memo1).contains(QStringLiteral("Schaden\t\t100")));

    // An ability with a weapon shows the weapon's figures and bonus blocks.
    AbilityButton(QStringLiteral("Schildstoß"))->click();
    EXPECT_TRUE(Lines(f.Memo5).contains(QStringLiteral("Schadensart\tCRUSH")));
    EXPECT_EQ(Lines(f.Memo14).front(), QStringLiteral("Die Fähigkeit wurde durch folgende Boni verstärkt."));
    EXPECT_EQ(f.PageControl5->currentIndex(), 1);
    EXPECT_TRUE(f.Errors.empty());
}

TEST_F(UnitTest, ObjectButtonWithBothAnswersOfTheHint) {
    TTestForm& f = *Form;
    Show(QStringLiteral("VarnBarracks"));
    ASSERT_NE(AbilityButton(QStringLiteral("Schwertkämpfer")), nullptr);
    AbilityButton(QStringLiteral("Schwertkämpfer"))->click();
    auto objectButtons = [&] {
        QList<QPushButton*> r;
        for (QPushButton* b : f.ScrollBox1->widget()->findChildren<QPushButton*>())
            if (b->isVisible()) r << b;
        return r;
    };
    ASSERT_TRUE(WaitFor([&] { return objectButtons().size() == 1; }));
    QPushButton* horde = objectButtons().front();
    EXPECT_EQ(horde->text(), QStringLiteral("varnswordsmanhorde VarnSwordsman"));

    // No: nothing is searched; the hint stays on.
    f.Fake.Choices = {2};
    horde->click();
    EXPECT_EQ(f.Questions.size(), 1u);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("VarnBarracks"));
    WaitFor([] { return false; }, 200);  // Timer2 would have run by now
    EXPECT_EQ(f.Session.Object1->Name, "varnbarracks");

    // Yes, and no more hints: the horde is shown 100 ms later.
    f.Fake.Choices = {1};
    horde->click();
    EXPECT_EQ(f.Questions.size(), 2u);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("VarnSwordsman"));
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("varnswordsmanhorde"));
    EXPECT_TRUE(f.CheckBox11->isChecked());
    ASSERT_TRUE(WaitFor([&] { return f.Session.Object1->Name == "varnswordsman"; }));
    EXPECT_TRUE(Lines(f.Memo1).contains(QStringLiteral("Anzahl\t\t5")));
    EXPECT_EQ(mr::LoadLines(Dir / "Einstellungen" / "Hinweis.txt").front(), "0");
    EXPECT_TRUE(f.Errors.empty());
}

// Not a check: the picture of the README, a hero evaluated at level 3 with
// an ability chosen, written to the build folder.
TEST_F(UnitTest, Screenshot) {
    TTestForm& f = *Form;
    f.setWindowState(Qt::WindowNoState);
    f.resize(1920, 1080);
    Show(QStringLiteral("VarnMarshalOrren"));
    f.ComboBox1->setCurrentIndex(2);
    ASSERT_NE(AbilityButton(QStringLiteral("Schildstoß")), nullptr);
    AbilityButton(QStringLiteral("Schildstoß"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(QString::fromUtf8(MR_BINARY_DIR) + QStringLiteral("/screenshot_unit.png")));
}

// Not a check (run with --gtest_also_run_disabled_tests): the whole refresh
// of the window after a level change, painting included, printed in ms.
TEST_F(UnitTest, DISABLED_RefreshAfterALevelChange) {
    TTestForm& f = *Form;
    f.setWindowState(Qt::WindowNoState);
    f.resize(1920, 1080);
    Show(QStringLiteral("VarnMarshalOrren"));
    AbilityButton(QStringLiteral("Schildstoß"))->click();
    QApplication::processEvents();
    QElapsedTimer t;
    const int rounds = 50;
    t.start();
    for (int k = 0; k < rounds; ++k) {
        f.ComboBox1->setCurrentIndex(k % 5);
        f.grab();  // paints every widget of the window
    }
    std::printf("refresh after a level change: %.2f ms\n", double(t.nsecsElapsed()) / 1e6 / rounds);
}

}  // namespace
