// The main window as a person sees it, offscreen, in a temporary working
// folder with a copy of the shipped installation files.

#include "app/Form1.h"
#include "AppFixture.h"
#include "app/ProblemsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "../fixtures/Demo.h"
#include "bigwriter/BigWriter.h"
#include "model/Lotr.h"
#include "model/Records.h"
#include "search/Names.h"
#include "state/Settings.h"
#include "state/TextFile.h"

namespace {

namespace fs = std::filesystem;

using mr::test::Touch;
using mr::test::TTestForm;
using mr::test::WaitFor;

// The frame on a fake load that reports progress and counts its runs, or
// on the real load of the demo archives.
class Form1Test : public mr::test::TWindowTest {
protected:
    // The base set-up comes first, because both paths are built on Dir. The fake load in Start
    // never opens an archive, so these two files need no real content.
    void SetUp() override {
        TWindowTest::SetUp();
        Touch(Dir / "Demo" / "Morvane_Demo.big");
        Touch(Dir / "Demo" / "_____english_ini.big");
    }
    // Puts the fake load in place before the window is shown. The start-up load runs from a timer,
    // so the form comes back with the load still ahead: a test can look at the waiting window
    // first and then call Loaded().
    TTestForm& Start() {
        Form = std::make_unique<TTestForm>();
        // The lambda captures the fixture and not the form, so Loads goes on counting when a test
        // replaces the window.
        Form->Session.Load = [this](const mr::TProgramState&, mr::TUi& ui) {
            ++Loads;
            // Button and bar are sampled inside the load, since both have changed again by the
            // time a test can look. The bar must show the 500 as reported, not as 50 percent.
            ButtonDuringLoad = Form->Button1->isEnabled();
            ui.Progress(500, 1000);
            ProgressDuringLoad = Form->ProgressBar1->value();
            mr::TLoadResult r;
            r.Db = std::make_unique<mr::TDatabase>();
            r.Times.NOW3 = std::chrono::system_clock::now();
            return r;
        };
        Form->show();
        return *Form;
    }
    // Hides the base method of the same name to hand back the form. EXPECT is used because ASSERT
    // cannot stand in a function that returns a value. The start may fail without an error text,
    // so Errors is tested before its first entry is read.
    TTestForm& StartOnDemo() {
        EXPECT_TRUE(TWindowTest::StartOnDemo()) << (Form->Errors.empty() ? "" : Form->Errors[0]);
        return *Form;
    }
    // The search button is enabled again at the end of a successful load, so it serves as the sign
    // to wait for. After a failed start it stays disabled and this wait would end in false.
    bool Loaded() {
        return WaitFor([this] { return Form->Button1->isEnabled(); });
    }
    // Reads the file afresh on each call, so a test sees what is stored on disk and not what the
    // session remembers. Index 0 is the data file.
    mr::TStringList Settings() { return mr::LoadLines(Dir / "Einstellungen" / "Einstellungen.txt"); }

