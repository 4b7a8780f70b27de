// The frame handlers driven through the view with a scripted interface,
// on the demo data: start-up, the language switch, reloads and the
// "2 Einheiten anzeigen" box, as the window runs them.

#include "view/Handlers.h"
#include "view/Auswerten.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "../fixtures/Demo.h"
#include "model/Records.h"
#include "search/Names.h"
#include "state/Errors.h"
#include "state/Settings.h"
#include "state/TextFile.h"
#include "view/Auswerten.h"

namespace mr {
namespace {

class HandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::PackDemo(Dir.Path);
        const std::string main = (Dir.Path / "Morvane_Demo.big").string();
        SaveLines(Dir.Path / "Einstellungen" / "Einstellungen.txt", {main, "Fehler=0", "0", "-1", ""});
        S.State.Root = Dir.Path;
        FormCreate(S, V);
    }
    void Start() {
        Timer1Timer(S, V, Ui);
        ASSERT_TRUE(S.Db());
    }
    static std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream b;
        b << in.rdbuf();
        return b.str();
    }
    TStringList Settings() { return LoadLines(Dir.Path / "Einstellungen" / "Einstellungen.txt"); }
    const TUpgrade* Blades() { return Suchen("upgrade_varnforgedblades", S.Db()->UpgradeList); }

    test::TTempDir Dir;
    test::TFakeUi Ui;
    TSession S;
    TView V;
};

TEST_F(HandlersTest, StartUpLoadsAppliesTheLanguageAndEnablesSearch) {
    EXPECT_FALSE(V.Button1.Enabled);
    Start();
    EXPECT_TRUE(V.Button1.Enabled);
    EXPECT_TRUE(S.State.Geladen);
    EXPECT_FALSE(V.ProgressBar1.Visible);
    EXPECT_EQ(V.Focus, "Edit1");
    // The demo has three values with stray words, on purpose: the load's
    // message heads their list, one notice without a message box.
    EXPECT_TRUE(Ui.Messages.empty());
    EXPECT_TRUE(
        std::regex_search(S.LoadNotice, std::regex(R"(^Laden \d+,\d\d s: Archive \d+,\d\d s, Namen \d+,\d\d s\n)")))
        << S.LoadNotice;
    EXPECT_TRUE(V.ShowProblems);
    EXPECT_EQ(Ui.ProgressSteps.front(), (std::pair{0, 1000}));
    EXPECT_TRUE(V.RadioButton5.Checked);
    EXPECT_EQ(V.Button1.Caption, "Suchen");
    EXPECT_EQ(V.TabSheet9.Caption, "Einheit 1");
    EXPECT_EQ(V.ComboBox6.ItemIndex, 1);
    EXPECT_EQ(V.Label1.Caption, S.State.SS.Label1);
    EXPECT_EQ(V.Label4.Caption.find("Morvane_Demo.big") != std::string::npos, true) << V.Label4.Caption;
    // Before the first search the panes show no blank unit but where to start.
    EXPECT_FALSE(S.State.Analyse);
    ASSERT_FALSE(V.Memo1.Lines.empty());
    EXPECT_EQ(V.Memo1.Lines[0], "Noch keine Einheit gewählt.");
    for (const std::string& l : V.Memo1.Lines) EXPECT_EQ(l.find("Baukosten"), std::string::npos) << l;
}

// No archive chosen at start-up: the program stays without data and says
// how to choose one; nothing is loaded.
TEST_F(HandlersTest, StartUpWithoutAnArchiveStaysOpenAndSaysHowToChooseOne) {
    SaveLines(Dir.Path / "Einstellungen" / "Einstellungen.txt", {"", "Fehler=0", "0", "-1", ""});
    int loads = 0;
    S.Load = [&](const TProgramState&, TUi&) -> TLoadResult {
        ++loads;
        return {};
    };
    Timer1Timer(S, V, Ui);
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(S.Db());
    EXPECT_FALSE(V.Button1.Enabled);
    EXPECT_TRUE(V.Button4.Enabled);
    EXPECT_FALSE(V.ProgressBar1.Visible);
    ASSERT_EQ(Ui.Messages.size(), 2u);  // the settings name no archive; none was chosen
    EXPECT_NE(Ui.Messages[1].find("Andere Datei auswählen"), std::string::npos) << Ui.Messages[1];
    EXPECT_EQ(V.Label4.Caption, Ui.Messages[1]);
    SetLanguageButtons(S, V, Ui, false);
    EXPECT_EQ(V.Label4.Caption.rfind("No archive is loaded.", 0), 0u) << V.Label4.Caption;
    EXPECT_EQ(V.Label3.Caption, V.Label4.Caption);
}

