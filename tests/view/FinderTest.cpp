// The finder's handlers over the view, without a window: typing with the
// order of events of a name field (key press, then the change), taking a
// result, the listings of unit and horde pairing, factions, heroes, the
// spellbook and build plots, and the history files.

#include "view/Finder.h"

#include <gtest/gtest.h>

#include "../state/FakeUi.h"
#include "model/Command.h"
#include "model/Database.h"
#include "model/Lotr.h"
#include "model/Objecte.h"
#include "search/Names.h"
#include "state/Errors.h"
#include "view/Handlers.h"

namespace {

using namespace mr;
using V = std::vector<std::string>;

class FinderViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto db = std::make_unique<TDatabase>();
        Db = db.get();
        Db->LotrListD.push_back(Db->Neu<TLotr>());  // parallel to LotrList, as after a load
        Object("VarnSwordsman", "Schwertkämpfer", "Swordsmen", {&Db->Standard, &Db->Einheiten});
        Object("VarnSwordsmanHorde", "Schwertkämpfer", "Swordsmen", {&Db->Horden})->Einheit = "VarnSwordsman";
        Object("VarnShieldwallHorde", "Schildwall", "Shield Wall", {&Db->Horden})->Einheit = "VarnSwordsman";
        Object("VarnArcher", "Bogenschützen", "Archers", {&Db->Standard, &Db->Einheiten});
        Object("VarnArcherHorde", "Bogenschützen", "Archers", {&Db->Horden})->Einheit = "VarnArcher";
        Object("VarnMarshalOrren", "Marschall Orren", "Marshal Orren", {&Db->Standard, &Db->Helden});
        Object("VarnSpellbook", "", "", {&Db->Sonstiges});
        Object("ExpansionPlotFlag", "", "", {&Db->Eggs});
        Object("WirtschaftPlotFlag", "", "", {&Db->Eggs});
        ObjectListSortieren(Db->ObjectList, true);
        Faction("factionvarn", "Königreich Varn", true, {"varnmarshalorren"}, "VarnSpellbook");
        Faction("factionobserver", "Beobachter", false, {}, "");
        Faction("factionashen", "Aschenhorde", true, {}, "AshenSpellbook");

        test::CopyInstallation(Dir.Path);
        s.State.Root = Dir.Path;
        s.State.SS.Deutsch();
        s.ReplaceDatabase(std::move(db), {});
        for (TComboBoxView* c : {&v.ComboBox2, &v.ComboBox3, &v.ComboBox4, &v.ComboBox5, &v.ComboBox7, &v.ComboBox8,
                                 &v.ComboBox9, &v.ComboBox10})
            c->ItemIndex = 0;
    }

    // An object with German and English display texts, in the given category lists.
    TObjecte* Object(const std::string& name, const std::string& de, const std::string& en,
                     std::initializer_list<std::vector<TObjecte*>*> lists) {
        TObjecte* o = Db->Neu<TObjecte>(Db->Arena);
        o->Name = name;
        o->Lotr1 = Db->Neu<TLotr>(Db->Arena, "", "", de);
        Db->LotrList.push_back(o->Lotr1);
        Db->LotrListD.push_back(Db->Neu<TLotr>(Db->Arena, "", "", de));
        Db->LotrListE.push_back(Db->Neu<TLotr>(Db->Arena, "", "", en));
        Db->ObjectList.push_back(o);
        for (auto* l : lists) l->push_back(o);
        return o;
    }
    void Faction(const std::string& name, const std::string& text, bool playable, const V& heroes,
                 const std::string& spellbook) {
        TPlayerTemplate* p = Db->Neu<TPlayerTemplate>(Db->Arena, Db->ObjectList[0]);
        p->Name = name;
        p->Lotr = Db->Neu<TLotr>(Db->Arena, "", "", text);
        p->PlayableSide = playable;
        p->SpellBookMPName = spellbook;
        for (const std::string& h : heroes) p->BuildableHeroesMP.push_back(Suchen(h, Db->ObjectList));
        Db->PlayerTemplate.push_back(p);
    }

    // Types like a person into a name field: the key press first, then the
    // typed character replaces the selection (backspace removes it, or the
    // character before the caret), then the change. Enter changes nothing.
    void Type(int field, const std::string& keys) {
        for (char k : keys) {
            EditKeyPress(s, v, ui, field, char32_t(k));
            if (k == '\r') continue;  // Enter leaves the text as it is
            TEditView& e = NameField(s, v, field).Edit;
            std::string t = e.Text;
            std::size_t at = std::size_t(e.SelStart), len = std::size_t(e.SelLength);
            if (k == 8 && len == 0) {
                if (at == 0) continue;
                --at;
                len = 1;
            }
            t.erase(at, len);
            if (k != 8) t.insert(at, 1, k);
            e.Text = t;
            e.SelStart = int(at) + (k != 8 ? 1 : 0);
            e.SelLength = 0;
            EditChange(s, v, ui, field);
        }
    }
    // The Delete key: it changes the text without a key press.
    void Delete(int field) {
        TEditView& e = NameField(s, v, field).Edit;
        e.Text.erase(std::size_t(e.SelStart), std::size_t(std::max(e.SelLength, 1)));
        e.SelLength = 0;
        EditChange(s, v, ui, field);
    }
    void Click(int list, int row) {
        NameField(s, v, list).ListBox.ItemIndex = row;
        ListBoxClick(s, v, ui, list);
    }

    test::TTempDir Dir;
    TDatabase* Db = nullptr;
    TSession s;
    TView v;
    test::TFakeUi ui;
};

