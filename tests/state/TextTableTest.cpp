#include "state/TextTable.h"

#include "FakeUi.h"
#include "state/Errors.h"
#include "state/ShippedTexts.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mr {
namespace {

namespace fs = std::filesystem;

// The program carries every shipped description file byte for byte, and
// nothing that is not shipped.
TEST(ShippedTexts, AreTheShippedFilesByteForByte) {
    const fs::path shipped = fs::path(MR_SOURCE_DIR) / "data" / "Einstellungen" / "Beschreibung";
    int files = 0;
    for (const char* language : {"Deutsch", "Englisch"})
        for (const auto& f : fs::directory_iterator(shipped / language)) {
            const std::string name = f.path().filename().string();
            const std::optional<std::string_view> bytes = ShippedDescription(language, name);
            ASSERT_TRUE(bytes) << language << "/" << name;
            EXPECT_EQ(*bytes, test::ReadBytes(f.path())) << language << "/" << name;
            ++files;
        }
    EXPECT_GT(files, 2);
    EXPECT_FALSE(ShippedDescription("Deutsch", "Fehlt.txt"));
    EXPECT_FALSE(ShippedDescription("Klingonisch", "Fenster.txt"));
    EXPECT_FALSE(ShippedDescription("", ""));
}

// A folder of an older version lacks keys added since: they keep the
// shipped text, while the folder's own texts (a translator's edits, a key
// of its own) hold over the shipped ones.
TEST(TextTable, FolderTextsGoOverTheShippedOnes) {
    test::TTempDir dir;
    const fs::path de = dir / "Beschreibung/Deutsch";
    dir.Touch("Beschreibung/Deutsch/Fenster.txt",
              "# older folder\r\nNichtGefunden=Fehlt: {0}\r\nEigener=Text=mit Gleichheitszeichen\\nzweite Zeile\r\n"
              "ohne Gleichheitszeichen\r\n");
    TTextTable t;
    AddTextFile(t, de, "Fenster.txt");
    EXPECT_EQ(t.Format("NichtGefunden", {"Orren"}), "Fehlt: Orren");
    EXPECT_EQ(t("Eigener"), "Text=mit Gleichheitszeichen\nzweite Zeile");
    EXPECT_EQ(t("KeinArchiv").substr(0, 20), "Es ist kein Archiv g");  // only in the shipped file
    EXPECT_EQ(t("Unbekannt"), "Unbekannt");
    EXPECT_EQ(t.Format("Unbekannt", {"a", "b"}), "Unbekannt a b");

    // No file at all: the shipped texts, in the folder's language.
    TTextTable en;
    AddTextFile(en, dir / "Beschreibung/Englisch", "Fenster.txt");
    EXPECT_EQ(en.Format("NichtGefunden", {"Orren"}), "Not found: Orren");
    TTextTable trailing;
    AddTextFile(trailing, dir.Path / "Beschreibung" / "Englisch" / "", "Fenster.txt");
    EXPECT_EQ(trailing.Items, en.Items);
    // A file of the folder that cannot be read is named, not passed over.
    fs::create_directories(dir / "Beschreibung/Englisch/Fenster.txt");
    TTextTable broken;
    EXPECT_THROW(AddTextFile(broken, dir / "Beschreibung/Englisch", "Fenster.txt"), TFileError);
}

TEST(TextTable, FormatPutsEachValueInItsPlaceOnce) {
    TTextTable t;
    AddTexts(t, {"Sieg={0} besiegt {1} in {2}; {0} bleibt", "Rest={0} {3} {x} {} {", "Leer="});
    struct Case {
        const char* key;
        std::initializer_list<std::string> args;
        const char* want;
    };
    const Case cases[] = {
        {"Sieg", {"Orren", "Tull", "3 s"}, "Orren besiegt Tull in 3 s; Orren bleibt"},
        // A value holding a mark is not replaced again.
        {"Sieg", {"{1}", "{0}", "{2}"}, "{1} besiegt {0} in {2}; {1} bleibt"},
        // A mark without its value and what is no mark stay as written.
        {"Rest", {"a"}, "a {3} {x} {} {"},
        {"Leer", {"a"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(t.Format(c.key, c.args), c.want) << c.key;
}

}  // namespace
}  // namespace mr
