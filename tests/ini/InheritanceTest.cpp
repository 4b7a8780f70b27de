// Inheritance as the game reads it: a ChildObject or ObjectReskin starts as
// a copy of its parent as the parent stands when the child is read, and its
// own lines apply over that copy.

#include <algorithm>

#include "ObjectParserTestUtil.h"
#include "ini/Analysieren.h"
#include "ini/CrossLink.h"
#include "../state/FakeUi.h"

namespace mr::testing {
namespace {

using Inheritance = ObjectLoad;

// A chain of three written in reverse name order: each child copies a parent
// that has already inherited, whatever the names' order. An own line wins
// also when it writes the start value, and it leaves the parent's value as
// it was.
TEST_F(Inheritance, AChainInReverseNameOrderAndOwnStartValues) {
    Load(R"(
        Object Zeta_Root
            DisplayName = OBJECT:ZetaRoot
            KindOf = INFANTRY SELECTABLE
            BuildCost = 100
            CommandPoints = 5
            MaxHealth = 200
            CommandSet = Zeta_CS
            Upgrade = Upgrade_Root
        End
        ChildObject Mid_Child Zeta_Root
            MaxHealth = 300
            KindOf = +SUMMONED
        End
        ObjectReskin A_Grandchild Mid_Child
            BuildCost = 0
            CommandPoints = 0
            KindOf = -selectable
            CommandSet = A_CS
            CommandSet = A_CS_Later
        End
    )");
    const TObjecte& root = Object("Zeta_Root");
    const TObjecte& mid = Object("Mid_Child");
    const TObjecte& leaf = Object("A_Grandchild");
    EXPECT_EQ(mid.Health->Wert, 300);
    EXPECT_EQ(mid.BuildCost->Wert, 100);
    EXPECT_EQ(mid.KindOf, "INFANTRY SELECTABLE SUMMONED");
    EXPECT_EQ(mid.CommandSetName, "zeta_cs");
    EXPECT_EQ(leaf.Health->Wert, 300);
    EXPECT_EQ(leaf.BuildCost->Wert, 0);
    EXPECT_EQ(leaf.CP->Wert, 0);
    EXPECT_EQ(leaf.DisplayName, "object:zetaroot");
    EXPECT_EQ(leaf.KindOf, "INFANTRY SUMMONED");
    EXPECT_EQ(leaf.CommandSetName, "a_cs");
    EXPECT_EQ(leaf.Upgrades, (TStringList{"upgrade_root"}));
    EXPECT_EQ(leaf.ChildObject, "mid_child");
    // The parents keep their own values.
    EXPECT_EQ(root.BuildCost->Wert, 100);
    EXPECT_EQ(root.CP->Wert, 5);
    EXPECT_EQ(root.Health->Wert, 200);
    EXPECT_EQ(root.KindOf, "INFANTRY SELECTABLE");
    EXPECT_TRUE(Problems.Items.empty());

    // The cross-linking sorts the chain and changes none of it; the kinds
    // read decide the categories.
    CrossLink(Db);
    EXPECT_EQ(leaf.CP->Wert, 0);
    EXPECT_EQ(leaf.Health->Wert, 300);
    EXPECT_NE(std::find(Db.Einheiten.begin(), Db.Einheiten.end(), &leaf), Db.Einheiten.end());
}

// Every tracked value: the child starts with the parent's, and a line of
// its own changes its copy only (the horde values inside a horde module).
TEST_F(Inheritance, AChildsLineLeavesEveryValueOfTheParentAsItWas) {
    const std::pair<const char*, TDouble * TObjecte::*> values[] = {
        {"BuildCost", &TObjecte::BuildCost},
        {"BuildTime", &TObjecte::BuildTime},
        {"CommandPoints", &TObjecte::CP},
        {"MaxHealth", &TObjecte::Health},
        {"MinLifetime", &TObjecte::MinLifetime},
        {"MaxLifetime", &TObjecte::MaxLifetime},
        {"BountyValue", &TObjecte::BountyValue},
        {"ShroudClearingRange", &TObjecte::ShroudClearingRange},
        {"VisionRange", &TObjecte::VisionRange},
        {"VisionSide", &TObjecte::VisionSide},
        {"VisionRear", &TObjecte::VisionRear},
        {"MaxVisionBonusPercent", &TObjecte::MaxVisionBonusPercent},
        {"VisionBonusTestRadius", &TObjecte::VisionBonusTestRadius},
        {"VisionBonusPercentPerFoot", &TObjecte::VisionBonusPercentPerFoot},
        {"MinCrushVelocityPercent", &TObjecte::MinCrushVelocityPercent},
        {"CrushDecelerationPercent", &TObjecte::CrushDecelerationPercent},
        {"Slots", &TObjecte::Anzahl},
        {"FrontAngle", &TObjecte::FrontAngle},
        {"FlankedDelay", &TObjecte::FlankedDelay},
    };
    std::string parent = "Object Parent\n", child = "ChildObject Child Parent\n";
    std::string parentHorde, childHorde;
    for (std::size_t i = 0; i < std::size(values); ++i) {
        std::string& p = i < 16 ? parent : parentHorde;
        std::string& c = i < 16 ? child : childHorde;
        p += std::string(values[i].first) + " = " + std::to_string(10 + i) + "\n";
        c += std::string(values[i].first) + " = " + std::to_string(50 + i) + "\n";
    }
    const std::string horde = "Behavior = HordeContain ModuleTag_Horde\n";
    Load(parent + horde + parentHorde + "End\nEnd\nChildObject Copy Parent\nEnd\n" + child + horde + childHorde +
         "End\nEnd\n");
    const TObjecte& p = Object("Parent");
    const TObjecte& copy = Object("Copy");
    const TObjecte& c = Object("Child");
    for (std::size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(values[i].first);
        const double mine = (p.*values[i].second)->Wert, theirs = (c.*values[i].second)->Wert;
        EXPECT_NE(mine, theirs);
        EXPECT_EQ((copy.*values[i].second)->Wert, mine);
    }
}

// The child's first own armor or weapon set replaces the inherited sets of
// that kind; its own locomotor sets come before the inherited ones; its
// modules follow the inherited ones. The parent's lists stay as they were.
TEST_F(Inheritance, OwnSetsReplaceTheInheritedOnes) {
    Load(R"(
        Object Varn_Knight
            ArmorSet
                Conditions = None
                Armor = Varn_Armor
            End
            ArmorSet
                Conditions = PLAYER_UPGRADE
                Armor = Varn_Armor_Heavy
            End
            WeaponSet
                Weapon = PRIMARY Varn_Sword
            End
            LocomotorSet
                Locomotor = Varn_HorseLoco
                Condition = SET_NORMAL
            End
            Behavior = AttributeModifierUpgrade ModuleTag_Banner
                AttributeModifier = Varn_Banner
            End
        End
        ChildObject Varn_Knight_Elite Varn_Knight
            ArmorSet
                Conditions = None
                Armor = Varn_Armor_Elite
            End
            ArmorSet
                Conditions = PLAYER_UPGRADE
                Armor = Varn_Armor_Elite_Heavy
            End
            LocomotorSet
                Locomotor = Varn_HorseLoco_Fast
                Condition = SET_NORMAL
            End
            Behavior = AttributeModifierUpgrade ModuleTag_Elite
                AttributeModifier = Varn_Elite
            End
        End
    )");
    const TObjecte& parent = Object("Varn_Knight");
    const TObjecte& child = Object("Varn_Knight_Elite");
    ASSERT_EQ(child.ArmorSet.size(), 2u);
    EXPECT_EQ(child.ArmorSet[0]->Name, "varn_armor_elite");
    EXPECT_EQ(child.ArmorSet[1]->Name, "varn_armor_elite_heavy");
    ASSERT_EQ(child.WeaponSet.size(), 1u);
    EXPECT_EQ(child.WeaponSet[0], parent.WeaponSet[0]);
    ASSERT_EQ(child.LocomotorSet.size(), 2u);
    EXPECT_EQ(child.LocomotorSet[0]->Locomotor, "varn_horseloco_fast");
    EXPECT_EQ(child.LocomotorSet[1], parent.LocomotorSet[0]);
    ASSERT_EQ(child.AttributeModifier.size(), 2u);
    EXPECT_EQ(child.AttributeModifier[0]->BonusName, "varn_banner");
    EXPECT_EQ(child.AttributeModifier[1]->BonusName, "varn_elite");
    ASSERT_EQ(parent.ArmorSet.size(), 2u);
    EXPECT_EQ(parent.ArmorSet[0]->Name, "varn_armor");
    EXPECT_EQ(parent.LocomotorSet.size(), 1u);
    EXPECT_EQ(parent.AttributeModifier.size(), 1u);
}

// A child's RemoveModule drops the inherited module of that tag, its
// ReplaceModule puts the module inside in the inherited one's place; the
// parent keeps both, and a tag the child did not inherit drops nothing.
TEST_F(Inheritance, RemoveModuleAndReplaceModuleDropTheInheritedModule) {
    Load(R"(
        Object Varn_Spearman
            Behavior = AttributeModifierUpgrade ModuleTag_Drill
                TriggeredBy = Upgrade_Drill
                AttributeModifier = Varn_Drill
            End
            Behavior = WeaponSetUpgrade ModuleTag_Forge
                TriggeredBy = Upgrade_Forge
            End
            Behavior = ArmorUpgrade ModuleTag_Mail
                TriggeredBy = Upgrade_Mail
            End
        End
        ChildObject Varn_Spearman_Summoned Varn_Spearman
            RemoveModule ModuleTag_Forge
            RemoveModule = moduletag_mail
            RemoveModule ModuleTag_NotThere
            ReplaceModule ModuleTag_Drill
                Behavior = AttributeModifierUpgrade ModuleTag_Drill_Summoned
                    TriggeredBy = Upgrade_Drill
                    AttributeModifier = Varn_Drill_Summoned
                End
            End
        End
    )");
    const TObjecte& parent = Object("Varn_Spearman");
    const TObjecte& child = Object("Varn_Spearman_Summoned");
    ASSERT_EQ(child.AttributeModifier.size(), 1u);
    EXPECT_EQ(child.AttributeModifier[0]->BonusName, "varn_drill_summoned");
    EXPECT_TRUE(child.WeaponUpgrade.empty());
    EXPECT_TRUE(child.ArmorUpgrade.empty());
    ASSERT_EQ(parent.AttributeModifier.size(), 1u);
    EXPECT_EQ(parent.AttributeModifier[0]->BonusName, "varn_drill");
    EXPECT_EQ(parent.WeaponUpgrade.size(), 1u);
    EXPECT_EQ(parent.ArmorUpgrade.size(), 1u);
}

// A parent read later, one never defined and an object that names itself
// are load problems naming the child, which then inherits nothing.
TEST_F(Inheritance, AParentNotReadBeforeTheChildIsALoadProblem) {
    Load(R"(
        ChildObject Early_Child Late_Parent
            BuildCost = 10
        End
        Object Late_Parent
            BuildCost = 500
            KindOf = CAVALRY
        End
        ChildObject Orphan_Child Nobody
        End
        ChildObject Itself Itself
        End
    )");
    EXPECT_EQ(Object("Early_Child").BuildCost->Wert, 10);
    EXPECT_EQ(Object("Early_Child").KindOf, "");
    EXPECT_EQ(Object("Orphan_Child").BuildCost->Wert, 0);
    ASSERT_EQ(Problems.Items.size(), 3u);
    const char* children[] = {"Early_Child", "Orphan_Child", "Itself"};
    const int lines[] = {2, 9, 11};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(children[i]);
        EXPECT_NE(Problems.Items[i].English().find(children[i]), std::string::npos) << Problems.Items[i].English();
        EXPECT_EQ(Problems.Items[i].Line, lines[i]);
    }
}

// The files are read in the game's order, not the archive directory's:
// the object folder's own files first, then its subfolders', each by name
// in any letter case. Packed the other way round, every child here would
// be read before its parent.
TEST(InheritanceOrder, FilesAreReadByNameWithTheFolderOwnFilesFirst) {
    test::TFakeUi ui;
    const TLoadResult r = LoadImage(
        PackBig(
            {{"data\\ini\\object\\men\\Archers.ini", "ChildObject Men_Archer Men_Base\r\n  MaxHealth = 300\r\nEnd\r\n"},
             {"data\\ini\\object\\men\\a_bases.ini", "ChildObject Men_Base Root_Base\r\n  BuildCost = 120\r\nEnd\r\n"},
             {"data\\ini\\object\\Zeta.ini", "ChildObject Root_Base Any_Base\r\n  KindOf = +CAVALRY\r\nEnd\r\n"},
             {"data\\ini\\object\\Any.ini",
              "Object Any_Base\r\n  KindOf = INFANTRY\r\n  CommandPoints = 4\r\nEnd\r\n"}},
            TBigOrder::AsGiven),
        {}, ui);
    EXPECT_TRUE(r.Problems.Items.empty()) << r.Problems.Items.front().English();
    const TObjecte* archer = nullptr;
    for (const TObjecte* o : r.Db->ObjectList)
        if (o->Name == "men_archer") archer = o;
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->Health->Wert, 300);
    EXPECT_EQ(archer->BuildCost->Wert, 120);
    EXPECT_EQ(archer->CP->Wert, 4);
    EXPECT_EQ(archer->KindOf, "INFANTRY CAVALRY");
}

