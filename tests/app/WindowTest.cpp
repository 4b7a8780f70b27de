// The window as a player meets it on real-sized data: a load that runs
// beside a painted window, readable ability buttons that stay pressed, one
// word per action instead of chains of boxes, a cancelled file dialog that
// changes nothing, a language switch that keeps boxes and panes together,
// pages that follow, the load message with its problem list, the help, and
// the finder following its boxes. Real events, offscreen.

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>

#include <atomic>
#include <chrono>
#include <regex>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "../RunTool.h"
#include "AppFixture.h"
#include "app/HelpWindow.h"
#include "app/ProblemsDialog.h"
#include "model/Command.h"
#include "model/Lotr.h"
#include "model/Objecte.h"
#include "state/TextFile.h"

namespace {

namespace fs = std::filesystem;
using mr::test::Touch;
using mr::test::TTestForm;
using mr::test::WaitFor;

void Key(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}
void Type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        const QChar u = c.toUpper();
        Key(w, u.isLetter() ? Qt::Key_A + (u.unicode() - 'A') : Qt::Key_0 + (u.unicode() - '0'), QString(c));
    }
}
QStringList Lines(QTextEdit* m) { return m->toPlainText().split(QChar('\n')); }
QStringList Lines(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream b;
    b << in.rdbuf();
    return b.str();
}

// Counts the paint events of the widgets it watches.
class TPaints : public QObject {
public:
    int Count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Count;
        return false;
    }
};

class WindowTest : public mr::test::TWindowTest {
protected:
    TTestForm& StartDemo() {
        EXPECT_TRUE(StartOnDemo()) << (Form->Errors.empty() ? "" : Form->Errors[0]);
        Form->Messages.clear();
        return *Form;
    }
    void Show(const QString& unit) {
        Form->Edit1->setText(unit);
        Form->Button1->click();
    }
    QPushButton* AbilityButton(const QString& caption) {
        for (QPushButton* b : Form->CBL1)
            if (b->isVisible() && b->text() == caption) return b;
        return nullptr;
    }
    fs::path SettingsFile() { return Dir / "Einstellungen" / "Einstellungen.txt"; }
};

