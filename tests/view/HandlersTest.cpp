// The frame handlers driven through the view with a scripted interface,
// on the demo data: start-up, the language switch, reloads and the
// "2 Einheiten anzeigen" box, as the window runs them.

#include "view/Handlers.h"

#include <gtest/gtest.h>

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
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(Ui.Messages[0].rfind("Fertig geladen in ", 0), 0u) << Ui.Messages[0];
    EXPECT_TRUE(V.RadioButton5.Checked);
    EXPECT_EQ(V.Button1.Caption, "Suchen");
    EXPECT_EQ(V.TabSheet9.Caption, "Einheit 1");
    EXPECT_EQ(V.ComboBox6.ItemIndex, 1);
    EXPECT_EQ(V.Label1.Caption, S.State.SS.Label1);
    EXPECT_EQ(V.Label4.Caption.find("Morvane_Demo.big") != std::string::npos, true) << V.Label4.Caption;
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

    // The folder's message (at the first language change of the start-up) and the load's.
    ASSERT_EQ(Ui.Messages.size(), 2u) << Ui.Messages.back();
    EXPECT_NE(Ui.Messages[0].find(PathText(folder)), std::string::npos) << Ui.Messages[0];
    EXPECT_NE(Ui.Messages[0].find("Einstellungen und Suchverlauf"), std::string::npos) << Ui.Messages[0];
    EXPECT_EQ(Ui.Messages[1].rfind("Fertig geladen in ", 0), 0u) << Ui.Messages[1];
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
    EXPECT_EQ(V.ComboBox2.ItemIndex, 0);
    EXPECT_EQ(V.ComboBox6.ItemIndex, 1);
    EXPECT_TRUE(V.Button5.Hint.starts_with("Specifies the objects")) << V.Button5.Hint;
    EXPECT_EQ(Blades()->Lotr->Wert, "Forged Blades");
    EXPECT_TRUE(S.State.Analyse);  // a loaded database is evaluated again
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

    // "Andere Datei auswählen", the dialog cancelled: the same archive again.
    Button4Click(S, V, Ui);
    EXPECT_NE(S.Db().get(), nullptr);
    // The language applied after the load evaluates: both units are set up
    // anew from the new database (the name fields are empty).
    EXPECT_EQ(S.State.Eingabe1, "");
    EXPECT_EQ(S.State.ButtonX, 0);
    ASSERT_NE(S.Object1, nullptr);
    EXPECT_EQ(S.Object1->Name, "");
    EXPECT_EQ(&S.Context().Db, S.Db().get());
    EXPECT_TRUE(V.Button1.Enabled);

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
    S.State.Analyse = false;
    V.CheckBox14.Checked = true;
    CheckBox14Change(S, V, Ui);
    EXPECT_TRUE(S.State.Einheit2);
    for (const TControlView* c : std::initializer_list<const TControlView*>{
             &V.TabSheet10, &V.TabSheet12, &V.Memo11, &V.Memo12, &V.PageControl2, &V.PageControl6})
        EXPECT_TRUE(c->Visible);
    EXPECT_TRUE(S.State.Analyse);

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