    // The start values are the opposite of what a load should leave, so a load that never ran
    // cannot pass for a good one.
    int Loads = 0, ProgressDuringLoad = -1;
    bool ButtonDuringLoad = true;
};

TEST_F(Form1Test, StartUpLoadsOnceAndEnablesSearch) {
    TTestForm& f = Start();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Morvane Razezado"));
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_TRUE(f.ProgressBar1->isVisible());
    // isHidden asks for the widget's own hidden state, while isVisible would also be false for a
    // control on a page that is not in front.
    EXPECT_TRUE(f.Button14->isHidden());
    EXPECT_TRUE(f.Edit5->isHidden());

    ASSERT_TRUE(Loaded());
    // One more round of events gives a repeated timer the chance to start a second load before the
    // count is checked.
    QApplication::processEvents();
    EXPECT_EQ(Loads, 1);  // the start-up timer fires once
    EXPECT_FALSE(ButtonDuringLoad);
    EXPECT_EQ(ProgressDuringLoad, 500);
    EXPECT_FALSE(f.ProgressBar1->isVisible());
    EXPECT_TRUE(f.Session.State.Geladen);
    EXPECT_EQ(f.Session.State.Datei, "Demo/Morvane_Demo.big");
    EXPECT_EQ(f.Session.State.Datei2, "Demo/_____english_ini.big");
    EXPECT_EQ(f.Label4->text(), QStringLiteral("Demo/Morvane_Demo.big"));
    ASSERT_EQ(f.Messages.size(), 1u);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test and
    // the rest of the message may vary.
    EXPECT_EQ(f.Messages[0].rfind("Laden ", 0), 0u) << f.Messages[0];
    EXPECT_TRUE(f.Errors.empty());
    // German from the settings; the end of the load applies it again with the string texts.
    EXPECT_TRUE(f.RadioButton5->isChecked());
    EXPECT_EQ(f.Button1->text(), QStringLiteral("Suchen"));
    EXPECT_EQ(f.Button2->text(), QStringLiteral("Suchverlauf"));
    EXPECT_EQ(f.PageControl3->tabText(0), QStringLiteral("Einheit 1"));
    EXPECT_EQ(f.ComboBox6->currentText(), QStringLiteral("Stance: Normal"));
    EXPECT_FALSE(f.Session.State.Analyse);  // nothing is evaluated before the first search
}

TEST_F(Form1Test, BrokenSettingsShowTheFileAndKeepSearchDisabled) {
    // The text ends after its third line, so the language flag at index 3 is absent.
    Touch(Dir / "Einstellungen" / "Einstellungen.txt", "Demo/Morvane_Demo.big\r\nFehler=0\r\n0\r\n");
    TTestForm& f = Start();
    // Waits for the error and not with Loaded(), since the search button is never enabled here.
    ASSERT_TRUE(WaitFor([&] { return !f.Errors.empty(); }));
    QApplication::processEvents();
    EXPECT_NE(f.Errors[0].find("Einstellungen.txt"), std::string::npos) << f.Errors[0];
    EXPECT_EQ(Loads, 0);
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Form1Test, SecondUnitPagesAndPanesFollowTheBox) {
    TTestForm& f = Start();
    ASSERT_TRUE(Loaded());
    // Collects the six states in one list, so a failure shows which of them differs. isVisibleTo
    // leaves aside whether PageControl6 itself is on screen and asks only about Memo12 within it.
    auto secondUnitShown = [&] {
        return std::vector<bool>{f.PageControl3->isTabVisible(1), f.PageControl4->isTabVisible(1),
                                 f.Memo11->isVisible(),           f.PageControl2->isVisible(),
                                 f.PageControl6->isVisible(),     f.Memo12->isVisibleTo(f.PageControl6)};
    };
    EXPECT_EQ(secondUnitShown(), std::vector<bool>(6, false));
    f.CheckBox14->click();
    EXPECT_TRUE(f.Session.State.Einheit2);
    EXPECT_EQ(secondUnitShown(), std::vector<bool>(6, true));
    // The second unit's page is in front when the box is cleared, so the window has to go back to
    // page 0 and not stay on a hidden one.
    f.PageControl3->setCurrentIndex(1);
    f.CheckBox14->click();
    EXPECT_FALSE(f.Session.State.Einheit2);
    EXPECT_EQ(secondUnitShown(), std::vector<bool>(6, false));
    EXPECT_EQ(f.PageControl3->currentIndex(), 0);
}

TEST_F(Form1Test, SwitchingLanguageChangesEveryCaptionAndIsStored) {
    TTestForm& f = Start();
    ASSERT_TRUE(Loaded());
    f.ComboBox2->setCurrentIndex(3);
    f.ComboBox6->setCurrentIndex(0);

    f.RadioButton6->click();
    EXPECT_TRUE(f.Errors.empty()) << f.Errors[0];
    EXPECT_EQ(f.Button1->text(), QStringLiteral("Search"));
    EXPECT_EQ(f.Button4->text(), QStringLiteral("Select another file"));
    EXPECT_EQ(f.CheckBox14->text(), QStringLiteral("Show 2 units"));
    EXPECT_EQ(f.PageControl3->tabText(0), QStringLiteral("Unit 1"));
    EXPECT_EQ(f.PageControl5->tabText(1), QStringLiteral("Bonuses of the Ability"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Objectname of Unit"));
    EXPECT_EQ(f.Label10->text(), QStringLiteral("Description"));  // what the pane holds
    EXPECT_EQ(f.ComboBox2->itemText(0), QStringLiteral("Standard (Units, Heroes, Buildings)"));
    EXPECT_EQ(f.ComboBox2->currentIndex(), 3);  // the choices stay
    EXPECT_EQ(f.ComboBox6->currentIndex(), 0);
    EXPECT_TRUE(f.Button5->toolTip().startsWith(QStringLiteral("Specifies the objects")));
    EXPECT_TRUE(f.Button6->toolTip().isEmpty());  // "Horde Suchen" keeps its hint unshown
    EXPECT_EQ(Settings()[3], "0");

    f.RadioButton5->click();
    EXPECT_EQ(f.Button1->text(), QStringLiteral("Suchen"));
    EXPECT_EQ(f.Button4->text(), QStringLiteral("Andere Datei auswählen"));
    EXPECT_EQ(f.PageControl1->tabText(2), QStringLiteral("Fähigkeit"));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Objectname der Horde"));
    EXPECT_EQ(Settings()[3], "-1");

    // The choice survives a restart.
    f.RadioButton6->click();
    Form.reset();
    TTestForm& g = Start();
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(g.RadioButton6->isChecked());
    EXPECT_EQ(g.Button13->text(), QStringLiteral("Help"));
}

TEST_F(Form1Test, MissingButtonFileKeepsTheStepsBefore) {
    // Only the English file is removed, so the start in German still succeeds and the error comes
    // with the switch.
    fs::remove(Dir / "Einstellungen" / "Beschreibung" / "Englisch" / "Buttons.txt");
    TTestForm& f = Start();
    ASSERT_TRUE(Loaded());
    f.RadioButton6->click();
    ASSERT_EQ(f.Errors.size(), 1u);
    EXPECT_NE(f.Errors[0].find("Buttons.txt"), std::string::npos) << f.Errors[0];
    // The switch works in steps and takes nothing back: tabs and boxes are already English when
    // the button file fails, while the buttons and the labels after them stay German.
    EXPECT_EQ(f.PageControl3->tabText(0), QStringLiteral("Unit 1"));
    EXPECT_EQ(f.CheckBox14->text(), QStringLiteral("Show 2 units"));
    EXPECT_EQ(f.Button1->text(), QStringLiteral("Suchen"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Objectname der Einheit"));  // step 7 not reached
}

TEST_F(Form1Test, OtherFileCancelledKeepsTheArchiveAndTheSettings) {
    TTestForm& f = Start();
    ASSERT_TRUE(Loaded());
    // No file is queued in Files, so the dialog ends as cancelled.
    f.Button4->click();
    // A load started by mistake would get its turn here, before the count is checked.
    QApplication::processEvents();
    EXPECT_EQ(f.Dialogs, std::vector<mr::TOpenDialog>{mr::TOpenDialog::DataFile});
    EXPECT_EQ(Loads, 1);
    EXPECT_EQ(f.Session.State.Datei, "Demo/Morvane_Demo.big");
    EXPECT_EQ(Settings()[0], "Demo/Morvane_Demo.big");
    EXPECT_TRUE(f.Button1->isEnabled());
    EXPECT_FALSE(f.ProgressBar1->isVisible());

    // A file chosen: it is stored and loaded beside the window.
    f.Files.push_back("Demo/Morvane_Demo.big");
    f.Button4->click();
    EXPECT_FALSE(f.Button4->isEnabled());  // one load at a time
    // The fake load counts itself as its first act, so Loads == 2 is already true while it runs.
    // The enabled button marks its end.
    ASSERT_TRUE(WaitFor([&] { return Loads == 2 && f.Button4->isEnabled(); }));
    EXPECT_TRUE(f.Button1->isEnabled());
    EXPECT_FALSE(f.ProgressBar1->isVisible());
}

TEST_F(Form1Test, HelpOpensAWindowInsteadOfAMessage) {
    TTestForm& f = Start();
    ASSERT_TRUE(Loaded());
    // The load has left its own message, which would spoil the check for an empty list.
    f.Messages.clear();
    f.Button13->click();
    EXPECT_TRUE(f.Messages.empty());
    // The click has returned and the dialog is still there, so help does not hold up the main
    // window. It is found by object name among the form's children.
    ASSERT_NE(f.findChild<QDialog*>(QStringLiteral("HelpWindow")), nullptr);
}

TEST_F(Form1Test, QyxBoxIsStoredNormalised) {
    // The third line holds the word True, which is read as a ticked box. After the start the file
    // has -1 in its place without a click, and clearing the box stores 0.
    Touch(Dir / "Einstellungen" / "Einstellungen.txt", "Demo/Morvane_Demo.big\r\nFehler=0\r\nTrue\r\n-1\r\n\r\n");
    TTestForm& f = Start();
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(f.CheckBox17->isChecked());
    EXPECT_TRUE(f.Session.State.Qyx);
    EXPECT_EQ(Settings()[2], "-1");
    f.CheckBox17->click();
    EXPECT_FALSE(f.Session.State.Qyx);
    EXPECT_EQ(Settings()[2], "0");
}

// The real load of the bundled demo data, through the window's hooks: the
// message, the database and the string texts following the language.
TEST_F(Form1Test, LoadsTheDemoArchivesAndSwapsTheStringTexts) {
    TTestForm& f = StartOnDemo();
    EXPECT_TRUE(f.Errors.empty());
    // The load's message heads the list of its problems, in one notice that
    // does not block the window: no message box.
    EXPECT_TRUE(f.Messages.empty());
    TProblemsDialog* notice = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (notice = f.findChild<TProblemsDialog*>()) != nullptr; }));
    EXPECT_FALSE(notice->isModal());
    const std::string message = notice->Notice->text().toStdString();
    EXPECT_EQ(message.rfind("Laden ", 0), 0u) << message;
    // Only the three values the demo writes with stray words on purpose.
    EXPECT_EQ(f.Session.LoadProblems().Items.size(), 3u);
    for (const mr::TLoadProblem& p : f.Session.LoadProblems().Items)
        EXPECT_EQ(p.English().rfind("extra words ignored", 0), 0u) << p.English();
    EXPECT_NE(message.find("3 Stellen"), std::string::npos) << message;
    EXPECT_FALSE(f.ProgressBar1->isVisible());
    ASSERT_TRUE(f.Session.Db());
    EXPECT_EQ(f.Session.Db()->ObjectList.size(), 36u);  // 35 objects and the placeholder

    const mr::TUpgrade* blades = mr::Suchen("upgrade_varnforgedblades", f.Session.Db()->UpgradeList);
    ASSERT_NE(blades, nullptr);
    ASSERT_NE(blades->Lotr, nullptr);
    EXPECT_EQ(blades->Lotr->Wert, "Geschmiedete Klingen");
    f.RadioButton6->click();
    EXPECT_EQ(blades->Lotr->Wert, "Forged Blades");
    f.RadioButton5->click();
    EXPECT_EQ(blades->Lotr->Wert, "Geschmiedete Klingen");
}

// Every control the core writes has its widget, and the designed window
// agrees with the view's start state in what the behaviour depends on.
TEST_F(Form1Test, EveryControlOfTheViewHasItsWidget) {
    TTestForm& f = Start();
    EXPECT_EQ(f.Binding->Missing(), std::vector<std::string>{});
    // One view is left as constructed and the other is filled from the widgets. The test does not
    // wait for the load, so the widgets still stand as they did at the start.
    mr::TView designed;
    mr::TView window;
    TViewBinding(f.Client).PullAll(window);
    designed.ForEachPair(window, [](const char* name, auto& a, auto& b) {
        EXPECT_EQ(a.Visible, b.Visible) << name;
        EXPECT_EQ(a.Enabled, b.Enabled) << name;
        EXPECT_EQ(a.ShowHint, b.ShowHint) << name;
        using T = std::decay_t<decltype(a)>;
        // The lambda is compiled once for each control type, and types without Items or ItemIndex
        // would not compile without this branch.
        if constexpr (std::is_same_v<T, mr::TComboBoxView>) {
            EXPECT_EQ(a.Items, b.Items) << name;
            EXPECT_EQ(a.ItemIndex, b.ItemIndex) << name;
        }
        if constexpr (std::is_same_v<T, mr::TCheckListBoxView>) {
            EXPECT_EQ(a.Items, b.Items) << name;
        }
    });
    // An unknown name throws instead of yielding an empty result.
    EXPECT_THROW(f.View.Control("Memo13"), std::out_of_range);
}

// A value written in the view reaches its widget, and what the user
// changes there comes back into the view.
TEST_F(Form1Test, ViewAndWidgetsMeetBothWays) {
    TTestForm& f = Start();
    ASSERT_TRUE(Loaded());
    f.Run([](mr::TSession&, mr::TView& v, mr::TUi&) {
        v.Edit1.Text = "varnswordsman";
        v.Edit1.SelStart = 4;
        v.Edit1.SelLength = 9;
        v.ListBox1.Lines = {"a (A)", "b (B)"};
        v.ListBox1.ItemIndex = 1;
        v.CheckListBox1.Items = {{"Upgrade_A", true, true}, {"Upgrade_B", false, false}};
        v.ComboBox1.Items = {"Level 1", "Level 2"};
        v.ComboBox1.ItemIndex = 1;
        v.Memo1.Lines = {"Leben: 200", "	Rüstung"};
        v.Button15.Caption = "Ansturm";
        v.Button15.Hint = "Stürmt los";
        v.Button15.Visible = true;
        v.Button15.Top = 84;
        v.Button15.Width = 120;
        v.Button15.Height = 30;
        v.ButtonList1 = {{"varnknight", "Ritter", 10, 0, 250, 25}};
    });
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("varnswordsman"));
    EXPECT_EQ(f.Edit1->selectedText(), QStringLiteral("swordsman"));
    EXPECT_EQ(f.ListBox1->count(), 2);
    EXPECT_EQ(f.ListBox1->currentRow(), 1);
    EXPECT_EQ(f.CheckListBox1->item(0)->checkState(), Qt::Checked);
    EXPECT_FALSE(f.CheckListBox1->item(1)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("Level 2"));
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("Leben: 200\n\tRüstung"));
    EXPECT_EQ(f.Button(15)->text(), QStringLiteral("Ansturm"));
    EXPECT_EQ(f.Button(15)->toolTip(), QStringLiteral("Stürmt los"));
    EXPECT_FALSE(f.Button(15)->isHidden());
    // At the designed size the button lies where the core put it, in the
    // column at the right edge.
    f.setWindowState(Qt::WindowNoState);
    f.resize(1920, 1080);
    QApplication::processEvents();
    EXPECT_EQ(f.Button(15)->geometry(), QRect(f.Label7->x(), 84, 120, 30));
    auto buttons = f.ScrollBox1->widget()->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("varnknight"));

    // The user's side.
    f.Edit1->setText(QStringLiteral("varnarcher"));
    f.ListBox1->setCurrentRow(0);
    {
        // A tick or a level evaluates at once; only what the view receives
        // is looked at here, so their handlers stay out.
        const QSignalBlocker a(f.CheckListBox1), b(f.ComboBox1);
        f.CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
        f.ComboBox1->setCurrentIndex(0);
    }
    f.Memo19->setPlainText(QStringLiteral("Tippfehler\tim Text"));
    mr::TView seen;
    f.Run([&](mr::TSession&, mr::TView& v, mr::TUi&) { seen = v; });
    EXPECT_EQ(seen.Edit1.Text, "varnarcher");
    EXPECT_EQ(seen.ListBox1.ItemIndex, 0);
    EXPECT_FALSE(seen.CheckListBox1.Items[0].Checked);
    EXPECT_EQ(seen.ComboBox1.ItemIndex, 0);
    EXPECT_EQ(seen.Memo19.Lines, mr::TStringList{"Tippfehler\tim Text"});
}