TEST_F(FinderViewTest, TypingListsAndCompletesWithTheCompletedPartSelected) {
    Type(1, "Varns");
    EXPECT_EQ(v.Edit1.Text, "Varnswordsman");
    EXPECT_EQ(v.Edit1.SelStart, 5);
    EXPECT_EQ(v.Edit1.SelLength, 8);
    EXPECT_EQ(v.ListBox1.Lines, V{"varnswordsman (Schwertkämpfer)"});
    EXPECT_FALSE(s.State.Analyse);

    // The next letter replaces the selected part; the list follows the typed text.
    Type(1, "h");
    EXPECT_EQ(v.Edit1.Text, "Varnsh");
    EXPECT_TRUE(v.ListBox1.Lines.empty());  // the shield wall is a horde, not in "Standard"

    // Backspace never completes; the list still follows.
    Type(1, "\b");
    EXPECT_EQ(v.Edit1.Text, "Varns");
    EXPECT_EQ(v.Edit1.SelLength, 0);
    EXPECT_EQ(v.ListBox1.Lines, V{"varnswordsman (Schwertkämpfer)"});
    Type(1, "\b\b\b\b\b");
    EXPECT_EQ(v.Edit1.Text, "");
    EXPECT_TRUE(v.ListBox1.Lines.empty());
}

TEST_F(FinderViewTest, DeleteKeepsThePreviousKeysFlags) {
    Type(1, "varna");
    EXPECT_EQ(v.Edit1.Text, "varnarcher");
    // Delete removes the selected part; the last key press completes again at once.
    Delete(1);
    EXPECT_EQ(v.Edit1.Text, "varnarcher");
    EXPECT_EQ(v.Edit1.SelLength, 5);
    // After a backspace it does not.
    Type(1, "\b");
    EXPECT_EQ(v.Edit1.Text, "varna");
    v.Edit1.SelStart = 4;
    Delete(1);
    EXPECT_EQ(v.Edit1.Text, "varn");
}

TEST_F(FinderViewTest, CategoryAndModeBoxesChooseWhatIsSearched) {
    v.ComboBox3.ItemIndex = 0;  // horde field: "Standard (Horden)"
    Type(2, "varnsh");
    EXPECT_EQ(v.Edit2.Text, "varnshieldwallhorde");
    EXPECT_EQ(v.ListBox2.Lines, V{"varnshieldwallhorde (Schildwall)"});
    v.ComboBox4.ItemIndex = 1;  // unit 2: "Alle"
    v.ComboBox9.ItemIndex = 2;  // display texts only
    Type(3, "bogen");
    EXPECT_EQ(v.ListBox3.Lines, (V{"varnarcher (Bogenschützen)", "varnarcherhorde (Bogenschützen)"}));
    EXPECT_EQ(v.Edit3.Text, "bogen");  // no name starts with it
}

