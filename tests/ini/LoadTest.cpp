// The frame of a load: which entries are read, the progress bar, the
// English archive, the failures that stop a load and the final message.

#include "ini/Analysieren.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../state/FakeUi.h"
#include "bigwriter/BigWriter.h"
#include "ini/CrossLink.h"
#include "model/Records.h"
#include "search/Names.h"
#include "state/Errors.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// Every test starts with its own temporary folder, a fake window that records messages and
// progress steps, and a language table. Load hands the folder to Analysieren as the place to look
// for the settings, and Pack puts the archives into the same folder.
class LoadTest : public ::testing::Test {
protected:
    // The load reads the nugget list from the settings folder and throws TFileError when it is
    // gone, so each test needs one even if its archive holds no weapons. German is set because the
    // tests compare messages with the German texts.
    void SetUp() override {
        Dir.Touch("Einstellungen/NuggetList.txt", "DamageNugget\r\nDOTNugget\r\n");
        SS.Deutsch();
    }
    // Writes the entries as an archive into the temporary folder and returns its path in the form
    // Load takes. A name used again within a test stands for the newer archive, as the progress
    // bar test relies on.
    std::string Pack(const std::string& file, std::vector<TBigEntry> entries) {
        const fs::path p = Dir / file;
        WriteFile(p, PackBig(std::move(entries)));
        return p.string();
    }
    // An empty datei2 means that there is no English archive, which is no error; an empty datei is
    // one. Messages and steps pile up in Ui over several loads of one test until the test clears
    // them.
    TLoadResult Load(const std::string& datei, const std::string& datei2 = {}) {
        return Analysieren(TLoadRequest{datei, datei2, Dir.Path}, SS, Ui);
    }

    test::TTempDir Dir;
    test::TFakeUi Ui;
    TSprache SS;
};

// Every list of the database with its size.
std::vector<std::pair<std::string, std::size_t>> Sizes(const TDatabase& Db) {
    // Each size travels with its list's name, so a failed comparison tells which list differs. The
    // table is kept by hand: a list added to TDatabase is compared only once it has a line here.
    // The category lists such as Einheiten are left out.
    return {{"GameDataList", Db.GameDataList.size()},
            {"GameDataList2", Db.GameDataList2.size()},
            {"ObjectList", Db.ObjectList.size()},
            {"LotrList", Db.LotrList.size()},
            {"LotrListD", Db.LotrListD.size()},
            {"LotrListE", Db.LotrListE.size()},
            {"WeaponList", Db.WeaponList.size()},
            {"ArmorList", Db.ArmorList.size()},
            {"ExperienceList", Db.ExperienceList.size()},
            {"ExperienceLevelList", Db.ExperienceLevelList.size()},
            {"ExperienceObjectList", Db.ExperienceObjectList.size()},
            {"ModifierList", Db.ModifierList.size()},
            {"CommandSet", Db.CommandSet.size()},
            {"CommandButton", Db.CommandButton.size()},
            {"SpecialPower", Db.SpecialPower.size()},
            {"ObjectCreationList", Db.ObjectCreationList.size()},
            {"Stances", Db.Stances.size()},
            {"PlayerTemplate", Db.PlayerTemplate.size()},
            {"UpgradeList", Db.UpgradeList.size()}};
}

