/*
 * Runs the definition parsers over small archives packed in memory and checks the records and
 * problems they leave behind. A test packs its entries, Read opens one of them on the shared line
 * stream and calls a parser, and the lists of the database are then compared, with the placeholder
 * at index 0. Constants have to be in the database before a parser uses them, so they are added or
 * collected first. Nothing is cross-linked here: references are still names, or point to the
 * placeholder.
 */
#include "ini/DefinitionParsers.h"

#include "ini/Constants.h"

#include "archive/LineStream.h"
#include "bigwriter/BigWriter.h"
#include "model/Records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace mr {
namespace {

// One load in miniature: an archive packed in memory, a fresh database and
// one parser object whose block flags live across the entries read.
class DefinitionParsers : public ::testing::Test {
protected:
    // The order of these members matters because they are built from top to bottom: the context
    // needs the database and the problem list, and the stream needs the archive and the problem
    // list.
    TBig Big;
    TLoadProblems Problems;
    TDatabase Db;
    TLoadContext C{Db, Problems};
    TLineStream L{Big, &Problems};
    // One parser object serves each Read of a test, so a block flag left set by one entry would
    // still be set when the next one is read.
    TDefinitionParsers P;

    DefinitionParsers() {
        // The context is built before the stream exists, so the pointer is set here; the parsers
        // read their lines through it.
        C.L = &L;
        // These names decide which nugget blocks the weapon parser reads. MetaImpactNugget is left
        // out deliberately: tests below depend on its lines being skipped and its name being
        // noted.
        C.NuggetList = {"DamageNugget", "DOTNugget", "ProjectileNugget"};
    }

