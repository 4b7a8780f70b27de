/*
 * Feeds short ini texts to the parser methods and checks the records they append to the database
 * and the problems they report. Read packs a text into an archive in memory and runs a single
 * parser on it; the context ties the line stream, the database and the problem list together.
 * Index 0 of the lists checked here holds a placeholder, so parsed records start at index 1.
 * References to other records stay plain names at this stage.
 */
#include "ini/CommandParsers.h"

#include "archive/LineStream.h"
#include "bigwriter/BigWriter.h"
#include "model/Records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mr {
namespace {

// One load in miniature: an entry packed in memory, a fresh database and
// one parser object.
class CommandParsers : public ::testing::Test {
protected:
    // Declaration order matters: the context binds to Db and Problems, and the stream takes Big
    // and Problems, so those three must be constructed first and destroyed last.
    TBig Big;
    TLoadProblems Problems;
    TDatabase Db;
    TLoadContext C{Db, Problems};
    TLineStream L{Big, &Problems};
    TCommandParsers P;

    CommandParsers() { C.L = &L; }

    // Packs one entry and reads it with one parser, as the load does.
    void Read(const std::string& name, const std::string& text, const std::function<void()>& parse) {
        // A failed ASSERT returns from Read only: parse is skipped, and the calling test goes on
        // to its own size check, which then stops it.
        ASSERT_EQ(BigFromMemory(PackBig({{name, text}}), Big, &Problems), TBigStatus::Ok);
        L.Hilf1(0);
        // The parser pulls its text through C.L, which is this same L, so it has to run between
        // Hilf1 and Release.
        parse();
        L.Release();
    }
};

TEST_F(CommandParsers, CommandSetSlotsByNumber) {
    Read("data\\ini\\commandset.ini",
         "1 = Button_Stray\n"  // before any set
         "CommandSet OrcSet ; the grunts\n"
         "  1 = Button_Attack\n"
         "  2=Button_StanceHold\n"
         "  3   =   Button_MixedCase\n"
         "  3 = Button_Later\n"  // a later line for the same slot replaces the earlier
         "  0 = Button_Zero\n"
         "  32 = Button_Last\n"
         "  07 = Button_Seven\n"
         "  33 = Button_TooFar\n"
         "  -1 = Button_Negative\n"
         "  X = Button_NoNumber\n"
         "  = Button_NoKey\n"
         "  4 =\n"
         "End\n"
         "5 = Button_AfterEnd\n"
         "CommandSet Split Name\n"
         "  5 = Button_Five\n"
         "CommandSet Unclosed\n"  // the set before had no End
         "  6 = Button_Six\n",
         [&] { P.CommandSet(C); });
    ASSERT_EQ(Db.CommandSet.size(), 4u);
    const TCommandSet& s = *Db.CommandSet[1];
    EXPECT_EQ(s.Name, "OrcSet");
    // Collecting only the filled slots proves both sides at once: 07 is read as 7, and the lines
    // with 33, -1, X, no key or no value have filled nothing.
    std::vector<std::pair<int, std::string>> filled;
    for (int i = 0; i < TCommandSet::SlotCount; ++i)
        if (!s.CommandButtonName[std::size_t(i)].empty()) filled.emplace_back(i, s.CommandButtonName[std::size_t(i)]);
    EXPECT_EQ(filled, (std::vector<std::pair<int, std::string>>{{0, "button_zero"},
                                                                {1, "button_attack"},
                                                                {2, "button_stancehold"},
                                                                {3, "button_later"},
                                                                {7, "button_seven"},
                                                                {32, "button_last"}}));
    // Parsing stores names only, so each pointer still leads to the placeholder button; CrossLink
    // replaces them later.
    for (const TCommandButton* b : s.CommandButton) EXPECT_EQ(b, Db.CommandButton[0]);

    // The words after the keyword are joined without the blank, and a set's name keeps its case,
    // while the button names in its slots are lower-cased.
    EXPECT_EQ(Db.CommandSet[2]->Name, "SplitName");
    EXPECT_EQ(Db.CommandSet[2]->CommandButtonName[5], "button_five");
    EXPECT_EQ(Db.CommandSet[3]->Name, "Unclosed");
    EXPECT_EQ(Db.CommandSet[3]->CommandButtonName[6], "button_six");
    EXPECT_EQ(Db.CommandSet[0]->CommandButtonName[1], "");
    // Slot numbers the record has no slot for, and a missing number, are reported.
    ASSERT_EQ(Problems.Items.size(), 2u);
    EXPECT_EQ(Problems.Items[0].Line, 10);
    // The two reports are for slot 33 in the tenth line of the text and for the empty key in the
    // thirteenth. The lines with -1 and X are dropped without an entry, which the count of two
    // fixes as well.
    EXPECT_EQ(Problems.Items[1].Line, 13);
}

TEST_F(CommandParsers, CommandButtonsOfEveryKindKeepTheirNames) {
    Read("data\\ini\\commandbutton.ini",
         "Object = Stray\n"
         "CommandButton Button_Power Strike\n"
         "  Command = SPECIAL_POWER\n"
         "  SpecialPower = Power_Strike\n"
         "  TextLabel = BUTTON:Strike BUTTON:StrikeAlt\n"
         "  DescriptLabel = TIP:Strike\n"
         "  Radial = Yes\n"
         "  InPalantir = yes\n"  // only "Yes" counts
         "End\n"
         "Object = AfterEnd\n"
         "CommandButton Button_Forge\n"
         "  Command = OBJECT_UPGRADE\n"
         "  Upgrade = Upgrade_Forge\n"
         "  NeededUpgrade = Upgrade_Smithy\n"
         "  ConflictsWith = Upgrade_Other\n"
         "  InPalantir = Yes\n"
         "End\n"
         "CommandButton Button_Train\n"
         "  Command = UNIT_BUILD\n"
         "  Object = Orc_Grunt_Horde\n"
         "End\n"
         "CommandButton Button_Toggle\n"
         "  Command = TOGGLE_WEAPONSET\n"
         "  WeaponSlot = SECONDARY\n"
         "  FlagsUsedForToggle = WEAPONSET_TOGGLE_1\n"
         "End\n",
         [&] { P.CommandButton(C); });
    ASSERT_EQ(Db.CommandButton.size(), 5u);
    // Object = Stray stands before the first block and must not reach the placeholder, whose
    // fields unresolved references would show.
    EXPECT_EQ(Db.CommandButton[0]->ObjectName, "");

    // The rows below are initialised by position, so a field added or moved here must be added or
    // moved in each row as well.
    struct Want {
        std::string name, command, power, upgrade, object, slot, toggle;
        TStringList text, desc, required, conflicts;
        bool radial, palantir;
    };
    // Each row spells out the empty fields too, so a value that leaks from one button into the
    // next fails the test. Command keeps its upper case; names and labels are stored in lower
    // case.
    const Want want[] = {
        {"button_powerstrike",
         "SPECIAL_POWER",
         "power_strike",
         "",
         "",
         "",
         "",
         {"button:strike", "button:strikealt"},
         {"tip:strike"},
         {},
         {},
         true,
         false},
        {"button_forge",
         "OBJECT_UPGRADE",
         "",
         "upgrade_forge",
         "",
         "",
         "",
         {},
         {},
         {"upgrade_smithy"},
         {"upgrade_other"},
         false,
         true},
        {"button_train", "UNIT_BUILD", "", "", "orc_grunt_horde", "", "", {}, {}, {}, {}, false, false},
        {"button_toggle",
         "TOGGLE_WEAPONSET",
         "",
         "",
         "",
         "secondary",
         "weaponset_toggle_1",
         {},
         {},
         {},
         {},
         false,
         false},
    };
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const TCommandButton& b = *Db.CommandButton[i + 1];
        const Want& w = want[i];
        EXPECT_EQ(b.Name, w.name);
        EXPECT_EQ(b.Command, w.command) << w.name;
        EXPECT_EQ(b.SpecialPowerName, w.power) << w.name;
        EXPECT_EQ(b.UpgradeName, w.upgrade) << w.name;
        EXPECT_EQ(b.ObjectName, w.object) << w.name;
        EXPECT_EQ(b.WeaponSlot, w.slot) << w.name;
        EXPECT_EQ(b.FlagsUsedForToggle, w.toggle) << w.name;
        EXPECT_EQ(b.TextLabelName, w.text) << w.name;
        EXPECT_EQ(b.DescriptLabelName, w.desc) << w.name;
        // The upgrade a button buys is no condition of the button.
        EXPECT_EQ(b.Triggers.Required, w.required) << w.name;
        EXPECT_EQ(b.Triggers.ConflictsWith, w.conflicts) << w.name;
        EXPECT_EQ(b.Radial, w.radial) << w.name;
        EXPECT_EQ(b.InPalantir, w.palantir) << w.name;
        // Unlike the slots of a set, which start at the placeholder, the object pointer stays null
        // until names are resolved, even for Button_Train, which names an object.
        EXPECT_EQ(b.Objecte, nullptr) << w.name;
    }
}