// The load runs on its own: the window paints and the bar moves while it
// reads; path, captions and bar are up to date before its message.
TEST_F(WindowTest, TheWindowPaintsAndTheBarMovesWhileTheLoadRuns) {
    Touch(Dir / "Demo" / "Morvane_Demo.big");
    Touch(Dir / "Demo" / "_____english_ini.big");
    Form = std::make_unique<TTestForm>();
    TTestForm& f = *Form;
    TPaints paints;
    f.ProgressBar1->installEventFilter(&paints);
    std::atomic<bool> loading{false};
    f.Session.Load = [&](const mr::TProgramState&, mr::TUi& ui) {
        loading = true;
        for (int step = 1; step <= 8; ++step) {
            ui.Progress(step * 120, 1000);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
        mr::TLoadResult r;
        r.Db = std::make_unique<mr::TDatabase>();
        r.Times.NOW3 = std::chrono::system_clock::now();
        loading = false;
        return r;
    };
    struct TSeen {
        bool BarVisible, SearchEnabled;
        QString Path, Search;
    };
    std::vector<TSeen> atMessage;
    f.OnMessage = [&] {
        atMessage.push_back({f.ProgressBar1->isVisible(), f.Button1->isEnabled(), f.Label4->text(), f.Button1->text()});
    };
    f.show();

    std::set<int> values;
    int paintsDuringLoad = 0;
    QString pathDuringLoad;
    bool searchDuringLoad = false;
    ASSERT_TRUE(WaitFor(
        [&] {
            if (loading) {
                values.insert(f.ProgressBar1->value());
                paintsDuringLoad = paints.Count;
                pathDuringLoad = f.Label4->text();
                searchDuringLoad = searchDuringLoad || f.Button1->isEnabled();
            }
            return !f.Messages.empty();
        },
        10000));
    EXPECT_GE(values.size(), 3u) << "the bar did not move during the load";
    EXPECT_GT(paintsDuringLoad, 0);
    EXPECT_EQ(pathDuringLoad, QStringLiteral("Demo/Morvane_Demo.big"));
    EXPECT_FALSE(searchDuringLoad);
    ASSERT_EQ(atMessage.size(), 1u);
    EXPECT_FALSE(atMessage[0].BarVisible);
    EXPECT_TRUE(atMessage[0].SearchEnabled);
    EXPECT_EQ(atMessage[0].Path, QStringLiteral("Demo/Morvane_Demo.big"));
    EXPECT_EQ(atMessage[0].Search, QStringLiteral("Suchen"));
    EXPECT_TRUE(f.Errors.empty());
}

// Every caption can be read: a long one wraps within the column, which
// stays inside the window; a switched-on ability and a bought upgrade show
// pressed until they are switched off.
TEST_F(WindowTest, AbilityCaptionsAreReadableAndPressedButtonsStayPressed) {
    TTestForm& f = StartDemo();
    Show(QStringLiteral("VarnMarshalOrren"));
    QPushButton* rally = AbilityButton(QStringLiteral("Sammelruf"));
    ASSERT_NE(rally, nullptr);
    EXPECT_FALSE(rally->isChecked());
    rally->click();
    EXPECT_TRUE(rally->isChecked());
    AbilityButton(QStringLiteral("Schildstoß"))->click();  // another ability leaves the rally on
    EXPECT_TRUE(rally->isChecked());
    rally->click();
    EXPECT_FALSE(rally->isChecked());

    Show(QStringLiteral("VarnSwordsman"));
    f.CheckBox11->setChecked(true);
    f.Edit2->setText(QStringLiteral("VarnSwordsmanHorde"));
    f.Button1->click();
    QPushButton* banner = AbilityButton(QStringLiteral("Banner tragen"));
    ASSERT_NE(banner, nullptr);
    banner->click();  // buys the banner upgrade
    EXPECT_TRUE(banner->isChecked());
    EXPECT_EQ(f.CheckListBox1->item(0)->checkState(), Qt::Checked);
    banner->click();
    EXPECT_FALSE(banner->isChecked());

    // A real modification's stance button: three stance names joined.
    mr::TObjecte* unit = f.Session.Object1;
    ASSERT_NE(unit, nullptr);
    for (mr::TCommandButton* b : unit->CommandSet->CommandButton)
        if (!b->TextLabel.empty() &&
            QString::fromUtf8(b->TextLabel[0]->Wert.data(), qsizetype(b->TextLabel[0]->Wert.size()))
                    .remove(QChar('&')) == QStringLiteral("Schildwall"))
            b->TextLabel[0]->Wert = "Angriffshaltung / Normale Haltung / Verteidigungshaltung";
    f.Button1->click();
    QPushButton* stance = nullptr;
    for (QPushButton* b : f.CBL1)
        if (b->isVisible() && b->text().contains(QStringLiteral("Verteidigungshaltung"))) stance = b;
    ASSERT_NE(stance, nullptr);
    EXPECT_GE(stance->text().count(QChar('\n')), 1) << stance->text().toStdString();
    EXPECT_FALSE(stance->toolTip().isEmpty());
    const QFontMetrics fm(stance->font());
    for (QPushButton* b : f.CBL1) {
        if (!b->isVisible()) continue;
        for (const QString& line : b->text().split(QChar('\n')))
            EXPECT_LE(fm.horizontalAdvance(line), b->width() - 8) << line.toStdString();
        EXPECT_GE(b->height(), fm.lineSpacing() * int(b->text().count(QChar('\n')) + 1));
        EXPECT_TRUE(f.Client->rect().contains(b->geometry())) << b->text().toStdString();
        EXPECT_EQ(b->x(), f.Label7->x());  // one column under its caption
    }
    EXPECT_TRUE(f.Errors.empty());
}

// The panes grow with the window; below the designed size they move
// closer, down to the least size, which scrolls.
TEST_F(WindowTest, PanesUseALargeWindowAndTheColumnStaysAtTheRightEdge) {
    TTestForm& f = StartDemo();
    f.setWindowState(Qt::WindowNoState);
    f.resize(1200, 500);
    QApplication::processEvents();
    EXPECT_EQ(f.Client->width(), TForm1::CompactWidth);
    EXPECT_EQ(f.Client->height(), TForm1::CompactHeight);
    f.resize(TForm1::DesignWidth, TForm1::DesignHeight + f.Label3->height());
    QApplication::processEvents();
    const int designedMemo = f.Memo1->width();
    EXPECT_EQ(f.Client->width(), TForm1::DesignWidth);
    f.resize(2400, 1300);
    QApplication::processEvents();
    EXPECT_GT(f.Memo1->width(), designedMemo);
    EXPECT_GT(f.PageControl5->width(), 280);
    EXPECT_GT(f.PageControl1->width(), 328);
    EXPECT_GT(f.Memo1->height(), 420);
    EXPECT_LE(f.PageControl1->geometry().right(), f.Label7->x());
    EXPECT_GE(f.Label7->x() + mr::TView::AbilityColumnWidth, f.Client->width() - 60);
    // The status line lies below the scrolled area, in the window.
    EXPECT_TRUE(f.rect().contains(QRect(f.Label3->mapTo(&f, QPoint(0, 0)), f.Label3->size())));
    EXPECT_FALSE(f.Client->isAncestorOf(f.Label3));
}

// On a screen of 1366 x 768 (with or without a title bar and a task bar)
// everything a player needs for one unit is in view without scrolling: the
// status line, the panes, the ability column and the language box.
TEST_F(WindowTest, ASmallScreenShowsAUnitWithoutScrolling) {
    TTestForm& f = StartDemo();
    f.setWindowState(Qt::WindowNoState);
    Show(QStringLiteral("VarnMarshalOrren"));
    for (const QSize size : {QSize(1366, 768), QSize(1366, 700)}) {
        SCOPED_TRACE(std::to_string(size.height()));
        f.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(f.Scroll->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(f.Scroll->verticalScrollBar()->maximum(), 0);
        const QRect port(f.Scroll->viewport()->mapTo(&f, QPoint(0, 0)), f.Scroll->viewport()->size());
        auto inView = [&](QWidget* w, const QRect& area) {
            return area.contains(QRect(w->mapTo(&f, QPoint(0, 0)), w->size()));
        };
        std::vector<QWidget*> shown = {f.Label7,       f.RadioGroup2,  f.RadioButton6, f.Memo1,   f.PageControl5,
                                       f.PageControl1, f.PageControl4, f.Edit1,        f.ListBox1};
        int buttons = 0;
        for (QPushButton* b : f.CBL1)
            if (b->isVisible()) shown.push_back(b), ++buttons;
        EXPECT_GE(buttons, 3);
        for (QWidget* w : shown) EXPECT_TRUE(inView(w, port)) << w->objectName().toStdString();
        EXPECT_TRUE(inView(f.Label3, f.rect()));
        // Panes side by side do not overlap each other or the ability column.
        EXPECT_LE(f.PageControl1->geometry().right(), f.Label7->x());
        EXPECT_FALSE(f.Memo1->geometry().intersects(f.PageControl5->geometry()));
        EXPECT_FALSE(f.Memo1->geometry().intersects(f.PageControl1->geometry()));
    }
    // Two units share the height in three columns.
    f.CheckBox14->click();
    QApplication::processEvents();
    EXPECT_FALSE(f.Memo1->geometry().intersects(f.Memo11->geometry()));
    EXPECT_LE(f.PageControl2->geometry().right(), f.Label7->x());
    EXPECT_EQ(f.Scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(f.Errors.empty());
}

// One word per action: names not found go to the status line, a reload
// clears names the new data lacks, the second unit box evaluates no stale name.
TEST_F(WindowTest, NoChainsOfBoxes) {
    TTestForm& f = StartDemo();
    f.Edit1->setText(QStringLiteral("Nobody"));
    f.CheckBox11->setChecked(true);
    f.Edit2->setText(QStringLiteral("NoHorde"));
    f.Button1->click();
    EXPECT_TRUE(f.Messages.empty());
    EXPECT_EQ(f.Label3->text(), QStringLiteral("Nicht gefunden: Nobody, NoHorde"));
    f.CheckBox11->setChecked(false);

    f.Edit3->setText(QStringLiteral("Stale_Name"));
    f.Edit1->setText(QStringLiteral("VarnSwordsman"));
    f.Button1->click();
    // Found: only the hordes a player builds it in are named.
    const QString hordes = QStringLiteral(
        "varnswordsman wird in den Horden varnshieldwallhorde, varnswordsmanhorde gebaut: eine in der Hordenliste "
        "wählen.");
    EXPECT_EQ(f.Label3->text(), hordes);
    f.Files.push_back((Dir / "Demo" / "Morvane_Demo.big").string());
    for (TProblemsDialog* d : f.findChildren<TProblemsDialog*>()) delete d;
    f.Button4->click();
    // The load's notice with the demo's problems, nothing else.
    ASSERT_TRUE(WaitFor([&] { return f.findChild<TProblemsDialog*>() != nullptr; }, 20000));
    QApplication::processEvents();
    EXPECT_TRUE(f.Messages.empty());
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("VarnSwordsman"));
    EXPECT_EQ(f.Edit3->text(), QString());
    f.CheckBox14->click();
    EXPECT_TRUE(f.Messages.empty());
    EXPECT_EQ(f.Label3->text(), hordes);
    EXPECT_TRUE(f.Errors.empty());
}

// Cancel in "Andere Datei auswählen" keeps the database, the window and
// the settings file byte for byte; at start-up it leaves the program open.
TEST_F(WindowTest, CancelledFileDialogsChangeNothing) {
    TTestForm& f = StartDemo();
    const std::string before = ReadFile(SettingsFile());
    const mr::TDatabase* db = f.Session.Db().get();
    const QString label = f.Label4->text();
    f.Button4->click();
    QApplication::processEvents();
    EXPECT_EQ(f.Dialogs.size(), 1u);
    EXPECT_FALSE(f.LoadRunning());
    EXPECT_EQ(f.Session.Db().get(), db);
    EXPECT_EQ(ReadFile(SettingsFile()), before);
    EXPECT_EQ(f.Label4->text(), label);
    EXPECT_TRUE(f.Button1->isEnabled());
    EXPECT_TRUE(f.Messages.empty());
    EXPECT_TRUE(f.ArchiveFilter().contains(QStringLiteral("(*.big)")));

    // No archive in the settings, and the dialog cancelled at start-up.
    Form.reset();
    mr::TStringList s = mr::LoadLines(SettingsFile());
    s[0].clear();
    mr::SaveLines(SettingsFile(), s);
    const std::string empty = ReadFile(SettingsFile());
    Form = std::make_unique<TTestForm>();
    Form->show();
    ASSERT_TRUE(WaitFor([&] { return Form->Messages.size() >= 2; }));
    QApplication::processEvents();
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(Form->Button1->isEnabled());
    EXPECT_TRUE(Form->Button4->isEnabled());
    EXPECT_NE(Form->Messages[1].find("Andere Datei auswählen"), std::string::npos) << Form->Messages[1];
    EXPECT_EQ(Form->Label3->text().toStdString(), Form->Messages[1]);
    EXPECT_EQ(ReadFile(SettingsFile()), empty);
    EXPECT_TRUE(Form->Errors.empty());
}

// After a language switch the boxes keep their choices and the panes show
// the evaluation they name, in the new language; every text follows.
TEST_F(WindowTest, LanguageSwitchKeepsBoxesAndPanesTogether) {
    TTestForm& f = StartDemo();
    Show(QStringLiteral("VarnSwordsman"));
    f.ComboBox6->setCurrentIndex(2);
    f.RadioButton6->click();
    EXPECT_EQ(f.ComboBox6->currentIndex(), 2);
    EXPECT_EQ(f.ComboBox6->currentText(), QStringLiteral("Stance: Defensive"));
    const QStringList switched = Lines(f.Memo2);
    f.Button1->click();  // evaluated afresh in English with the same stance
    EXPECT_EQ(Lines(f.Memo2), switched);
    EXPECT_TRUE(Lines(f.Memo2).join(QChar('\n')).contains(QStringLiteral("Defensive")));
    EXPECT_EQ(f.Label7->text(), QStringLiteral("Abilities"));
    EXPECT_EQ(f.RadioGroup2->title(), QStringLiteral("Language"));
    f.RadioButton5->click();
    EXPECT_EQ(f.Label7->text(), QStringLiteral("Fähigkeiten"));
    EXPECT_EQ(f.ComboBox6->currentIndex(), 2);
}

// Evaluating shows the unit's bonus page; the unit and upgrade tabs move
// together; Enter on a result line evaluates it.
TEST_F(WindowTest, PagesFollowAndEnterOnALineEvaluates) {
    TTestForm& f = StartDemo();
    Show(QStringLiteral("VarnMarshalOrren"));
    AbilityButton(QStringLiteral("Schildstoß"))->click();
    ASSERT_EQ(f.PageControl5->currentIndex(), 1);
    Show(QStringLiteral("VarnSwordsman"));
    EXPECT_EQ(f.PageControl5->currentIndex(), 0);

    f.CheckBox14->click();
    f.PageControl3->setCurrentIndex(1);
    EXPECT_EQ(f.PageControl4->currentIndex(), 1);
    f.PageControl4->setCurrentIndex(0);
    EXPECT_EQ(f.PageControl3->currentIndex(), 0);

    f.Edit1->clear();
    f.Edit1->setFocus();
    Type(f.Edit1, QStringLiteral("varnarc"));
    ASSERT_FALSE(Lines(f.ListBox1).isEmpty());
    f.ListBox1->setFocus();
    Key(f.ListBox1, Qt::Key_Down, QString());
    ASSERT_GE(f.ListBox1->currentRow(), 0);
    Key(f.ListBox1, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_NE(f.Session.Object1, nullptr);
    EXPECT_EQ(f.Session.Object1->Name, "varnarcher");
    EXPECT_TRUE(f.Errors.empty());
}

// The load message gives labelled seconds; the problems open grouped in a
// dialog that scrolls and saves the whole list.
TEST_F(WindowTest, LoadMessageAndProblemDialog) {
    Touch(Dir / "Demo" / "Morvane_Demo.big");
    Touch(Dir / "Demo" / "_____english_ini.big");
    Form = std::make_unique<TTestForm>();
    TTestForm& f = *Form;
    f.Session.Load = [](const mr::TProgramState&, mr::TUi&) {
        mr::TLoadResult r;
        r.Db = std::make_unique<mr::TDatabase>();
        for (int i = 0; i < 40; ++i)
            r.Problems.Add("data/ini/weapon.ini", 10 + i, "Damage = HALF",
                           {mr::TReasonKind::ConstantNotDefined, {"HALF"}, {}});
        r.Problems.Add("data/ini/armor.ini", 3, "Armor = lots", {mr::TReasonKind::NotANumber, {"lots"}, {}});
        r.Times.NOW3 = std::chrono::system_clock::now();
        return r;
    };
    f.show();
    TProblemsDialog* d = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (d = f.findChild<TProblemsDialog*>()) != nullptr; }));
    // One notice: the load's message above the list, no box before it.
    EXPECT_TRUE(f.Messages.empty());
    const std::string message = d->Notice->text().toStdString();
    EXPECT_TRUE(std::regex_search(message, std::regex(R"(^Laden \d+,\d\d s: Archive \d+,\d\d s, Namen \d+,\d\d s)")))
        << message;
    EXPECT_NE(message.find("41 Stellen"), std::string::npos) << message;
    const QStringList shown = d->List->toPlainText().split(QChar('\n'));
    EXPECT_EQ(shown[0], QStringLiteral("Konstante nicht definiert (40)"));
    EXPECT_TRUE(shown.contains(QStringLiteral("Keine Zahl (1)")));
    // Forty times the same reason in one entry: one line with the count.
    // The reasons in the interface language.
    EXPECT_EQ(
        shown[1],
        QStringLiteral("  40 \u00d7 die Konstante \u201eHALF\u201c ist nicht definiert \u2014 data/ini/weapon.ini, "
                       "Zeilen 10, 11, 12, 13, 14 \u2026: \"Damage = HALF\""));
    EXPECT_TRUE(shown.contains(
        QStringLiteral("  \u201elots\u201c ist keine Zahl \u2014 data/ini/armor.ini, Zeile 3: \"Armor = lots\"")));
    const fs::path saved = Dir / "probleme.txt";
    ASSERT_TRUE(d->SaveTo(QString::fromStdString(saved.string())));
    const mr::TStringList file = mr::LoadLines(saved);
    EXPECT_EQ(file.size(), 5u);  // two headings, a line per reason, a blank line between the kinds
    EXPECT_EQ(file[0], "Konstante nicht definiert (40)");
    d->close();
}

