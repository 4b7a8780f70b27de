#include "view/Handlers.h"

#include <chrono>

#include "ini/Analysieren.h"
#include "ini/StringTexts.h"
#include "state/DateiPfad.h"
#include "state/Reports.h"
#include "view/Auswerten.h"

namespace mr {

void FormCreate(TSession& s, TView& v) {
    const std::string date = s.State.ShortDateFormat, time = s.State.LongTimeFormat;
    const std::filesystem::path root = s.State.Root;
    s.State = TProgramState{};
    s.State.ShortDateFormat = date;
    s.State.LongTimeFormat = time;
    s.State.Root = root;
    v.ButtonList1.clear();
    v.ButtonList2.clear();
    Allgemeines(s, v);
}

void Allgemeines(TSession& s, TView& v) {
    v.Button14.Visible = false;
    v.Edit5.Visible = false;
    v.RadioGroup1.Visible = false;
    s.State.Qyx = false;
}

void Timer1Timer(TSession& s, TView& v, TUi& ui) {
    DateiPfad(s, v, ui);
    Analysieren(s, v, ui);
    v.Button1.Enabled = true;
}

void SetLanguageButtons(TSession& s, TView& v, TUi& ui, bool deutsch) {
    TRadioButtonView& rb = deutsch ? v.RadioButton5 : v.RadioButton6;
    if (rb.Checked) return;  // no change, no application
    v.RadioButton5.Checked = deutsch;
    v.RadioButton6.Checked = !deutsch;
    RadioGroup2ChangeBounds(s, v, ui);
}

void SetQyxBox(TSession& s, TView& v, TUi& ui, bool qyx) {
    if (v.CheckBox17.Checked == qyx) return;
    v.CheckBox17.Checked = qyx;
    CheckBox17Change(s, v, ui);
}

void DateiPfad(TSession& s, TView& v, TUi& ui) {
    TDateiPfadHooks hooks;
    hooks.SetLanguageButtons = [&](bool de) { SetLanguageButtons(s, v, ui, de); };
    hooks.SetQyxBox = [&](bool q) { SetQyxBox(s, v, ui, q); };
    hooks.SetPathLabel = [&](const std::string& t) { v.Label4.Caption = t; };
    DateiPfad(s.State, ui, hooks);
}

void Analysieren(TSession& s, TView& v, TUi& ui) {
    using Clock = std::chrono::system_clock;
    TLoadTimes times;
    times.NOW1 = Clock::now();
    for (int m : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) v.Memo(m).Lines.clear();
    for (TListBoxView* l : {&v.ListBox1, &v.ListBox2, &v.ListBox3, &v.ListBox4}) {
        l->Lines.clear();
        l->ItemIndex = -1;
    }
    TLoadResult r = s.Load ? s.Load(s.State, ui) : Analysieren(s.State, ui);
    // Only a load that completed replaces the shown database.
    s.ReplaceDatabase(std::move(r.Db), std::move(r.Problems));
    times.NOW3 = r.Times.NOW3;

    v.ProgressBar1.Visible = false;
    v.PageControl3.PageIndex = 0;
    v.Focus = "Edit1";
    times.NOW2 = Clock::now();
    ui.ShowMessage(LoadFinishedText(s.State, times, s.LoadProblems()));
    s.State.Geladen = true;
    Beschreibung(s, v, ui);
}

void Button4Click(TSession& s, TView& v, TUi& ui) {
    ui.Progress(0, 1000);
    v.ProgressBar1.Visible = true;
    ForgetMainArchive(s.State, ui);
    DateiPfad(s, v, ui);
    Analysieren(s, v, ui);
    // A start-up whose load failed becomes ready with this load.
    v.Button1.Enabled = true;
}

void Button13Click(TSession& s, TView&, TUi& ui) { ui.ShowMessage(s.State.SS.Hilfe); }

void CheckBox14Change(TSession& s, TView& v, TUi& ui) {
    const bool on = v.CheckBox14.Checked;
    s.State.Einheit2 = on;
    v.TabSheet10.Visible = on;
    v.TabSheet12.Visible = on;
    v.Memo11.Visible = on;
    v.Memo12.Visible = on;
    v.PageControl2.Visible = on;
    v.PageControl6.Visible = on;
    Auswerten(s, v, ui);
}

void CheckBox17Change(TSession& s, TView& v, TUi& ui) {
    s.State.Qyx = v.CheckBox17.Checked;
    if (s.State.Analyse) Auswerten(s, v, ui);
    SaveQyx(s.State, ui, s.State.Qyx);
}

void RadioGroup2ChangeBounds(TSession& s, TView& v, TUi& ui) { Beschreibung(s, v, ui); }

void ApplyChanges(TView& v, const TViewChanges& changes) {
    for (const auto& [name, ch] : changes) {
        TControlView& c = v.Control(name);
        if (ch.Items || ch.ItemIndex) {
            TComboBoxView& box = v.ComboBox(name);
            if (ch.Items) box.Items = *ch.Items;
            if (ch.ItemIndex) box.ItemIndex = *ch.ItemIndex;
        }
        if (ch.Caption) c.Caption = *ch.Caption;
        if (ch.Hint) c.Hint = *ch.Hint;
    }
}

void Beschreibung(TSession& s, TView& v, TUi& ui) {
    TLanguageHooks hooks;
    hooks.SwapStringTexts = [&](bool deutsch) {
        if (s.Db()) SwapStringTexts(*s.Db(), deutsch);
        s.PrepareFinder();  // the result lines show the display texts
    };
    hooks.Auswerten = [&] { Auswerten(s, v, ui); };
    hooks.ReportOnce = [&](const std::string& text, const std::string& key) { ReportOnce(s.State, ui, text, key); };
    TViewChanges changes;
    try {
        Beschreibung(s.State, v.RadioButton5.Checked, TView::ButtonNames(), hooks, changes);
    } catch (...) {
        ApplyChanges(v, changes);  // the steps before the failing one stay applied
        throw;
    }
    ApplyChanges(v, changes);
}

}  // namespace mr
