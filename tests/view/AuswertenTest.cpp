// The evaluation driver and the ability panel's handlers on the demo data:
// set-up and re-evaluation, the search history, the object buttons with
// their hint, and what a reload leaves behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>

#include "ViewFixture.h"
#include "abilities/Hinweis.h"
#include "model/Text.h"
#include "state/TextFile.h"
#include "view/AbilityHandlers.h"
#include "view/Auswerten.h"
#include "view/Finder.h"
#include "view/Handlers.h"
#include "model/Compat.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

class AuswertenTest : public test::ViewTest {
protected:
    void SetUp() override { LoadDemo(); }

    TStringList History(int n) { return LoadLines(HistoryFile(S, n)); }
    fs::path Hinweis() { return Dir.Path / "Einstellungen" / "Hinweis.txt"; }
};

TEST_F(AuswertenTest, ChoicesSurviveUntilTheNameKeyChanges) {
    Show("VarnSwordsman", "VarnSwordsmanHorde");
    ASSERT_EQ(V.ComboBox1.Items, (TStringList{"Level 1", "Level 2", "Level 3"}));
    EXPECT_EQ(V.ComboBox1.ItemIndex, 0);
    EXPECT_TRUE(Has(V.Memo1.Lines, "Anzahl\t\t5"));
    EXPECT_TRUE(S.State.Analyse);

    // Level, stance and an upgrade each evaluate at once.
    V.ComboBox1.ItemIndex = 2;
    ComboBox1Change(S, V, Ui);
    EXPECT_TRUE(Has(V.Memo1.Lines, "Leben\t\t250"));
    V.ComboBox6.ItemIndex = 2;
    CheckListBox1ClickCheck(S, V, Ui);
    EXPECT_TRUE(Has(V.Memo1.Lines, "Geschwindigkeit\t40"));
    V.CheckListBox1.Items[1].Checked = true;  // upgrade_varnforgedblades
    CheckListBox1ClickCheck(S, V, Ui);
    EXPECT_TRUE(Has(V.Memo1.Lines, "Schaden\t\t75"));

    // The same names in other letter case: only the report is rebuilt.
    const TObjecte* unit = S.Object1;
    V.Edit1.Text = "varnswordsman";
    Auswerten(S, V, Ui);
    EXPECT_EQ(S.Object1, unit);
    EXPECT_EQ(V.ComboBox1.ItemIndex, 2);
    EXPECT_TRUE(V.CheckListBox1.Items[1].Checked);
    EXPECT_TRUE(Has(V.Memo1.Lines, "Schaden\t\t75"));

    // Without the horde box the key changes: a new set-up, first level, nothing ticked.
    V.CheckBox11.Checked = false;
    Auswerten(S, V, Ui);
    EXPECT_EQ(V.ComboBox1.ItemIndex, 0);
    EXPECT_FALSE(V.CheckListBox1.Items[1].Checked);
    EXPECT_FALSE(Has(V.Memo1.Lines, "Anzahl\t\t5"));
    EXPECT_TRUE(Ui.Messages.empty());
}

