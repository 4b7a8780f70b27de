#include "view/Handlers.h"

#include <chrono>
#include <map>
#include <optional>

#include "ini/Analysieren.h"
#include "ini/StringTexts.h"
#include "state/DateiPfad.h"
#include "state/Reports.h"
#include "state/Settings.h"
#include "view/Auswerten.h"
#include "view/Finder.h"
#include "view/LoadReport.h"

namespace mr {

void FormCreate(TSession& s, TView& v) {
    // The assignment below resets the whole state, so the two values set before the start are
    // carried across it.
    const TLocale locale = s.State.Locale;
    const std::filesystem::path root = s.State.Root;
    s.State = TProgramState{};
    s.State.Locale = locale;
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
    // Has to come first: it fills in the archive path that LoadBegin tests.
    DateiPfad(s, v, ui);
    if (!LoadBegin(s, v, ui)) return;
    // Only the start time is known yet; LoadEnd fills in the other two.
    const TLoadTimes started{std::chrono::system_clock::now(), {}, {}};
    LoadEnd(s, v, ui, LoadArchives(s, s.State, ui), started);
}

void SetLanguageButtons(TSession& s, TView& v, TUi& ui, bool deutsch) {
    TRadioButtonView& rb = deutsch ? v.RadioButton5 : v.RadioButton6;
    if (rb.Checked) return;  // no change, no application
    // Both buttons are set before the handler runs, because Beschreibung takes the language from
    // RadioButton5.
    v.RadioButton5.Checked = deutsch;
    v.RadioButton6.Checked = !deutsch;
    RadioGroup2ChangeBounds(s, v, ui);
}

void SetQyxBox(TSession& s, TView& v, TUi& ui, bool qyx) {
    // The handler saves the setting, so a value just read from the settings is not written back
    // when the box already shows it.
    if (v.CheckBox17.Checked == qyx) return;
    v.CheckBox17.Checked = qyx;
    CheckBox17Change(s, v, ui);
}

void DateiPfad(TSession& s, TView& v, TUi& ui) {
    // The hooks carry the settings into the view. A language or Qyx value that differs from the
    // buttons runs the full change handler in the middle of this call, possibly before a database
    // exists.
    TDateiPfadHooks hooks;
    hooks.SetLanguageButtons = [&](bool de) { SetLanguageButtons(s, v, ui, de); };
    hooks.SetQyxBox = [&](bool q) { SetQyxBox(s, v, ui, q); };
    hooks.SetPathLabel = [&](const std::string& t) { v.Label4.Caption = t; };
    DateiPfad(s.State, ui, hooks);
}

bool LoadBegin(TSession& s, TView& v, TUi& ui) {
    // This exit comes before anything is emptied or disabled, so the caller must not run LoadEnd
    // after it.
    if (s.State.Datei.empty()) {
        // Nothing chosen: the program stays open without data.
        v.ProgressBar1.Visible = false;
        v.Label4.Caption = s.Texts("KeinArchiv");
        v.Label3.Caption = s.Texts("KeinArchiv");
        ui.ShowMessage(s.Texts("KeinArchiv"));
        return false;
    }
    for (int m : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) v.Memo(m).Lines.clear();
    for (TListBoxView* l : {&v.ListBox1, &v.ListBox2, &v.ListBox3, &v.ListBox4}) {
        l->Lines.clear();
        l->ItemIndex = -1;
    }
    // From here on LoadEnd is needed, since it resets Loading and enables both buttons again.
    s.Loading = true;
    v.Button1.Enabled = false;
    v.Button4.Enabled = false;
    v.ProgressBar1.Visible = true;
    v.Label3.Caption = s.Texts("Laedt");
    ui.Progress(0, 1000);
    return true;
}

TLoadResult LoadArchives(const TSession& s, const TProgramState& state, TUi& ui) {
    // A load function set in the session takes the place of the built-in one.
    return s.Load ? s.Load(state, ui) : Analysieren(state, ui);
}

namespace {

// The name fields keep only names the database has: a name left from the
// old data would be reported at the next evaluation.
void ClearUnknownNames(TSession& s, TView& v) {
    // Without a database there is nothing to check against, and the names stay.
    if (!s.Db()) return;
    for (TEditView* e : {&v.Edit1, &v.Edit2, &v.Edit3, &v.Edit4}) {
        if (e->Text.empty() || FindObject(*s.Db(), e->Text) != nullptr) continue;
        // The text is cleared directly and not through SetEditText, so no change handler runs and
        // the result list is left alone.
        e->Text.clear();
        e->SelStart = e->SelLength = 0;
    }
}

}  // namespace

void LoadEnd(TSession& s, TView& v, TUi& ui, TLoadResult r, const TLoadTimes& started) {
    s.Loading = false;
    v.Button4.Enabled = true;
    v.ProgressBar1.Visible = false;
    v.Label3.Caption.clear();
    TLoadTimes times = started;
    const std::size_t fromFolder = r.FolderEntries;
    // Only a load that completed replaces the shown database.
    s.ReplaceDatabase(std::move(r.Db), std::move(r.Problems));
    times.NOW3 = r.Times.NOW3;
    s.State.Analyse = false;
    ClearUnknownNames(s, v);

    v.PageControl3.PageIndex = 0;
    v.PageControl4.PageIndex = 0;
    v.Focus = "Edit1";
    s.State.Geladen = true;
    Beschreibung(s, v, ui);
    v.Button1.Enabled = true;
    times.NOW2 = std::chrono::system_clock::now();
    s.LoadNotice = LoadMessage(s.Texts, times, s.LoadProblems(), s.State.Deutsch(), fromFolder);
    // With problems the message heads their list: one notice that does not
    // stop the player, not a box and then a list.
    if (s.LoadProblems().Items.empty())
        ui.ShowMessage(s.LoadNotice);
    else
        v.ShowProblems = true;
}

void Analysieren(TSession& s, TView& v, TUi& ui) {
    if (!LoadBegin(s, v, ui)) return;
    const TLoadTimes started{std::chrono::system_clock::now(), {}, {}};
    LoadEnd(s, v, ui, LoadArchives(s, s.State, ui), started);
}

bool Button4Choose(TSession& s, TView& v, TUi& ui) {
    std::optional<std::string> f = ui.OpenFile(TOpenDialog::DataFile);
    if (!f) return false;  // Cancel: the loaded data and the settings stay as they were
    // When the setting could be stored, DateiPfad reads everything anew from the settings. Both
    // branches return true, so the caller loads in either case.
    if (StoreSetting(s.State, ui, TSettingsFile::Hauptdatei, *f)) {
        DateiPfad(s, v, ui);
    } else {
        // Protected settings: the choice holds for this session all the same.
        s.State.Datei = *f;
        s.State.Datei2 = FindEnglishArchive(*f, "");
        v.Label4.Caption = PathLabel(s.State, ui);
    }
    return true;
}

void Button4Click(TSession& s, TView& v, TUi& ui) {
    if (Button4Choose(s, v, ui)) Analysieren(s, v, ui);
}

bool Button57Choose(TSession& s, TView& v, TUi& ui) {
    std::optional<std::string> f = ui.OpenFile(TOpenDialog::Folder);
    if (!f) {
        if (s.State.Ordner.empty() || !ui.AskYesNo(s.Texts.Format("OrdnerEntfernen", {s.State.Ordner}))) return false;
        f = std::string();
    }
    // Protected settings: the choice holds for this session all the same.
    StoreSetting(s.State, ui, TSettingsFile::Ordner, *f);
    s.State.Ordner = *f;
    v.Label4.Caption = PathLabel(s.State, ui);
    return true;
}

void Button57Click(TSession& s, TView& v, TUi& ui) {
    if (Button57Choose(s, v, ui)) Analysieren(s, v, ui);
}

void Button13Click(TSession&, TView& v, TUi&) { v.ShowHelp = true; }

void CheckBox17Change(TSession& s, TView& v, TUi& ui) {
    s.State.Qyx = v.CheckBox17.Checked;
    // The state is updated first because the evaluation runs with it. Nothing is evaluated while
    // the names have changed since the last evaluation.
    if (s.State.Analyse) Auswerten(s, v, ui);
    SaveQyx(s.State, ui, s.State.Qyx);
}

// Only the other index is written and its handler is not called, so the two do not call each other
// in a circle.
void PageControl3Change(TSession&, TView& v, TUi&) { v.PageControl4.PageIndex = v.PageControl3.PageIndex; }
void PageControl4Change(TSession&, TView& v, TUi&) { v.PageControl3.PageIndex = v.PageControl4.PageIndex; }

void RadioGroup2ChangeBounds(TSession& s, TView& v, TUi& ui) { Beschreibung(s, v, ui); }

void ApplyChanges(TView& v, const TViewChanges& changes) {
    for (const auto& [name, ch] : changes) {
        TControlView& c = v.Control(name);
        if (ch.Items || ch.ItemIndex) {
            // The box is looked up only for changes of items or index, so a caption or hint can go
            // to a control that is no combo box.
            TComboBoxView& box = v.ComboBox(name);
            if (ch.Items) box.Items = *ch.Items;
            // The index belongs to the new items and is therefore set after them.
            if (ch.ItemIndex) box.ItemIndex = *ch.ItemIndex;
        }
        if (ch.Caption) c.Caption = *ch.Caption;
        if (ch.Hint) c.Hint = *ch.Hint;
    }
}

void Beschreibung(TSession& s, TView& v, TUi& ui) {
    // The texts come first, because the captions and status lines set further down are read from
    // them.
    s.Texts =
        LoadWindowTexts(s.State.Einstellungen() / "Beschreibung" / (v.RadioButton5.Checked ? "Deutsch" : "Englisch"));
    // The choices in the boxes stay: the panes are evaluated again with them.
    std::map<std::string, int> chosen;
    for (const char* b : {"ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7", "ComboBox8",
                          "ComboBox9", "ComboBox10", "ComboBox11"})
        chosen[b] = v.ComboBox(b).ItemIndex;
    TLanguageHooks hooks;
    hooks.SwapStringTexts = [&](bool deutsch) {
        if (s.Db()) SwapStringTexts(*s.Db(), deutsch);
        // Must follow the swap, or the finder would be prepared with the old language's texts.
        s.PrepareFinder();  // the result lines show the display texts
    };
    hooks.ReportOnce = [&](const std::string& text, const std::string& key) { ReportOnce(s.State, ui, text, key); };
    // The evaluation waits until the boxes hold the new language's items,
    // whose texts the panes quote.
    bool evaluate = false;
    hooks.Auswerten = [&] { evaluate = true; };
    TViewChanges changes;
    auto apply = [&] {
        for (auto& [name, index] : chosen) {
            // A kept choice replaces the index from the description files only where new items
            // arrive and it fits them. Index 2 survives a new list of 3 items; index 4 does not,
            // and the change stays as it was read.
            auto it = changes.find(name);
            if (it == changes.end() || !it->second.Items || index < 0 || std::size_t(index) >= it->second.Items->size())
                continue;
            it->second.ItemIndex = index;
        }
        ApplyChanges(v, changes);
        v.Label7.Caption = s.Texts("Faehigkeiten");
        v.RadioGroup2.Caption = s.Texts("Sprache");
        // The result lists follow the display texts of the language.
        if (s.Db())
            for (int field = 1; field <= 4; ++field) FinderBoxChange(s, v, ui, field);
    };
    try {
        Beschreibung(s.State, v.RadioButton5.Checked, TView::ButtonNames(), hooks, changes);
    } catch (...) {
        apply();  // the steps before the failing one stay applied
        throw;
    }
    apply();
    // The status line speaks the new language too.
    if (!s.Db() && !s.Loading && !v.Label3.Caption.empty())
        v.Label3.Caption = v.Label4.Caption = s.Texts("KeinArchiv");
    else if (s.Db() && !s.Loading)
        ShowMissing(s, v);
    // Only units on screen are evaluated again; before the first search the
    // panes show where to start.
    if (evaluate && s.Object1 != nullptr && s.State.Analyse)
        Auswerten(s, v, ui);
    else if (evaluate && s.Object1 == nullptr)
        ShowStartHint(s, v);
}

}  // namespace mr
