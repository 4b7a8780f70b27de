/*
 * Runs the window's handlers on a view without a window and prints what the controls then hold.
 * RunReport checks the sources, loads the database into a session and takes one of two ways:
 * FinderLines for a search, or ReportSteps, which fills the fields, evaluates and applies the
 * choices. ReportLines and ReportJson then read the finished view and take their panes from one
 * list, so both formats carry the same ones. A choice the unit does not offer travels as
 * TReportUsage up to RunReport, which turns it into an exit code.
 */
#include "view/Report.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <nlohmann/json.hpp>

#include <exception>
#include <ostream>

#include "ini/Analysieren.h"
#include "ini/StringTexts.h"
#include "model/Text.h"
#include "state/Errors.h"
#include "state/TextFile.h"
#include "view/AbilityHandlers.h"
#include "view/Auswerten.h"
#include "view/Finder.h"
#include "view/Texts.h"
#include "view/Handlers.h"
#include "view/LoadReport.h"
#include "view/MatchupReport.h"
#include "view/UnitChoice.h"

namespace mr {

namespace {

// The horde box and its name field change together, so the field is open exactly when the box is
// ticked.
void Tick(TView& v, bool eins, bool checked) {
    (eins ? v.CheckBox11 : v.CheckBox15).Checked = checked;
    (eins ? v.Edit2 : v.Edit4).Enabled = checked;
}

// The steps of one unit after the first evaluation, each as the window's
// control would run it; what the unit does not offer stops the report.
void UnitSteps(TSession& s, TView& v, TUi& ui, const TReportUnit& u, bool eins) {
    // Makes a message name the option as it was typed, --level for unit 1 and --level2 for unit 2.
    const std::string suffix = eins ? "" : "2";
    // The option counts levels from 1 and the box from 0, so --level 3 becomes index 2.
    const TUnitChoice c{u.Level - 1, u.Stance, u.Upgrades, u.Abilities, true};
    // k is the place of the missed entry in u.Upgrades or u.Abilities; the level case has no use
    // for it. Each case throws, so the first miss ends the steps.
    ApplyUnitChoice(s, v, ui, c, eins, [&](TChoiceMiss what, std::size_t k) {
        switch (what) {
            case TChoiceMiss::Level:
                throw TReportUsage("--level" + suffix + " " + std::to_string(u.Level) + ": the unit has " +
                                   std::to_string((eins ? v.ComboBox1 : v.ComboBox12).Items.size()) + " levels");
            case TChoiceMiss::Upgrade:
                throw TReportUsage("--upgrade" + suffix + " " + u.Upgrades[k] + ": not in the unit's check list");
            case TChoiceMiss::GrantedUpgrade:
                throw TReportUsage("--upgrade" + suffix + " " + u.Upgrades[k] +
                                   ": granted by a level, choose the level instead");
            case TChoiceMiss::Ability:
                throw TReportUsage("--ability" + suffix + " " + std::to_string(u.Abilities[k]) +
                                   ": no ability button shows that slot");
        }
    });
}

}  // namespace

// The options write straight into o and the callback keeps a reference to it, so o has to live
// until app has finished parsing.
void AddReportOptions(CLI::App& app, TReportOptions& o) {
    app.allow_windows_style_options(false);  // "/path/x.big" is an archive on every system
    app.add_option("MAIN.big", o.Main, "The modification's main archive")->required();
    app.add_option("ENGLISH.big", o.English, "The archive with the English string table");
    app.add_option("--over", o.Over,
                   "A working folder of INI files over the main archive: its files replace the archive's entries of "
                   "the same name and add new ones");
    // One lambda declares both units: n is empty for unit 1 and "2" for unit 2, which gives
    // --horde and --horde2.
    auto unit = [&](TReportUnit& u, const std::string& n, const std::string& whose) {
        CLI::Option* name = app.add_option("--unit" + n, u.Unit,
                                           "Object name of " + whose + (n.empty() ? "" : ", shown beside unit 1"));
        // Only the options of unit 2 are tied to their name option. For unit 1 the callback at the
        // end asks for --unit or --find instead.
        const auto needs = [&](CLI::Option* option) {
            if (!n.empty()) option->needs(name);
            return option;
        };
        needs(app.add_option("--horde" + n, u.Horde, "Object name of the horde of " + whose));
        needs(app.add_option("--level" + n, u.Level, "Level of " + whose + " (1 for the first)")
                  ->check(CLI::Range(1, 1000)));
        needs(app.add_option("--stance" + n, u.Stance, "Stance of " + whose + ": 0 Offensiv, 1 Normal, 2 Defensiv")
                  ->check(CLI::Range(0, 2)));
        // A vector option would go on taking the words behind it. Limited to one value per use,
        // "--upgrade A x.big" leaves x.big to the positional archive name.
        needs(app.add_option("--upgrade" + n, u.Upgrades,
                             "Tick this item of the check list of " + whose + "; may be given again")
                  ->allow_extra_args(false));
        needs(app.add_option("--ability" + n, u.Abilities,
                             "Click the ability button of this command-set slot of " + whose + "; may be given again")
                  ->check(CLI::Range(1, 32))
                  ->allow_extra_args(false));
        return name;
    };
    CLI::Option* unit1 = unit(o.Unit1, "", "unit 1");
    CLI::Option* unit2 = unit(o.Unit2, "2", "unit 2");
    // A run is either a search or a report, so --find and --unit shut each other out; the callback
    // is left with the case that neither is given.
    CLI::Option* find =
        app.add_option("--find", o.FindText,
                       "Print only the lines the finder lists for this text under the unit field of unit 1")
            ->excludes(unit1);
    app.add_option("--category", o.Category,
                   "With --find: the item of the category box (0 Standard, 1 all, 2 buildings, 3 units, 4 hordes, "
                   "5 heroes, 6 eggs, 7 others)")
        ->check(CLI::Range(0, 7))
        ->needs(find);
    app.add_option("--mode", o.Mode,
                   "With --find: the item of the search-mode box (0 names and in-game names, 1 names, 2 in-game "
                   "names)")
        ->check(CLI::Range(0, 2))
        ->needs(find);
    // IsMember lets two words through, so a value that is not "de" here is "en". Without the
    // option the lambda does not run and o.Deutsch keeps its default.
    app.add_option_function<std::string>(
           "--lang", [&o](const std::string& l) { o.Deutsch = l == "de"; },
           "Interface language: de (the default) or en")
        ->check(CLI::IsMember({"de", "en"}));
    app.add_flag("--qyx", o.Qyx, "The extra output for modders");
    app.add_flag("--matchup", o.Matchup,
                 "The matchup of unit 1 against unit 2: [Matchup] with the table and the outcome")
        ->needs(unit2);
    // Needs no --unit2, unlike --matchup, because it works from the figures of unit 1.
    app.add_flag("--against-all", o.AgainstAll,
                 "Unit 1 against every unit, horde and hero: [AgainstAll] as tab-separated rows by cost efficiency");
    app.add_option_function<std::string>(
           "--format", [&o](const std::string& f) { o.Json = f == "json"; },
           "text (the default): the panes under their names; json: the same as one object for scripts")
        ->check(CLI::IsMember({"text", "json"}));
    // Runs during parsing, after this function has returned, so the option pointers are captured
    // by value; app owns what they point to. The counts tell a given option from one left at its
    // default.
    app.callback([&o, unit1, unit2, find] {
        o.Two = unit2->count() > 0;
        o.Find = find->count() > 0;
        if (!o.Find && unit1->count() == 0) throw CLI::RequiredError("--unit or --find");
    });
}

TReportOptions ParseReportArgs(const std::vector<std::string>& args) {
    TReportOptions o;
    CLI::App app{"", "morvane-report"};
    AddReportOptions(app, o);
    // CLI11 takes a vector of arguments from its back, so the order is turned round: "x.big --unit
    // A" is handed over as "A", "--unit", "x.big".
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // The RequiredError thrown by the callback is a ParseError too, so it leaves as
        // TReportUsage like the library's own complaints.
        throw TReportUsage(e.what());
    }
    return o;
}