// A name field changed since the evaluation (the finder sets it and clears
// Analyse): a level or stance then chosen shows the named unit, the level
// taken over where it has it, its highest otherwise; the other unit keeps
// its own.
TEST_F(AuswertenTest, AChoiceAfterANewNameShowsTheNamedUnit) {
    V.CheckBox14.Checked = true;
    CheckBox14Change(S, V, Ui);
    V.Edit3.Text = "VarnMarshalOrren";
    Show("VarnMarshalOrren");
    V.ComboBox1.ItemIndex = 3;
    V.ComboBox12.ItemIndex = 4;
    ComboBox1Change(S, V, Ui);
    ASSERT_EQ(V.Memo12.Lines.front(), "Boni für Level 5");
    struct TCase {
        const char* Unit;
        int Level;          // index chosen in the box of unit 2, as it listed Orren's levels
        int Shown;          // index then shown
        std::size_t Items;  // the new unit's levels
    };
    for (const TCase& c : {TCase{"VarnSwordsman", 4, 2, 3}, TCase{"VarnSeerIlva", 1, 1, 3},
                           TCase{"AshenWarCamp", 2, -1, 0}, TCase{"VarnMarshalOrren", 3, 3, 5}}) {
        SCOPED_TRACE(c.Unit);
        SetEditText(S, V, Ui, 3, c.Unit);
        ASSERT_FALSE(S.State.Analyse);
        V.ComboBox12.ItemIndex = c.Level;
        ComboBox1Change(S, V, Ui);
        EXPECT_EQ(S.Object2->Name, LowerAZ(c.Unit));
        EXPECT_EQ(V.ComboBox12.Items.size(), c.Items);
        EXPECT_EQ(V.ComboBox12.ItemIndex, c.Shown);
        EXPECT_EQ(V.Memo12.Lines.front(),
                  c.Shown < 0 ? "Boni für Stance: Normal" : "Boni für Level " + std::to_string(c.Shown + 1));
        EXPECT_EQ(V.ComboBox1.ItemIndex, 3);  // unit 1 as it was
        EXPECT_EQ(V.Memo2.Lines.front(), "Boni für Level 4");
    }
    // A stance chosen after a new name: the named unit in that stance.
    SetEditText(S, V, Ui, 1, "VarnArcher");
    V.ComboBox6.ItemIndex = 2;
    CheckListBox1ClickCheck(S, V, Ui);
    EXPECT_EQ(S.Object1->Name, "varnarcher");
    EXPECT_TRUE(Has(V.Memo2.Lines, "Boni für Stance: Defensiv"));
    EXPECT_EQ(V.ComboBox1.ItemIndex, 0);
    EXPECT_TRUE(Ui.Messages.empty());
}

TEST_F(AuswertenTest, LevelGrantedUpgradesAreTickedByTheLevel) {
    Show("VarnMarshalOrren");
    ASSERT_EQ(V.CheckListBox1.Items.size(), 1u);
    const TCheckListItem& rally = V.CheckListBox1.Items[0];
    EXPECT_EQ(rally.Text, "upgrade_orrenrally");
    EXPECT_FALSE(rally.Enabled);
    EXPECT_FALSE(rally.Checked);
    V.ComboBox1.ItemIndex = 2;
    ComboBox1Change(S, V, Ui);
    EXPECT_TRUE(V.CheckListBox1.Items[0].Checked);
    V.ComboBox1.ItemIndex = 1;
    ComboBox1Change(S, V, Ui);
    EXPECT_FALSE(V.CheckListBox1.Items[0].Checked);
}

TEST_F(AuswertenTest, AbilityClickedTwiceSwitchesItsBonusOff) {
    Show("VarnMarshalOrren");
    Click(1);
    EXPECT_TRUE(Has(V.Memo1.Lines, "Schaden\t\t200"));
    EXPECT_EQ(V.PageControl1.PageIndex, 2);  // "Fähigkeit"
    EXPECT_EQ(V.Memo16.Lines, (TStringList{"BUTTON:OrrenRally", "\"&Sammelruf\"", "END"}));
    // A level change keeps the chosen ability and its bonus.
    V.ComboBox1.ItemIndex = 1;
    ComboBox1Change(S, V, Ui);
    EXPECT_TRUE(Has(V.Memo1.Lines, "Schaden\t\t200"));
    EXPECT_EQ(V.Memo5.Lines.front(), "Level: 3");
    Click(1);
    EXPECT_TRUE(Has(V.Memo1.Lines, "Schaden\t\t100"));
    EXPECT_FALSE(S.State.ButtonBool);
}

TEST_F(AuswertenTest, UpgradeButtonTickStaysThroughLevelAndStance) {
    Show("VarnSwordsman", "VarnSwordsmanHorde");
    Click(1);  // Button_VarnBanner buys upgrade_varnbanner
    ASSERT_TRUE(V.CheckListBox1.Items[0].Checked);
    V.ComboBox1.ItemIndex = 1;
    ComboBox1Change(S, V, Ui);
    V.ComboBox6.ItemIndex = 0;
    CheckListBox1ClickCheck(S, V, Ui);
    EXPECT_TRUE(V.CheckListBox1.Items[0].Checked);
    Click(1);
    EXPECT_FALSE(V.CheckListBox1.Items[0].Checked);
}