// KindOf is a flag list: "+X" adds to the kinds held so far, "-X" removes,
// "NONE" empties, a plain first word starts anew.
TEST_F(Inheritance, KindOfIsAFlagList) {
    struct Case {
        const char* Lines;
        const char* KindOf;
    };
    const Case cases[] = {
        {"", "HERO SELECTABLE"},
        {"KindOf = +SUMMONED", "HERO SELECTABLE SUMMONED"},
        {"KindOf = -HERO +INFANTRY", "SELECTABLE INFANTRY"},
        {"KindOf = CAVALRY", "CAVALRY"},
        {"KindOf = NONE", ""},
        {"KindOf = NONE +STRUCTURE", "STRUCTURE"},
        {"KindOf = +hero", "HERO SELECTABLE"},
        {"KindOf = CAVALRY\nKindOf = +SELECTABLE", "CAVALRY SELECTABLE"},
        {"KindOf = CAVALRY NONE INFANTRY", "INFANTRY"},
        {"KindOf = NONESUCH  CAVALRY", "NONESUCH CAVALRY"},
        {"KindOf = CAVALRY  -cavalry", ""},
    };
    std::string text = "Object Varn_Hero\nKindOf = HERO   SELECTABLE\nEnd\n";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        text += "ChildObject Child" + std::to_string(i) + " Varn_Hero\n" + cases[i].Lines + "\nEnd\n";
    Load(text);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Lines);
        EXPECT_EQ(Object("Child" + std::to_string(i)).KindOf, cases[i].KindOf);
    }
    EXPECT_EQ(Object("Varn_Hero").KindOf, "HERO SELECTABLE");
}

}  // namespace
}  // namespace mr::testing