namespace {

// The language as the window's buttons choose it: interface texts and the
// description files (stance names, ...).
void ReportLanguage(TSession& s, TView& v, TUi& ui, const TReportOptions& o) {
    TProgramState& st = s.State;
    // The two buttons are set as a pair, since no window is there to clear one when the other is
    // chosen.
    v.RadioButton5.Checked = o.Deutsch;
    v.RadioButton6.Checked = !o.Deutsch;
    st.Geladen = false;
    Beschreibung(s, v, ui);
    // The session has to hold its database by now; RunReport puts it there before it calls either
    // user of this function.
    SwapStringTexts(*s.Db(), o.Deutsch);
    st.Qyx = o.Qyx;
    st.Geladen = true;
    s.Texts = LoadWindowTexts(st.Einstellungen() / "Beschreibung" / st.Sprache);
}

}  // namespace

TStringList FinderLines(TSession& s, TView& v, TUi& ui, const TReportOptions& o) {
    ReportLanguage(s, v, ui, o);
    // Category, mode and text have to stand in the view before the search below reads them.
    // Setting them starts no search, so it is called by hand.
    v.ComboBox2.ItemIndex = o.Category;
    v.ComboBox7.ItemIndex = o.Mode;
    v.Edit1.Text = o.FindText;
    TNameField f = NameField(s, v, 1);
    ObjectEAnzeigen(s, f, EditChange(f.Category, true));
    return v.ListBox1.Lines;
}

