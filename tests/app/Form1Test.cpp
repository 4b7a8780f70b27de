// The main window as a person sees it, offscreen, in a temporary working
// folder with a copy of the shipped installation files.

#include "app/Form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <deque>
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "app/Connect.h"
#include "bigwriter/BigWriter.h"
#include "model/Lotr.h"
#include "model/Records.h"
#include "search/Names.h"
#include "state/Settings.h"
#include "state/TextFile.h"

namespace {

namespace fs = std::filesystem;

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_app";
        static char* argv[] = {name, nullptr};
        App = new QApplication(argc, argv);
    }
    void TearDown() override { delete App; }
    QApplication* App = nullptr;
};
[[maybe_unused]] auto* const Env = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// The window with its dialogs answered by the test.
class TTestForm : public TForm1 {
public:
    std::vector<std::string> Messages, Errors, Questions;
    std::vector<mr::TOpenDialog> Dialogs;
    std::deque<std::optional<std::string>> Files;
    void ShowMessage(const std::string& t) override { Messages.push_back(t); }
    bool AskYesNo(const std::string& t) override {
        Questions.push_back(t);
        return false;
    }
    std::optional<std::string> OpenFile(mr::TOpenDialog d) override {
        Dialogs.push_back(d);
        if (Files.empty()) return std::nullopt;
        auto f = Files.front();
        Files.pop_front();
        return f;
    }
    void ShowError(const std::string& t) override { Errors.push_back(t); }
};

bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void Touch(const fs::path& p, const std::string& bytes = "") {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        Dir = fs::temp_directory_path() / ("mr_app_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(Dir);
        fs::copy(fs::path(MR_SOURCE_DIR) / "data" / "Einstellungen", Dir / "Einstellungen",
                 fs::copy_options::recursive);
        Touch(Dir / "Demo" / "Morvane_Demo.big");
        Touch(Dir / "Demo" / "_____english_ini.big");
        Old = fs::current_path();
        fs::current_path(Dir);
    }
    void TearDown() override {
        Form.reset();
        fs::current_path(Old);
        std::error_code ec;
        fs::remove_all(Dir, ec);
    }
    // A window whose load is a fake that reports progress and counts its runs.
    TTestForm& Start() {
        Form = std::make_unique<TTestForm>();
        Form->LoadArchives = [this](mr::TLoadTimes& t) {
            ++Loads;
            ButtonDuringLoad = Form->Button1->isEnabled();
            Form->Progress(500, 1000);
            ProgressDuringLoad = Form->ProgressBar1->value();
            t.NOW3 = std::chrono::system_clock::now();
        };
        Form->Auswerten = [this] { ++Evaluations; };
        Form->SwapStringTexts = [this](bool de) { Swaps.push_back(de); };
        Form->show();
        return *Form;
    }
    // A window with the real load, on the bundled demo archives.
    TTestForm& StartOnDemo() {
        const fs::path demo = fs::path(MR_SOURCE_DIR) / "data" / "demo";
        mr::PackFolder(demo / "main", Dir / "Demo" / "Morvane_Demo.big");
        mr::PackFolder(demo / "english", Dir / "Demo" / "_____english_ini.big");
        Form = std::make_unique<TTestForm>();
        ConnectCore(*Form);
        Form->show();
        return *Form;
    }
    bool Loaded() {
        return WaitFor([this] { return Form->Button1->isEnabled(); });
    }
    mr::TStringList Settings() { return mr::LoadLines(Dir / "Einstellungen" / "Einstellungen.txt"); }

    fs::path Dir, Old;
    std::unique_ptr<TTestForm> Form;
    int Loads = 0, Evaluations = 0, ProgressDuringLoad = -1;
    bool ButtonDuringLoad = true;
    std::vector<bool> Swaps;
};

