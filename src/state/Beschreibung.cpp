/*
 * Turns the chosen interface language into a list of control changes that the window applies, and
 * measures texts for two controls. Beschreibung drives the switch: it stores the choice, sets
 * st.Sprache and st.SS, then reads the description files of that language and fills the changes.
 * DescriptionFolder depends on st.Sprache, so the language must be set before a file is loaded.
 * Description checks the line count before fixed lines are picked out. The two width functions at
 * the end share no state with this and get their text measure from the caller.
 */
#include "state/Beschreibung.h"

#include <algorithm>
#include <charconv>

#include "state/Errors.h"
#include "state/Reports.h"
#include "state/Settings.h"
#include "state/TextFile.h"
#include "state/TextTable.h"

namespace mr {

// Reads the settings file anew at each call, so a choice stored shortly before is seen.
bool Beschreibung0(const TProgramState& st) {
    TSettingsFile settings(st.SettingsFile());
    return settings.Bool(settings.Read(), TSettingsFile::SpracheZeile);
}

// Follows st.Sprache at the moment of the call; asked before the switch, it still gives the folder
// of the previous language.
std::filesystem::path DescriptionFolder(const TProgramState& st) {
    return st.Einstellungen() / "Beschreibung" / st.Sprache;
}

// A description file with at least `need` lines.
static TStringList Description(const TProgramState& st, const char* name, std::size_t need) {
    auto file = DescriptionFolder(st) / name;
    TStringList lines = LoadLines(file);
    // Callers index the result with fixed numbers, so need must exceed the highest index they use:
    // 8 lines for tabs[7], 3 for boxes[2].
    if (lines.size() < need) {
        TFileDetail d;
        d.Count = lines.size();
        d.Need = need;
        throw TFileError(PathText(file), TFileProblem::TooFewLines, d);
    }
    return lines;
}

// The digits after "Button" are the line index, counted from 0: "Button12" takes lines[12]. With
// 57 lines the last button served is Button56; Button57 gets no change.
void ApplyButtonCaptions(const TStringList& lines, const std::vector<std::string>& buttonNames, TViewChanges& changes) {
    for (const auto& name : buttonNames) {
        std::string_view n(name);
        if (!n.starts_with("Button")) continue;
        n.remove_prefix(6);
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), index);
        // The number must use up the whole rest of the name: "Button" alone and "Button5a" are
        // skipped, not taken as 0 or 5.
        if (ec != std::errc() || end != n.data() + n.size()) continue;
        if (index < lines.size() && !lines[index].empty()) changes[name].Caption = lines[index];
    }
}