TEST_F(HandlersTest, AProtectedSettingsFolderLoadsAsUsualAndSaysOnceThatNothingIsSaved) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder's read-only attribute does not protect it on Windows";
#endif
    namespace fs = std::filesystem;
    const fs::path folder = Dir.Path / "Einstellungen";
    const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(folder, write, fs::perm_options::remove);
    const std::string settings = test::ReadBytes(folder / "Einstellungen.txt");
    const std::string history = test::ReadBytes(folder / "Suchverlauf1.txt");
    Start();
    EXPECT_TRUE(V.Button1.Enabled);
    EXPECT_TRUE(S.State.Geladen);
    // The language is applied after the load, and so is its refused save.
    V.RadioButton5.Checked = false;
    V.RadioButton6.Checked = true;
    RadioGroup2ChangeBounds(S, V, Ui);
    V.CheckBox17.Checked = true;
    CheckBox17Change(S, V, Ui);
    V.Edit1.Text = "VarnKnight";
    Button1Click(S, V, Ui);
    EXPECT_FALSE(V.Memo1.Lines.empty());
    fs::permissions(folder, write, fs::perm_options::add);

    // The folder's message (at the first language change of the start-up);
    // the load's heads the demo's problem list.
    ASSERT_EQ(Ui.Messages.size(), 1u) << Ui.Messages.back();
    EXPECT_NE(Ui.Messages[0].find(PathText(folder)), std::string::npos) << Ui.Messages[0];
    EXPECT_NE(Ui.Messages[0].find("Einstellungen und Suchverlauf"), std::string::npos) << Ui.Messages[0];
    EXPECT_EQ(S.LoadNotice.rfind("Laden ", 0), 0u) << S.LoadNotice;
    EXPECT_TRUE(V.ShowProblems);
    EXPECT_EQ(test::ReadBytes(folder / "Einstellungen.txt"), settings);
    EXPECT_EQ(test::ReadBytes(folder / "Suchverlauf1.txt"), history);
}

TEST_F(HandlersTest, LanguageSwitchRewritesTheViewSwapsTextsAndIsStored) {
    Start();
    V.ComboBox2.ItemIndex = 3;
    V.ComboBox6.ItemIndex = 0;
    S.State.Analyse = false;
    SetLanguageButtons(S, V, Ui, false);
    EXPECT_TRUE(V.RadioButton6.Checked);
    EXPECT_FALSE(V.RadioButton5.Checked);
    EXPECT_EQ(V.Button1.Caption, "Search");
    EXPECT_EQ(V.CheckBox14.Caption, "Show 2 units");
    EXPECT_EQ(V.TabSheet14.Caption, "Bonuses of the Ability");
    EXPECT_EQ(V.ComboBox2.Items.at(0), "Standard (Units, Heroes, Buildings)");
    // The choices in the boxes stay what the panes were evaluated with.
    EXPECT_EQ(V.ComboBox2.ItemIndex, 3);
    EXPECT_EQ(V.ComboBox6.ItemIndex, 0);
    EXPECT_TRUE(V.Button5.Hint.starts_with("Specifies the objects")) << V.Button5.Hint;
    EXPECT_EQ(Blades()->Lotr->Wert, "Forged Blades");
    EXPECT_EQ(V.Label7.Caption, "Abilities");
    EXPECT_EQ(V.RadioGroup2.Caption, "Language");
    EXPECT_EQ(V.Memo1.Lines.at(0), "No unit chosen yet.");  // nothing evaluated yet
    EXPECT_EQ(Settings()[3], "0");

    SetLanguageButtons(S, V, Ui, true);
    EXPECT_EQ(V.Button1.Caption, "Suchen");
    EXPECT_EQ(Blades()->Lotr->Wert, "Geschmiedete Klingen");
    EXPECT_EQ(Settings()[3], "-1");
    // Ticking the button that is ticked already applies nothing.
    Ui.Messages.clear();
    V.Button1.Caption = "unchanged";
    SetLanguageButtons(S, V, Ui, true);
    EXPECT_EQ(V.Button1.Caption, "unchanged");
}