// Before the first search the panes say where to start; "Hilfe" opens the
// help of the interface language.
TEST_F(WindowTest, StartHintAndHelp) {
    TTestForm& f = StartDemo();
    EXPECT_EQ(Lines(f.Memo1).front(), QStringLiteral("Noch keine Einheit gewählt."));
    EXPECT_FALSE(f.Memo1->toPlainText().contains(QStringLiteral("Baukosten")));
    EXPECT_FALSE(f.CBL1.front()->isVisible());
    f.Button13->click();
    THelpWindow* h = f.findChild<THelpWindow*>();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(h->Text->toPlainText().contains(QStringLiteral("Horden")));
    f.RadioButton6->click();
    f.Button13->click();
    QApplication::processEvents();
    h = nullptr;
    for (THelpWindow* w : f.findChildren<THelpWindow*>())
        if (w->isVisible()) h = w;
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Help"));
    EXPECT_TRUE(h->Text->toPlainText().contains(QStringLiteral("Finding a unit")));
    EXPECT_EQ(Lines(f.Memo1).front(), QStringLiteral("No unit chosen yet."));
}

// A change of the category or the search mode lists again at once.
TEST_F(WindowTest, CategoryAndModeChangesListAtOnce) {
    TTestForm& f = StartDemo();
    f.Edit1->setFocus();
    Type(f.Edit1, QStringLiteral("varna"));
    ASSERT_EQ(Lines(f.ListBox1).size(), 1);
    ASSERT_TRUE(Lines(f.ListBox1)[0].startsWith(QStringLiteral("varnarcher (")));
    f.ComboBox2->setCurrentIndex(4);  // "Horden"
    ASSERT_EQ(Lines(f.ListBox1).size(), 1);
    EXPECT_TRUE(Lines(f.ListBox1)[0].startsWith(QStringLiteral("varnarcherhorde (")));
    f.ComboBox7->setCurrentIndex(2);  // display names only: "varna" is no display name
    EXPECT_TRUE(Lines(f.ListBox1).isEmpty());
    EXPECT_TRUE(f.Errors.empty());
}

}  // namespace