TEST_F(FinderViewTest, ChangingTheCategoryOrModeListsAgainAtOnceForTheTypedPart) {
    Type(1, "varna");  // completed to "varnarcher", "rcher" selected
    ASSERT_EQ(v.ListBox1.Lines, V{"varnarcher (Bogenschützen)"});
    struct Case {
        int category, mode;
        V lines;
    };
    for (const Case& c : {Case{4, 0, {"varnarcherhorde (Bogenschützen)"}},
                          Case{1, 0, {"varnarcher (Bogenschützen)", "varnarcherhorde (Bogenschützen)"}}, Case{1, 2, {}},
                          Case{0, 1, {"varnarcher (Bogenschützen)"}}}) {
        v.ComboBox2.ItemIndex = c.category;
        v.ComboBox7.ItemIndex = c.mode;
        FinderBoxChange(s, v, ui, 1);
        EXPECT_EQ(v.ListBox1.Lines, c.lines) << c.category << "/" << c.mode;
        EXPECT_EQ(v.Edit1.Text, "varnarcher");  // the field keeps its text
    }
    // An empty field keeps what its list shows (here the factions).
    Type(3, "");
    Button29Click(s, v, ui);
    const V factions = v.ListBox3.Lines;
    v.ComboBox4.ItemIndex = 2;
    FinderBoxChange(s, v, ui, 3);
    EXPECT_EQ(v.ListBox3.Lines, factions);
}

TEST_F(FinderViewTest, ClickTakesTheNameAndKeepsTheList) {
    Type(1, "varn");
    const TStringList shown = v.ListBox1.Lines;
    ASSERT_EQ(shown, (V{"varnarcher (Bogenschützen)", "varnmarshalorren (Marschall Orren)",
                        "varnswordsman (Schwertkämpfer)"}));
    Click(1, 0);
    EXPECT_EQ(v.Edit1.Text, "varnarcher");
    EXPECT_EQ(v.ListBox1.Lines, shown);
    EXPECT_FALSE(s.State.Anzeigen);
    EXPECT_FALSE(s.State.bAutoComplete1);
    Click(1, -1);  // no line selected: nothing
    EXPECT_EQ(v.Edit1.Text, "varnarcher");

    // A double click evaluates; so does Enter, in any name field.
    v.ListBox1.ItemIndex = 0;
    ListBox1DblClick(s, v, ui, 1);
    EXPECT_TRUE(s.State.Analyse);
    Type(2, "x");
    EXPECT_FALSE(s.State.Analyse);
    Type(2, "\r");
    EXPECT_TRUE(s.State.Analyse);
}

// A short text on a large modification: every match up to the lines a
// list shows, then one line that counts the rest and takes no click.
TEST_F(FinderViewTest, BeyondTheShownLinesOneLineCountsTheRest) {
    const std::size_t extra = FinderShownLines + 50;
    for (std::size_t i = 0; i < extra; ++i)
        Object("VarnMilitia" + std::to_string(1000 + i), "Miliz", "Militia", {&Db->Standard, &Db->Einheiten});
    s.PrepareFinder();
    s.Texts = LoadWindowTexts(s.State.Einstellungen() / "Beschreibung" / "Deutsch");
    Type(1, "v");
    ASSERT_EQ(v.ListBox1.Lines.size(), FinderShownLines + 1);
    // Three more Varn objects than militia lines: 53 left out.
    EXPECT_EQ(v.ListBox1.Lines.back(), "\u2026 und 53 weitere (weitere Buchstaben grenzen die Liste ein)");
    EXPECT_EQ(v.ListBox1.Lines.front(), "varnarcher (Bogenschützen)");
    const std::string typed = v.Edit1.Text;
    Click(1, int(FinderShownLines));
    EXPECT_EQ(v.Edit1.Text, typed);
    ListBox1DblClick(s, v, ui, 1);
    EXPECT_FALSE(s.State.Analyse);
    // A translation that lost the ellipsis still gives a line that takes no click.
    TWindowTexts plain;
    plain.Items["WeitereTreffer"] = "{0} more";
    EXPECT_TRUE(IsMoreLine(MoreLine(plain, 7)));
    EXPECT_EQ(MoreLine(plain, 7), "\u2026 7 more");
}

TEST_F(FinderViewTest, FactionLineListsItsHeroesAndEnablesTheFactionButtons) {
    Button3Click(s, v, ui);
    ASSERT_EQ(v.ListBox1.Lines.size(), 2u);  // the placeholder and the observers are not playable
    EXPECT_EQ(v.ListBox1.Lines[0], "factionvarn (Königreich Varn)\t" + std::string(133, ' ') + "1");
    EXPECT_EQ(v.ListBox1.Lines[1].substr(0, 26), "factionashen (Aschenhorde)");

    // A double click on a faction line evaluates nothing.
    v.ListBox1.ItemIndex = 0;
    ListBox1DblClick(s, v, ui, 1);
    EXPECT_FALSE(s.State.Analyse);

    v.Edit1.Text = "varn";
    Click(1, 0);
    EXPECT_EQ(v.Edit1.Text, "");
    EXPECT_EQ(v.ListBox1.Lines, V{"varnmarshalorren (Marschall Orren)"});
    EXPECT_EQ(s.State.PlayerInt, 1);
    EXPECT_TRUE(v.Button9.Enabled && v.Button10.Enabled && v.Button31.Enabled);

    // The spellbook button evaluates the spellbook of the faction listed last.
    Button9Click(s, v, ui);
    EXPECT_EQ(v.Edit1.Text, "VarnSpellbook");
    EXPECT_TRUE(s.State.Analyse);
}

