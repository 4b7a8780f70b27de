#include "view/Bridge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ShippedTexts.h"
#include "ViewFixture.h"
#include "view/AgainstAll.h"
#include "view/Auswerten.h"
#include "view/Finder.h"
#include "view/Handlers.h"
#include "view/RosterHeadings.h"

namespace mr {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// The page's side of the bridge: every request goes through the text call,
// as the module's mr_call hands it over.
class BridgeTest : public test::ViewTest {
protected:
    BridgeTest() : B(Dir.Path) {}

    json Call(const json& request) { return json::parse(B.Call(request.dump())); }
    json Run(const std::string& handler, json args = json::array()) {
        return Call({{"op", "run"}, {"handler", handler}, {"args", std::move(args)}});
    }
    json Start() {
        Call({{"op", "init"}, {"language", "Deutsch"}});
        return Call({{"op", "load"}, {"main", test::DemoMain()}, {"english", test::DemoEnglish()}});
    }
    // Shows a unit alone as the page does: the name into Edit1, then "Suchen".
    json Show(const std::string& unit) {
        Call({{"op", "set"},
              {"controls",
               {{"Edit1", {{"text", unit}}}, {"Edit2", {{"text", ""}}}, {"CheckBox11", {{"checked", false}}}}}});
        return Run("Button1Click");
    }
    // The number of the visible fixed button of unit 1 that shows the slot.
    int AbilityButton(int slot) {
        for (int n : TView::AbilityButtonNumbers()) {
            const TButtonView& b = B.View().Button(n);
            const auto cbl = B.View().CBL1();
            if (b.Visible && b.Slot == slot && std::find(cbl.begin(), cbl.end(), &b) != cbl.end()) return n;
        }
        ADD_FAILURE() << "no button shows slot " << slot;
        return 0;
    }

    TBridge B;
};

// Every control of the view comes out once, with the properties of its
// kind; the changes carry only the controls that differ, each whole.
TEST(BridgeView, EveryControlByItsKindAndOnlyTheChangedOnes) {
    TView v;
    const json j = ViewJson(v);
    for (const std::string& name : TView::ControlNames()) EXPECT_TRUE(j.contains(name)) << name;
    EXPECT_EQ(j.size(), TView::ControlNames().size() + 2);  // and the two button lists
    const struct {
        const char* Control;
        const char* Property;
        json Expected;
    } cases[] = {
        {"Button1", "enabled", false},
        {"Edit2", "enabled", false},
        {"Edit1", "text", ""},
        {"ComboBox6", "items", json(v.ComboBox6.Items)},
        {"ComboBox6", "index", 1},
        {"CheckListBox1", "items", json::array({{{"text", "Upgrades"}, {"checked", false}, {"enabled", true}}})},
        {"CheckListBox1", "scrollWidth", 0},
        {"Memo11", "visible", false},
        {"Memo1", "lines", json::array()},
        {"TabSheet10", "visible", false},
        {"ProgressBar1", "max", 1000},
        {"Button15", "pressed", false},
        {"Button15", "slot", 0},
        {"CheckBox14", "checked", false},
        {"PageControl1", "pageIndex", 0},
        {"Label4", "caption", ""},
        {"Button6", "showHint", false},
    };
    for (const auto& c : cases) EXPECT_EQ(j[c.Control][c.Property], c.Expected) << c.Control << "." << c.Property;
    EXPECT_FALSE(j["Memo1"].contains("text"));
    EXPECT_FALSE(j["Label1"].contains("lines"));

    TView after = v;
    EXPECT_EQ(ViewChanges(v, after), json::object());
    after.Memo1.Lines = {"a\tb", "c"};
    after.Button15.Down = true;
    after.ButtonList1.push_back({"VarnArcher", "", 1, 2, 3, 4});
    const json changes = ViewChanges(v, after);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes["Memo1"], ViewJson(after)["Memo1"]);
    EXPECT_EQ(changes["Button15"]["pressed"], true);
    EXPECT_EQ(changes["ButtonList1"][0]["caption"], "VarnArcher");
}