TEST_F(HandlersTest, AReloadDropsTheUnitsAFailedOneKeepsThem) {
    Start();
    const TDatabase* first = S.Db().get();
    TObjecte* unit = S.NewUnit(true);
    S.NewUnit(false);
    S.State.Eingabe1 = "varnswordsman";
    S.State.ButtonX = 5;
    TEvalContext& context = S.Context();
    EXPECT_EQ(&context.Db, first);

    // "Andere Datei auswählen", the dialog cancelled: nothing changes, not
    // even the settings file, byte for byte.
    const std::string before = ReadFile(Dir.Path / "Einstellungen" / "Einstellungen.txt");
    Ui.Messages.clear();
    Button4Click(S, V, Ui);
    EXPECT_EQ(Ui.Dialogs.size(), 1u);
    EXPECT_EQ(S.Db().get(), first);
    EXPECT_EQ(S.Object1, unit);
    EXPECT_EQ(S.State.ButtonX, 5);
    EXPECT_TRUE(Ui.Messages.empty());
    EXPECT_EQ(ReadFile(Dir.Path / "Einstellungen" / "Einstellungen.txt"), before);

    // The same archive chosen: a new database, both units set up anew at
    // the next evaluation; names the new data lacks leave the fields.
    V.Edit1.Text = "VarnSwordsman";
    V.Edit3.Text = "Gone_From_The_Data";
    Ui.Files.push_back(Settings()[0]);
    Button4Click(S, V, Ui);
    EXPECT_NE(S.Db().get(), first);
    EXPECT_EQ(S.Object1, nullptr);
    EXPECT_EQ(V.Edit1.Text, "VarnSwordsman");
    EXPECT_EQ(V.Edit3.Text, "");
    EXPECT_TRUE(V.Button1.Enabled);
    EXPECT_TRUE(V.Button4.Enabled);

    // A load that fails leaves database and units as they were.
    unit = S.NewUnit(true);
    const TDatabase* kept = S.Db().get();
    S.Load = [](const TProgramState&, TUi&) -> TLoadResult { throw TCloseWindow(); };
    EXPECT_THROW(Analysieren(S, V, Ui), TCloseWindow);
    EXPECT_EQ(S.Db().get(), kept);
    EXPECT_EQ(S.Object1, unit);
}

TEST_F(HandlersTest, TheSecondUnitBoxShowsItsPagesAndEvaluates) {
    Start();
    // Before any evaluation the box only shows the pages: no stale or empty
    // name is evaluated.
    V.CheckBox14.Checked = true;
    CheckBox14Change(S, V, Ui);
    EXPECT_TRUE(S.State.Einheit2);
    for (const TControlView* c : std::initializer_list<const TControlView*>{
             &V.TabSheet10, &V.TabSheet12, &V.Memo11, &V.Memo12, &V.PageControl2, &V.PageControl6})
        EXPECT_TRUE(c->Visible);
    EXPECT_FALSE(S.State.Analyse);
    EXPECT_EQ(S.Object1, nullptr);

    // With a unit on screen it is evaluated again, with unit 2 beside it.
    V.CheckBox14.Checked = false;
    CheckBox14Change(S, V, Ui);
    V.Edit1.Text = "VarnSwordsman";
    V.Edit3.Text = "VarnMarshalOrren";
    Button1Click(S, V, Ui);
    ASSERT_TRUE(S.State.Analyse);
    V.CheckBox14.Checked = true;
    CheckBox14Change(S, V, Ui);
    ASSERT_NE(S.Object2, nullptr);
    EXPECT_EQ(S.Object2->Name, "varnmarshalorren");

    V.CheckBox14.Checked = false;
    CheckBox14Change(S, V, Ui);
    EXPECT_FALSE(S.State.Einheit2);
    EXPECT_FALSE(V.TabSheet10.Visible);
    EXPECT_FALSE(V.PageControl2.Visible);
}

TEST_F(HandlersTest, QyxBoxIsStoredAndEvaluatesOnlyWithAnEvaluationOnScreen) {
    Start();
    S.State.Analyse = false;
    SetQyxBox(S, V, Ui, true);
    EXPECT_TRUE(S.State.Qyx);
    EXPECT_FALSE(S.State.Analyse);
    EXPECT_EQ(Settings()[2], "-1");
    EXPECT_TRUE(S.Context().Qyx);
}

TEST(ViewTest, ControlsAreFoundByNameAndUnknownNamesFail) {
    TView v;
    EXPECT_EQ(&v.Control("Edit1"), &v.Edit1);
    EXPECT_EQ(&v.Button(54), &v.Button54);
    EXPECT_EQ(&v.Memo(19), &v.Memo19);
    EXPECT_THROW(v.Control("Edit9"), std::out_of_range);
    EXPECT_THROW(v.Button(27), std::out_of_range);
    EXPECT_THROW(ApplyChanges(v, {{"Buton1", TControlChange{std::string("Suchen"), {}, {}, {}}}}), std::out_of_range);
    // Unit 1's ability buttons are the upper halves of both columns.
    ASSERT_EQ(v.CBL1().size(), 16u);
    EXPECT_EQ(v.CBL1()[0], &v.Button15);
    EXPECT_EQ(v.CBL1()[8], &v.Button38);
    EXPECT_EQ(v.CBL2()[0], &v.Button22);
    EXPECT_EQ(v.CBL2()[15], &v.Button53);
    for (TButtonView* b : v.CBL1()) EXPECT_FALSE(b->Visible);
}

}  // namespace
}  // namespace mr