TEST_F(FinderViewTest, HeroesOfTheSecondUnitLeaveTheButtonsDisabled) {
    Button29Click(s, v, ui);
    Click(3, 1);
    EXPECT_TRUE(v.ListBox3.Lines.empty());  // the Ashen Horde has no heroes here
    EXPECT_EQ(s.State.PlayerInt, 3);
    EXPECT_FALSE(v.Button9.Enabled || v.Button10.Enabled || v.Button31.Enabled);
}

TEST_F(FinderViewTest, UnitAndHordePairing) {
    // "Einheit Suchen" and "Horde Suchen" on page 1 and 2, with their messages on empty fields.
    struct Case {
        void (*button)(TSession&, TView&, TUi&);
        TEditView TView::*edit;
        TListBoxView TView::*list;
        std::string text;
        V lines;       // the list afterwards
        bool message;  // the field was empty
    } cases[] = {
        {Button5Click, &TView::Edit2, &TView::ListBox1, "VARNSWORDSMANHORDE", {"VarnSwordsman"}, false},
        {Button5Click, &TView::Edit2, &TView::ListBox1, "varnarcher", {""}, false},  // not a horde
        {Button8Click, &TView::Edit4, &TView::ListBox3, "nohorde", {}, false},
        {Button8Click, &TView::Edit4, &TView::ListBox3, "", {"kept"}, true},
        {Button6Click,
         &TView::Edit1,
         &TView::ListBox2,
         "VarnSwordsman",
         {"varnshieldwallhorde", "varnswordsmanhorde"},
         false},
        {Button11Click, &TView::Edit3, &TView::ListBox4, "varnmarshalorren", {}, false},
        {Button11Click, &TView::Edit3, &TView::ListBox4, "", {"kept"}, true},
    };
    for (const Case& c : cases) {
        ui.Messages.clear();
        (v.*c.list).Lines = {"kept"};
        (v.*c.edit).Text = c.text;
        c.button(s, v, ui);
        EXPECT_EQ((v.*c.list).Lines, c.lines) << c.text;
        const bool horde = c.button == Button5Click || c.button == Button8Click;
        EXPECT_EQ(ui.Messages, c.message ? V{horde ? s.State.SS.ObjectnameHorde : s.State.SS.ObjectnameEinheit} : V{})
            << c.text;
    }
}

TEST_F(FinderViewTest, ClickIntoANameFieldPairsWhileTheHordeBoxIsTicked) {
    v.Edit1.Text = "varnarcher";
    v.Edit2.Text = "varnswordsmanhorde";
    EditClick(s, v, ui, 2);
    EditClick(s, v, ui, 1);
    EXPECT_TRUE(v.ListBox1.Lines.empty() && v.ListBox2.Lines.empty());

    v.CheckBox11.Checked = true;
    CheckBox11Change(s, v, ui);
    EXPECT_TRUE(v.Edit2.Enabled);
    EXPECT_TRUE(s.State.Horde1);
    EditClick(s, v, ui, 2);
    EXPECT_EQ(v.ListBox2.Lines, V{"varnarcherhorde"});
    EditClick(s, v, ui, 1);
    EXPECT_EQ(v.ListBox1.Lines, V{"VarnSwordsman"});

    // Unit 2's box is its own; an empty field is no request and shows nothing.
    EditClick(s, v, ui, 4);
    EXPECT_TRUE(v.ListBox4.Lines.empty());
    v.CheckBox15.Checked = true;
    CheckBox15Change(s, v, ui);
    EXPECT_TRUE(v.Edit4.Enabled && s.State.Horde2);
    EditClick(s, v, ui, 3);
    EditClick(s, v, ui, 4);
    EXPECT_TRUE(ui.Messages.empty());
    v.CheckBox11.Checked = false;
    CheckBox11Change(s, v, ui);
    EXPECT_FALSE(v.Edit2.Enabled || s.State.Horde1);
}