// The page sets only what a user can change; a request with one wrong
// part changes nothing at all.
TEST(BridgeView, SetTakesWhatAUserChangesAndRefusesTheRestWhole) {
    TView v;
    v.ListBox1.Lines = {"a", "b"};
    SetControls(v, {{"Edit1", {{"text", "VarnArcher"}, {"selStart", 3}}},
                    {"ListBox1", {{"index", 1}}},
                    {"CheckListBox1", {{"checked", {true}}}},
                    {"CheckBox11", {{"checked", true}}},
                    {"PageControl3", {{"pageIndex", 1}}},
                    {"Memo16", {{"lines", {"Schildstoß", "zweite Zeile"}}}}});
    EXPECT_EQ(v.Edit1.Text, "VarnArcher");
    EXPECT_EQ(v.Edit1.SelStart, 3);
    EXPECT_EQ(v.ListBox1.ItemIndex, 1);
    EXPECT_TRUE(v.CheckListBox1.Items[0].Checked);
    EXPECT_TRUE(v.CheckBox11.Checked);
    EXPECT_EQ(v.PageControl3.PageIndex, 1);
    // The correction panel's panes take typed lines.
    EXPECT_EQ(v.Memo16.Lines, (TMemo{"Schildstoß", "zweite Zeile"}));

    const json wrong[] = {
        {{"Edit9", {{"text", "x"}}}},            // no such control
        {{"Edit1", {{"caption", "x"}}}},         // the program's to set
        {{"Memo1", {{"lines", {"x"}}}}},         // a pane is the program's
        {{"Memo18", {{"lines", {"x"}}}}},        // the correction panel's shown text too
        {{"Memo17", {{"lines", "x"}}}},          // lines, not one text
        {{"Edit1", {{"text", 5}}}},              // the wrong kind of value
        {{"ListBox1", {{"index", 2}}}},          // outside the lines
        {{"CheckListBox1", {{"checked", {}}}}},  // not one tick per item
        {{"Edit1", "x"}},                        // no properties
        json::array(),                           // no controls
    };
    for (const json& w : wrong) {
        TView before = v;
        json request = w;
        if (request.is_object()) request["Edit2"] = {{"text", "changed first"}};
        EXPECT_THROW(SetControls(v, request), std::invalid_argument) << w.dump();
        EXPECT_EQ(ViewChanges(before, v), json::object()) << w.dump();
    }
}

