// What a player can field: the walk of each playable faction's build tree
// over a small invented modification, and over the demo.

#include "ini/BuildTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fixtures/Demo.h"
#include "../state/FakeUi.h"
#include "bigwriter/BigWriter.h"
#include "ini/Analysieren.h"
#include "model/Records.h"
#include "search/Names.h"

namespace mr {
namespace {

// Two factions and a watcher. The keep builds the yard; the yard's own set
// builds nothing, the set its upgrade switches in trains the pikes horde
// (whose member is reached through it); the yard also builds itself. The
// seer's power drops a flare whose death calls the spirits. Both factions
// hire the sellsword. The scout rides out as a mounted form. The statue, the
// watcher's tower and the copy of the pikeman are reached by no faction.
// The pikes horde brings its second rank's archers and its banner carrier,
// and joins another horde into the combined horde; the seer's power, once
// upgraded, calls a giant; the camp spawns wolves; the south's ring hero;
// the keep's tower upgrade raises a watchtower.
const char* const kObjects =
    "Object Keep\n  KindOf = STRUCTURE\n  CommandSet = KeepSet\n"
    "  Behavior = ObjectCreationUpgrade ModuleTag_Tower\n    UpgradeObject = OCL_Watchtower\n"
    "    TriggeredBy = Upgrade_Tower\n  End\nEnd\n"
    "Object Watchtower\n  KindOf = STRUCTURE\nEnd\n"
    "Object Yard\n  KindOf = STRUCTURE\n  CommandSet = YardSet\n"
    "  Behavior = CommandSetUpgrade ModuleTag_Drill\n    CommandSet = YardDrillSet\n"
    "    TriggeredBy = Upgrade_Drill\n  End\nEnd\n"
    "Object Pikeman\n  KindOf = INFANTRY\nEnd\n"
    "ChildObject PikemanCopy Pikeman\nEnd\n"
    "Object PikeHorde\n  KindOf = HORDE INFANTRY\n"
    "  Behavior = HordeContain ModuleTag_Horde\n    Slots = 5\n    InitialPayload = Pikeman 5\n"
    "    RankInfo = RankNumber:1 UnitType:Pikeman Position:0:0\n"
    "    ComboHorde\n      Target = OtherHorde\n      Result = PikeArcherHorde\n    End\n"
    "    RankInfo = RankNumber:2 UnitType:Archer Position:0:9 UnitType:Pikeman Position:9:9\n"
    "    BannerCarriersAllowed = Bannerman\n  End\nEnd\n"
    "Object Archer\n  KindOf = INFANTRY\nEnd\n"
    "Object Bannerman\n  KindOf = INFANTRY\nEnd\n"
    "Object PikeArcherHorde\n  KindOf = HORDE INFANTRY\nEnd\n"
    "Object Giant\n  KindOf = MONSTER\nEnd\n"
    "Object Wolf\n  KindOf = MONSTER\nEnd\n"
    "Object RingLord\n  KindOf = HERO\nEnd\n"
    "Object Seer\n  KindOf = HERO INFANTRY\n"
    "  Behavior = OCLSpecialPower ModuleTag_Call\n    SpecialPowerTemplate = PowerCall\n    OCL = OCL_Flare\n"
    "    UpgradeOCL = Upgrade_Call OCL_Giant\n"
    "  End\nEnd\n"
    "Object Flare\n  KindOf = UNATTACKABLE\n"
    "  Behavior = DeathSpawnBehavior ModuleTag_Spawn\n    OCL = FINAL OCL_Spirits\n  End\nEnd\n"
    "Object Spirit\n  KindOf = INFANTRY SUMMONED\nEnd\n"
    "Object Scout\n  KindOf = CAVALRY\n"
    "  Behavior = ToggleMountedSpecialAbilityUpdate ModuleTag_Mount\n    SpecialPowerTemplate = PowerMount\n"
    "    MountedTemplate = ScoutMounted\n  End\nEnd\n"
    "Object ScoutMounted\n  KindOf = CAVALRY\nEnd\n"
    "Object Sellsword\n  KindOf = INFANTRY\nEnd\n"
    "Object Camp\n  KindOf = STRUCTURE\n  CommandSet = CampSet\n"
    "  Behavior = SpawnBehavior ModuleTag_Wolves\n    SpawnNumber = 2\n    SpawnTemplateName = Wolf\n  End\nEnd\n"
    "Object Statue\n  KindOf = STRUCTURE\nEnd\n"
    "Object Tower\n  KindOf = STRUCTURE\nEnd\n";

const char* const kCommandSets =
    "CommandSet KeepSet\n  1 = Button_Yard\n  2 = Button_Sellsword\nEnd\n"
    "CommandSet YardSet\n  1 = Button_Yard\nEnd\n"
    "CommandSet YardDrillSet\n  1 = Button_Pikes\nEnd\n"
    "CommandSet CampSet\n  1 = Button_Sellsword\n  2 = Button_Scout\nEnd\n";

const char* const kButtons =
    "CommandButton Button_Yard\n  Command = DOZER_CONSTRUCT\n  Object = Yard\nEnd\n"
    "CommandButton Button_Pikes\n  Command = UNIT_BUILD\n  Object = PikeHorde\nEnd\n"
    "CommandButton Button_Sellsword\n  Command = UNIT_BUILD\n  Object = Sellsword\nEnd\n"
    "CommandButton Button_Scout\n  Command = UNIT_BUILD\n  Object = Scout\nEnd\n";

const char* const kCreationLists =
    "ObjectCreationList OCL_Flare\n  CreateObject\n    ObjectNames = Flare\n    Count = 1\n  End\nEnd\n"
    "ObjectCreationList OCL_Watchtower\n  CreateObject\n    ObjectNames = Watchtower\n  End\nEnd\n"
    "ObjectCreationList OCL_Giant\n  CreateObject\n    ObjectNames = Giant\n  End\nEnd\n"
    "ObjectCreationList OCL_Spirits\n  CreateObject\n    ObjectNames = Spirit\n    Count = 3\n  End\nEnd\n";

const char* const kFactions =
    "PlayerTemplate FactionNorth\n  PlayableSide = Yes\n  StartingBuilding = Keep\n"
    "  BuildableHeroesMP = Seer\nEnd\n"
    "PlayerTemplate FactionSouth\n  PlayableSide = Yes\n  StartingUnit0 = Camp\n"
    "  BuildableRingHeroesMP = RingLord\nEnd\n"
    "PlayerTemplate FactionWatcher\n  PlayableSide = No\n  StartingBuilding = Tower\nEnd\n";

class BuildTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<TBigEntry> entries = {{"data\\ini\\object\\all.ini", kObjects},
                                          {"data\\ini\\commandset.ini", kCommandSets},
                                          {"data\\ini\\commandbutton.ini", kButtons},
                                          {"data\\ini\\objectcreationlist.ini", kCreationLists},
                                          {"data\\ini\\playertemplate.ini", kFactions}};
        R = LoadImage(PackBig(std::move(entries)), {}, Ui);
        ASSERT_NE(R.Db, nullptr);
        ASSERT_TRUE(R.Problems.Items.empty());
    }
    const TObjecte& Object(const std::string& lowerName) const {
        const TObjecte* o = Suchen(lowerName, R.Db->ObjectList);
        EXPECT_EQ(o->Name, lowerName);
        return *o;
    }
    // The names of the factions that reach the object, in their order.
    std::vector<std::string> By(const std::string& lowerName) const {
        std::vector<std::string> r;
        for (const TPlayerTemplate* p : Object(lowerName).PlayableBy) r.push_back(p->Name);
        return r;
    }

