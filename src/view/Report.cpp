#include "view/Report.h"

#include <charconv>
#include <exception>
#include <ostream>

#include "ini/Analysieren.h"
#include "ini/StringTexts.h"
#include "model/Text.h"
#include "state/Errors.h"
#include "state/TextFile.h"
#include "view/AbilityHandlers.h"
#include "view/Auswerten.h"
#include "view/Texts.h"
#include "view/Handlers.h"

namespace mr {

const char* const ReportUsage =
    "morvane-report MAIN.big [ENGLISH.big] --unit NAME [--horde NAME] [--level N] [--stance 0|1|2]\n"
    "    [--upgrade NAME]... [--ability SLOT]... [--unit2 NAME [--horde2 NAME] [--level2 N] [--stance2 0|1|2]\n"
    "    [--upgrade2 NAME]... [--ability2 SLOT]...] [--lang de|en] [--qyx]\n";

namespace {

int Number(const std::string& option, const std::string& text, int lo, int hi) {
    int n = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, n);
    if (ec != std::errc() || p != end || n < lo || n > hi)
        throw TReportUsage(option + " needs a number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                           ", not \"" + text + "\"");
    return n;
}

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void Tick(TView& v, bool eins, bool checked) {
    (eins ? v.CheckBox11 : v.CheckBox15).Checked = checked;
    (eins ? v.Edit2 : v.Edit4).Enabled = checked;
}

// The steps of one unit after the first evaluation, each as the window's
// control would run it.
void UnitSteps(TSession& s, TView& v, TUi& ui, const TReportUnit& u, bool eins) {
    const std::string suffix = eins ? "" : "2";
    TComboBoxView& level = eins ? v.ComboBox1 : v.ComboBox12;
    if (u.Level > 0) {
        if (std::size_t(u.Level) > level.Items.size())
            throw TReportUsage("--level" + suffix + " " + std::to_string(u.Level) + ": the unit has " +
                               std::to_string(level.Items.size()) + " levels");
        level.ItemIndex = u.Level - 1;
        ComboBox1Change(s, v, ui);
    }
    TComboBoxView& stance = eins ? v.ComboBox6 : v.ComboBox11;
    if (stance.ItemIndex != u.Stance) {
        stance.ItemIndex = u.Stance;
        CheckListBox1ClickCheck(s, v, ui);
    }
    for (const std::string& name : u.Upgrades) {
        TCheckList& items = (eins ? v.CheckListBox1 : v.CheckListBox2).Items;
        TCheckListItem* found = nullptr;
        for (TCheckListItem& i : items)
            if (LowerFull(i.Text) == LowerFull(name)) {
                found = &i;
                break;
            }
        if (found == nullptr) throw TReportUsage("--upgrade" + suffix + " " + name + ": not in the unit's check list");
        if (!found->Enabled)
            throw TReportUsage("--upgrade" + suffix + " " + name + ": granted by a level, choose the level instead");
        found->Checked = true;
        CheckListBox1ClickCheck(s, v, ui);
    }
    const std::vector<int>& numbers = TView::AbilityButtonNumbers();
    for (int slot : u.Abilities) {
        const std::vector<TButtonView*> cbl = eins ? v.CBL1() : v.CBL2();
        int number = 0;
        for (const int n : numbers) {
            TButtonView& b = v.Button(n);
            if (std::find(cbl.begin(), cbl.end(), &b) != cbl.end() && b.Visible && b.Slot == slot) {
                number = n;
                break;
            }
        }
        if (number == 0)
            throw TReportUsage("--ability" + suffix + " " + std::to_string(slot) + ": no ability button shows that slot");
        Button15Click(s, v, ui, number);
    }
}

}  // namespace

TReportOptions ParseReportArgs(const std::vector<std::string>& args) {
    TReportOptions o;
    std::vector<std::string> files;
    bool unit1 = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw TReportUsage(a + " needs a value");
            return args[++i];
        };
        if (a == "--unit") o.Unit1.Unit = value(), unit1 = true;
        else if (a == "--horde") o.Unit1.Horde = value();
        else if (a == "--level") o.Unit1.Level = Number(a, value(), 1, 1000);
        else if (a == "--stance") o.Unit1.Stance = Number(a, value(), 0, 2);
        else if (a == "--upgrade") o.Unit1.Upgrades.push_back(value());
        else if (a == "--ability") o.Unit1.Abilities.push_back(Number(a, value(), 1, 32));
        else if (a == "--unit2") o.Unit2.Unit = value(), o.Two = true;
        else if (a == "--horde2") o.Unit2.Horde = value();
        else if (a == "--level2") o.Unit2.Level = Number(a, value(), 1, 1000);
        else if (a == "--stance2") o.Unit2.Stance = Number(a, value(), 0, 2);
        else if (a == "--upgrade2") o.Unit2.Upgrades.push_back(value());
        else if (a == "--ability2") o.Unit2.Abilities.push_back(Number(a, value(), 1, 32));
        else if (a == "--qyx") o.Qyx = true;
        else if (a == "--lang") {
            const std::string& l = value();
            if (l != "de" && l != "en") throw TReportUsage("--lang is de or en, not \"" + l + "\"");
            o.Deutsch = l == "de";
        } else if (a.rfind("--", 0) == 0) throw TReportUsage("unknown option " + a);
        else files.push_back(a);
    }
    if (files.empty()) throw TReportUsage("the main archive is missing");
    if (files.size() > 2) throw TReportUsage("more than two archives: " + files[2]);
    o.Main = files[0];
    if (files.size() == 2) o.English = files[1];
    if (!unit1) throw TReportUsage("--unit is missing");
    const TReportUnit plain;
    if (!o.Two && (!o.Unit2.Horde.empty() || o.Unit2.Level != plain.Level || o.Unit2.Stance != plain.Stance ||
                   !o.Unit2.Upgrades.empty() || !o.Unit2.Abilities.empty()))
        throw TReportUsage("an option of unit 2 needs --unit2");
    return o;
}