namespace {

// Not a check: the pictures of the README at two screen sizes, a hero at
// level 3 with an ability chosen, written to the build folder.
TEST_F(WindowTest, Screenshots) {
    TTestForm& f = StartDemo();
    f.setWindowState(Qt::WindowNoState);
    Show(QStringLiteral("VarnMarshalOrren"));
    f.ComboBox1->setCurrentIndex(2);
    ASSERT_NE(AbilityButton(QStringLiteral("Sammelruf")), nullptr);
    AbilityButton(QStringLiteral("Sammelruf"))->click();
    AbilityButton(QStringLiteral("Schildstoß"))->click();
    const QString dir = QString::fromUtf8(MR_BINARY_DIR);
    for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
        f.resize(size);
        QApplication::processEvents();
        const QString name = QStringLiteral("/screenshot_%1x%2").arg(size.width()).arg(size.height());
        EXPECT_TRUE(f.grab().save(dir + name + QStringLiteral(".png")));
    }
}

}  // namespace

namespace {

// Not a check: the pictures of docs/ on a generated modification, at both
// screen sizes, made by scripts/screenshots.sh under a virtual X server; it
// runs only when MR_SCREENSHOTS names the folder to write them to.
TEST_F(WindowTest, ScreenshotsOfAGeneratedModification) {
    const QString dir = qEnvironmentVariable("MR_SCREENSHOTS");
    const fs::path gen = mr::test::BuiltTool("morvane-gen");
    if (dir.isEmpty() || gen.empty()) GTEST_SKIP() << "MR_SCREENSHOTS is not set";
    fs::create_directories(Dir / "Demo");
    ASSERT_EQ(mr::test::RunTool(gen, {"3000", "Demo/Morvane_Demo.big", "Demo/_____english_ini.big"}, Dir,
                                Dir / "gen.out", Dir / "gen.err"),
              0);
    Form = std::make_unique<TTestForm>();
    TTestForm& f = *Form;
    f.show();
    ASSERT_TRUE(WaitFor([&] { return f.Button1->isEnabled(); }, 60000));
    for (TProblemsDialog* d : f.findChildren<TProblemsDialog*>()) d->close();
    f.setWindowState(Qt::WindowNoState);
    f.Edit1->setText(QStringLiteral("gen10hero"));
    f.Button1->click();
    f.ComboBox1->setCurrentIndex(2);
    for (QPushButton* b : f.CBL1)
        if (b->isVisible()) {
            b->click();  // the rally, switched on
            break;
        }
    for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
        f.resize(size);
        QApplication::processEvents();
        WaitFor([] { return false; }, 200);  // the window system paints
        const QString name = QStringLiteral("/window_%1x%2.png").arg(size.width()).arg(size.height());
        EXPECT_TRUE(f.grab().save(dir + name));
    }
}

}  // namespace