// Not a check: a picture of the window for the documentation, written to
// the build folder.
TEST_F(Form1Test, Screenshot) {
    TTestForm& f = StartOnDemo();
    // The window starts maximised, so that state is lifted before a fixed size is set. The events
    // then let the layout settle before the picture is taken.
    f.setWindowState(Qt::WindowNoState);
    f.resize(1920, 1080);
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(QString::fromUtf8(MR_BINARY_DIR) + QStringLiteral("/screenshot.png")));
}

// The window's own question box: one button per answer, captioned in
// full, and the index of the one clicked; closing it answers nothing.
TEST_F(Form1Test, AskShowsOneButtonPerAnswerAndReturnsTheOneClicked) {
    TTestForm& f = Start();
    const std::vector<std::string> answers{"Ja", "Ja, und nicht mehr fragen", "Nein"};
    for (const int click : {1, 2, -1}) {
        QStringList captions;
        // The box is acted on once it is open: events before its exec may
        // already have run a zero timer.
        auto* poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            poll->stop();
            poll->deleteLater();
            for (QAbstractButton* b : box->buttons()) captions << b->text();
            if (click < 0)
                box->reject();
            else
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == QString::fromStdString(answers[std::size_t(click)])) b->click();
        });
        poll->start();
        EXPECT_EQ(f.TForm1::Ask("Soll nach dem Object X jetzt gesucht werden?", answers), click);
        captions.sort();
        EXPECT_EQ(captions, (QStringList{"Ja", "Ja, und nicht mehr fragen", "Nein"})) << click;
    }
}

}  // namespace
