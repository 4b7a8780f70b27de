// The window's texts of an Einstellungen folder that an older version
// prepared: what it lacks comes from the texts built into the program.

#include "view/Texts.h"

#include <gtest/gtest.h>

#include "../state/FakeUi.h"

namespace mr {
namespace {

TEST(WindowTexts, AnOlderFolderShowsTheShippedTextOfAKeyItLacks) {
    test::TTempDir dir;
    test::CopyInstallation(dir.Path);
    const std::filesystem::path de = dir.Path / "Einstellungen" / "Beschreibung" / "Deutsch";
    const TWindowTexts shipped = LoadWindowTexts(de);
    // The folder as an older version left it: without a newer key, without
    // the help, and with a text the user changed.
    test::TTempDir old;
    const std::filesystem::path folder = old.Path / "Deutsch";
    std::string fenster;
    for (const auto& [key, text] : shipped.Items)
        if (key != "WeitereTreffer") fenster += key + "=" + (key == "Laedt" ? "Bitte warten …" : "x") + "\r\n";
    old.Touch("Deutsch/Fenster.txt", fenster);
    const TWindowTexts t = LoadWindowTexts(folder);
    EXPECT_EQ(t.Format("WeitereTreffer", {"3"}), shipped.Format("WeitereTreffer", {"3"}));
    EXPECT_NE(t("WeitereTreffer"), "WeitereTreffer");
    EXPECT_EQ(t("Laedt"), "Bitte warten …");
    EXPECT_EQ(t.Help, shipped.Help);
    // A whole file of texts it lacks: those of the matchup and the roster.
    EXPECT_EQ(t("MatchupSieg"), shipped("MatchupSieg"));
    EXPECT_EQ(t("Spalte_cost"), "Kosten");
    EXPECT_NE(t.Help.find("Horde"), std::string::npos);
    // The folder's own help holds.
    old.Touch("Deutsch/Hilfe.txt", "Eigene Hilfe\r\n");
    EXPECT_EQ(LoadWindowTexts(folder).Help, "Eigene Hilfe\n");
}

}  // namespace
}  // namespace mr