// The page drives the same handlers as the window: a load, a unit found by
// typing and evaluated, an ability switched, give the panes that the
// handlers give when called directly.
TEST_F(BridgeTest, ThePageGetsWhatTheHandlersGiveTheWindow) {
    const json init = Call({{"op", "init"}, {"language", "Deutsch"}});
    EXPECT_EQ(init["view"]["full"], true);
    EXPECT_EQ(init["view"]["Button1"]["enabled"], false);
    EXPECT_TRUE(init["view"]["RadioButton5"]["checked"]);
    EXPECT_FALSE(init["view"]["Button1"]["caption"].get<std::string>().empty());

    const json load = Call({{"op", "load"}, {"main", test::DemoMain()}, {"english", test::DemoEnglish()}});
    EXPECT_EQ(load["loaded"], true);
    EXPECT_FALSE(load["message"].get<std::string>().empty());
    EXPECT_EQ(load["view"]["Button1"]["enabled"], true);
    EXPECT_EQ(load["view"]["ProgressBar1"]["visible"], false);
    EXPECT_TRUE(load["problems"].is_array());

    // The same steps on a session of their own, as the window runs them.
    LoadDemo();
    FormCreate(S, V);
    SetLanguageButtons(S, V, Ui, true);
    V.Button1.Enabled = true;

    // A key typed into the empty unit field: the key press, the new text, its change.
    EXPECT_EQ(Run("EditKeyPress", {1, "V"})["status"], "done");
    Call({{"op", "set"}, {"controls", {{"Edit1", {{"text", "V"}, {"selStart", 1}, {"selLength", 0}}}}}});
    const json typed = Run("EditChange", {1});
    EditKeyPress(S, V, Ui, 1, U'V');
    V.Edit1.Text = "V";
    V.Edit1.SelStart = 1;
    V.Edit1.SelLength = 0;
    EditChange(S, V, Ui, 1);
    ASSERT_FALSE(V.ListBox1.Lines.empty());
    EXPECT_EQ(typed["status"], "done");
    EXPECT_EQ(typed["view"]["ListBox1"]["lines"], json(V.ListBox1.Lines));
    EXPECT_EQ(typed["view"]["Edit1"]["text"], V.Edit1.Text);
    EXPECT_EQ(B.View().Edit1.Text, V.Edit1.Text);

    const json shown = Show("VarnSwordsman");
    V.Edit1.Text = "VarnSwordsman";
    Button1Click(S, V, Ui);
    ASSERT_FALSE(V.Memo1.Lines.empty());
    EXPECT_EQ(shown["view"]["Memo1"]["lines"], json(V.Memo1.Lines));
    EXPECT_EQ(B.View().Memo4.Lines, V.Memo4.Lines);
    EXPECT_EQ(B.View().CheckListBox1.Items, V.CheckListBox1.Items);
    EXPECT_FALSE(shown["view"].contains("Edit3"));  // unchanged controls stay out

    // An upgrade ticked, then the level: the same panes as the window's.
    ASSERT_GT(V.CheckListBox1.Items.size(), 1u);
    json ticks = json::array();
    for (std::size_t i = 0; i < V.CheckListBox1.Items.size(); ++i) ticks.push_back(i == 1);
    Call({{"op", "set"}, {"controls", {{"CheckListBox1", {{"checked", ticks}}}}}});
    const json ticked = Run("CheckListBox1ClickCheck");
    V.CheckListBox1.Items[1].Checked = true;
    CheckListBox1ClickCheck(S, V, Ui);
    EXPECT_EQ(B.View().Memo1.Lines, V.Memo1.Lines);
    EXPECT_EQ(B.View().Memo2.Lines, V.Memo2.Lines);
    EXPECT_EQ(ticked["status"], "done");

    const json whole = Call({{"op", "view"}});
    EXPECT_EQ(whole["view"]["full"], true);
    EXPECT_EQ(whole["view"]["Memo1"]["lines"], json(V.Memo1.Lines));
}

// What the page cannot ask for is refused with the reason and runs
// nothing; an error of the program's own ends the handler, and what it did
// before stays, as in the window.
TEST_F(BridgeTest, WrongRequestsAreRefusedAndRunNothing) {
    EXPECT_TRUE(json::parse(B.Call("{\"op\":\"view\"}")).contains("error"));  // before init
    Start();
    Show("VarnArcher");
    const TView before = B.View();
    const struct {
        const char* Request;
        bool Bad;
    } cases[] = {
        {"not json", true},
        {"[1,2]", true},
        {R"({"op":"fly"})", true},
        {R"({"op":"run"})", true},
        {R"({"op":"run","handler":"Button99Click"})", true},
        {R"({"op":"run","handler":"EditChange","args":[]})", true},
        {R"({"op":"run","handler":"EditChange","args":[5]})", true},
        {R"({"op":"run","handler":"EditChange","args":["1"]})", true},
        {R"({"op":"run","handler":"Button15Click","args":[14]})", true},
        {R"({"op":"run","handler":"EditKeyPress","args":[1,"ab"]})", true},
        {R"({"op":"run","handler":"RosterRowClick","args":[0,1]})", true},  // no roster asked for yet
        {R"({"op":"answer","id":1,"value":0})", true},                      // no question open
        {R"({"op":"set","controls":{"Edit1":{"caption":"x"}}})", true},
        {R"({"op":"init","language":"Klingon"})", true},
    };
    for (const auto& c : cases) {
        const json a = json::parse(B.Call(c.Request));
        EXPECT_TRUE(a.contains("error")) << c.Request;
        EXPECT_EQ(a.value("bad", false), c.Bad) << c.Request;
        EXPECT_EQ(ViewChanges(before, B.View()), json::object()) << c.Request;
    }
}

