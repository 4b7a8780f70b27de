#pragma once
// A working folder with the shipped installation files, the demo archives
// packed once per test program, small archives of a few INI lines, and the
// report command run on them through its core.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../fixtures/Demo.h"
#include "../state/FakeUi.h"
#include "bigwriter/BigWriter.h"
#include "ini/Analysieren.h"
#include "search/Names.h"
#include "view/AbilityHandlers.h"
#include "view/Auswerten.h"
#include "view/Report.h"
#include "view/Session.h"
#include "view/Texts.h"
#include "view/View.h"

namespace mr::test {

// The demo archives, packed once.
inline const std::filesystem::path& DemoDir() {
    struct TDemoArchives {
        TTempDir Dir;
        TDemoArchives() { PackDemo(Dir.Path, false); }
    };
    static const TDemoArchives archives;
    return archives.Dir.Path;
}
inline std::string DemoMain() { return (DemoDir() / "Morvane_Demo.big").string(); }
inline std::string DemoEnglish() { return (DemoDir() / "_____english_ini.big").string(); }

class ViewTest : public ::testing::Test {
protected:
    ViewTest() { CopyInstallation(Dir.Path); }

    // The report of the arguments (archives first); the load's closing
    // message with its problem list in LoadMessage, the other messages in Err.
    TStringList Report(std::vector<std::string> args, int* code = nullptr) {
        std::ostringstream out, err, load;
        TReportOptions o = ParseReportArgs(args);
        o.Root = Dir.Path;
        const int rc = RunReport(o, out, err, &load);
        if (code != nullptr)
            *code = rc;
        else
            EXPECT_EQ(rc, 0) << err.str();
        Err = err.str();
        LoadMessage = load.str();
        return SplitTextLines(out.str());
    }
    TStringList DemoReport(std::vector<std::string> args, int* code = nullptr) {
        args.insert(args.begin(), {DemoMain(), DemoEnglish()});
        return Report(std::move(args), code);
    }

    // An archive of the given entries in the working folder.
    std::string Pack(const std::string& file, std::vector<TBigEntry> entries) {
        const std::filesystem::path p = Dir.Path / file;
        WriteFile(p, PackBig(std::move(entries)));
        return p.string();
    }

    // A session on the demo data, German, as the window has it after its load.
    void LoadDemo(const std::string& main = DemoMain(), const std::string& english = DemoEnglish()) {
        S.State.Root = Dir.Path;
        S.State.Sprache = "Deutsch";
        S.State.SS.Deutsch();
        S.Texts = LoadWindowTexts(Dir.Path / "Einstellungen" / "Beschreibung" / "Deutsch");
        TLoadResult r = Analysieren(TLoadRequest{main, english, Dir.Path}, S.State.SS, Ui);
        S.ReplaceDatabase(std::move(r.Db), std::move(r.Problems));
        S.State.Geladen = true;
        V.Button1.Enabled = true;
    }

    // The lines of a report between "[name]" and the next header.
    static TStringList Section(const TStringList& report, const std::string& name) {
        TStringList r;
        bool in = false;
        for (const std::string& l : report) {
            if (!l.empty() && l.front() == '[' && l.back() == ']' && l.find('\t') == std::string::npos &&
                l.rfind("[x] ", 0) != 0 && l.rfind("[ ] ", 0) != 0) {
                in = l == "[" + name + "]";
                continue;
            }
            if (in) r.push_back(l);
        }
        return r;
    }

    // Unit 1 evaluated as the search button does, with its horde ticked when one is given.
    void Show(const std::string& unit, const std::string& horde = "") {
        V.Edit1.Text = unit;
        V.Edit2.Text = horde;
        V.CheckBox11.Checked = !horde.empty();
        Button1Click(S, V, Ui);
    }
    // The visible ability button of unit 1 (or 2) that shows the slot, or null.
    TButtonView* Slot(int slot, bool eins = true) {
        for (TButtonView* b : eins ? V.CBL1() : V.CBL2())
            if (b->Visible && b->Slot == slot) return b;
        return nullptr;
    }
    // Clicks that button; the test fails when no button shows the slot.
    void Click(int slot, bool eins = true) {
        TButtonView* b = Slot(slot, eins);
        ASSERT_NE(b, nullptr) << "no button shows slot " << slot;
        for (int n : TView::AbilityButtonNumbers())
            if (&V.Button(n) == b) return Button15Click(S, V, Ui, n);
    }
    static bool Has(const TMemo& m, const std::string& line) { return std::find(m.begin(), m.end(), line) != m.end(); }

    TTempDir Dir;
    std::string LoadMessage;
    std::string Err;
    TSession S;
    TView V;
    TFakeUi Ui;
};

}  // namespace mr::test