TEST_F(LoadTest, AnArchiveWithoutKnownEntriesGivesAnEmptyDatabase) {
    // Three near misses: an object in an .ini whose name is not known, a texture, and a known name
    // with a suffix after it. None of their contents may reach the lists.
    const std::string big = Pack("empty.big", {{"data\\ini\\unknown.ini", "Object Stray\r\nEnd\r\n"},
                                               {"art\\textures\\a.dds", "xyz"},
                                               {"data\\ini\\weapon.ini.bak", "Weapon Old\r\nEnd\r\n"}});
    const TLoadResult r = Load(big);

    ASSERT_NE(r.Db, nullptr);
    // An empty list still has size 1, because index 0 holds a placeholder; real records start at
    // index 1.
    for (const auto& [name, size] : Sizes(*r.Db)) EXPECT_EQ(size, 1u) << name;
    // Only the nameless placeholder object, which has no kind words.
    EXPECT_EQ(r.Db->OhneEggs.size(), 1u);
    // The placeholder object goes through the sorting into categories like a real one. Without
    // kind words it ends up here and in OhneEggs, and the lists below stay empty.
    EXPECT_EQ(r.Db->Sonstiges.size(), 1u);
    for (const auto* l :
         {&r.Db->Eggs, &r.Db->Standard, &r.Db->Structure, &r.Db->Einheiten, &r.Db->Horden, &r.Db->Helden})
        EXPECT_TRUE(l->empty());
    EXPECT_TRUE(r.Problems.Items.empty());
    EXPECT_TRUE(Ui.Messages.empty());  // the window shows the final message
    // The numbers in the names are not the order in time: NOW1 is the start, NOW3 lies between,
    // and NOW2 is the end.
    EXPECT_LE(r.Times.NOW1, r.Times.NOW3);
    EXPECT_LE(r.Times.NOW3, r.Times.NOW2);
}

TEST_F(LoadTest, EntriesAreReadByTheirExactLowerCaseName) {
    struct Case {
        const char* name;
        TEntryKind kind;
    };
    // The names go straight to EntryKind, with no archive involved, so also spellings that a read
    // directory cannot hold are tried: a capital letter, forward slashes, a trailing space.
    const std::vector<Case> cases = {
        {"data\\ini\\object\\varn\\units.ini", TEntryKind::Object},
        // Of the object folder only ".ini" files: not an editor's copy, a note or an included part.
        {"data\\ini\\object\\x.txt", TEntryKind::None},
        {"data\\ini\\object\\varn\\units.ini.bak", TEntryKind::None},
        {"data\\ini\\object\\common\\body.inc", TEntryKind::None},
        {"data\\lotr.str", TEntryKind::LotrStr},
        {"data\\ini\\gamedata.ini", TEntryKind::GameData},
        {"data\\ini\\_gamedata.inc", TEntryKind::GameData},
        {"data\\ini\\stances.ini", TEntryKind::Stances},
        {"data\\ini\\armor.ini", TEntryKind::Armor},
        {"data\\ini\\attributemodifier.ini", TEntryKind::AttributeModifier},
        {"data\\ini\\experiencelevels.ini", TEntryKind::ExperienceLevels},
        {"data\\ini\\weapon.ini", TEntryKind::Weapon},
        {"data\\ini\\commandset.ini", TEntryKind::CommandSet},
        {"data\\ini\\commandbutton.ini", TEntryKind::CommandButton},
        {"data\\ini\\specialpower.ini", TEntryKind::SpecialPower},
        {"data\\ini\\upgrade.ini", TEntryKind::Upgrade},
        {"data\\ini\\objectcreationlist.ini", TEntryKind::ObjectCreationList},
        {"data\\ini\\playertemplate.ini", TEntryKind::PlayerTemplate},
        {"data\\ini\\object", TEntryKind::None},
        {"data\\ini\\Weapon.ini", TEntryKind::None},  // the directory is lowered on reading; this never occurs
        {"data\\ini\\includes\\footsoldier.inc", TEntryKind::None},
        {"data/ini/weapon.ini", TEntryKind::None},
        {"data\\ini\\weapon.ini ", TEntryKind::None},
        {"english\\data\\lotr.str", TEntryKind::None},
    };
    for (const auto& c : cases) EXPECT_EQ(EntryKind(c.name), c.kind) << c.name;
}