// A file that is no archive, or an archive cut short whose directory is
// whole (its entries run past its end): a clear message, the loaded data
// stays and the page keeps working with it.
TEST_F(BridgeTest, AFailedLoadKeepsTheDataAndTheView) {
    Start();
    Show("VarnArcher");
    const auto db = B.Session().Db();
    const TView before = B.View();
    const auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    const std::string text = "this is no archive";
    std::vector<char> half = bytes(test::DemoMain()), englishHalf = bytes(test::DemoEnglish());
    half.resize(half.size() / 2);
    englishHalf.resize(englishHalf.size() - 10);
    struct TCase {
        const char* What;
        std::vector<char> Main;            // empty: the demo's main archive
        std::vector<char> English;         // empty: the demo's English archive
        const char* CutArchive = nullptr;  // which archive the answer names as cut
    };
    const TCase cases[] = {
        {"no archive", std::vector<char>(text.begin(), text.end()), {}},
        {"the main archive cut in its entries", half, {}, "main"},
        {"the English archive cut in its entries", {}, englishHalf, "english"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        std::string main = test::DemoMain(), english = test::DemoEnglish();
        if (!c.Main.empty()) WriteFile(main = (Dir.Path / "main.big").string(), c.Main);
        if (!c.English.empty()) WriteFile(english = (Dir.Path / "english.big").string(), c.English);
        const json a = Call({{"op", "load"}, {"main", main}, {"english", english}});
        EXPECT_EQ(a["loaded"], false);
        if (c.CutArchive != nullptr) {
            ASSERT_EQ(a["cut"].size(), 1u) << a.dump();
            EXPECT_EQ(a["cut"][0]["archive"], c.CutArchive);
            EXPECT_GT(a["cut"][0]["entries"].get<int>(), 0);
        } else {
            ASSERT_FALSE(a["messages"].empty());
            EXPECT_EQ(a["message"], a["messages"].back());
        }
        EXPECT_EQ(B.Session().Db(), db);
        EXPECT_FALSE(B.Session().Loading);
        EXPECT_EQ(ViewChanges(before, B.View()), json::object());
    }
    EXPECT_EQ(Show("VarnKnight")["status"], "done");
    EXPECT_FALSE(B.View().Memo1.Lines.empty());
}

// The object button's question waits for the page's answer; the answer
// runs the rest of the click as the window's dialog would have.
TEST_F(BridgeTest, AQuestionWaitsForThePagesAnswer) {
    Start();
    fs::remove(Dir.Path / "Einstellungen" / "Hinweis.txt");
    Show("VarnBarracks");
    const json clicked = Run("Button15Click", {AbilityButton(1)});
    ASSERT_EQ(B.View().ButtonList1.size(), 1u) << clicked.dump();

    const json asked = Run("ButtonClick", {1, 0});
    EXPECT_EQ(asked["status"], "asked");
    EXPECT_EQ(asked["ask"]["kind"], "choice");
    EXPECT_EQ(asked["ask"]["text"], "Soll nach dem Object varnswordsmanhorde VarnSwordsman jetzt gesucht werden?");
    EXPECT_EQ(asked["ask"]["answers"].size(), 3u);
    EXPECT_EQ(asked["view"], json::object());
    EXPECT_NE(B.View().Edit1.Text, "VarnSwordsman");  // nothing done yet

    EXPECT_EQ(Call({{"op", "answer"}, {"id", asked["ask"]["id"].get<int>() + 1}, {"value", 0}}).value("bad", false),
              true);
    const json done = Call({{"op", "answer"}, {"id", asked["ask"]["id"]}, {"value", 1}});  // and ask no more
    EXPECT_EQ(done["status"], "done");
    EXPECT_EQ(done["view"]["Edit1"]["text"], "VarnSwordsman");
    EXPECT_EQ(done["view"]["Edit2"]["text"], "varnswordsmanhorde");
    EXPECT_EQ(done["requests"]["timer2"], true);
    EXPECT_FALSE(B.View().Timer2);  // handed to the page
    EXPECT_EQ(Run("Timer2Timer")["status"], "done");
    EXPECT_EQ(B.Session().Object1->Name, "varnswordsman");

    // Switched off: the next click asks nothing.
    Show("VarnSeerIlva");
    Run("Button15Click", {AbilityButton(2)});
    ASSERT_EQ(B.View().ButtonList1.size(), 1u);
    const json unasked = Run("ButtonClick", {1, 0});
    EXPECT_EQ(unasked["status"], "done");
    EXPECT_EQ(unasked["ask"], nullptr);
    EXPECT_EQ(unasked["view"]["Edit1"]["text"], "varnspiritwarden");

    // A question left open is dropped by the next action.
    fs::remove(Dir.Path / "Einstellungen" / "Hinweis.txt");
    const json again = Run("ButtonClick", {1, 0});
    ASSERT_EQ(again["status"], "asked");
    Run("Button1Click");
    EXPECT_EQ(Call({{"op", "answer"}, {"id", again["ask"]["id"]}, {"value", 0}}).value("bad", false), true);
}

// Text widths come from the page's tables: the upgrade list's scroll range
// is its widest item in the page's font plus 50.
TEST_F(BridgeTest, WidthsComeFromThePagesFonts) {
    Start();
    TBridgeUi& ui = B.Ui();
    EXPECT_EQ(ui.TextWidth("Button15", "abc"), 21);  // before the page measured: 7 a character
    EXPECT_EQ(Call({{"op", "widths"},
                    {"fonts",
                     {{"list", {{"chars", {{"i", 2.5}, {"W", 11.25}, {"ß", 8}}}, {"default", 6}}},
                      {"button", {{"default", 9}}}}},
                    {"controls", {{"CheckListBox1", "list"}, {"CheckListBox2", "list"}}},
                    {"font", "button"}}),
              json::object());
    const struct {
        const char* Control;
        const char* Text;
        int Width;
    } cases[] = {
        {"CheckListBox1", "", 0},      {"CheckListBox1", "iW", 14}, {"CheckListBox1", "iiW", 16},
        {"CheckListBox1", "Stoß", 26}, {"CheckListBox2", "x", 6},   {"Button15", "abc", 27},
        {"Label4", "Schildstoß", 90},
    };
    for (const auto& c : cases) EXPECT_EQ(ui.TextWidth(c.Control, c.Text), c.Width) << c.Control << " " << c.Text;

    Show("VarnSwordsman");
    // The list is as wide as what it shows: the upgrades' in-game names.
    int widest = 0;
    const TCheckListBoxView& list = B.View().CheckListBox1;
    ASSERT_EQ(list.Labels.size(), list.Items.size());
    for (std::size_t k = 0; k < list.Items.size(); ++k)
        widest = std::max(widest,
                          ui.TextWidth("CheckListBox1", list.Labels[k].empty() ? list.Items[k].Text : list.Labels[k]));
    ASSERT_GT(widest, 0);
    EXPECT_EQ(B.View().CheckListBox1.ScrollWidth, widest + 50);

    EXPECT_EQ(Call({{"op", "widths"}, {"fonts", {{"list", {{"chars", {{"ab", 1}}}}}}}}).value("bad", false), true);
}

// The tables come as rows of data, the same rows the window shows, and a
// row picked in them goes through the window's handler.
TEST_F(BridgeTest, RosterAgainstAllAndMatchupAsData) {
    Start();
    EXPECT_EQ(Call({{"op", "matchup"}})["ready"], false);

    LoadDemo();
    EXPECT_LT(Call({{"op", "roster"}, {"all", false}})["rows"].size(),
              Call({{"op", "roster"}, {"all", true}})["rows"].size());
    const json roster = Call({{"op", "roster"}, {"all", false}});
    const TTable table = RosterTable(BuildRoster(S, {}, 0, false), test::ShippedTexts(true));
    EXPECT_EQ(roster["columns"], json(table.Columns));
    ASSERT_EQ(roster["rows"].size(), table.Rows.size());
    const json expected = TableJson(table);
    for (std::size_t r = 0; r < table.Rows.size(); ++r)
        for (std::size_t c = 0; c < table.Columns.size(); ++c)
            EXPECT_EQ(roster["rows"][r][c], expected[r][table.Columns[c]]) << r << " " << table.Columns[c];
    EXPECT_EQ(roster["nameColumns"], RosterNameColumns);
    const json picked = Run("RosterRowClick", {0, 1});
    EXPECT_EQ(picked["status"], "done");
    EXPECT_FALSE(B.View().Memo1.Lines.empty());

    Show("VarnKnight");
    const json all = Call({{"op", "againstAll"}});
    ASSERT_TRUE(all.contains("rows")) << all.dump();
    EXPECT_EQ(all["rows"].size(), AgainstAll(B.Session(), B.Session().Figures1).size());
    const json& first = all["rows"][0];
    for (const char* key : {"name", "inGameName", "category", "winner", "time", "survivors", "survivingPercent",
                            "costEfficiency", "unit", "horde"})
        EXPECT_TRUE(first.contains(key)) << key;

    const json pick = Run("PickOpponent", {first["unit"], first["horde"]});
    EXPECT_EQ(pick["status"], "done");
    EXPECT_EQ(pick["view"]["CheckBox14"]["checked"], true);
    const json m = Call({{"op", "matchup"}});
    EXPECT_EQ(m["ready"], true);
    EXPECT_EQ(m["names"].size(), 2u);
    EXPECT_FALSE(m["rows"].empty());
    EXPECT_EQ(m["rows"][0].size(), 3u);
    EXPECT_FALSE(m["outcome"].get<std::string>().empty());
    EXPECT_FALSE(m["curve"].empty());

    const json texts = Call({{"op", "texts"}});
    EXPECT_EQ(texts["language"], "Deutsch");
    EXPECT_FALSE(texts["help"].get<std::string>().empty());
    EXPECT_FALSE(texts["window"].empty());
    EXPECT_EQ(texts["controls"]["Button1"]["caption"], B.View().Button1.Caption);
}

// The roster is built once for a load, a language and the options, and
// asked for again it is the one kept; its heads are in the interface
// language while the columns keep the machine names of the downloads.
TEST_F(BridgeTest, TheRosterIsKeptAndHeadedInTheInterfaceLanguage) {
    Start();
    // The heads of the window's table in the texts of the session's language.
    const auto heads = [&](const json& roster) {
        json expected = json::array();
        for (const json& c : roster["columns"])
            expected.push_back(RosterHeading(c.get<std::string>(), B.Session().Texts));
        return expected;
    };
    const auto head = [](const json& roster, const std::string& column) {
        for (std::size_t i = 0; i < roster["columns"].size(); ++i)
            if (roster["columns"][i] == column) return roster["heads"][i].get<std::string>();
        return std::string();
    };
    const json first = Call({{"op", "roster"}, {"all", false}});
    EXPECT_EQ(first["heads"], heads(first));
    EXPECT_EQ(head(first, "category"), "Kategorie");
    EXPECT_EQ(B.RosterBuilds(), 1);
    EXPECT_EQ(Call({{"op", "roster"}, {"all", false}}), first);
    EXPECT_EQ(B.RosterBuilds(), 1);
    const std::size_t all = Call({{"op", "roster"}, {"all", true}})["rows"].size();
    EXPECT_EQ(B.RosterBuilds(), 2);
    // The row indices are those of the last answer.
    EXPECT_EQ(Run("RosterRowClick", {int(all) - 1, 1})["status"], "done");
    EXPECT_EQ(Call({{"op", "roster"}})["rows"], first["rows"]);
    EXPECT_EQ(Run("RosterRowClick", {int(all) - 1, 1}).value("bad", false), all > first["rows"].size());
    EXPECT_EQ(B.RosterBuilds(), 2);

    Call(
        {{"op", "set"}, {"controls", {{"RadioButton5", {{"checked", false}}}, {"RadioButton6", {{"checked", true}}}}}});
    Run("RadioGroup2ChangeBounds");
    const json english = Call({{"op", "roster"}});
    EXPECT_EQ(B.RosterBuilds(), 3);
    EXPECT_EQ(english["columns"], first["columns"]);
    EXPECT_EQ(english["heads"], heads(english));
    EXPECT_EQ(head(english, "category"), "Category");

    Call({{"op", "load"}, {"main", test::DemoMain()}, {"english", test::DemoEnglish()}});
    EXPECT_EQ(Call({{"op", "roster"}})["rows"], english["rows"]);
    EXPECT_EQ(B.RosterBuilds(), 4);
}

// The page's own module, given the finder lists of the module that holds
// the data, answers a key in a name field as the session's handlers do:
// the same result lines and the same completion, for every field, category
// and search mode; the lists come again only when they changed.
TEST_F(BridgeTest, ThePagesOwnFinderAnswersAKeyAsTheSessionDoes) {
    Start();
    TBridge page(Dir.Path);  // no session: only the finder
    EXPECT_TRUE(json::parse(page.Call(R"({"op":"find","text":"V","category":0,"mode":0,"unit":true,"complete":true})"))
                    .contains("error"));
    json lists = Call({{"op", "finderLists"}, {"since", nullptr}});
    ASSERT_FALSE(lists["names"].empty());
    EXPECT_EQ(Call({{"op", "finderLists"}, {"since", lists["version"]}}), json({{"version", lists["version"]}}));
    const auto give = [&](const json& l) {
        json set = l;
        set["op"] = "finderSet";
        return json::parse(page.Call(set.dump()));
    };
    EXPECT_EQ(give(lists), json::object());

    const struct {
        int Field, Category, Mode;
        std::string Before, Key, After;
    } cases[] = {
        {1, 0, 0, "", "V", "V"},         // completion of a unit name
        {1, 0, 0, "V", "a", "Va"},       // letter case of the typed part kept
        {1, 0, 0, "Varn", "\b", "Var"},  // backspace: the list, no completion
        {2, 0, 0, "", "s", "s"},         // a horde field lists hordes
        {3, 1, 1, "", "a", "a"},         // the whole object list, names only
        {3, 3, 2, "", "e", "e"},         // units, display texts only
        {4, 9, 0, "", "o", "o"},         // an index past the items counts as 0
        {1, 0, 0, "", "q", "qzx"},       // no match
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Field) + " " + c.After);
        const std::string edit = "Edit" + std::to_string(c.Field);
        const std::string category = "ComboBox" + std::to_string(c.Field + 1);
        const std::string mode = "ComboBox" + std::to_string(c.Field + 6);
        const int length = int(c.After.size());
        Call({{"op", "set"},
              {"controls",
               {{category, {{"index", c.Category}}},
                {mode, {{"index", c.Mode}}},
                {edit, {{"text", c.Before}, {"selStart", int(c.Before.size())}, {"selLength", 0}}}}}});
        Run("EditKeyPress", {c.Field, c.Key});
        Call({{"op", "set"}, {"controls", {{edit, {{"text", c.After}, {"selStart", length}, {"selLength", 0}}}}}});
        Run("EditChange", {c.Field});
        const TNameField f = NameField(B.Session(), B.View(), c.Field);
        const json found = json::parse(page.Call(json({{"op", "find"},
                                                       {"text", c.After},
                                                       {"category", f.Category.ItemIndex},
                                                       {"mode", f.Mode.ItemIndex},
                                                       {"unit", f.Unit},
                                                       {"complete", c.Key != "\b"}})
                                                     .dump()));
        EXPECT_EQ(found["lines"], json(f.ListBox.Lines));
        if (found["edit"].is_null()) {
            EXPECT_EQ(f.Edit.Text, c.After);
        } else {
            EXPECT_EQ(found["edit"]["text"], f.Edit.Text);
            EXPECT_EQ(found["edit"]["selStart"], f.Edit.SelStart);
            EXPECT_EQ(found["edit"]["selLength"], f.Edit.SelLength);
        }
    }

    // The other language's display texts: new lists, which the page takes.
    Call(
        {{"op", "set"}, {"controls", {{"RadioButton5", {{"checked", false}}}, {"RadioButton6", {{"checked", true}}}}}});
    Run("RadioGroup2ChangeBounds");
    const json english = Call({{"op", "finderLists"}, {"since", lists["version"]}});
    ASSERT_TRUE(english.contains("names"));
    EXPECT_NE(english["texts"], lists["texts"]);

    // Lists that do not hold together are refused and the ones given stay.
    json broken = english;
    broken["lists"][0].push_back(english["names"].size());
    EXPECT_EQ(give(broken)["bad"], true);
    broken = english;
    broken["lists"].erase(7);
    EXPECT_EQ(give(broken)["bad"], true);
    const json kept =
        json::parse(page.Call(R"({"op":"find","text":"V","category":0,"mode":0,"unit":true,"complete":false})"));
    EXPECT_FALSE(kept["lines"].empty());
}

}  // namespace
}  // namespace mr