TEST_F(CommandParsers, SpecialPowersWithReloadTimes) {
    Read("data\\ini\\specialpower.ini",
         "#define RELOAD_BASE 30000\n"
         "SpecialPower Power_Rally ; a shout\n"
         "  ReloadTime = 60000\n"
         "End\n"
         "ReloadTime = 1\n"
         "SpecialPower Power Double Reload\n"
         "  ReloadTime = RELOAD_BASE\n"  // the constant is not known in this fixture
         "End\n",
         [&] { P.SpecialPower(C); });
    ASSERT_EQ(Db.SpecialPower.size(), 3u);
    // The line ReloadTime = 1 follows an End, so it belongs to no power and leaves the
    // placeholder's value at 0.
    EXPECT_EQ(Db.SpecialPower[0]->ReloadTime->Wert, 0);
    EXPECT_EQ(Db.SpecialPower[1]->Name, "Power_Rally");
    EXPECT_EQ(Db.SpecialPower[1]->ReloadTime->Wert, 60000);
    EXPECT_EQ(Db.SpecialPower[2]->Name, "PowerDoubleReload");
    // Read runs the parser alone, without the pass that collects constants, so RELOAD_BASE has no
    // value although the same text defines it. The value stays at 0 and the seventh line, the one
    // that uses the constant, is reported.
    EXPECT_EQ(Db.SpecialPower[2]->ReloadTime->Wert, 0);
    ASSERT_EQ(Problems.Items.size(), 1u);
    EXPECT_EQ(Problems.Items[0].Line, 7);
}