void Beschreibung(TProgramState& st, bool deutsch, const std::vector<std::string>& buttonNames,
                  const TLanguageHooks& hooks, TViewChanges& changes) {
    // 1. The choice survives a restart.
    {
        // Storing comes first: when it throws, st and changes are still untouched.
        const TSettingsFile settings(st.SettingsFile());
        std::optional<std::filesystem::path> kept;
        try {
            kept = settings.SetLine(TSettingsFile::SpracheZeile, BoolToStr(deutsch));
        } catch (const TFileError& e) {
            // Only a protected target is tolerated, and only when there is a hook to report it;
            // other errors end the switch here.
            if (!e.Protected() || !hooks.ReportOnce) throw;
            hooks.ReportOnce(e.Text(deutsch), ReportKey(e));
        }
        if (kept && hooks.ReportOnce) {
            // The text serves as its own key, so messages that differ in their text count as
            // different ones.
            const std::string text = SettingsKeptText(settings.File, *kept, deutsch);
            hooks.ReportOnce(text, text);
        }
    }

    // 2./3. Texts; after a load the string table follows and the shown units
    // are evaluated again (still with the stance chosen before the switch).
    st.Sprache = deutsch ? "Deutsch" : "Englisch";
    if (deutsch)
        st.SS.Deutsch();
    else
        st.SS.Englisch();
    {
        // Loaded after the language call above, so the texts of the folder go on top of those that
        // call set. The hints and labels of step 7 read st.SS and need this done.
        TTextTable own;
        AddTextFile(own, DescriptionFolder(st), "Vergleich.txt");
        st.SS.Apply(own);
    }
    // Without a loaded database neither hook runs. The swap precedes the evaluation so that the
    // evaluation works with strings of the new language.
    if (st.Geladen) {
        if (hooks.SwapStringTexts) hooks.SwapStringTexts(deutsch);
        if (hooks.Auswerten) hooks.Auswerten();
    }

    // 4. Box items, then the selections: normal stance, first category and mode.
    auto items = [&](const char* file, std::size_t need, std::initializer_list<const char*> boxes) {
        // The file is read once for all its boxes; a file that is too short throws before one of
        // them is changed.
        TStringList lines = Description(st, file, need);
        for (const char* b : boxes) changes[b].Items = lines;
    };
    items("ComboBox2.txt", 1, {"ComboBox2", "ComboBox4"});
    items("ComboBox3.txt", 1, {"ComboBox3", "ComboBox5"});
    items("ComboBox7.txt", 1, {"ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10"});
    items("ComboBox6.txt", 2, {"ComboBox6", "ComboBox11"});
    // Index 1 is the second entry, which is why ComboBox6.txt needs two lines while the other box
    // files need one.
    for (const char* b : {"ComboBox6", "ComboBox11"}) changes[b].ItemIndex = 1;
    for (const char* b :
         {"ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10"})
        changes[b].ItemIndex = 0;

    // 5. Page and check-box captions.
    TStringList tabs = Description(st, "TabSheet.txt", 8);
    // Each of the eight lines captions two pages; the indices run from 0 to 7, matching the 8
    // lines demanded above.
    const std::pair<const char*, int> pages[] = {
        {"TabSheet9", 0},  {"TabSheet11", 0}, {"TabSheet10", 1}, {"TabSheet12", 1},
        {"TabSheet13", 2}, {"TabSheet15", 2}, {"TabSheet14", 3}, {"TabSheet16", 3},
        {"TabSheet1", 4},  {"TabSheet5", 4},  {"TabSheet2", 5},  {"TabSheet6", 5},
        {"TabSheet3", 6},  {"TabSheet7", 6},  {"TabSheet4", 7},  {"TabSheet8", 7}};
    for (auto [page, line] : pages) changes[page].Caption = tabs[std::size_t(line)];
    TStringList boxes = Description(st, "CheckBox.txt", 3);
    changes["CheckBox14"].Caption = boxes[0];
    changes["CheckBox11"].Caption = boxes[1];
    changes["CheckBox15"].Caption = boxes[1];
    changes["CheckBox17"].Caption = boxes[2];

    // 6. Buttons: line N captions ButtonN (line 0 is never used).
    ApplyButtonCaptions(Description(st, "Buttons.txt", 57), buttonNames, changes);

    // 7. Hints and labels from the interface texts.
    changes["Button5"].Hint = st.SS.HintHorde;
    changes["Button8"].Hint = st.SS.HintHorde;
    changes["Button6"].Hint = st.SS.HintEinheit;
    changes["Button11"].Hint = st.SS.HintEinheit;
    changes["Label1"].Caption = st.SS.Label1;
    changes["Label5"].Caption = st.SS.Label1;
    changes["Label2"].Caption = st.SS.Label2;
    changes["Label6"].Caption = st.SS.Label2;
    changes["Label8"].Caption = st.SS.Label8;
    changes["Label9"].Caption = st.SS.Label9;
    changes["Label10"].Caption = st.SS.Label10;
    changes["Label11"].Caption = st.SS.Label11;
    changes["Label12"].Caption = st.SS.Label12;
}

// With texts 120 and 80 pixels wide the result is 170: the margin is added to each before the
// comparison.
int CheckListScrollWidth(const std::vector<std::string>& items, const std::function<int(const std::string&)>& width) {
    int w = 0;
    for (const auto& s : items) w = std::max(w, width(s) + 50);
    return w;
}

// "C:\Games\Data\Mods\a.big" is tried in turn as "C:\...\Data\Mods\a.big", "C:\...\Mods\a.big",
// "C:\...\a.big", "...\a.big" and finally "a.big". The first that fits is returned; the bare name
// is returned even when it is too wide.
std::string ShortenPathToWidth(const std::string& path, int maxWidth,
                               const std::function<int(const std::string&)>& width) {
    if (width(path) <= maxWidth) return path;
    // Parts between separators; the separators are kept with the part before them.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (path[i] == '\\' || path[i] == '/') {
            parts.push_back(path.substr(start, i + 1 - start));
            start = i + 1;
        }
    std::string file = path.substr(start);
    if (parts.empty()) return file;
    char sep = parts.back().back();
    // The first part ("C:\", "/", a first folder; "\\server\" whole) stays
    // in front while the folders after it give way.
    std::size_t first = 1;
    // "\\server\share\x" splits into "\", "\", "server\" and so on; one-character parts at the
    // front mark this form, and three parts make up its root.
    if (parts.size() >= 3 && parts[0].size() == 1 && parts[1].size() == 1) first = 3;
    std::string root;
    for (std::size_t k = 0; k < first && k < parts.size(); ++k) root += parts[k];
    // drop is the index of the first folder kept. It starts one past the root's end, so "..."
    // replaces at least one folder; when the path has no folder after the root, the loop does not
    // run.
    for (std::size_t drop = first + 1; drop <= parts.size(); ++drop) {
        std::string s = root + "..." + sep;
        for (std::size_t k = drop; k < parts.size(); ++k) s += parts[k];
        s += file;
        if (width(s) <= maxWidth) return s;
    }
    std::string s = std::string("...") + sep + file;
    return width(s) <= maxWidth ? s : file;
}

}  // namespace mr