// The history's worked example, and files that are missing at first.
TEST_F(AuswertenTest, HistoryNewestFirstAndCreatedWhenMissing) {
    fs::remove(HistoryFile(S, 1));
    fs::remove(HistoryFile(S, 2));
    Show("VarnArcher", "VarnArcherHorde");
    EXPECT_EQ(History(1), TStringList{"VarnArcher"});
    EXPECT_EQ(History(2), TStringList{"VarnArcherHorde"});

    SaveLines(HistoryFile(S, 1), {"A", "B", "C"});
    V.CheckBox11.Checked = false;
    V.Edit1.Text = "C";
    V.CheckBox14.Checked = true;
    V.Edit3.Text = "A";
    CheckBox14Change(S, V, Ui);
    EXPECT_EQ(History(1), (TStringList{"A", "C", "B"}));
    // Neither name is in the data: said once, in the status line, no box.
    EXPECT_TRUE(Ui.Messages.empty());
    EXPECT_EQ(V.Label3.Caption, "Nicht gefunden: C, A");

    // Never more than 15 lines, never the newest twice.
    for (int i = 0; i < 20; ++i) {
        V.Edit1.Text = "VarnKnight";
        V.Edit3.Text = "Unit" + std::to_string(i % 14);
        Auswerten(S, V, Ui);
    }
    const TStringList h = History(1);
    EXPECT_EQ(h.size(), 15u);
    EXPECT_EQ(h[0], "Unit5");
    EXPECT_EQ(std::count(h.begin(), h.end(), "VarnKnight"), 1);
}

TEST_F(AuswertenTest, UnreadableHistoryIsReportedOnceAndBothUnitsShow) {
    fs::remove(HistoryFile(S, 1));
    fs::create_directory(HistoryFile(S, 1));  // a folder where the file belongs
    V.CheckBox14.Checked = true;
    S.State.Einheit2 = true;
    V.Edit3.Text = "AshenRaider";
    Show("VarnKnight");
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_NE(Ui.Messages[0].find("Suchverlauf1.txt"), std::string::npos) << Ui.Messages[0];
    EXPECT_TRUE(Has(V.Memo1.Lines, "Leben\t\t300"));
    EXPECT_FALSE(V.Memo11.Lines.empty());
    EXPECT_TRUE(S.State.Analyse);
}

// Two windows on one folder: each evaluation's names reach the history
// whole, and neither window's save fails or loses the other's.
TEST_F(AuswertenTest, TwoWindowsEvaluatingAtOnceKeepTheHistoryWhole) {
    if (!HasThreads) GTEST_SKIP() << "needs a second thread: this build has none";
    fs::remove(HistoryFile(S, 1));
    fs::remove(HistoryFile(S, 2));
    TSession S2;
    TView V2;
    test::TFakeUi Ui2;
    S2.State.Root = Dir.Path;
    S2.State.Sprache = "Deutsch";
    S2.State.SS.Deutsch();
    TLoadResult r = Analysieren(TLoadRequest{test::DemoMain(), test::DemoEnglish(), Dir.Path}, S2.State.SS, Ui2);
    S2.ReplaceDatabase(std::move(r.Db), std::move(r.Problems));
    S2.State.Geladen = true;

    constexpr int rounds = 12;
    auto window = [&](TSession& s, TView& v, test::TFakeUi& ui, const std::string& unit, const std::string& horde) {
        v.Edit1.Text = unit;
        v.Edit2.Text = horde;
        v.CheckBox11.Checked = true;
        for (int i = 0; i < rounds; ++i) Button1Click(s, v, ui);
    };
    std::thread other([&] { window(S2, V2, Ui2, "AshenRaider", "AshenRaiderHorde"); });
    window(S, V, Ui, "VarnArcher", "VarnArcherHorde");
    other.join();
    Button1Click(S, V, Ui);

    EXPECT_TRUE(Ui.Messages.empty()) << Ui.Messages.front();
    EXPECT_TRUE(Ui2.Messages.empty()) << Ui2.Messages.front();
    EXPECT_EQ(History(1), (TStringList{"VarnArcher", "AshenRaider"}));
    EXPECT_EQ(History(2), (TStringList{"VarnArcherHorde", "AshenRaiderHorde"}));
    EXPECT_TRUE(test::ReadBytes(HistoryFile(S, 1)).ends_with("AshenRaider\r\n"));
}