void ReportSteps(TSession& s, TView& v, TUi& ui, const TReportOptions& o) {
    TProgramState& st = s.State;
    ReportLanguage(s, v, ui, o);

    v.Edit1.Text = o.Unit1.Unit;
    v.Edit2.Text = o.Unit1.Horde;
    // There is no option for the horde box itself: a horde name ticks it, an empty one clears it.
    Tick(v, true, !o.Unit1.Horde.empty());
    if (o.Two) {
        v.Edit3.Text = o.Unit2.Unit;
        v.Edit4.Text = o.Unit2.Horde;
        Tick(v, false, !o.Unit2.Horde.empty());
        st.Einheit2 = true;  // as the box's handler; the evaluation follows
        // Setting the box runs no handler, so the tab sheets and panes of unit 2 are made visible
        // here.
        v.CheckBox14.Checked = true;
        v.TabSheet10.Visible = v.TabSheet12.Visible = true;
        v.Memo11.Visible = v.Memo12.Visible = v.PageControl2.Visible = v.PageControl6.Visible = true;
    }
    // The evaluation has to come before UnitSteps, which chooses among the levels, upgrades and
    // ability buttons it sets up.
    Button1Click(s, v, ui);
    // What the window's status line would say.
    if (!v.Label3.Caption.empty()) ui.ShowMessage(v.Label3.Caption);
    // Unit 1 goes first, so when both units have a choice that misses, the message is about unit
    // 1.
    UnitSteps(s, v, ui, o.Unit1, true);
    if (o.Two) UnitSteps(s, v, ui, o.Unit2, false);
}

namespace {

// The panes of the report in their order: unit 1's, unit 2's when shown, then the shared ones.
std::vector<std::pair<const char*, const TMemoView*>> Panes(const TView& v, bool two) {
    // The pointers lead into v, so the list must not outlive the view.
    std::vector<std::pair<const char*, const TMemoView*>> r = {
        {"Memo1", &v.Memo1}, {"Memo2", &v.Memo2}, {"Memo3", &v.Memo3},   {"Memo4", &v.Memo4},
        {"Memo5", &v.Memo5}, {"Memo6", &v.Memo6}, {"Memo14", &v.Memo14},
    };
    // The order mirrors unit 1's, with each pane at the place of its counterpart: Memo11 answers
    // to Memo1, Memo7 to Memo3 and Memo15 to Memo14, as Objecte fills them.
    if (two)
        r.insert(r.end(), {{"Memo11", &v.Memo11},
                           {"Memo12", &v.Memo12},
                           {"Memo7", &v.Memo7},
                           {"Memo8", &v.Memo8},
                           {"Memo9", &v.Memo9},
                           {"Memo10", &v.Memo10},
                           {"Memo15", &v.Memo15}});
    r.insert(r.end(), {{"Memo16", &v.Memo16}, {"Memo17", &v.Memo17}, {"Memo18", &v.Memo18}});
    return r;
}

// The chosen level's text, empty when none is chosen.
std::string ChosenLevel(const TComboBoxView& level) {
    // The test for a negative index comes before the cast, which would turn -1 into a huge number.
    // With three items index 2 gives the last one and index 3 an empty text.
    if (level.ItemIndex >= 0 && std::size_t(level.ItemIndex) < level.Items.size())
        return level.Items[std::size_t(level.ItemIndex)];
    return {};
}

}  // namespace