    test::TFakeUi Ui;
    TLoadResult R;
};

TEST_F(BuildTreeTest, EachFactionReachesWhatItsTreeBuilds) {
    using V = std::vector<std::string>;
    const V north = {"factionnorth"}, south = {"factionsouth"}, both = {"factionnorth", "factionsouth"}, none;
    const struct {
        const char* Object;
        V By;
    } cases[] = {
        {"keep", north},             // the starting building
        {"yard", north},             // built by the keep's set
        {"pikehorde", north},        // only through the set the yard's upgrade switches in
        {"pikeman", north},          // the member of a reached horde
        {"archer", north},           // a member type of its second rank
        {"bannerman", north},        // its banner carrier
        {"pikearcherhorde", north},  // what it makes combined with another horde
        {"giant", north},            // the hero's power, upgraded
        {"wolf", south},             // spawned by the camp
        {"ringlord", south},         // a ring hero
        {"watchtower", north},       // raised by an upgrade of the keep
        {"seer", north},             // a buildable hero
        {"flare", north},            // created by the hero's power
        {"spirit", north},           // created by the carrier's death
        {"sellsword", both},         // each faction once, in their order
        {"camp", south},             // a starting unit line
        {"scout", south},            //
        {"scoutmounted", south},     // the mounted form
        {"statue", none},            // built by nobody
        {"tower", none},             // a faction no player can choose
        {"pikemancopy", none},       // a copy is not the unit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Object);
        EXPECT_EQ(By(c.Object), c.By);
        EXPECT_EQ(Object(c.Object).Playable, !c.By.empty());
    }
    EXPECT_FALSE(R.Db->ObjectList[0]->Playable);  // the placeholder
}

// A second walk gives the same marks, not each faction twice.
TEST_F(BuildTreeTest, ASecondWalkChangesNothing) {
    WalkBuildTrees(*R.Db);
    EXPECT_EQ(By("sellsword"), (std::vector<std::string>{"factionnorth", "factionsouth"}));
    EXPECT_EQ(By("yard"), (std::vector<std::string>{"factionnorth"}));
    EXPECT_FALSE(Object("statue").Playable);
}

// The demo: both peoples field their own units; the plots, the markers, the
// masked copy of the raider and the ash pit (built only on a settlement
// plot) are no faction's.
TEST(BuildTreeDemo, BothPeoplesFieldTheirOwn) {
    const TLoadResult& r = test::DemoLoad().Result;
    auto by = [&](const char* name) {
        const TObjecte* o = Suchen(name, r.Db->ObjectList);
        EXPECT_EQ(o->Name, name);
        std::string f;
        for (const TPlayerTemplate* p : o->PlayableBy) f += p->Name + " ";
        return f;
    };
    for (const char* n : {"varnfortress", "varnlaborer", "varnbarracks", "varnfarm", "varnshieldwallhorde",
                          "varnswordsman", "varnspiritwarden", "varnspellbook", "varnseerilva", "varnknight"})
        EXPECT_EQ(by(n), "factionvarn ") << n;
    for (const char* n : {"ashenwarcamp", "ashenwolfriderhorde", "ashenwarlordgraskmounted", "ashenspellbook"})
        EXPECT_EQ(by(n), "factionashen ") << n;
    for (const char* n : {"festungenbuildingfoundation", "ashenraidermasked", "ashenashpit"}) EXPECT_EQ(by(n), "") << n;
}

}  // namespace
}  // namespace mr