TEST_F(Form1Test, StartUpLoadsOnceAndEnablesSearch) {
    TTestForm& f = Start();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Morvane Razezado"));
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_TRUE(f.ProgressBar1->isVisible());
    EXPECT_TRUE(f.Button14->isHidden());
    EXPECT_TRUE(f.Edit5->isHidden());

    ASSERT_TRUE(Loaded());
    QApplication::processEvents();
    EXPECT_EQ(Loads, 1);  // the start-up timer fires once
    EXPECT_FALSE(ButtonDuringLoad);
    EXPECT_EQ(ProgressDuringLoad, 500);
    EXPECT_FALSE(f.ProgressBar1->isVisible());
    EXPECT_TRUE(f.State.Geladen);
    EXPECT_EQ(f.State.Datei, "Demo/Morvane_Demo.big");
    EXPECT_EQ(f.State.Datei2, "Demo/_____english_ini.big");
    EXPECT_EQ(f.Label4->text(), QStringLiteral("Demo/Morvane_Demo.big"));
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_EQ(f.Messages[0].rfind("Fertig geladen in ", 0), 0u) << f.Messages[0];
    EXPECT_TRUE(f.Errors.empty());
    // German from the settings; the end of the load applies it again with the string texts.
    EXPECT_TRUE(f.RadioButton5->isChecked());
    EXPECT_EQ(f.Button1->text(), QStringLiteral("Suchen"));
    EXPECT_EQ(f.Button2->text(), QStringLiteral("Suchverlauf"));
    EXPECT_EQ(f.PageControl3->tabText(0), QStringLiteral("Einheit 1"));
    EXPECT_EQ(f.ComboBox6->currentText(), QStringLiteral("Stance: Normal"));
    EXPECT_EQ(Swaps, std::vector<bool>{true});
    EXPECT_EQ(Evaluations, 1);
}

TEST_F(Form1Test, BrokenSettingsShowTheFileAndKeepSearchDisabled) {
    Touch(Dir / "Einstellungen" / "Einstellungen.txt", "Demo/Morvane_Demo.big\r\nFehler=0\r\n0\r\n");
    TTestForm& f = Start();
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
    int before = Evaluations;
    auto secondUnitShown = [&] {
        return std::vector<bool>{f.PageControl3->isTabVisible(1), f.PageControl4->isTabVisible(1),
                                 f.Memo11->isVisible(), f.PageControl2->isVisible(), f.PageControl6->isVisible(),
                                 f.Memo12->isVisibleTo(f.PageControl6)};
    };
    EXPECT_EQ(secondUnitShown(), std::vector<bool>(6, false));
    f.CheckBox14->click();
    EXPECT_TRUE(f.State.Einheit2);
    EXPECT_EQ(secondUnitShown(), std::vector<bool>(6, true));
    EXPECT_EQ(Evaluations, before + 1);
    f.PageControl3->setCurrentIndex(1);
    f.CheckBox14->click();
    EXPECT_FALSE(f.State.Einheit2);
    EXPECT_EQ(secondUnitShown(), std::vector<bool>(6, false));
    EXPECT_EQ(f.PageControl3->currentIndex(), 0);
    EXPECT_EQ(Evaluations, before + 2);
}

