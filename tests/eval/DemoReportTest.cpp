// The report of a demo unit, from the packed demo archives through the load
// to the panes: what a player who knows the demo data (data/demo/FACTS.md)
// expects to read for the swordsmen of Varn in their horde.

#include <gtest/gtest.h>

#include <algorithm>

#include "../fixtures/Demo.h"
#include "Golden.h"
#include "bigwriter/BigWriter.h"
#include "eval/Ausgabe.h"
#include "eval/Sets.h"
#include "ini/Analysieren.h"
#include "model/Records.h"
#include "model/Text.h"
#include "search/Names.h"

namespace mr {
namespace {

namespace fs = std::filesystem;
using test::MatchesGolden;

class DemoReport : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        test::TDemoLoad& demo = test::DemoLoad();
        Dir = &demo.Dir;
        Result = &demo.Result;
    }

    TDatabase& Db() { return *Result->Db; }

    TObjecte* Find(const std::string& name) {
        TObjecte* o = Suchen(LowerAZ(name), Db().ObjectList);
        EXPECT_NE(o, Db().ObjectList[0]) << name;
        return o;
    }

    // The unit in its horde, as the set-up of a shown unit merges them:
    // the horde's numbers, movement and stances, the unit's fighting.
    TObjecte* SwordsmenInTheirHorde() {
        TObjecte* w = TObjecte::WorkingCopy(Work, Find("VarnSwordsman"));
        const TObjecte* h = Find("VarnSwordsmanHorde");
        w->Anzahl = h->Anzahl;
        w->BuildCost = h->BuildCost;
        w->BuildTime = h->BuildTime;
        w->CP = h->CP;
        w->LocomotorSet2 = w->LocomotorSet;
        w->LocomotorSetUpgrade2 = w->LocomotorSetUpgrade;
        w->LocomotorSet = h->LocomotorSet;
        w->LocomotorSetUpgrade = h->LocomotorSetUpgrade;
        w->Stances = h->Stances;
        w->Horde = TObjecte::WorkingCopy(Work, h);
        return w;
    }

    // The unit's upgrade check list with the named items ticked.
    static TCheckList CheckList(const TObjecte* w, std::initializer_list<const char*> ticked) {
        TCheckList list;
        for (const std::string& u : Sortieren(w->Upgrades))
            list.push_back({u, std::find(ticked.begin(), ticked.end(), u) != ticked.end(), true});
        return list;
    }

    // The lists in force at level index L in the normal stance, with or
    // without the bonuses of the ticked upgrades.
    static TModifierLists Lists(const TObjecte* w, int L, const TCheckList& list, bool upgrades = true) {
        TModifierLists SL;
        for (int i = 0; i <= L; ++i)
            for (TModifierList* m : w->ExperienceLevel[std::size_t(i)]->MModifiers) SL.push_back(m);
        if (upgrades)
            for (TModifierList* m : AttributeModifier(w->AttributeModifier, list)) SL.push_back(m);
        ObjectListSortieren(SL, true);
        return SL;
    }

    static test::TTempDir* Dir;
    static TLoadResult* Result;
    TArena Work;
    TMemo M1, M2, M3, M4, M5;
};

test::TTempDir* DemoReport::Dir = nullptr;
TLoadResult* DemoReport::Result = nullptr;

TEST_F(DemoReport, SwordsmenAtTheFirstLevelInBothLanguages) {
    TObjecte* w = SwordsmenInTheirHorde();
    const TCheckList list = CheckList(w, {});
    ASSERT_EQ(list.size(), 3u);
    ASSERT_EQ(w->ExperienceLevel.size(), 3u);
    const TModifierLists SL = Lists(w, 0, list);
    for (const auto& [deutsch, golden] : {std::pair{true, "demo_swordsmen_de.txt"}, {false, "demo_swordsmen_en.txt"}}) {
        SCOPED_TRACE(golden);
        TSprache ss;
        if (deutsch)
            ss.Deutsch();
        else
            ss.Englisch();
        TEvalContext K(Db(), ss);
        M1.clear(), M3.clear(), M4.clear();
        Ausgabe(K, *w, SL, SL, list, list, M1, M2, M3, M4, M5, 1);
        EXPECT_TRUE(MatchesGolden(M1, golden));
        EXPECT_TRUE(MatchesGolden(M3, "demo_swordsmen_armor.txt"));
        EXPECT_TRUE(M2.empty());
        ASSERT_FALSE(M4.empty());
        EXPECT_EQ(M4.front().rfind("Weapon VarnSwordsmanSword", 0), 0u) << M4.front();
        EXPECT_TRUE(M5.empty());
    }

    // With Qyx the constants of the data follow their values.
    TSprache ss;
    ss.Deutsch();
    TEvalContext K(Db(), ss, true);
    M1.clear();
    Ausgabe(K, *w, SL, SL, list, list, M1, M2, M3, M4, M5, 1);
    for (const char* line : {"Baukosten\t\t300 VARN_SWORDSMAN_COST", "Leben\t\t200 VARN_INFANTRY_HEALTH",
                             "Schaden\t\t40 VARN_SWORD_DAMAGE", "Extra für dich Qyx (Die 2 steht für Horde):",
                             "Speed-Einheit\t50", "FrontAngle\t90", "VisionRange2\t0", "FlankedDelay\t3000",
                             "VisionRange\t250", "ShroudClearingRange\t300", "BountyValue\t10"})
        EXPECT_NE(std::find(M1.begin(), M1.end(), line), M1.end()) << test::ShowTabs(line);
}

// Level 3 with forged blades: the rank lists and the upgrade's DAMAGE_ADD,
// and what the third level and the upgrade each add.
TEST_F(DemoReport, SwordsmenAtTheThirdLevelWithForgedBlades) {
    TObjecte* w = SwordsmenInTheirHorde();
    const TCheckList list = CheckList(w, {"upgrade_varnforgedblades"});
    const TModifierLists SL = Lists(w, 2, list);
    TSprache ss;
    ss.Deutsch();
    TEvalContext K(Db(), ss);
    Ausgabe(K, *w, SL, SL, list, list, M1, M2, M3, M4, M5, 1);
    EXPECT_TRUE(MatchesGolden(M1, "demo_swordsmen_level3_de.txt"));
    EXPECT_TRUE(MatchesGolden(M3, "demo_swordsmen_level3_armor.txt"));

    Ausgabe(K, *w, SL, Lists(w, 1, list), list, list, M1, M2, M3, M4, M5, 2);
    EXPECT_EQ(M2, (TMemo{"Leben\t\t50", "Angriffsdauer\t-500 ms"}));
    M2.clear();
    Ausgabe(K, *w, SL, Lists(w, 2, list, false), list, EmptyCheckList(), M1, M2, M3, M4, M5, 2);
    EXPECT_EQ(M2, (TMemo{"Schadensart\tSLASH", "Schaden\t\t15  "}));

    // Heavy armor instead: another armor set, nothing else.
    M2.clear();
    const TCheckList heavy = CheckList(w, {"upgrade_varnheavyarmor"});
    Ausgabe(K, *w, Lists(w, 0, heavy), Lists(w, 0, heavy, false), heavy, EmptyCheckList(), M1, M2, M3, M4, M5, 2);
    EXPECT_EQ(M2, (TMemo{"ArmorSetÄnderung"}));
    EXPECT_EQ(w->Armor->Name, "varnswordsmanheavyarmor");
}

}  // namespace
}  // namespace mr