TStringList ReportLines(const TView& v, bool two) {
    TStringList r;
    for (const auto& [name, m] : Panes(v, two)) {
        r.push_back(std::string("[") + name + "]");
        r.insert(r.end(), m->Lines.begin(), m->Lines.end());
    }
    auto unit = [&](bool eins) {
        const TCheckListBoxView& list = eins ? v.CheckListBox1 : v.CheckListBox2;
        r.push_back(eins ? "[CheckListBox1]" : "[CheckListBox2]");
        // A ticked item that is greyed because a level grants it prints as "[x] Name (disabled)".
        for (const TCheckListItem& i : list.Items)
            r.push_back(std::string(i.Checked ? "[x] " : "[ ] ") + i.Text + (i.Enabled ? "" : " (disabled)"));
        const TComboBoxView& level = eins ? v.ComboBox1 : v.ComboBox12;
        r.push_back(eins ? "[ComboBox1]" : "[ComboBox12]");
        // Without a chosen level the heading stands alone, so a reader finds the same sections for
        // each unit.
        if (const std::string l = ChosenLevel(level); !l.empty()) r.push_back(l);
        r.push_back(eins ? "[Buttons1]" : "[Buttons2]");
        // ColumnButtons wraps captions with line breaks, so one button can cover several output
        // lines, its top and height following the last part of the caption.
        for (const TButtonView* b : eins ? v.CBL1() : v.CBL2())
            if (b->Visible)
                r.push_back(std::to_string(b->Slot) + "\t" + b->Caption + "\t" + std::to_string(b->Top) + "\t" +
                            std::to_string(b->Height));
        r.push_back(eins ? "[ScrollBox1]" : "[ScrollBox2]");
        for (const TRunButtonView& b : eins ? v.ButtonList1 : v.ButtonList2) r.push_back(b.Caption);
    };
    unit(true);
    if (two) unit(false);
    return r;
}

nlohmann::json ReportJson(const TView& v, bool two) {
    nlohmann::json panes = nlohmann::json::object();
    // The JSON object sorts its keys by name, so the panes lose the order of the list and have to
    // be looked up by name.
    for (const auto& [name, m] : Panes(v, two)) panes[name] = m->Lines;
    nlohmann::json units = nlohmann::json::array();
    for (const bool eins : two ? std::vector<bool>{true, false} : std::vector<bool>{true}) {
        nlohmann::json unit;
        unit["unit"] = eins ? 1 : 2;
        nlohmann::json checks = nlohmann::json::array();
        for (const TCheckListItem& i : (eins ? v.CheckListBox1 : v.CheckListBox2).Items)
            checks.push_back({{"text", i.Text}, {"checked", i.Checked}, {"enabled", i.Enabled}});
        unit["checkList"] = std::move(checks);
        const std::string level = ChosenLevel(eins ? v.ComboBox1 : v.ComboBox12);
        // A default-made JSON value is null, which keeps "no level chosen" apart from a text.
        unit["level"] = level.empty() ? nlohmann::json() : nlohmann::json(level);
        nlohmann::json buttons = nlohmann::json::array();
        for (const TButtonView* b : eins ? v.CBL1() : v.CBL2())
            if (b->Visible)
                buttons.push_back({{"slot", b->Slot}, {"caption", b->Caption}, {"top", b->Top}, {"height", b->Height}});
        unit["abilityButtons"] = std::move(buttons);
        nlohmann::json objects = nlohmann::json::array();
        for (const TRunButtonView& b : eins ? v.ButtonList1 : v.ButtonList2) objects.push_back(b.Caption);
        unit["objectButtons"] = std::move(objects);
        units.push_back(std::move(unit));
    }
    // A braced list of pairs that each begin with a string becomes an object, so this is one
    // object with two keys and not an array.
    return {{"panes", std::move(panes)}, {"units", std::move(units)}};
}

