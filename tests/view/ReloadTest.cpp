// The modder's loop in the core: a save reloads the data and the panes show
// the change with the player's units and choices kept.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../RunTool.h"
#include "ViewFixture.h"
#include "view/Auswerten.h"
#include "view/Handlers.h"
#include "view/Reload.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// Runs the save-and-reload cycle on a private copy of the demo's main folder, so a test can
// rewrite ini files without touching the source tree. The constructor copies and loads that folder
// and points the session's state at it. A test then sets up the view through the window's
// handlers, changes a file with Edit and calls Reload, whose returned status line and the
// refreshed view and session are what the expectations read.
class ReloadTest : public test::ViewTest {
protected:
    ReloadTest() {
        fs::copy(fs::path(MR_SOURCE_DIR) / "data" / "demo" / "main", Mod, fs::copy_options::recursive);
        LoadDemo(Mod.string());
        S.State.Datei = Mod.string();
        S.State.Datei2 = test::DemoEnglish();
    }
    // Replaces the first `from` after `after` in the demo file rel.
    void Edit(const std::string& rel, const std::string& after, const std::string& from, const std::string& to) {
        const fs::path p = Mod / rel;
        std::string text = test::ReadText(p);
        // The search starts at the position of `after` itself, so both may be the same text, as
        // when an object's header is renamed. If `after` is missing, find starts at npos and
        // yields npos too, so the next assertion catches both cases.
        const std::size_t at = text.find(from, text.find(after));
        // A failed ASSERT leaves only this function; the calling test goes on with the file
        // unchanged.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), to);
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before a reload reads it.
        std::ofstream(p, std::ios::binary) << text;
    }
    std::string Reload(std::size_t saved) {
        // The shown choices must be taken before ReloadBegin, because ReloadEnd gets them back to
        // restore the view.
        const TKeptView kept = KeepShown(S, V);
        EXPECT_TRUE(ReloadBegin(S, V, Ui));
        return ReloadEnd(S, V, Ui, LoadArchives(S, S.State, Ui), kept, saved);
    }
    static bool Has(const TMemoView& m, const std::string& text) {
        for (const auto& l : m.Lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // Initialised before the constructor's body runs, which already copies into it.
    const fs::path Mod = Dir.Path / "mod";
};

TEST_F(ReloadTest, ASavedValueShowsWithTheUnitsAndChoicesKept) {
    V.Edit1.Text = "VarnArcher";
    Button1Click(S, V, Ui);
    ASSERT_GE(V.ComboBox1.Items.size(), 2u);
    V.ComboBox1.ItemIndex = 1;
    ComboBox1Change(S, V, Ui);
    V.ComboBox6.ItemIndex = 0;
    CheckListBox1ClickCheck(S, V, Ui);
    V.PageControl1.PageIndex = 1;
    const TMemo before = V.Memo1.Lines;
    // Without this check, finding 777 after the reload would prove nothing.
    ASSERT_FALSE(Has(V.Memo1, "777"));

    Edit("data/ini/object/varn/varnunits.ini", "Object VarnArcher", "MaxHealth     = 150", "MaxHealth     = 777");
    const std::string status = Reload(1);
    // The demo's three places that cannot be read on purpose are named too.
    EXPECT_EQ(status, "1 Datei gespeichert. 3 nicht lesbare Stellen (siehe die Liste)");
    EXPECT_EQ(V.Label3.Caption, status);
    EXPECT_EQ(V.Edit1.Text, "VarnArcher");
    EXPECT_EQ(V.ComboBox1.ItemIndex, 1);
    EXPECT_EQ(V.ComboBox6.ItemIndex, 0);
    EXPECT_EQ(V.PageControl1.PageIndex, 1);
    EXPECT_TRUE(S.State.Analyse);
    EXPECT_NE(V.Memo1.Lines, before);
    // One match is enough: the plain value, or a scaled one such as 777 x 1.5 = 1165.5, written
    // with a decimal comma.
    EXPECT_TRUE(Has(V.Memo1, "777") || Has(V.Memo1, "1165,5") || Has(V.Memo1, "932")) << "health after the save";
}

TEST_F(ReloadTest, AUnitThatNoLongerExistsIsNamedAndAHalfSavedFileShowsNoBox) {
    V.Edit1.Text = "VarnArcher";
    Button1Click(S, V, Ui);
    Edit("data/ini/object/varn/varnunits.ini", "Object VarnArcher", "Object VarnArcher", "Object VarnBowman");
    std::string status = Reload(1);
    EXPECT_NE(status.find("1 Datei gespeichert. Nicht mehr in den Daten: VarnArcher."), std::string::npos) << status;
    EXPECT_TRUE(V.Memo1.Lines.empty() || !Has(V.Memo1, "VarnArcher"));
    EXPECT_TRUE(Ui.Messages.empty()) << "a reload shows no message box";

    // An editor that saves in two steps: the file is briefly cut.
    std::ofstream(Mod / "data" / "ini" / "weapon.ini", std::ios::binary | std::ios::trunc);
    status = Reload(2);
    EXPECT_NE(status.find("2 Dateien gespeichert"), std::string::npos) << status;
    bool empty = false;
    for (const auto& p : S.LoadProblems().Items) empty = empty || p.English().find("is empty") != std::string::npos;
    EXPECT_TRUE(empty);
    EXPECT_TRUE(Ui.Messages.empty());
    // The next save reads the whole file again.
    std::ofstream(Mod / "data" / "ini" / "weapon.ini", std::ios::binary) << "Weapon Cut\r\n  Damage = 5\r\nEnd\r\n";
    status = Reload(1);
    // rfind with position 0 tests for a prefix, so text after the file count is allowed.
    EXPECT_EQ(status.rfind("1 Datei gespeichert", 0), 0u) << status;
    bool cut = false;
    // The name is compared in lower case, though the file says "Weapon Cut".
    for (const TWeapon* w : S.Db()->WeaponList) cut = cut || w->Name == "cut";
    EXPECT_TRUE(cut);
}

TEST_F(ReloadTest, TheFiguresOfTwoLoadsAreCompared) {
    TSession before;
    // Has to happen before the reload, so that `before` still stands for the first load when the
    // two are compared.
    before.ShareDatabase(S);
    before.State = S.State;
    Edit("data/ini/object/varn/varnunits.ini", "Object VarnArcher", "MaxHealth     = 150", "MaxHealth     = 777");
    Reload(1);
    const auto diff = DiffLoads(before, S);
    ASSERT_GE(diff.size(), 1u);
    bool archer = false;
    for (const auto& d : diff)
        archer = archer || d.Object.find("archer") != std::string::npos || d.Object.find("Archer") != std::string::npos;
    EXPECT_TRUE(archer);
    // One difference gives "1 Objekt geändert", two give "2 Objekte geändert".
    EXPECT_EQ(SavedText(S, 1, diff.size()), "1 Datei gespeichert: " + std::to_string(diff.size()) +
                                                (diff.size() == 1 ? " Objekt geändert" : " Objekte geändert"));
}

}  // namespace
}  // namespace mr