// A reload releases the old database: both units are set up anew from the new one.
TEST_F(AuswertenTest, ReloadSetsBothUnitsUpAnew) {
    V.CheckBox14.Checked = true;
    S.State.Einheit2 = true;
    V.Edit3.Text = "AshenRaider";
    Show("VarnMarshalOrren");
    Click(1);
    ASSERT_NE(S.State.ButtonX, 0);
    LoadDemo();  // the same archives again, a new database
    EXPECT_EQ(S.Object1, nullptr);
    Auswerten(S, V, Ui);
    ASSERT_NE(S.Object1, nullptr);
    EXPECT_EQ(S.Object1->CommandSet0, Suchen(S.Object1->CommandSet0->Name, S.Db()->CommandSet));
    EXPECT_EQ(S.State.ButtonX, 0);
    EXPECT_TRUE(Has(V.Memo1.Lines, "Leben\t\t1000"));
    EXPECT_FALSE(V.Memo11.Lines.empty());
    EXPECT_EQ(V.Memo5.Lines, TStringList{""});  // no ability chosen
}

TEST_F(AuswertenTest, SpellbookIsShownAloneWithoutHorde) {
    V.CheckBox14.Checked = true;
    S.State.Einheit2 = true;
    V.Edit2.Enabled = true;
    Show("VarnSpellbook", "VarnSwordsmanHorde");
    EXPECT_TRUE(S.State.Spellbook);
    EXPECT_FALSE(V.CheckBox14.Checked);
    EXPECT_FALSE(S.State.Einheit2);
    EXPECT_FALSE(V.CheckBox11.Checked);
    EXPECT_FALSE(V.Edit2.Enabled);
    EXPECT_TRUE(V.Memo11.Lines.empty());
    EXPECT_EQ(S.Object1->Anzahl->Wert, 0);  // no horde merged
}

// Nested creation lists: every object button gets a row of its own.
TEST_F(AuswertenTest, ObjectButtonsNeverOverlap) {
    Show("VarnSpellbook");
    Click(2);
    ASSERT_EQ(V.ButtonList1.size(), 2u);
    EXPECT_EQ(V.ButtonList1[0].Top, 0);
    EXPECT_EQ(V.ButtonList1[1].Top, 30);
    EXPECT_EQ(V.ButtonList1[1].Caption, "varnspiritwarden");
    EXPECT_EQ(V.ButtonList1[1].Width, 250);
    EXPECT_EQ(V.PageControl5.PageIndex, 1);
}

// A name not found is said once per action, in the status line, however
// often the action sets the unit up; a found name clears the line.
TEST_F(AuswertenTest, NamesNotFoundGoToTheStatusLineOnce) {
    Show("Nobody", "NoHorde");
    EXPECT_TRUE(Ui.Messages.empty());
    EXPECT_EQ(V.Label3.Caption, "Nicht gefunden: Nobody, NoHorde");
    V.CheckBox14.Checked = true;
    V.Edit3.Text = "Nobody";
    CheckBox14Change(S, V, Ui);
    EXPECT_EQ(V.Label3.Caption, "Nicht gefunden: Nobody, NoHorde");
    Show("VarnSwordsman");
    EXPECT_EQ(V.Label3.Caption, "Nicht gefunden: Nobody");  // unit 2 still names nobody
    V.Edit3.Text = "VarnSwordsman";
    Show("VarnSwordsman");
    EXPECT_EQ(V.Label3.Caption, "");
    EXPECT_TRUE(Ui.Messages.empty());
}

// A ticked horde of other members lends the unit nothing: the unit is
// shown alone and the status line says why; a horde of the unit is merged.
TEST_F(AuswertenTest, AHordeNotMadeOfTheUnitIsNotMerged) {
    const struct {
        const char *Unit, *Horde;
        int Number;
        const char* Status;
    } cases[] = {
        {"VarnMarshalOrren", "VarnSwordsmanHorde", 0,
         "varnswordsmanhorde ist keine Horde aus varnmarshalorren: varnmarshalorren wird allein gezeigt."},
        {"VarnArcher", "VarnSwordsman", 0,
         "varnswordsman ist keine Horde aus varnarcher: varnarcher wird allein gezeigt."},
        {"VarnSwordsman", "VarnShieldwallHorde", 5, ""},
        {"VarnSwordsman", "VarnSwordsmanHorde", 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Unit) + " + " + c.Horde);
        Show(c.Unit, c.Horde);
        EXPECT_EQ(S.Object1->Anzahl->Wert, c.Number);
        EXPECT_EQ(S.Object1->BuildCost->Wert, FindObject(*S.Db(), c.Number ? c.Horde : c.Unit)->BuildCost->Wert);
        EXPECT_EQ(V.Label3.Caption, c.Status);
    }
    Show("Nobody", "VarnSwordsmanHorde");  // an unknown unit: only its name is missing
    EXPECT_EQ(V.Label3.Caption, "Nicht gefunden: Nobody");
}