void TConsoleUi::ShowMessage(const std::string& text) { Err << text << "\n"; }

bool TConsoleUi::AskYesNo(const std::string& text) {
    Err << text << " -> No\n";
    return false;
}

int TConsoleUi::TextWidth(const std::string&, const std::string& text) { return 7 * int(CodePoints(text)); }

void ReportSteps(TSession& s, TView& v, TUi& ui, const TReportOptions& o) {
    TProgramState& st = s.State;
    st.Sprache = o.Deutsch ? "Deutsch" : "Englisch";
    if (o.Deutsch) st.SS.Deutsch();
    else st.SS.Englisch();
    SwapStringTexts(*s.Db(), o.Deutsch);
    st.Qyx = o.Qyx;
    st.Geladen = true;
    s.Texts = LoadWindowTexts(st.Einstellungen() / "Beschreibung" / st.Sprache);

    v.Edit1.Text = o.Unit1.Unit;
    v.Edit2.Text = o.Unit1.Horde;
    Tick(v, true, !o.Unit1.Horde.empty());
    if (o.Two) {
        v.Edit3.Text = o.Unit2.Unit;
        v.Edit4.Text = o.Unit2.Horde;
        Tick(v, false, !o.Unit2.Horde.empty());
        st.Einheit2 = true;  // as the box's handler; the evaluation follows
        v.CheckBox14.Checked = true;
        v.TabSheet10.Visible = v.TabSheet12.Visible = true;
        v.Memo11.Visible = v.Memo12.Visible = v.PageControl2.Visible = v.PageControl6.Visible = true;
    }
    Button1Click(s, v, ui);
    // What the window's status line would say.
    if (!v.Label3.Caption.empty()) ui.ShowMessage(v.Label3.Caption);
    UnitSteps(s, v, ui, o.Unit1, true);
    if (o.Two) UnitSteps(s, v, ui, o.Unit2, false);
}

TStringList ReportLines(const TView& v, bool two) {
    TStringList r;
    auto pane = [&](const char* name, const TMemoView& m) {
        r.push_back(std::string("[") + name + "]");
        r.insert(r.end(), m.Lines.begin(), m.Lines.end());
    };
    pane("Memo1", v.Memo1);
    pane("Memo2", v.Memo2);
    pane("Memo3", v.Memo3);
    pane("Memo4", v.Memo4);
    pane("Memo5", v.Memo5);
    pane("Memo6", v.Memo6);
    pane("Memo14", v.Memo14);
    if (two) {
        pane("Memo11", v.Memo11);
        pane("Memo12", v.Memo12);
        pane("Memo7", v.Memo7);
        pane("Memo8", v.Memo8);
        pane("Memo9", v.Memo9);
        pane("Memo10", v.Memo10);
        pane("Memo15", v.Memo15);
    }
    pane("Memo16", v.Memo16);
    pane("Memo17", v.Memo17);
    pane("Memo18", v.Memo18);
    TView& mv = const_cast<TView&>(v);  // CBL hands out pointers; nothing is changed
    auto unit = [&](bool eins) {
        const TCheckListBoxView& list = eins ? v.CheckListBox1 : v.CheckListBox2;
        r.push_back(eins ? "[CheckListBox1]" : "[CheckListBox2]");
        for (const TCheckListItem& i : list.Items)
            r.push_back(std::string(i.Checked ? "[x] " : "[ ] ") + i.Text + (i.Enabled ? "" : " (disabled)"));
        const TComboBoxView& level = eins ? v.ComboBox1 : v.ComboBox12;
        r.push_back(eins ? "[ComboBox1]" : "[ComboBox12]");
        if (level.ItemIndex >= 0 && std::size_t(level.ItemIndex) < level.Items.size())
            r.push_back(level.Items[std::size_t(level.ItemIndex)]);
        r.push_back(eins ? "[Buttons1]" : "[Buttons2]");
        for (const TButtonView* b : eins ? mv.CBL1() : mv.CBL2())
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

int RunReport(const TReportOptions& o, std::ostream& out, std::ostream& err) {
    for (const std::string& f : {o.Main, o.English})
        if (!f.empty() && !FileExists(f)) {
            err << "morvane-report: the archive \"" << f << "\" does not exist\n";
            return 2;
        }
    TConsoleUi ui(err);
    try {
        TSession s;
        s.State.Root = o.Root;
        s.State.Datei = o.Main;
        s.State.Datei2 = o.English;
        TSprache ss;
        if (o.Deutsch) ss.Deutsch();
        else ss.Englisch();
        TLoadResult r = Analysieren(TLoadRequest{o.Main, o.English, o.Root}, ss, ui);
        s.ReplaceDatabase(std::move(r.Db), std::move(r.Problems));
        TView v;
        ReportSteps(s, v, ui, o);
        for (const std::string& line : ReportLines(v, o.Two)) out << line << "\n";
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