    // A failed ASSERT leaves only this function, not the test that called it; the test would go on
    // with an archive that was not filled.
    void Pack(std::vector<TBigEntry> entries) {
        ASSERT_EQ(BigFromMemory(PackBig(std::move(entries)), Big, &Problems), TBigStatus::Ok);
    }
    // Reads the entry named Name with one parser, as the load does.
    void Read(const std::string& name, const std::function<void()>& parse) {
        // The index is negative when the entry is missing, so it is checked before the stream is
        // given it.
        const int k = FindEntry(Big, name);
        ASSERT_GE(k, 0) << name;
        L.Hilf1(k);
        parse();
        // The entry is given back after the parser is done, so the same stream can open the next
        // one.
        L.Release();
    }
    // The constants first, then the file's values, as the load does.
    void ReadGameData(const std::string& text) {
        // The same text is read twice: once to collect its constants and once for its values.
        // Without the first pass a value could not use a constant that is defined below it.
        Pack({{"data\\ini\\gamedata.ini", text}});
        CollectConstants(Big, Db, &Problems);
        Read("data\\ini\\gamedata.ini", [&] { P.GameData(C); });
    }
    // The constants defined the way the game data would define them.
    void Define(const std::string& name, const std::string& wert) {
        // The value stays text, such as "40%", and is turned into a number where it is used. No
        // check for an earlier definition is made, so a test can add a second one of the same
        // name.
        TGame* g = Db.Neu<TGame>();
        g->Name = name;
        g->Wert = wert;
        Db.GameDataList.Add(g);
    }
    // A constant whose value is no number (a macro, a list of names).
    void DefineText(const std::string& name, const std::string& wert) {
        TGame* g = Db.Neu<TGame>();
        g->Name = name;
        g->Wert = wert;
        Db.GameDataList2.Add(g);
    }
    // Gives each problem as entry, line and text, so that one comparison covers the place, the
    // number and the order of the reports.
    std::vector<std::string> ProblemTexts() const {
        std::vector<std::string> r;
        for (const auto& p : Problems.Items) r.push_back(p.Entry + ":" + std::to_string(p.Line) + " " + p.Text);
        return r;
    }
};

// ---- Game constants -------------------------------------------------------

TEST_F(DefinitionParsers, DefinesGoToTheNumberOrTheTextList) {
    // The value decides the list: one that reads as a number, with or without a percent sign, goes
    // to the numbers, the rest to the texts. A name without a value gets itself as its value, as
    // LONELY does.
    ReadGameData(
        "#define SWORD_DAMAGE 40\n"
        "#define\tBOW_RANGE\t\t250 ; tabs and a comment\n"
        "#define STANCE_BONUS 25%\n"
        "#define NEGATIVE -1.5\n"
        "#define SIEGE_KINDS  SIEGEENGINE   MACHINE\n"
        "#define LONELY\n"
        "#define EVERYONE ALL\n"
        "#define ALLIED ALLIES_ONLY\n"
        "#define NOBODY NONE\n"
        "#define WHOEVER ANY\n"
        "#defineGLUED 5\n"  // no blank after #define: no definition
        "#define\n"
        "  #define INDENTED 3\n"  // indentation is trimmed away
        "define MISSING_HASH 4\n");
    std::vector<std::pair<std::string, std::string>> numbers, texts;
    for (const TGame* g : Db.GameDataList.Items) numbers.emplace_back(g->Name, g->Wert);
    for (const TGame* g : Db.GameDataList2.Items) texts.emplace_back(g->Name, g->Wert);
    const std::vector<std::pair<std::string, std::string>> wantNumbers = {
        {"", ""},         {"SWORD_DAMAGE", "40"}, {"BOW_RANGE", "250"}, {"STANCE_BONUS", "25%"}, {"NEGATIVE", "-1.5"},
        {"INDENTED", "3"}};
    // Blanks in front of a value are dropped, but the three between SIEGEENGINE and MACHINE stay,
    // so whoever splits such a list has to accept repeated blanks.
    const std::vector<std::pair<std::string, std::string>> wantTexts = {
        {"", ""},
        {"SIEGE_KINDS", "SIEGEENGINE   MACHINE"},
        {"LONELY", "LONELY"},
        {"EVERYONE", "ALL"},  // filters of object kinds are text constants too
        {"ALLIED", "ALLIES_ONLY"},
        {"NOBODY", "NONE"},
        {"WHOEVER", "ANY"}};
    EXPECT_EQ(numbers, wantNumbers);
    EXPECT_EQ(texts, wantTexts);
    EXPECT_TRUE(Problems.Items.empty());
}

// Every constant is known before the first value is read: "gamedata.ini"
// first, then "_gamedata.inc", whatever the directory order.
TEST_F(DefinitionParsers, BothGameDataFilesFillOneListAndTheFirstDefinitionWins) {
    // BASE is defined in both files. The archive holds "_gamedata.inc" first, yet 99 from
    // "gamedata.ini" must win, so the order of the archive must not decide.
    Pack({{"data\\ini\\_gamedata.inc", "#define BASE 40\n#define MAX_BONUS 60%\n"},
          {"data\\ini\\gamedata.ini",
           "AttributeModifierArmorMaxBonus = LATE_BONUS\n"  // defined further down
           "#define BASE 99\n"
           "GameData\n"
           "  AttributeModifierArmorMaxBonus = MAX_BONUS\n"
           "End\n"
           "#define LATE_BONUS 10%\n"}});
    CollectConstants(Big, Db, &Problems);
    // In directory order, as the load walks them: "_gamedata.inc" first.
    for (std::size_t k = 0; k < Big.Inis.size(); ++k) {
        L.Hilf1(std::int32_t(k));
        P.GameData(C);
        L.Release();
    }
    std::vector<std::string> names;
    for (const TGame* g : Db.GameDataList.Items) names.push_back(g->Name + "=" + g->Wert);
    // The second BASE is not removed; it merely stands behind the first, and a search stops at the
    // first. The order of collecting is therefore what sets the rank.
    EXPECT_EQ(names, (std::vector<std::string>{"=", "BASE=99", "LATE_BONUS=10%", "BASE=40", "MAX_BONUS=60%"}));
    EXPECT_EQ(Db.GameDataList.Find("BASE")->Wert, "99");
    // The file assigns the cap twice, first 10% and then 60%, and the later line counts: 0.6. The
    // names of the constants add up instead, so both are listed.
    EXPECT_DOUBLE_EQ(Db.AttributeModifierArmorMaxBonus->Wert, 0.6);
    EXPECT_EQ(Db.AttributeModifierArmorMaxBonus->GameData, (TStringList{"LATE_BONUS", "MAX_BONUS"}));
    EXPECT_TRUE(Problems.Items.empty());
}

// The first line sets 0.5. The word "plenty" is neither a number nor a known constant, so the
// second line must leave that value alone and add exactly one problem.
TEST_F(DefinitionParsers, AnUnreadableArmorCapKeepsItsValueAndIsReported) {
    ReadGameData("AttributeModifierArmorMaxBonus = 50%\nAttributeModifierArmorMaxBonus = plenty\n");
    EXPECT_DOUBLE_EQ(Db.AttributeModifierArmorMaxBonus->Wert, 0.5);
    EXPECT_EQ(Problems.Items.size(), 1u);
}

// ---- String table ---------------------------------------------------------

TEST(StringAQuoteMode, CutsCommentsOnlyOutsideDoubleQuotes) {
    struct Case {
        std::string raw, line;
    };
    // The path case needs escapes to be read in pairs: two backslashes are one escaped backslash,
    // so the quote behind them closes the text and the comment is cut. Looking only at the
    // character before the quote would take it for an escaped one. In a text that is never closed,
    // the semicolon still counts as inside.
    const Case cases[] = {
        {"\"Fight; then rest\"", "\"Fight; then rest\""},
        {"\"See http://example.invalid\" // where", "\"See http://example.invalid\""},
        {"\"a;b\" ; c \"d;e\"", "\"a;b\""},
        {"\"He said \\\"halt; now\\\"\"", "\"He said \\\"halt; now\\\"\""},  // escaped quotes stay inside
        {"\"C:\\\\\" ; path ending in a backslash", "\"C:\\\\\""},
        {"NAME:Label ; note", "NAME:Label"},
        {"\"open; never closed", "\"open; never closed"},
        {"\t\"M\xFChle; alt\"\t", "\"M\xC3\xBChle; alt\""},  // Windows-1252 converted, tabs trimmed
    };
    // The same string receives each result, so a call has to replace what the one before it left
    // there.
    std::string out;
    for (const auto& c : cases) {
        StringA(c.raw, out, true);
        EXPECT_EQ(out, c.line) << c.raw;
    }
    // The ordinary mode is untouched.
    StringA("\"Fight; then rest\"", out);
    // Without the third argument the semicolon inside the quotes starts a comment, which is why
    // string tables need the other mode.
    EXPECT_EQ(out, "\"Fight");
}

// A quoted line makes a record with the label above it. The first text has no label and the one
// under DESC:Open has no closing quote, so neither gives a record, while an empty pair of quotes
// gives one with an empty text.
TEST_F(DefinitionParsers, StringTableTextsWithLabelsQuotesAndLineBreakMarks) {
    Pack({{"data\\lotr.str",
           "\"Orphan text before any label\"\r\n"
           "// German texts\r\n"
           "NAME:Sword\r\n"
           "\"Schwert des Nordens\"\r\n"
           "END\r\n"
           "\r\n"
           "NAME:Semi ; the label keeps its comment\r\n"
           "\"K\xE4mpfen; dann ruhen\"\r\n"
           "END\r\n"
           "DESC:Url\r\n"
           "\"Siehe http://example.invalid/wiki\"   // where to read more\r\n"
           "END\r\n"
           "DESC:Lines\r\n"
           "\t\"Erste Zeile\\nZweite Zeile\\n\"\r\n"
           "END\r\n"
           "DESC:Quote\r\n"
           "\"Er rief \\\"Halt; jetzt\\\"\"\r\n"
           "END\r\n"
           "DESC:Open\r\n"
           "\"nicht geschlossen\r\n"
           "END\r\n"
           "DESC:Empty\r\n"
           "\"\"\r\n"
           "END\r\n"
           "NAME:Sword\r\n"
           "\"Zweites Schwert\"\r\n"
           "END\r\n"}});
    Read("data\\lotr.str", [&] { P.LotrStr(C, Db.LotrList); });
    struct Want {
        std::string name, realName, wert;
    };
    // The key is the lowered label and the second field the label as written. Escapes are kept as
    // they stand in the file: a line break mark remains a backslash and an n.
    const std::vector<Want> want = {
        {"name:sword", "NAME:Sword", "Schwert des Nordens"},
        {"name:semi ; the label keeps its comment", "NAME:Semi ; the label keeps its comment",
         "K\xC3\xA4mpfen; dann ruhen"},
        {"desc:url", "DESC:Url", "Siehe http://example.invalid/wiki"},
        {"desc:lines", "DESC:Lines", "Erste Zeile\\nZweite Zeile\\n"},
        {"desc:quote", "DESC:Quote", "Er rief \\\"Halt; jetzt\\\""},
        {"desc:empty", "DESC:Empty", ""},
        // Both stay; the name sort of the cross-linking keeps the last one.
        {"name:sword", "NAME:Sword", "Zweites Schwert"},
    };
    // Seven records and the placeholder: the two rejected texts leave no empty records behind.
    ASSERT_EQ(Db.LotrList.size(), want.size() + 1);
    EXPECT_EQ(Db.LotrList[0]->Name, "");
    for (std::size_t i = 0; i < want.size(); ++i) {
        const TLotr* t = Db.LotrList[i + 1];
        EXPECT_EQ(t->Name, want[i].name) << i;
        EXPECT_EQ(t->RealName, want[i].realName) << i;
        EXPECT_EQ(t->Wert, want[i].wert) << i;
    }
    EXPECT_EQ(Db.LotrListE.size(), 1u);  // only its placeholder
    // The mode belongs to the string table alone.
    EXPECT_FALSE(L.CommentsOnlyOutsideQuotes);
}

// A label with a byte above ASCII anywhere in it, at every length up to
// twenty, is converted from Windows-1252; a plain one is kept as written.
TEST_F(DefinitionParsers, StringTableLabelsAreConvertedWhereverTheirHighByteStands) {
    std::string table;
    std::vector<std::string> want;
    // Each length gives four labels: a plain one and three with the high byte at the start, in the
    // middle and at the end. With length 1 these three places are the same, so the label simply
    // occurs three times.
    for (std::size_t n = 1; n <= 20; ++n) {
        table += "L" + std::string(n - 1, 'x') + "\r\n\"plain\"\r\nEND\r\n";
        want.push_back("L" + std::string(n - 1, 'x'));
        for (const std::size_t at : {std::size_t(0), n / 2, n - 1}) {
            std::string label(n, 'y');
            label[at] = '\xC4';  // Windows-1252 for a capital A with umlaut
            table += label + "\r\n\"high\"\r\nEND\r\n";
            // The label is changed only after its raw form has gone into the table. One byte
            // becomes two in UTF-8, so the expected label is one byte longer than the one in the
            // file.
            want.push_back(label.replace(at, 1, "\xC3\x84"));
        }
    }
    Pack({{"data\\lotr.str", table}});
    Read("data\\lotr.str", [&] { P.LotrStr(C, Db.LotrList); });
    std::vector<std::string> got;
    for (std::size_t i = 1; i < Db.LotrList.size(); ++i) got.emplace_back(Db.LotrList[i]->RealName);
    // The repeated labels of length 1 must all be present here, because the parser does not remove
    // duplicates.
    EXPECT_EQ(got, want);
}

// An old text kept as a comment between label and text is no label: the
// label is the nearest line above that is neither empty nor a comment.
TEST_F(DefinitionParsers, CommentedOutOldTextsAndBlankLinesAreNoLabels) {
    // The search for a label goes upwards past comments and empty lines. Above "Orphan" it finds
    // only a comment and then the start of the entry, so that text is dropped. A comment behind a
    // label does not turn the label into a comment.
    Pack({{"data\\lotr.str",
           "// \"a text with only comments above\"\r\n"
           "\"Orphan\"\r\n"
           "OBJECT:Foo\r\n"
           "//\"old text\"\r\n"
           "\"new text\"\r\n"
           "END\r\n"
           "OBJECT:Bar ; with a note\r\n"
           "\r\n"
           "  ; \"older\"\r\n"
           "\t// \"oldest\"\r\n"
           "\"Bar text\"\r\n"
           "END\r\n"
           "OBJECT:Baz\r\n"
           "\"first\"\r\n"
           "\"second\"\r\n"  // the line above is a text, not a comment: it is the label
           "END\r\n"}});
    Read("data\\lotr.str", [&] { P.LotrStr(C, Db.LotrList); });
    std::vector<std::pair<std::string, std::string>> got;
    for (std::size_t i = 1; i < Db.LotrList.size(); ++i)
        got.emplace_back(Db.LotrList[i]->RealName, Db.LotrList[i]->Wert);
    // For "second" the nearest line above is the text "first", which is taken over with its
    // quotes.
    const std::vector<std::pair<std::string, std::string>> want = {
        {"OBJECT:Foo", "new text"},
        {"OBJECT:Bar ; with a note", "Bar text"},
        {"OBJECT:Baz", "first"},
        {"\"first\"", "second"},
    };
    EXPECT_EQ(got, want);
}

// The list is an argument, so the same parser fills the English table and leaves the main one with
// its placeholder alone. The second entry is read through the same stream afterwards, to see that
// its comments are cut in the ordinary way again.
TEST_F(DefinitionParsers, TheEnglishTableGoesToItsOwnListAndOtherEntriesCutAsBefore) {
    Pack({{"data\\lotr.str", "NAME:Sword\n\"Sword; of the North\"\nEND\n"},
          {"data\\ini\\upgrade.ini", "Note = \"a;b\"\n"}});
    Read("data\\lotr.str", [&] { P.LotrStr(C, Db.LotrListE); });
    ASSERT_EQ(Db.LotrListE.size(), 2u);
    EXPECT_EQ(Db.LotrListE[1]->Wert, "Sword; of the North");
    EXPECT_EQ(Db.LotrList.size(), 1u);

    std::vector<std::string> seen;
    Read("data\\ini\\upgrade.ini", [&] {
        while (L.Next()) seen.emplace_back(L.A);
    });
    EXPECT_EQ(seen, std::vector<std::string>{"Note = \"a"});
}

// ---- Weapons --------------------------------------------------------------

TEST_F(DefinitionParsers, WeaponWithNuggetsWarheadsValuesAndItsDisplayText) {
    // The values below show each way a number can be given: plain, as a constant, as a percentage,
    // as a range and as a macro over a constant.
    Define("AXE_DAMAGE", "40");
    Define("AXE_DAMAGE", "99");  // a second definition: the first wins
    Define("AXE_RANGE", "25");
    Pack({{"data\\ini\\weapon.ini",
           "; weapons\n"
           "Weapon Axe ; the orc axe\n"
           "  AttackRange = AXE_RANGE\n"
           "  DelayBetweenShots = 1000\n"
           "  FiringDuration = 400\n"
           "  PreAttackDelay = 200\n"
           "  PreAttackType = PER_POSITION\n"
           "  HitPercentage = 50%\n"
           "  ClipReloadTime = Min:2000 Max:4000\n"
           "  ClipSize = 3\n"
           "  DamageNugget\n"
           "    Damage = AXE_DAMAGE\n"
           "    Radius = 10\n"
           "    DamageType = SLASH\n"
           "    DeathType = NORMAL\n"
           "    DamageFXType = SWORD\n"
           "    DelayTime = 100\n"
           "    AcceptDamageAdd = No\n"
           "    RequiredUpgradeNames = Upgrade_Forge Upgrade_Whet\n"
           "    RequiresAllTriggers = No\n"
           "  End\n"
           "  DamageNugget\n"
           "    Damage = #MULTIPLY(AXE_DAMAGE 2)\n"
           "    DamageType=CRUSH\n"
           "    ForbiddenUpgradeNames = Upgrade_Forge\n"
           "  End\n"
           "  DOTNugget\n"
           "    Damage = 5\n"
           "    DamageType = POISON\n"
           "    DamageInterval = 500\n"
           "    DamageDuration = 3000\n"
           "  End\n"
           "  ProjectileNugget\n"
           "    WarheadTemplateName = Axe_Warhead\n"
           "    RequiredUpgradeNames = Upgrade_Throw\n"
           "    ForbiddenUpgradeNames = Upgrade_Keep\n"
           "  End\n"
           "  MetaImpactNugget\n"
           "    ShockWaveAmount = 10\n"
           "  End\n"
           "End\n"
           "Weapon Bare\n"
           "  ClipReloadTime = 1500\n"
           "End\n"
           "Weapon Plain\n"
           "  DamageNugget\n"
           "    DamageType = PIERCE\n"
           "  End\n"
           "  DOTNugget\n"
           "    DamageType = POISON\n"
           "  End\n"
           "End\n"}});
    Read("data\\ini\\weapon.ini", [&] { P.Weapon(C); });
    ASSERT_EQ(Db.WeaponList.size(), 4u);
    const TWeapon& w = *Db.WeaponList[1];
    EXPECT_EQ(w.Name, "Axe");
    EXPECT_EQ(w.Range->Wert, 25);
    // Beside the number, a value remembers which constants it came from; a plainly written number
    // leaves this list empty.
    EXPECT_EQ(w.Range->GameData, TStringList{"AXE_RANGE"});
    EXPECT_EQ(w.DelayBetweenShots->Wert, 1000);
    EXPECT_EQ(w.FiringDuration->Wert, 400);
    EXPECT_EQ(w.PreAttackDelay->Wert, 200);
    EXPECT_EQ(w.PreAttackType, "PER_POSITION");
    EXPECT_DOUBLE_EQ(w.HitPercentage->Wert, 0.5);
    EXPECT_EQ(w.ClipMin->Wert, 2000);
    EXPECT_EQ(w.ClipMax->Wert, 4000);
    // A range keeps both ends and also yields one value, their mean: (2000 + 4000) / 2 = 3000.
    EXPECT_EQ(w.ClipReloadTime->Wert, 3000);
    EXPECT_EQ(w.ClipSize->Wert, 3);

    ASSERT_EQ(w.DamageNugget.size(), 2u);
    const TDamageNugget& n1 = *w.DamageNugget[0];
    EXPECT_EQ(n1.Damage->Wert, 40);
    EXPECT_EQ(n1.Radius->Wert, 10);
    EXPECT_EQ(n1.DamageType, "SLASH");
    EXPECT_FALSE(n1.DamageAdd);
    // Upgrade names are lowered when they are stored, since later lookups use lower-case names;
    // the display text further down keeps them as written.
    EXPECT_EQ(n1.Triggers.Required, (TStringList{"upgrade_forge", "upgrade_whet"}));
    EXPECT_FALSE(n1.Triggers.RequiresAllTriggers);
    const TDamageNugget& n2 = *w.DamageNugget[1];
    // The macro uses the first definition of the constant: 40 * 2 = 80. The second definition
    // would have given 198.
    EXPECT_EQ(n2.Damage->Wert, 80);
    EXPECT_EQ(n2.DamageType, "CRUSH");
    EXPECT_TRUE(n2.DamageAdd);
    // The first nugget says No here. Each nugget starts from its own default, so that answer must
    // not carry over to the second.
    EXPECT_TRUE(n2.Triggers.RequiresAllTriggers);  // the nugget's own default
    EXPECT_EQ(n2.Triggers.ConflictsWith, TStringList{"upgrade_forge"});

    ASSERT_EQ(w.DOTNugget.size(), 1u);
    const TDOTNugget& d = *w.DOTNugget[0];
    EXPECT_EQ(d.Damage->Wert, 5);
    EXPECT_EQ(d.DamageType, "POISON");
    EXPECT_EQ(d.DamageInterval->Wert, 500);
    EXPECT_EQ(d.DamageDuration->Wert, 3000);

    ASSERT_EQ(w.Warhead.size(), 1u);
    EXPECT_EQ(w.Warhead[0]->Name, "axe_warhead");
    EXPECT_EQ(w.Warhead[0]->Required, TStringList{"upgrade_throw"});
    EXPECT_EQ(w.Warhead[0]->Forbidden, TStringList{"upgrade_keep"});

    // The display text is built anew from the lines read, not copied: blocks are indented by three
    // blanks and their lines by six, and a constant is shown as its number. The weapon's own
    // values are left out, as are nugget lines such as DeathType, DamageFXType and DelayTime.
    const TStringList text = {
        "Weapon Axe",
        "   DamageNugget",
        "      Damage = 40",
        "      Radius = 10",
        "      DamageType = SLASH",
        "      AcceptDamageAdd = No",
        "      RequiredUpgradeNames = Upgrade_Forge Upgrade_Whet",
        "      RequiresAllTriggers = No",
        "   End",
        "   DamageNugget",
        "      Damage = #MULTIPLY(AXE_DAMAGE 2)  = 80",  // a macro with the number it comes to
        "      DamageType= CRUSH",
        "      ForbiddenUpgradeNames = Upgrade_Forge",
        "   End",
        "   DOTNugget",
        "      Damage = 5",
        "      DamageType = POISON",
        "      DamageInterval = 500",
        "      DamageDuration = 3000",
        "   End",
        "   ProjectileNugget",
        "      WarheadTemplateName = Axe_Warhead",
        "      RequiredUpgradeNames = Upgrade_Throw",
        "      ForbiddenUpgradeNames = Upgrade_Keep",
        "   End",
        "End",  // the End of MetaImpactNugget, which the list does not show
        "End",
    };
    EXPECT_EQ(w.Text(), text);

    const TWeapon& bare = *Db.WeaponList[2];
    EXPECT_EQ(bare.Text(), (TStringList{"Weapon Bare", "End"}));
    // A single number sets the reload time directly, and both ends of the range stay at 0. Code
    // that wants the time must therefore read this value and not the two ends.
    EXPECT_EQ(bare.ClipReloadTime->Wert, 1500);
    EXPECT_EQ(bare.ClipMin->Wert, 0);
    EXPECT_DOUBLE_EQ(bare.HitPercentage->Wert, 1);  // 100%, as "HitPercentage = 100%" reads
    EXPECT_TRUE(bare.DamageNugget.empty());

    // Values that a weapon and its parts never set stay at their start,
    // whatever the weapons before them set.
    const TWeapon& plain = *Db.WeaponList[3];
    ASSERT_EQ(plain.DamageNugget.size(), 1u);
    ASSERT_EQ(plain.DOTNugget.size(), 1u);
    const TDamageNugget& pn = *plain.DamageNugget[0];
    const TDOTNugget& pd = *plain.DOTNugget[0];
    // Each of these values is compared with its own start value, because that is not 0 for all of
    // them: the hit percentage starts at 1.
    for (const TDouble* v :
         {plain.Duration, plain.Range, plain.PreAttackDelay, plain.DelayBetweenShots, plain.FiringDuration,
          plain.ClipReloadTime, plain.ClipMin, plain.ClipMax, plain.ClipSize, plain.HitPercentage, pn.Damage, pn.Radius,
          pd.Damage, pd.Radius, pd.DamageInterval, pd.DamageDuration}) {
        EXPECT_EQ(v->Wert, v->Anfangswert) << v->Wort;
        EXPECT_TRUE(v->GameData.empty()) << v->Wort;
    }
    EXPECT_TRUE(Problems.Items.empty());
}

// A new "Weapon" line has to end whatever is still open. Otherwise the 99 below "Weapon Next"
// would be written into the nugget of the weapon before it.
TEST_F(DefinitionParsers, WeaponBlocksWithoutEndAndUnreadableValues) {
    Pack({{"data\\ini\\weapon.ini",
           "AttackRange = 999\n"  // before any weapon: nobody's
           "Weapon Open\n"
           "  DamageNugget\n"
           "    Damage = 10\n"
           "Weapon Next\n"  // the nugget of Open was never closed
           "  Damage = 99\n"
           "  AttackRange = far\n"
           "  AttackRange = 50\n"
           "  DelayBetweenShots = 1.2.3\n"
           "  ClipReloadTime = Min:1000\n"
           "End\n"
           "  FiringDuration = 300\n"}});  // after End: still the last weapon's
    Read("data\\ini\\weapon.ini", [&] { P.Weapon(C); });
    ASSERT_EQ(Db.WeaponList.size(), 3u);
    // Lines before the first weapon must not reach the placeholder. Failed lookups resolve to it,
    // so a range of 999 there would show up for each missing weapon.
    EXPECT_EQ(Db.WeaponList[0]->Range->Wert, 0);
    const TWeapon& open = *Db.WeaponList[1];
    ASSERT_EQ(open.DamageNugget.size(), 1u);
    EXPECT_EQ(open.DamageNugget[0]->Damage->Wert, 10);
    // The text shows only what was in the file: no "End" is added for the nugget or the weapon
    // that were never closed.
    EXPECT_EQ(open.Text(), (TStringList{"Weapon Open", "   DamageNugget", "      Damage = 10"}));
    const TWeapon& next = *Db.WeaponList[2];
    EXPECT_TRUE(next.DamageNugget.empty());
    // The unreadable "far" leaves the value alone and does not block the later line, so 50 is
    // taken.
    EXPECT_EQ(next.Range->Wert, 50);
    EXPECT_EQ(next.DelayBetweenShots->Wert, 0);
    EXPECT_EQ(next.ClipMin->Wert, 1000);
    // The mean is still formed with the missing end as 0: (1000 + 0) / 2 = 500. The line is
    // reported all the same, so a value can be set and a problem noted for one line.
    EXPECT_EQ(next.ClipReloadTime->Wert, 500);  // no Max: given, the maximum stays 0
    EXPECT_EQ(next.FiringDuration->Wert, 300);
    EXPECT_EQ(next.Text(), (TStringList{"Weapon Next", "End"}));
    // Only values that cannot be read are reported. The range before the first weapon and the
    // damage outside a nugget are ignored without a problem.
    EXPECT_EQ(ProblemTexts(), (std::vector<std::string>{
                                  "data\\ini\\weapon.ini:7 AttackRange = far",
                                  "data\\ini\\weapon.ini:9 DelayBetweenShots = 1.2.3",
                                  "data\\ini\\weapon.ini:10 ClipReloadTime = Min:1000",
                              }));
}

// ---- Armor ----------------------------------------------------------------

TEST_F(DefinitionParsers, NuggetsForSomeTargetsAndNuggetsThatAreNotRead) {
    // Filters occur at three levels here: on the weapon, in nuggets that are read and in one that
    // is not. Each filter has to stay with the block it stands in.
    Pack({{"data\\ini\\weapon.ini",
           "Weapon Hammer\n"
           "  SpecialObjectFilter = ALL -HERO\n"
           "  DamageNugget\n"
           "    Damage = 90\n"
           "    DamageType = CRUSH\n"
           "    SpecialObjectFilter = ALL -STRUCTURE\n"
           "  End\n"
           "  DamageNugget\n"
           "    Damage = 160\n"
           "    DamageType = STRUCTURAL\n"
           "    SpecialObjectFilter = NONE +STRUCTURE +WALL\n"
           "  End\n"
           "  DOTNugget\n"
           "    Damage = 5\n"
           "    SpecialObjectFilter = ANY +INFANTRY\n"
           "  End\n"
           "  MetaImpactNugget\n"
           "    ShockWaveAmount = 20\n"
           "    SpecialObjectFilter = ANY +INFANTRY\n"
           "  End\n"
           "  MetaImpactNugget\n"
           "  End\n"
           "  AttributeModifierNugget\n"
           "  End\n"
           "End\n"}});
    Read("data\\ini\\weapon.ini", [&] { P.Weapon(C); });
    ASSERT_EQ(Db.WeaponList.size(), 2u);
    const TWeapon& w = *Db.WeaponList[1];
    ASSERT_EQ(w.DamageNugget.size(), 2u);
    // The filter is kept as one text with its signs and in the order of the file; nothing is
    // resolved at this point.
    EXPECT_EQ(w.DamageNugget[0]->SpecialObjectFilter, "ALL -STRUCTURE");
    EXPECT_EQ(w.DamageNugget[1]->SpecialObjectFilter, "NONE +STRUCTURE +WALL");
    ASSERT_EQ(w.DOTNugget.size(), 1u);
    EXPECT_EQ(w.DOTNugget[0]->SpecialObjectFilter, "ANY +INFANTRY");
    // A kind of nugget that is not read is noted by name, once per kind: MetaImpactNugget occurs
    // twice in the file but once here.
    EXPECT_EQ(w.OtherNuggets, (TStringList{"MetaImpactNugget", "AttributeModifierNugget"}));
    EXPECT_EQ(w.SpecialObjectFilter, "ALL -HERO");  // the weapon's own; a nugget's is not
    EXPECT_TRUE(Problems.Items.empty());
}

// A share is a percentage, written with its sign or without, as the game
// reads it.
TEST_F(DefinitionParsers, ArmorRowsWithDamageTypesPercentagesAndTheFlankingLine) {
    // The constant carries its percent sign with it, so the row that uses it must come out as 0.4,
    // just as if 40% stood there.
    Define("PLATE_PIERCE", "40%");
    Pack({{"data\\ini\\armor.ini",
           "Armor = STRAY 10%\n"  // outside any armor
           "Armor Plate ; heavy\n"
           "  Armor = DEFAULT 100%\n"
           "  Armor = SLASH   50%\n"
           "  Armor=PIERCE PLATE_PIERCE\n"
           "  FlankedPenalty = 120%\n"
           "  Armor = CRUSH lots\n"
           "  Armor = Flame = 25%\n"  // "=" separates words; type names are capitals in any case
           "End\n"
           "Armor = AFTER 10%\n"
           "Armor Cloth\n"
           "  Armor = DEFAULT 150%\n"
           "Armor Leather\n"       // Cloth had no End
           "  Armor = SLASH 90\n"  // a percentage also without its sign
           "End\n"}});
    Read("data\\ini\\armor.ini", [&] { P.Armor(C); });
    ASSERT_EQ(Db.ArmorList.size(), 4u);
    // The stray row before the first armor must not land in the placeholder, which stands in for
    // armors that are not found.
    EXPECT_TRUE(Db.ArmorList[0]->ArmorZeilenList.empty());
    // Reduces each row to its beginning, type and share so that a whole armor can be compared at
    // once, including the order of its rows.
    auto rows = [](const TArmor* a) {
        std::vector<std::tuple<std::string, std::string, double>> r;
        for (const TArmorZeile* z : a->ArmorZeilenList) r.emplace_back(z->Anfang, z->DamageType, z->Wert);
        return r;
    };
    using R = std::vector<std::tuple<std::string, std::string, double>>;
    EXPECT_EQ(Db.ArmorList[1]->Name, "Plate");
    // The flanking line is kept among the rows in its place, with an empty damage type, so whoever
    // looks for a type has to expect rows without one. The row for AFTER is absent because "End"
    // closes an armor.
    EXPECT_EQ(rows(Db.ArmorList[1]), (R{{"Armor = ", "DEFAULT", 1.0},
                                        {"Armor = ", "SLASH", 0.5},
                                        {"Armor = ", "PIERCE", 0.4},
                                        {"FlankedPenalty =", "", 1.2},
                                        {"Armor = ", "CRUSH", 0.0},  // unreadable: kept at 0, reported
                                        {"Armor = ", "FLAME", 0.25}}));
    // Without an "End", the next "Armor" line with a name closes this armor; the SLASH row after
    // it belongs to Leather.
    EXPECT_EQ(rows(Db.ArmorList[2]), (R{{"Armor = ", "DEFAULT", 1.5}}));
    // 90 without a sign becomes 0.9 and not 90: a share is divided by 100 either way.
    EXPECT_EQ(rows(Db.ArmorList[3]), (R{{"Armor = ", "SLASH", 0.9}}));
    EXPECT_EQ(ProblemTexts(), std::vector<std::string>{"data\\ini\\armor.ini:7 Armor = CRUSH lots"});
}

// ---- Attribute modifier lists ---------------------------------------------

TEST_F(DefinitionParsers, ModifierLinesAmountsPercentagesAndTheUpgradeWithDelay) {
    // The text constant multiplies a percentage constant, so its use tests both steps: the macro
    // is computed only when a line needs it, and the percent sign of BONUS_PCT carries through to
    // the result.
    Define("BASE", "5");
    Define("BONUS_PCT", "20%");
    DefineText("LEVEL_ARMOR", "#MULTIPLY( BONUS_PCT 2 )");
    Pack({{"data\\ini\\attributemodifier.ini",
           "ModifierList Rage\n"
           "  Modifier = DAMAGE_MULT 125%\n"
           "  Modifier = ARMOR 0.25 ALL\n"
           "  Modifier=DAMAGE_ADD #MULTIPLY(BASE 2) EXTRA WORDS\n"
           "  Modifier = HEALTH BONUS_PCT\n"
           "  Modifier = SPEED   110%   \n"
           "  Modifier = VISION far\n"
           "  Modifier = DAMAGE_ADD #MULTIPLY( #ADD( BASE 1 ) 2 ) EXTRA\n"  // nested in the first operand
           "  Modifier = ARMOR LEVEL_ARMOR\n"                               // a macro constant
           "  Modifier = PRODUCTION = BONUS_PCT %\n"  // "=" separates words, as the game reads them
           "  Modifier = armor=0.5 Flame\n"
           "  ModifierBonus = 3\n"
           "  Duration = 5000\n"
           "  Upgrade = Upgrade_Rage Delay:2000\n"
           "End\n"
           "  Modifier = OUTSIDE 1\n"
           "ModifierList Calm\n"
           "  Upgrade = Upgrade_Calm\n"
           "End\n"}});
    Read("data\\ini\\attributemodifier.ini", [&] { P.AttributeModifier(C); });
    ASSERT_EQ(Db.ModifierList.size(), 3u);
    const TModifierList& rage = *Db.ModifierList[1];
    EXPECT_EQ(rage.Name, "Rage");
    EXPECT_EQ(rage.Duration->Wert, 5000);
    // Only the first word is the upgrade. The delay behind it is cut off, and the name keeps its
    // case at this stage.
    EXPECT_EQ(rage.Upgrade, "Upgrade_Rage");
    struct Want {
        std::string name;
        double wert;
        bool prozent;
        std::string sonst;
    };
    // Unlike an armor share, a number without a sign is taken as it is: 0.25 stays 0.25, and the
    // flag tells it apart from a percentage. The nested macro gives (5 + 1) * 2 = 12. Words behind
    // the amount are kept as written, and a percent sign standing alone is such a word, while the
    // modifier's name is put in capitals.
    const std::vector<Want> want = {
        {"DAMAGE_MULT", 1.25, true, ""},    {"ARMOR", 0.25, false, "ALL"},  {"DAMAGE_ADD", 10, false, "EXTRA WORDS"},
        {"HEALTH", 0.2, true, ""},                                     // a constant with a percentage
        {"SPEED", 1.1, true, ""},           {"VISION", 0, false, ""},  // unreadable: reported
        {"DAMAGE_ADD", 12, false, "EXTRA"}, {"ARMOR", 0.4, true, ""},  // a macro over a percentage constant
        {"PRODUCTION", 0.2, true, "%"},     {"ARMOR", 0.5, false, "Flame"},
    };
    // The ten lines give ten modifiers, the unreadable one included with 0. "ModifierBonus" only
    // begins with the same letters and must not be counted, nor must the line after "End".
    ASSERT_EQ(rage.Modifier.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const TModifier& m = *rage.Modifier[i];
        EXPECT_EQ(m.Name, want[i].name) << i;
        EXPECT_DOUBLE_EQ(m.Wert, want[i].wert) << i;
        EXPECT_EQ(m.Prozent, want[i].prozent) << i;
        EXPECT_EQ(m.Sonst, want[i].sonst) << i;
    }
    EXPECT_EQ(Db.ModifierList[2]->Upgrade, "Upgrade_Calm");
    EXPECT_TRUE(Db.ModifierList[2]->Modifier.empty());
    EXPECT_EQ(ProblemTexts(), std::vector<std::string>{"data\\ini\\attributemodifier.ini:7 Modifier = VISION far"});
}

// ---- Experience levels ----------------------------------------------------

TEST_F(DefinitionParsers, ExperienceGroupsLevelsAndTheirTargets) {
    // The "#define" lines of this file form groups of objects: each word of the value, split at
    // blanks and tabs, becomes a member. A group without a value has itself as its only member, as
    // LONE does.
    Pack({{"data\\ini\\experiencelevels.ini",
           "#define ORCS   OrcA OrcB\tOrcC\n"
           "#define LONE\n"
           "#defineNOT A\n"
           "ExperienceLevel Orc_L1\n"
           "  TargetNames = ORCS HeroX\n"
           "  Rank = 1\n"
           "  RequiredExperience = 0\n"
           "  ExperienceAward = 10\n"
           "End\n"
           "TargetNames = Stray\n"
           "ExperienceLevel Orc_L2\n"
           "  TargetNames = ORCS\n"
           "  TargetNames Missing\n"
           "  Rank = 2\n"
           "  RequiredExperience = 100\n"
           "  ExperienceAward = 20\n"
           "  Upgrades = Upgrade_Vet\n"
           "  Upgrades = Upgrade_Elite\n"
           "  AttributeModifiers = OrcRank2\n"
           "End\n"}});
    Read("data\\ini\\experiencelevels.ini", [&] { P.ExperienceLevels(C); });

    std::vector<std::pair<std::string, std::string>> groups, targets;
    for (const TExperienceObject* o : Db.ExperienceObjectList) groups.emplace_back(o->Name, o->Experience);
    for (const TExperience* e : Db.ExperienceList) targets.emplace_back(e->Name, e->ExperienceLevel);
    using P2 = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(groups, (P2{{"", ""}, {"orca", "orcs"}, {"orcb", "orcs"}, {"orcc", "orcs"}, {"lone", "lone"}}));
    // The level is tied to the group's name and not to its members, who are found through the
    // group later. The target outside a level and the line without "=" add nothing.
    EXPECT_EQ(targets, (P2{{"", ""}, {"orcs", "orc_l1"}, {"herox", "orc_l1"}, {"orcs", "orc_l2"}}));

    ASSERT_EQ(Db.ExperienceLevelList.size(), 3u);
    const TExperienceLevel& l1 = *Db.ExperienceLevelList[1];
    const TExperienceLevel& l2 = *Db.ExperienceLevelList[2];
    EXPECT_EQ(l1.Name, "orc_l1");
    EXPECT_EQ(l1.Rank->Wert, 1);
    EXPECT_EQ(l1.Exp2->Wert, 10);
    EXPECT_EQ(l1.Modifier, "");
    EXPECT_EQ(l2.Name, "orc_l2");
    EXPECT_EQ(l2.Rank->Wert, 2);
    EXPECT_EQ(l2.Exp1->Wert, 100);
    EXPECT_EQ(l2.Exp2->Wert, 20);
    // Each "Upgrades" line adds to the list, whereas for "AttributeModifiers" the last line
    // replaces the ones before it.
    EXPECT_EQ(l2.Upgrade, (TStringList{"upgrade_vet", "upgrade_elite"}));
    EXPECT_EQ(l2.Modifier, "orcrank2");
    // The name is stored but not looked up yet, so the link still points to the placeholder here.
    EXPECT_EQ(l2.MModifier, Db.ModifierList[0]);  // resolved later
}

// A damage type means the same in any letter case: the nuggets keep it in
// capitals, as the armor rows do, so that "Flame" meets the FLAME row.
TEST_F(DefinitionParsers, NuggetDamageTypesAreCapitalsWhateverTheirCase) {
    // Both kinds of nugget are tested, since each has a damage type of its own to convert. If one
    // kept its case, its damage would miss the armor row that belongs to it.
    Pack({{"data\\ini\\weapon.ini",
           "Weapon Torch\n"
           "  DamageNugget\n"
           "    Damage = 10\n"
           "    DamageType = Flame\n"
           "  End\n"
           "  DOTNugget\n"
           "    Damage = 2\n"
           "    DamageType = flame_dot\n"
           "  End\n"
           "End\n"}});
    Read("data\\ini\\weapon.ini", [&] { P.Weapon(C); });
    ASSERT_EQ(Db.WeaponList.size(), 2u);
    const TWeapon& torch = *Db.WeaponList[1];
    ASSERT_EQ(torch.DamageNugget.size(), 1u);
    ASSERT_EQ(torch.DOTNugget.size(), 1u);
    EXPECT_EQ(torch.DamageNugget[0]->DamageType, "FLAME");
    EXPECT_EQ(torch.DOTNugget[0]->DamageType, "FLAME_DOT");
}

// The game draws both delays from a range; the mean stands for it.
TEST_F(DefinitionParsers, ShotDelaysAndReloadTimesGivenAsRangesTakeTheirMean) {
    // The constants are used inside ranges: one as an end by itself, the other within a macro. A
    // blank after "Min:" or "Max:" must not matter either.
    Define("BASE_RELOAD", "2000");
    Define("DELAY_LO", "200");
    Pack({{"data\\ini\\weapon.ini",
           "Weapon Bow\n"
           "  DelayBetweenShots = Min:500 Max:1500\n"
           "  ClipReloadTime = Min: 2000 Max: #MULTIPLY( BASE_RELOAD 2 )\n"
           "End\n"
           "Weapon Sling\n"
           "  DelayBetweenShots = 800\n"
           "  ClipReloadTime=3000\n"
           "End\n"
           "Weapon Odd\n"
           "  DelayBetweenShots=Min:DELAY_LO Max:600\n"
           "End\n"}});
    Read("data\\ini\\weapon.ini", [&] { P.Weapon(C); });
    ASSERT_EQ(Db.WeaponList.size(), 4u);
    const TWeapon& bow = *Db.WeaponList[1];
    const TWeapon& sling = *Db.WeaponList[2];
    const TWeapon& odd = *Db.WeaponList[3];
    EXPECT_EQ(bow.DelayBetweenShots->Wert, 1000);
    EXPECT_EQ(bow.ClipMin->Wert, 2000);
    EXPECT_EQ(bow.ClipMax->Wert, 4000);
    // The upper end comes from the macro, 2000 * 2 = 4000, which makes the mean (2000 + 4000) / 2
    // = 3000.
    EXPECT_EQ(bow.ClipReloadTime->Wert, 3000);
    EXPECT_EQ(bow.ClipMax->GameData, TStringList{"BASE_RELOAD"});
    EXPECT_EQ(sling.DelayBetweenShots->Wert, 800);
    EXPECT_EQ(sling.ClipReloadTime->Wert, 3000);
    // Here the lower end is the constant: (200 + 600) / 2 = 400. The constant's name is kept with
    // the mean, although only one end used it.
    EXPECT_EQ(odd.DelayBetweenShots->Wert, 400);
    EXPECT_EQ(odd.DelayBetweenShots->GameData, TStringList{"DELAY_LO"});
    // The text behind the check is evaluated only when the check fails, and then the list has a
    // first element; in a passing run front() is not called on an empty vector.
    EXPECT_TRUE(Problems.Items.empty()) << ProblemTexts().front();
}

// A target word that is a text constant of object names (defined in another
// file) names each object; a level names as many modifier lists as it likes.
TEST_F(DefinitionParsers, LevelsNameConstantGroupsAndSeveralModifierLists) {
    // Both words name text constants, but ORCS is also a group of the file itself. The two cases
    // have to be told apart, because a group's members already get their levels through the group.
    DefineText("VARN_HEROES", "HeroA  HeroB");
    DefineText("ORCS", "OrcA");  // the group below, which the constants know too
    Pack({{"data\\ini\\experiencelevels.ini",
           "#define ORCS OrcA\n"
           "ExperienceLevel Hero_L2\n"
           "  TargetNames = VARN_HEROES ORCS Lone\n"
           "  AttributeModifiers = HeroRank2 HeroRank2Extra\n"
           "End\n"
           "ExperienceLevel Hero_L3\n"
           "  AttributeModifiers = Old\n"
           "  AttributeModifiers =   HeroRank3\n"  // the last line counts
           "End\n"}});
    Read("data\\ini\\experiencelevels.ini", [&] { P.ExperienceLevels(C); });
    std::vector<std::string> targets;
    for (const TExperience* e : Db.ExperienceList) targets.push_back(e->Name + ">" + e->ExperienceLevel);
    // VARN_HEROES gives three targets: its own name and both objects in it. ORCS gives only its
    // name, so OrcA is not tied to the level a second time.
    EXPECT_EQ(targets, (std::vector<std::string>{">", "varn_heroes>hero_l2", "heroa>hero_l2", "herob>hero_l2",
                                                 "orcs>hero_l2", "lone>hero_l2"}));
    ASSERT_EQ(Db.ExperienceLevelList.size(), 3u);
    EXPECT_EQ(Db.ExperienceLevelList[1]->Modifiers, (TStringList{"herorank2", "herorank2extra"}));
    // The names are stored twice: split into a list for looking up each one, and as one lowered
    // text for the whole line.
    EXPECT_EQ(Db.ExperienceLevelList[1]->Modifier, "herorank2 herorank2extra");
    // The third level has two such lines, and only the second remains; the blanks in front of its
    // name do not produce an empty entry.
    EXPECT_EQ(Db.ExperienceLevelList[2]->Modifiers, TStringList{"herorank3"});
}

// ---- Stances --------------------------------------------------------------

TEST_F(DefinitionParsers, StanceTemplatesNameOneModifierListPerStance) {
    // Blocks are nested three deep, and each "End" closes only the innermost. If the one of
    // "MeleeBehavior" closed the stance as well, the modifier after it would be lost.
    Pack({{"data\\ini\\stances.ini",
           "StanceTemplate Soldier\n"
           "  StanceAggressive\n"
           "    AttributeModifier StanceFury\n"
           "  End\n"
           "  Stance Battle\n"  // blanks do not matter
           "  End\n"
           "  StanceHoldGround\n"
           "    MeleeBehavior\n"
           "    End\n"  // closes the melee block only
           "    AttributeModifier StanceGuard\n"
           "  End\n"
           "End\n"
           "AttributeModifier Outside\n"
           "StanceTemplate Hero\n"
           "  AttributeModifier NoStance\n"
           "  StanceBattle\n"
           "    AttributeModifier HeroBattle\n"
           "  End\n"
           "End\n"}});
    Read("data\\ini\\stances.ini", [&] { P.Stances(C); });
    ASSERT_EQ(Db.Stances.size(), 3u);
    const TStances& s = *Db.Stances[1];
    EXPECT_EQ(s.Name, "Soldier");
    // Aggressive is stored as Offensiv, Battle as Normal and HoldGround as Deffensiv. The Battle
    // block of this template is empty, so its name stays empty.
    EXPECT_EQ(s.Offensiv, "stancefury");
    EXPECT_EQ(s.Normal, "");
    EXPECT_EQ(s.Deffensiv, "stanceguard");
    // The names are known but the links still wait for the cross-linking, so all three point to
    // the placeholder, also for the stance without a modifier.
    EXPECT_EQ(s.OffensivModifierList, Db.ModifierList[0]);
    EXPECT_EQ(s.NormalModifierList, Db.ModifierList[0]);
    EXPECT_EQ(s.DeffensivModifierList, Db.ModifierList[0]);
    const TStances& h = *Db.Stances[2];
    EXPECT_EQ(h.Name, "Hero");
    // "NoStance" stands in the template but in no stance, so it must not be given to one of them.
    // "Outside", between the two templates, must not reach the first one either.
    EXPECT_EQ(h.Offensiv, "");
    EXPECT_EQ(h.Normal, "herobattle");
    EXPECT_EQ(h.Deffensiv, "");
    // The flag is cleared by the last "End". The parser object outlives the entry, so a flag still
    // set would make the next file begin inside a template.
    EXPECT_FALSE(P.StanceTemplate);
}

}  // namespace
}  // namespace mr