TEST_F(FinderViewTest, BuildPlotsAndTheMessageWhenThereAreNone) {
    Button10Click(s, v, ui);
    EXPECT_EQ(v.ListBox1.Lines, (V{"ExpansionPlotFlag (Vorpostenbauplatz)", "WirtschaftPlotFlag (Siedlungsbauplatz)"}));
    EXPECT_TRUE(ui.Messages.empty());
    // A build-plot line gives the name up to its blank.
    Click(1, 0);
    EXPECT_EQ(v.Edit1.Text, "ExpansionPlotFlag");

    s.State.SS.Englisch();
    s.ReplaceDatabase(std::make_unique<TDatabase>(), {});
    v.ListBox3.Lines = {"old"};
    Button31Click(s, v, ui);
    EXPECT_TRUE(v.ListBox3.Lines.empty());
    EXPECT_EQ(ui.Messages, V{"Unfortunately, no Build Plot was found"});
}

TEST_F(FinderViewTest, AHistoryLineLongerThanAnyNameIsDropped) {
    const std::string longest(HistoryLineMax, 'a');
    SaveLines(Dir / "Einstellungen/Suchverlauf1.txt",
              {"varnarcher", longest + "b", longest, std::string(1 << 20, 'c'), "varnknight"});
    EXPECT_EQ(LoadHistory(Dir / "Einstellungen/Suchverlauf1.txt"), (V{"varnarcher", longest, "varnknight"}));
}

TEST_F(FinderViewTest, HistoryFilesFillTheListsAndMayBeMissing) {
    // In-game names beside the object names; an empty name, a name the
    // data lacks and a second spelling of the same object are left out.
    SaveLines(Dir / "Einstellungen/Suchverlauf1.txt",
              {"varnmarshalorren", "", "Gone_Unit", "VarnArcher", "varnarcher", "VarnSpellbook"});
    SaveLines(Dir / "Einstellungen/Suchverlauf2.txt", {"varnswordsmanhorde", ""});
    Button2Click(s, v, ui, 28);
    EXPECT_EQ(v.ListBox3.Lines,
              (V{"varnmarshalorren (Marschall Orren)", "varnarcher (Bogenschützen)", "varnspellbook ()"}));
    EXPECT_EQ(v.ListBox4.Lines, (V{"varnswordsmanhorde (Schwertkämpfer)"}));
    EXPECT_TRUE(v.ListBox1.Lines.empty());
    // A click takes the object name.
    Click(3, 1);
    EXPECT_EQ(v.Edit3.Text, "varnarcher");

    // Before the first evaluation there are no files: empty lists, no message.
    std::filesystem::remove(Dir / "Einstellungen/Suchverlauf1.txt");
    std::filesystem::remove(Dir / "Einstellungen/Suchverlauf2.txt");
    Button2Click(s, v, ui, 28);
    EXPECT_TRUE(v.ListBox3.Lines.empty());
    EXPECT_TRUE(v.ListBox4.Lines.empty());
    EXPECT_TRUE(ui.Messages.empty());

    // A file that cannot be read is named; the unit list is read before.
    SaveLines(Dir / "Einstellungen/Suchverlauf1.txt", {"varnarcher"});
    std::filesystem::create_directory(Dir / "Einstellungen/Suchverlauf2.txt");
    v.ListBox2.Lines = {"old"};
    try {
        Button2Click(s, v, ui, 2);
        ADD_FAILURE() << "an unreadable history file must be reported";
    } catch (const TFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Suchverlauf2.txt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(v.ListBox1.Lines, V{"varnarcher (Bogenschützen)"});
    EXPECT_EQ(v.ListBox2.Lines, V{"old"});
}

// The result lines show the display texts of the language applied last.
TEST_F(FinderViewTest, LanguageSwitchShowsTheOtherDisplayTexts) {
    Type(1, "varna");
    EXPECT_EQ(v.ListBox1.Lines, V{"varnarcher (Bogenschützen)"});
    s.State.Geladen = true;
    v.RadioButton5.Checked = false;
    v.RadioButton6.Checked = true;
    Beschreibung(s, v, ui);
    v.Edit1.Text.clear();
    v.Edit1.SelStart = v.Edit1.SelLength = 0;
    Type(1, "varna");
    EXPECT_EQ(v.ListBox1.Lines, V{"varnarcher (Archers)"});
}

TEST_F(FinderViewTest, NoDatabaseFindsNothing) {
    TSession empty;
    TView view;
    EditKeyPress(empty, view, ui, 1, U'v');
    view.Edit1.Text = "v";
    EditChange(empty, view, ui, 1);
    EXPECT_TRUE(view.ListBox1.Lines.empty());
    EXPECT_EQ(view.Edit1.Text, "v");
    EXPECT_THROW(EditChange(empty, view, ui, 5), std::out_of_range);
}

}  // namespace