// Returns 0 when the output is written, 1 for a wrong choice or another error, and 2 when a source
// cannot be used. A null load sends the load's message to err, which keeps out for the result
// alone.
int RunReport(const TReportOptions& o, std::ostream& out, std::ostream& err, std::ostream* load) {
    // An empty name is passed over, so the optional sources are tested only when given, and before
    // the costly load begins.
    for (const std::string& f : {o.Main, o.English, o.Over})
        if (const std::string why = f.empty() ? std::string() : WhyNotASource(f); !why.empty()) {
            err << "morvane-report: the archive \"" << f << "\" " << why << "\n";
            return 2;
        }
    TConsoleUi ui(&err);
    try {
        TSession s;
        s.State.Root = o.Root;
        s.State.Datei = o.Main;
        s.State.Datei2 = o.English;
        s.State.Ordner = o.Over;
        TSprache ss;
        if (o.Deutsch)
            ss.Deutsch();
        else
            ss.Englisch();
        TLoadTimes times;
        times.NOW1 = std::chrono::system_clock::now();
        TLoadResult r = Analysieren(TLoadRequest{o.Main, o.English, o.Root, '.', o.Over}, ss, ui);
        // Only Db and Problems are moved out of r, so r.Times can still be read below.
        s.ReplaceDatabase(std::move(r.Db), std::move(r.Problems));
        // The message that ends the window's load, with the problems it lists.
        times.NOW3 = r.Times.NOW3;
        times.NOW2 = std::chrono::system_clock::now();
        // The load message needs these texts already; ReportLanguage loads them again after it has
        // set the session's language.
        s.Texts = LoadWindowTexts(s.State.Einstellungen() / "Beschreibung" / (o.Deutsch ? "Deutsch" : "Englisch"));
        std::ostream& loadOut = load != nullptr ? *load : err;
        loadOut << LoadMessage(s.Texts, times, s.LoadProblems(), o.Deutsch) << "\n";
        if (!s.LoadProblems().Items.empty())
            for (const std::string& line : ProblemLines(s.Texts, s.LoadProblems())) loadOut << line << "\n";
        TView v;
        if (o.Find) {
            const TStringList lines = FinderLines(s, v, ui, o);
            if (o.Json)
                out << nlohmann::json{{"find", lines}}.dump(2) << "\n";
            else
                for (const std::string& line : lines) out << line << "\n";
            return 0;
        }
        ReportSteps(s, v, ui, o);
        const char separator = s.Context().Separator;
        // Both sections read the figures ReportSteps has left in the session, so they come after
        // it. They are built before the first line of the report is written, so an exception in
        // them leaves no half report in out.
        TStringList matchup, againstAll;
        if (o.Matchup) matchup = MatchupSection(s, separator);
        if (o.AgainstAll) againstAll = AgainstAllSection(s, separator);
        if (o.Json) {
            nlohmann::json j = ReportJson(v, o.Two);
            if (o.Matchup) j["matchup"] = matchup;
            if (o.AgainstAll) j["againstAll"] = againstAll;
            out << j.dump(2) << "\n";
        } else {
            for (const std::string& line : ReportLines(v, o.Two)) out << line << "\n";
            // A section that was not asked for is an empty list and prints nothing, not even its
            // heading.
            for (const std::string& line : matchup) out << line << "\n";
            for (const std::string& line : againstAll) out << line << "\n";
        }
    } catch (const TReportUsage& e) {
        err << "morvane-report: " << e.what() << "\n";
        return 1;
    } catch (const TCloseWindow&) {
        return 2;  // the load has told why it cannot open the archive
    } catch (const std::exception& e) {
        err << "morvane-report: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace mr