TEST_F(CommandParsers, UpgradesWithCostsTypesAndDefaults) {
    Read("data\\ini\\upgrade.ini",
         "Upgrade Upgrade_Forge\n"
         "  DisplayName = UPGRADE:Forge\n"
         "  UpgradeType = PLAYER\n"
         "  BuildCost = 1000\n"
         "  BuildTime = 40\n"
         "End\n"
         "Upgrade Upgrade_Banner\n"
         "End\n"
         "Upgrade\n"  // no name
         "  BuildCost = 5\n"
         "End\n"
         "BuildCost = 7\n",
         [&] { P.Upgrade(C); });
    ASSERT_EQ(Db.UpgradeList.size(), 4u);
    const TUpgrade& forge = *Db.UpgradeList[1];
    EXPECT_EQ(forge.Name, "upgrade_forge");
    EXPECT_EQ(forge.DisplayName, "upgrade:forge");
    EXPECT_EQ(forge.UpgradeType, "PLAYER");
    EXPECT_EQ(forge.BuildCost->Wert, 1000);
    EXPECT_EQ(forge.BuildTime->Wert, 40);
    const TUpgrade& banner = *Db.UpgradeList[2];
    EXPECT_EQ(banner.Name, "upgrade_banner");
    // An empty block shows the defaults of an upgrade: type OBJECT, cost 0 and a build time of 1,
    // not 0.
    EXPECT_EQ(banner.UpgradeType, "OBJECT");
    EXPECT_EQ(banner.BuildCost->Wert, 0);
    EXPECT_EQ(banner.BuildTime->Wert, 1);
    EXPECT_EQ(Db.UpgradeList[3]->Name, "");
    // A block without a name still makes a record. Its 5 stays, because BuildCost = 7 comes after
    // End and belongs to no block.
    EXPECT_EQ(Db.UpgradeList[3]->BuildCost->Wert, 5);
}

TEST_F(CommandParsers, CreationListsReadCreateObjectBlocksOnly) {
    Read("data\\ini\\objectcreationlist.ini",
         "ObjectCreationList OCL_Wardens\n"
         "  CreateObject\n"
         "    ObjectNames = Spirit_Warden\n"
         "    Count = 3\n"
         "    RequiredUpgrades = Upgrade_Spirits\n"
         "  End\n"
         "  CreateObject\n"
         "    ObjectNames = Summon_Flare\n"
         "  End\n"
         "End\n"
         "ObjectCreationList OCL_Mixed\n"
         "  CreateObject\n"
         "    ObjectNames = First\n"
         "  End\n"
         "  FireWeapon\n"  // not known: its End closes the list
         "    Weapon = Boom\n"
         "  End\n"
         "  CreateObject\n"
         "    ObjectNames = Lost\n"
         "  End\n"
         "End\n"
         "ObjectCreationListX NotAList\n",
         [&] { P.ObjectCreationList(C); });
    // ObjectCreationListX must not open a list: the keyword has to match as a whole word, not as a
    // beginning.
    ASSERT_EQ(Db.ObjectCreationList.size(), 3u);
    const TObjectCreationList& w = *Db.ObjectCreationList[1];
    EXPECT_EQ(w.Name, "ocl_wardens");
    ASSERT_EQ(w.CreateObject.size(), 2u);
    EXPECT_EQ(w.CreateObject[0]->ObjectNames, "spirit_warden");
    EXPECT_EQ(w.CreateObject[0]->Count->Wert, 3);
    EXPECT_EQ(w.CreateObject[0]->Triggers.Required, TStringList{"upgrade_spirits"});
    EXPECT_EQ(w.CreateObject[1]->ObjectNames, "summon_flare");
    // The second entry has no Count line, so it shows the default of 0 and that the 3 of the entry
    // before is not carried on.
    EXPECT_EQ(w.CreateObject[1]->Count->Wert, 0);
    const TObjectCreationList& m = *Db.ObjectCreationList[2];
    EXPECT_EQ(m.Name, "ocl_mixed");
    // FireWeapon opens nothing, so its End ends OCL_Mixed; the CreateObject with Lost then stands
    // outside a list and is skipped.
    ASSERT_EQ(m.CreateObject.size(), 1u);
    EXPECT_EQ(m.CreateObject[0]->ObjectNames, "first");
}