TEST_F(LoadTest, TheProgressBarMovesAtMostOneStepPerEntryAndAtMost1000Steps) {
    // The counts lie on both sides of the bar's 1000 positions: below it each entry can move the
    // bar, at 3000 several entries must share one step.
    for (int entries : {1, 7, 500, 999, 1000, 3000}) {
        SCOPED_TRACE(entries);
        std::vector<TBigEntry> list;
        // Counting from 100000 keeps all names at six digits, so their order by name is also their
        // order by number.
        for (int i = 0; i < entries; ++i) list.push_back({"art\\e" + std::to_string(100000 + i) + ".dds", "x"});
        const std::string big = Pack("p.big", std::move(list));
        Ui.ProgressSteps.clear();
        Load(big);

        const auto& steps = Ui.ProgressSteps;
        ASSERT_FALSE(steps.empty());
        // With 7 entries between 5 and 7 steps are accepted, with 3000 between 998 and 1000. For a
        // single entry the lower bound below is -1 and proves nothing, which is why an empty list
        // of steps is ruled out first.
        EXPECT_LE(steps.size(), std::size_t(std::min(entries, 1000)));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The positions must run without a gap or a repeat, and the maximum stays 1000 however
            // few entries the archive has.
            EXPECT_EQ(steps[i].first, int(i) + 1);  // 1, 2, 3, ...
            EXPECT_EQ(steps[i].second, 1000);
        }
        // The bar follows the walk to its end: near the number of entries,
        // near 1000 with more entries than positions.
        EXPECT_GE(int(steps.size()), std::min(entries, 1000) - 2);
    }
}

TEST_F(LoadTest, WithoutAnEnglishArchiveEveryStringIsMissingInEnglish) {
    const std::string big =
        Pack("main.big", {{"data\\lotr.str", "NAME:A\r\n\"Erster\"\r\nEND\r\n\r\nNAME:B\r\n\"Zweiter\"\r\nEND\r\n"}});
    const TLoadResult r = Load(big);

    // Two strings and the placeholder make 3. The English list must be just as long, so that one
    // index means the same string in both languages.
    ASSERT_EQ(r.Db->LotrList.size(), 3u);
    ASSERT_EQ(r.Db->LotrListE.size(), 3u);
    EXPECT_EQ(r.Db->LotrList[1]->Wert, "Erster");
    for (std::size_t i = 1; i < 3; ++i) EXPECT_EQ(r.Db->LotrListE[i]->Wert, DoesNotExist);
}

TEST_F(LoadTest, TheEnglishArchiveGivesOnlyItsStringTable) {
    // A single entry here makes the bar's count at the end exact: one step for it, and none for
    // the three entries of the English archive.
    const std::string big = Pack("main.big", {{"data\\lotr.str", "NAME:A\r\n\"Erster\"\r\nEND\r\n"}});
    // The semicolon stands inside the quotes and must survive as text. The weapon and the object
    // are there to show that other entries of this archive are ignored.
    const std::string english =
        Pack("english.big", {{"data\\lotr.str", "NAME:A\r\n\"First; with a semicolon\"\r\nEND\r\n"},
                             {"data\\ini\\weapon.ini", "Weapon EnglishOnly\r\nEnd\r\n"},
                             {"data\\ini\\object\\x.ini", "Object EnglishOnly\r\nEnd\r\n"}});
    const TLoadResult r = Load(big, english);

    ASSERT_EQ(r.Db->LotrListE.size(), 2u);
    EXPECT_EQ(r.Db->LotrListE[1]->Wert, "First; with a semicolon");
    // Size 1 is the placeholder alone, so neither EnglishOnly record was read.
    EXPECT_EQ(r.Db->WeaponList.size(), 1u);
    EXPECT_EQ(r.Db->ObjectList.size(), 1u);
    // The English walk does not move the bar.
    EXPECT_EQ(Ui.ProgressSteps.size(), 1u);
}