// A member unit is what a player builds in its horde: the first "Suchen"
// for it ticks its one playable horde, or lists several; a horde box the
// user clears stays clear for that unit.
TEST_F(AuswertenTest, SuchenPairsTheHordeAPlayerBuilds) {
    V.Edit2.Enabled = false;
    V.Edit1.Text = "AshenHurler";
    SuchenClick(S, V, Ui);
    EXPECT_TRUE(V.CheckBox11.Checked);
    EXPECT_TRUE(V.Edit2.Enabled);
    EXPECT_EQ(V.Edit2.Text, "ashenhurlerhorde");
    EXPECT_EQ(S.Object1->Anzahl->Wert, 5);
    const std::string paired =
        "ashenhurler wird in seiner Horde ashenhurlerhorde gezeigt, denn die baut ein Spieler; "
        "\u201eHorde\u201c abw\u00e4hlen zeigt die Einheit allein.";
    EXPECT_EQ(V.Label3.Caption, paired);

    V.CheckBox11.Checked = false;  // the user wants the unit alone
    CheckBox11Change(S, V, Ui);
    SuchenClick(S, V, Ui);
    EXPECT_FALSE(V.CheckBox11.Checked);
    EXPECT_EQ(S.Object1->Anzahl->Wert, 0);
    EXPECT_EQ(V.Label3.Caption, "");

    V.Edit1.Text = "VarnSwordsman";  // two hordes: listed, none ticked
    SuchenClick(S, V, Ui);
    EXPECT_FALSE(V.CheckBox11.Checked);
    EXPECT_EQ(V.ListBox2.Lines, (TStringList{"varnshieldwallhorde", "varnswordsmanhorde"}));
    EXPECT_EQ(V.Label3.Caption,
              "varnswordsman wird in den Horden varnshieldwallhorde, varnswordsmanhorde gebaut: eine in der "
              "Hordenliste w\u00e4hlen.");

    for (const char* alone : {"VarnMarshalOrren", "Nobody"}) {
        SCOPED_TRACE(alone);
        V.Edit1.Text = alone;
        SuchenClick(S, V, Ui);
        EXPECT_FALSE(V.CheckBox11.Checked);
        EXPECT_EQ(V.Label3.Caption.find("Horde"), std::string::npos) << V.Label3.Caption;
    }
    // The tools and the plain evaluation show the name they are given.
    V.Edit1.Text = "AshenRaider";
    Button1Click(S, V, Ui);
    EXPECT_FALSE(V.CheckBox11.Checked);
    // A horde named as the unit is its member in it, as a player meets it
    // (the horde alone has no health and no weapon); for either unit.
    V.CheckBox14.Checked = true;
    CheckBox14Change(S, V, Ui);
    for (const bool eins : {true, false}) {
        SCOPED_TRACE(eins);
        (eins ? V.Edit1 : V.Edit3).Text = "AshenHurlerHorde";
        SuchenClick(S, V, Ui);
        EXPECT_EQ((eins ? V.Edit1 : V.Edit3).Text, "ashenhurler");
        EXPECT_TRUE((eins ? V.CheckBox11 : V.CheckBox15).Checked);
        EXPECT_EQ((eins ? V.Edit2 : V.Edit4).Text, "ashenhurlerhorde");
        EXPECT_EQ((eins ? S.Object1 : S.Object2)->Anzahl->Wert, 5);
        EXPECT_GT((eins ? S.Object1 : S.Object2)->Health->Wert, 0);
    }
    const std::string note =
        "ashenhurlerhorde ist eine Horde: gezeigt wird ihr Mitglied ashenhurler in ihr; \u201eHorde\u201c "
        "abw\u00e4hlen zeigt das Mitglied allein.";
    EXPECT_EQ(V.Label3.Caption, note + "  " + note);  // one note for each unit
}