// Starting a list must also drop the entry still open from the list before. Otherwise Stray and 4
// would overwrite the name and count of the entry in OCL_Open.
TEST_F(CommandParsers, CreationEntryLeftOpenBeforeANewListFillsNothingOfIt) {
    Read("data\\ini\\objectcreationlist.ini",
         "ObjectCreationList OCL_Open\n"
         "  CreateObject\n"
         "    ObjectNames = Kept\n"
         "ObjectCreationList OCL_Next\n"
         "    ObjectNames = Stray\n"
         "    Count = 4\n",
         [&] { P.ObjectCreationList(C); });
    ASSERT_EQ(Db.ObjectCreationList.size(), 3u);
    ASSERT_EQ(Db.ObjectCreationList[1]->CreateObject.size(), 1u);
    EXPECT_EQ(Db.ObjectCreationList[1]->CreateObject[0]->ObjectNames, "kept");
    EXPECT_EQ(Db.ObjectCreationList[1]->CreateObject[0]->Count->Wert, 0);
    EXPECT_TRUE(Db.ObjectCreationList[2]->CreateObject.empty());
}

TEST_F(CommandParsers, PlayerTemplatesInFileOrder) {
    Read("data\\ini\\playertemplate.ini",
         "PlayerTemplate FactionOrcs\n"
         "  Side = Orcs\n"
         "  PlayableSide = Yes\n"
         "  DisplayName = FACTION:Orcs\n"
         "  StartMoney = 1000\n"
         "  SpellBookMp = Orc_SpellBook\n"
         "  BuildableHeroesMP = Hero_A Hero_B   Hero_C\n"
         "  InitialUpgrades = Upgrade_OrcFaction\n"
         "  InitialUpgrades = Upgrade_Start\n"
         "End\n"
         "Side = Nobody\n"
         "PlayerTemplate FactionObserver\n"
         "  Side = Observer\n"
         "  PlayableSide = No\n"
         "End\n",
         [&] { P.PlayerTemplate(C); });
    ASSERT_EQ(Db.PlayerTemplate.size(), 3u);
    const TPlayerTemplate& o = *Db.PlayerTemplate[1];
    EXPECT_EQ(o.Name, "factionorcs");
    EXPECT_EQ(o.Side, "orcs");
    EXPECT_TRUE(o.PlayableSide);
    EXPECT_EQ(o.DisplayName, "faction:orcs");
    EXPECT_EQ(o.StartMoney->Wert, 1000);
    EXPECT_EQ(o.SpellBookMPName, "orc_spellbook");
    EXPECT_EQ(o.BuildableHeroesMPList, (TStringList{"hero_a", "hero_b", "hero_c"}));
    // A repeated InitialUpgrades line adds to the list, whereas a repeated slot line in a command
    // set replaces the earlier one.
    EXPECT_EQ(o.InitialUpgrades, (TStringList{"upgrade_orcfaction", "upgrade_start"}));
    const TPlayerTemplate& obs = *Db.PlayerTemplate[2];
    EXPECT_EQ(obs.Name, "factionobserver");
    EXPECT_EQ(obs.Side, "observer");
    EXPECT_FALSE(obs.PlayableSide);
    EXPECT_EQ(obs.StartMoney->Wert, 0);
    // Side = Nobody stands between two blocks and must reach no record, the placeholder included.
    EXPECT_EQ(Db.PlayerTemplate[0]->Side, "");
}

}  // namespace
}  // namespace mr