// The load reads the objects and the other kinds on readers of their own
// at once; what it gives must not depend on how many: the same lists, the
// records linked across the readers' arenas, and the problems in the order
// of the entries as the game walks them, the English ones last.
TEST_F(LoadTest, ThreeReadersGiveWhatOneReaderGives) {
    // The kinds interleaved in the directory, a problem in each file, and
    // one file included by an object file and by the weapons alike.
    const std::string big = Pack(
        "main.big", {{"data\\ini\\weapon.ini",
                      "#include \"shared.inc\"\r\nWeapon Bow\r\n  AttackRange = far\r\n  DelayBetweenShots = 500\r\n"
                      "  DamageNugget\r\n    Damage = 12\r\n  End\r\nEnd\r\n"},
                     {"data\\ini\\object\\b_units.ini",
                      "Object Archer\r\n  BuildCost = lots\r\n  ArmorSet\r\n    Armor = Leather\r\n  End\r\n"
                      "  WeaponSet\r\n    Weapon = PRIMARY Bow\r\n  End\r\n  #include \"..\\shared.inc\"\r\nEnd\r\n"},
                     {"data\\ini\\armor.ini", "Armor Leather\r\n  Armor = DEFAULT much%\r\nEnd\r\n"},
                     {"data\\ini\\object\\a_units.ini", "Object Scout\r\n  BuildTime = soon\r\nEnd\r\n"},
                     {"data\\ini\\upgrade.ini", "Upgrade Up_Bows\r\n  BuildCost = dear\r\nEnd\r\n"},
                     {"data\\ini\\specialpower.ini", "SpecialPower Power_Rain\r\n  ReloadTime = later\r\nEnd\r\n"},
                     {"data\\ini\\shared.inc", "  BuildCost = shared\r\n"},
                     {"data\\lotr.str", "OBJECT:Archer\r\n\"Bogner\"\r\nEND\r\n"}});
    const std::string english = Pack("english.big", {{"data\\lotr.str", "OBJECT:Archer\r\n\"Archer\"\r\nEND\r\n"}});
    // The last value of the request is the number of readers; everything else stays the same from
    // load to load, so any difference in the results comes from that number.
    const auto load = [&](int readers) {
        return Analysieren(TLoadRequest{big, english, Dir.Path, '.', {}, readers}, SS, Ui);
    };
    // Flattens each problem into one string of entry, line, text and reason. Comparing the vectors
    // then checks the order of the problems as well as their content.
    const auto problems = [](const TLoadResult& r) {
        std::vector<std::string> l;
        for (const TLoadProblem& p : r.Problems.Items)
            l.push_back(p.Entry + ":" + std::to_string(p.Line) + ": " + p.Text + " - " + p.English());
        return l;
    };
    const TLoadResult one = load(1);
    // Four problems come from the armor, special power, upgrade and weapon files, two from the
    // object files, and one from shared.inc as read inside Archer. The weapon file includes the
    // same line before its first Weapon, where it adds no problem.
    ASSERT_EQ(one.Problems.Items.size(), 7u);
    // The object folder after the other files, its files by name; the
    // included lines are of the file they are read in.
    EXPECT_EQ(one.Problems.Items.front().Entry, "data\\ini\\armor.ini");
    EXPECT_EQ(one.Problems.Items[4].Entry, "data\\ini\\object\\a_units.ini");
    // Archer's include comes after its bad BuildCost line, and b_units.ini is the last file by
    // name, so the included line gives the last problem.
    EXPECT_EQ(one.Problems.Items.back().Entry, "data\\ini\\shared.inc");
    for (const int readers : {2, 3}) {
        SCOPED_TRACE(readers);
        const TLoadResult r = load(readers);
        EXPECT_EQ(problems(r), problems(one));
        EXPECT_EQ(Sizes(*r.Db), Sizes(*one.Db));
        EXPECT_EQ(r.WordsLowered, one.WordsLowered);
        const TObjecte* archer = Suchen("archer", r.Db->ObjectList);
        // A search without a hit gives the placeholder at index 0, not null, so this is the test
        // for found.
        ASSERT_NE(archer, r.Db->ObjectList[0]);
        ASSERT_FALSE(archer->WeaponSet.empty());
        ASSERT_FALSE(archer->WeaponSet[0]->WeaponList.empty());
        // The object and the weapon come from different files, so this follows the link from a
        // record of the object folder to one read from weapon.ini.
        EXPECT_EQ(archer->WeaponSet[0]->WeaponList.back()->Weapon->Name, "bow");
        ASSERT_EQ(r.Db->LotrListE.size(), 2u);
        EXPECT_EQ(r.Db->LotrListE[1]->Wert, "Archer");
    }
}