// After an ability's page, the next unit's bonuses are on top again; the
// unit tabs and the upgrade tabs move together.
TEST_F(AuswertenTest, PagesFollowTheEvaluatedUnit) {
    Show("VarnSpellbook");
    Click(2);
    ASSERT_EQ(V.PageControl5.PageIndex, 1);
    Show("VarnSwordsman");
    EXPECT_EQ(V.PageControl5.PageIndex, 0);
    EXPECT_EQ(V.PageControl6.PageIndex, 0);

    V.PageControl3.PageIndex = 1;
    PageControl3Change(S, V, Ui);
    EXPECT_EQ(V.PageControl4.PageIndex, 1);
    V.PageControl4.PageIndex = 0;
    PageControl4Change(S, V, Ui);
    EXPECT_EQ(V.PageControl3.PageIndex, 0);
}

TEST_F(AuswertenTest, ObjectButtonAsksOnceWhenTheHintFileIsMissing) {
    Show("VarnBarracks");
    Click(1);  // Button_BuildVarnSwordsmen builds the horde
    ASSERT_EQ(V.ButtonList1.size(), 1u);
    EXPECT_EQ(V.ButtonList1[0].Caption, "varnswordsmanhorde VarnSwordsman");

    fs::remove(Hinweis());
    Ui.Choices = {1};  // search it, and do not ask again
    ButtonClick(S, V, Ui, 1, 0);
    ASSERT_EQ(Ui.Questions.size(), 1u);
    EXPECT_EQ(Ui.Questions[0], "Soll nach dem Object varnswordsmanhorde VarnSwordsman jetzt gesucht werden?");
    EXPECT_EQ(LoadLines(Hinweis()), TStringList{"0"});
    EXPECT_EQ(V.Edit2.Text, "varnswordsmanhorde");
    EXPECT_TRUE(V.CheckBox11.Checked);
    EXPECT_TRUE(V.Edit2.Enabled);
    EXPECT_EQ(V.Edit1.Text, "VarnSwordsman");
    ASSERT_TRUE(V.Timer2);
    Timer2Timer(S, V, Ui);
    EXPECT_FALSE(V.Timer2);
    EXPECT_EQ(S.Object1->Name, "varnswordsman");
    EXPECT_EQ(S.Object1->Anzahl->Wert, 5);
    EXPECT_TRUE(V.ButtonList1.empty());

    // Turned off: a button without a blank fills only the unit field, unasked.
    Show("VarnSeerIlva");
    Click(2);
    ASSERT_EQ(V.ButtonList1.size(), 1u);
    Ui.Questions.clear();
    ButtonClick(S, V, Ui, 1, 0);
    EXPECT_TRUE(Ui.Questions.empty());
    EXPECT_EQ(V.Edit1.Text, "varnspiritwarden");
    EXPECT_EQ(V.Edit2.Text, "");
}

TEST_F(AuswertenTest, HintAnsweredNoOrYesKeepsAsking) {
    SaveLines(Hinweis(), {"kein Wahrheitswert", "zweite Zeile"});
    Show("VarnSeerIlva");
    Click(2);
    ASSERT_EQ(V.ButtonList1.size(), 1u);
    // No, and the question closed without an answer, are both a No.
    for (const int answer : {2, -1}) {
        Ui.Questions.clear();
        Ui.Choices = {answer};
        ButtonClick(S, V, Ui, 1, 0);
        EXPECT_EQ(Ui.Questions.size(), 1u) << answer;
        EXPECT_EQ(V.Edit1.Text, "VarnSeerIlva") << answer;
        EXPECT_FALSE(V.Timer2) << answer;
        EXPECT_EQ(LoadLines(Hinweis()), (TStringList{"kein Wahrheitswert", "zweite Zeile"})) << answer;
        EXPECT_TRUE(HinweisAnzeigen(Hinweis())) << answer;
    }
    // Yes searches and keeps asking.
    Ui.Questions.clear();
    Ui.Choices = {0};
    ButtonClick(S, V, Ui, 1, 0);
    EXPECT_EQ(Ui.Questions.size(), 1u);
    EXPECT_EQ(V.Edit1.Text, "varnspiritwarden");
    EXPECT_TRUE(HinweisAnzeigen(Hinweis()));
}

}  // namespace
}  // namespace mr