TEST_F(Form1Test, SwitchingLanguageChangesEveryCaptionAndIsStored) {
    TTestForm& f = Start();
    ASSERT_TRUE(Loaded());
    f.ComboBox2->setCurrentIndex(3);
    f.ComboBox6->setCurrentIndex(0);
    int before = Evaluations;

    f.RadioButton6->click();
    EXPECT_TRUE(f.Errors.empty()) << f.Errors[0];
    EXPECT_EQ(f.Button1->text(), QStringLiteral("Search"));
    EXPECT_EQ(f.Button4->text(), QStringLiteral("Select another file"));
    EXPECT_EQ(f.CheckBox14->text(), QStringLiteral("Show 2 units"));
    EXPECT_EQ(f.PageControl3->tabText(0), QStringLiteral("Unit 1"));
    EXPECT_EQ(f.PageControl5->tabText(1), QStringLiteral("Bonuses of the Ability"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Objectname of Unit"));
    EXPECT_EQ(f.Label10->text(), QStringLiteral("DescriptLabel"));
    EXPECT_EQ(f.ComboBox2->itemText(0), QStringLiteral("Standard (Units, Heroes, Buildings)"));
    EXPECT_EQ(f.ComboBox2->currentIndex(), 0);
    EXPECT_EQ(f.ComboBox6->currentIndex(), 1);
    EXPECT_TRUE(f.Button5->toolTip().startsWith(QStringLiteral("Specifies the objects")));
    EXPECT_TRUE(f.Button6->toolTip().isEmpty());  // "Horde Suchen" keeps its hint unshown
    EXPECT_EQ(Swaps.back(), false);
    EXPECT_EQ(Evaluations, before + 1);  // one application per switch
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
    fs::remove(Dir / "Einstellungen" / "Beschreibung" / "Englisch" / "Buttons.txt");
    TTestForm& f = Start();
    ASSERT_TRUE(Loaded());
    f.RadioButton6->click();
    ASSERT_EQ(f.Errors.size(), 1u);
    EXPECT_NE(f.Errors[0].find("Buttons.txt"), std::string::npos) << f.Errors[0];
    EXPECT_EQ(f.PageControl3->tabText(0), QStringLiteral("Unit 1"));
    EXPECT_EQ(f.CheckBox14->text(), QStringLiteral("Show 2 units"));
    EXPECT_EQ(f.Button1->text(), QStringLiteral("Suchen"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Objectname der Einheit"));  // step 7 not reached
}

TEST_F(Form1Test, OtherFileCancelledReloadsTheSameArchive) {
    TTestForm& f = Start();
    ASSERT_TRUE(Loaded());
    f.Button4->click();
    EXPECT_EQ(f.Dialogs, std::vector<mr::TOpenDialog>{mr::TOpenDialog::DataFile});
    EXPECT_EQ(Loads, 2);
    EXPECT_EQ(f.State.Datei, "Demo/Morvane_Demo.big");
    EXPECT_EQ(Settings()[0], "");
    EXPECT_TRUE(f.Button1->isEnabled());
    EXPECT_FALSE(f.ProgressBar1->isVisible());
}

TEST_F(Form1Test, HelpShowsTheShortText) {
    TTestForm& f = Start();
    ASSERT_TRUE(Loaded());
    f.Messages.clear();
    f.Button13->click();
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_EQ(f.Messages[0], f.State.SS.Hilfe);
    EXPECT_NE(f.Messages[0].find("Hilfe-Funktion"), std::string::npos);
}

TEST_F(Form1Test, QyxBoxIsStoredNormalised) {
    Touch(Dir / "Einstellungen" / "Einstellungen.txt", "Demo/Morvane_Demo.big\r\nFehler=0\r\nTrue\r\n-1\r\n\r\n");
    TTestForm& f = Start();
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(f.CheckBox17->isChecked());
    EXPECT_TRUE(f.State.Qyx);
    EXPECT_EQ(Settings()[2], "-1");
    f.CheckBox17->click();
    EXPECT_FALSE(f.State.Qyx);
    EXPECT_EQ(Settings()[2], "0");
}

// The real load of the bundled demo data, through the window's hooks: the
// message, the database and the string texts following the language.
TEST_F(Form1Test, LoadsTheDemoArchivesAndSwapsTheStringTexts) {
    TTestForm& f = StartOnDemo();
    ASSERT_TRUE(WaitFor([&] { return f.Button1->isEnabled(); }, 20000)) << (f.Errors.empty() ? "" : f.Errors[0]);
    EXPECT_TRUE(f.Errors.empty());
    ASSERT_FALSE(f.Messages.empty());
    EXPECT_EQ(f.Messages.back().rfind(f.State.SS.Geladen, 0), 0u) << f.Messages.back();
    EXPECT_TRUE(f.LoadProblems.Items.empty());
    EXPECT_FALSE(f.ProgressBar1->isVisible());
    ASSERT_TRUE(f.Db);
    EXPECT_EQ(f.Db->ObjectList.size(), 34u);  // 33 objects and the placeholder

    const mr::TUpgrade* blades = mr::Suchen("upgrade_varnforgedblades", f.Db->UpgradeList);
    ASSERT_NE(blades, nullptr);
    ASSERT_NE(blades->Lotr, nullptr);
    EXPECT_EQ(blades->Lotr->Wert, "Geschmiedete Klingen");
    f.RadioButton6->click();
    EXPECT_EQ(blades->Lotr->Wert, "Forged Blades");
    f.RadioButton5->click();
    EXPECT_EQ(blades->Lotr->Wert, "Geschmiedete Klingen");
}

// Not a check: a picture of the window for the documentation, written to
// the build folder.
TEST_F(Form1Test, Screenshot) {
    TTestForm& f = StartOnDemo();
    ASSERT_TRUE(WaitFor([&] { return f.Button1->isEnabled(); }, 20000));
    f.setWindowState(Qt::WindowNoState);
    f.resize(1920, 1080);
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(QString::fromUtf8(MR_BINARY_DIR) + QStringLiteral("/screenshot.png")));
}

}  // namespace