TEST_F(LoadTest, AnArchiveThatCannotBeOpenedClosesTheWindowAfterTheMessage) {
    const std::string good = Pack("main.big", {{"data\\lotr.str", ""}});
    // Four bytes are only the archive's opening mark, with nothing of the header after it.
    const std::string shortFile = Dir.Touch("short.big", "BIGF").string();
    struct Case {
        std::string datei, datei2;
    };
    // An archive that is missing, one with an empty path, one cut short, and a good main archive
    // with a missing English one. The last shows that a named English archive is required, while
    // leaving it unnamed is allowed.
    for (const Case& c : {Case{(Dir / "missing.big").string(), ""}, Case{"", ""}, Case{shortFile, ""},
                          Case{good, (Dir / "missing_english.big").string()}}) {
        SCOPED_TRACE(c.datei + " | " + c.datei2);
        // Ui lives through all four cases; without clearing, the count of one message would fail
        // from the second case on.
        Ui.Messages.clear();
        EXPECT_THROW(Load(c.datei, c.datei2), TCloseWindow);
        ASSERT_EQ(Ui.Messages.size(), 1u);
        EXPECT_EQ(Ui.Messages[0], SS.DateiNichtLaden);
    }
}

TEST_F(LoadTest, AMissingNuggetListStopsTheLoadWithAFileError) {
    const std::string big = Pack("main.big", {{"data\\lotr.str", ""}});
    fs::remove(Dir / "Einstellungen/NuggetList.txt");
    // Caught by hand because the text of the error is checked too. An exception of another type is
    // not caught here and fails the test.
    try {
        Load(big);
        FAIL() << "the load went on";
    } catch (const TFileError& e) {
        EXPECT_NE(std::string(e.what()).find("NuggetList.txt"), std::string::npos) << e.what();
    }
    // Unlike an archive that cannot be opened, this failure shows no message of its own; the
    // exception carries the file name. No progress step either means that it comes before the bar
    // first moves.
    EXPECT_TRUE(Ui.Messages.empty());
    EXPECT_TRUE(Ui.ProgressSteps.empty());
}

TEST_F(LoadTest, TheFinalMessageGivesTheThreeTimesAndTheFirstTenProblems) {
    using namespace std::chrono;
    TLoadTimes t;
    t.NOW1 = system_clock::time_point{} + hours(100);
    // NOW1 to NOW3 is 3.4 seconds and NOW3 to NOW2 is 62, together 65.4. The message gives the
    // total first, then the two parts, each cut to whole seconds: 00:01:05, 00:00:03, 00:01:02.
    t.NOW3 = t.NOW1 + seconds(3) + milliseconds(400);
    t.NOW2 = t.NOW3 + minutes(1) + seconds(2);

    TLoadProblems none;
    EXPECT_EQ(LoadFinishedText(SS, true, t, none, "HH:mm:ss"), "Fertig geladen in 00:01:05\r\n00:00:03\r\n00:01:02");

    TLoadProblems some;
    some.Add("data\\ini\\weapon.ini", 12, "Damage = LOTS", {TReasonKind::NotANumber, {"LOTS"}, {}});
    some.Add("data\\ini\\object\\a.ini", 0, "", {TReasonKind::EntryOutside, {"16", "8", "20"}, {}});
    const std::string two = LoadFinishedText(SS, true, t, some, "HH:mm:ss");
    // Compares from the first blank line on, since the times before it are checked above. The
    // reasons stay English within the German message.
    EXPECT_EQ(two.substr(two.find("\r\n\r\n")),
              "\r\n\r\nNicht lesbare Stellen in den Daten: 2"
              "\r\ndata\\ini\\weapon.ini, Zeile 12: \"Damage = LOTS\" - \"LOTS\" is not a number"
              "\r\ndata\\ini\\object\\a.ini: entry data lies outside the archive (offset 16, size 8, archive length "
              "20); entry skipped");

    TLoadProblems many;
    for (int i = 1; i <= 13; ++i)
        many.Add("data\\ini\\armor.ini", i, "Armor = X", {TReasonKind::NotANumber, {"X"}, {}});
    TSprache en;
    en.Englisch();
    const std::string text = LoadFinishedText(en, false, t, many, "HH:mm:ss");
    EXPECT_EQ(text.rfind("Finished loading in 00:01:05\r\n", 0), 0u);
    EXPECT_NE(text.find("could not be read: 13"), std::string::npos);
    EXPECT_NE(text.find("armor.ini, line 10: "), std::string::npos);
    EXPECT_EQ(text.find("line 11"), std::string::npos);
    // The expected ending is 16 characters long, line break included, so nothing may follow it.
    EXPECT_EQ(text.substr(text.size() - 16), "\r\n... and 3 more");
}

}  // namespace
}  // namespace mr
