// The object file reader: armor, locomotor and weapon sets, the upgrade
// modules and the ability and income modules of an object block.

#include "ObjectParserTestUtil.h"

#include <functional>

namespace mr::testing {
namespace {

using ObjectSets = ObjectLoad;

// Two sets in one object show that a set takes its Name from its Armor line, in lower case, and
// that several Conditions lines within a set work together. The last Armor line stands after both
// sets are closed. It must neither make a third set nor change the second, which the size check
// and the second Name cover.
TEST_F(ObjectSets, ArmorSetsWithConditionsAndThePlaceholderArmor) {
    Load(R"(
        Object Varn_Spearman
            ArmorSet
                Conditions = None
                Armor = Varn_Armor
            End
            ArmorSet
                Conditions = PLAYER_UPGRADE
                Conditions = +Mounted
                Armor = Varn_Armor_Heavy
            End
            Armor = Outside              ; no set open
        End
    )");
    TObjecte& o = Object("Varn_Spearman");
    // ASSERT rather than EXPECT, because the lines below index the list. A missing set has to end
    // the test here instead of reading past the end of the vector.
    ASSERT_EQ(o.ArmorSet.size(), 2u);
    EXPECT_EQ(o.ArmorSet[0]->Name, "varn_armor");
    EXPECT_EQ(o.ArmorSet[0]->Conditions, (TStringList{"none"}));
    // The text names an armor that nothing in this test defines, so the set points at the first
    // entry of the armor list. The wanted name is still kept in Name, as the check before this one
    // shows.
    EXPECT_EQ(o.ArmorSet[0]->Armor, Db.ArmorList.front());
    EXPECT_EQ(o.ArmorSet[1]->Name, "varn_armor_heavy");
    // The first Conditions line gives player_upgrade and the second, "+Mounted", adds to it.
    // Without the plus sign the second line would have replaced the list and left only mounted.
    EXPECT_EQ(o.ArmorSet[1]->Conditions, (TStringList{"player_upgrade", "mounted"}));
}

// The conditions of armor and weapon sets are flag lists: "+X" adds to the
// list so far, "-X" removes, "NONE" empties, a plain first word starts
// anew. The empty list is the normal set ("none").
TEST_F(ObjectSets, SetConditionsAreFlagLists) {
    // One row holds the lines put into a set and the list they must leave behind. The same row
    // serves an armor set and a weapon set, since both follow the same rules.
    struct Case {
        const char* Lines;
        TStringList Conditions;
    };
    // The expected lists are in lower case and in the order the flags were added. Removing a flag
    // from an empty list leaves it empty, hence none. In the fourth row the second line starts
    // with a plus, so it keeps player_upgrade, appends weaponset_toggle_1 and drops mounted
    // although the case differs. In the sixth row None empties the list first and the repeated
    // flag, again in another case, is stored once.
    const Case cases[] = {
        {"Conditions = None", {"none"}},
        {"Conditions = -WEAPONSET_TOGGLE_1", {"none"}},
        {"Conditions = PLAYER_UPGRADE Mounted\nConditions = WEAPONSET_TOGGLE_1", {"weaponset_toggle_1"}},
        {"Conditions = PLAYER_UPGRADE Mounted\nConditions = +Weaponset_Toggle_1 -MOUNTED",
         {"player_upgrade", "weaponset_toggle_1"}},
        {"Conditions = PLAYER_UPGRADE\nConditions = NONE", {"none"}},
        {"Conditions = None +PLAYER_UPGRADE +player_upgrade", {"player_upgrade"}},
        {"Conditions = -PLAYER_UPGRADE\nConditions = +MOUNTED", {"mounted"}},
        // A line that only begins with the keyword changes nothing.
        {"Conditions = None\nConditionsFlag = PLAYER_UPGRADE", {"none"}},
        {"Conditions = PLAYER_UPGRADE\nConditionsFlag = NONE", {"player_upgrade"}},
    };
    // The rows all go into one object, so a flag list that leaked from one set into the next would
    // show up in a later row.
    std::string text = "Object Varn_Rider\n";
    // Each row adds exactly one armor set and one weapon set, in table order. That is what lets
    // the index of a row serve as the index into both lists further down.
    for (const Case& c : cases)
        text += std::string("ArmorSet\n") + c.Lines + "\nEnd\nWeaponSet\n" + c.Lines + "\nEnd\n";
    // The added End closes the object. The End lines written in the loop belong to the sets.
    Load(text + "End\n");
    const TObjecte& o = Object("Varn_Rider");
    // Equal sizes are required before the loop, because it uses one index for the table and for
    // both lists. One set too many or too few would also shift the later rows against their
    // expectations.
    ASSERT_EQ(o.ArmorSet.size(), std::size(cases));
    ASSERT_EQ(o.WeaponSet.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Adds the lines of the row to the message of a failing check, since the index alone would
        // not tell which rule broke.
        SCOPED_TRACE(cases[i].Lines);
        EXPECT_EQ(o.ArmorSet[i]->Conditions, cases[i].Conditions);
        EXPECT_EQ(o.WeaponSet[i]->Conditions, cases[i].Conditions);
    }
}

// A locomotor set uses the singular key Condition, unlike the armor and weapon sets. The second
// set also holds a Conditions line, which has to be ignored, and a Speed line follows after the
// sets are closed.
TEST_F(ObjectSets, LocomotorSetsWithConditionAndSpeed) {
    Load(R"(
        Object Varn_Rider
            LocomotorSet
                Locomotor = Varn_HorseLoco
                Condition = SET_NORMAL
                Speed = 60
            End
            LocomotorSet
                Locomotor = Varn_HorseLoco_Fast
                Condition = SET_NORMAL_UPGRADED
                Conditions = NotThisKeyword
                Speed = 72.5
            End
            Speed = 999
        End
    )");
    TObjecte& o = Object("Varn_Rider");
    ASSERT_EQ(o.LocomotorSet.size(), 2u);
    EXPECT_EQ(o.LocomotorSet[0]->Locomotor, "varn_horseloco");
    EXPECT_EQ(o.LocomotorSet[0]->Conditions, (TStringList{"set_normal"}));
    EXPECT_EQ(o.LocomotorSet[0]->Speed->Wert, 60);
    // This would hold notthiskeyword if the reader took a line that merely begins with Condition
    // for the key itself.
    EXPECT_EQ(o.LocomotorSet[1]->Conditions, (TStringList{"set_normal_upgraded"}));
    // Still 72.5 and not 999: the Speed line in the object, after the End of the set, no longer
    // reaches the last set. The value also shows that fractions are read.
    EXPECT_EQ(o.LocomotorSet[1]->Speed->Wert, 72.5);
}

// Slots are made by a plain prefix test on the line, not by the exact key. Code that goes through
// a WeaponList must therefore expect slots with an empty position and an empty name beside the
// real ones.
TEST_F(ObjectSets, WeaponSetsMakeASlotForEveryLineBeginningWithWeapon) {
    Load(R"(
        Object Varn_Archer
            WeaponSet
                Conditions = None
                Weapon = PRIMARY Varn_Bow
                Weapon = SECONDARY   Varn_Dagger
            End
            WeaponSet
                Conditions = PLAYER_UPGRADE Mounted
                Weapon = PRIMARY Varn_Bow_Fire
                WeaponLockSharedAcrossSets = Yes
                Weapon = Lonely
            End
            Weapon = PRIMARY Outside
        End
    )");
    TObjecte& o = Object("Varn_Archer");
    ASSERT_EQ(o.WeaponSet.size(), 2u);
    // A plain copy of the two texts of a slot. The defaulted comparison lets whole lists be
    // compared at once, so a wrong count, order or text fails in a single check.
    struct Slot {
        std::string position, weapon;
        bool operator==(const Slot&) const = default;
    };
    // Copies just the texts out of the records. The Weapon pointer is left out and checked
    // separately at the end of the test.
    auto slots = [](const TWeaponSet* s) {
        std::vector<Slot> r;
        for (const TWeaponPositionList* p : s->WeaponList) r.push_back({p->Position, p->WeaponName});
        return r;
    };
    // The header line "WeaponSet" itself begins with "Weapon": an empty first slot.
    EXPECT_EQ(slots(o.WeaponSet[0]),
              (std::vector<Slot>{{"", ""}, {"primary", "varn_bow"}, {"secondary", "varn_dagger"}}));
    EXPECT_EQ(o.WeaponSet[0]->Conditions, (TStringList{"none"}));
    // Four lines of this set begin with Weapon. The header gives the empty first slot, PRIMARY the
    // second, and WeaponLockSharedAcrossSets the empty third. "Weapon = Lonely" has one word after
    // the equals sign, and that word serves as both position and name. The Conditions line makes
    // no slot.
    EXPECT_EQ(slots(o.WeaponSet[1]),
              (std::vector<Slot>{{"", ""}, {"primary", "varn_bow_fire"}, {"", ""}, {"lonely", "lonely"}}));
    EXPECT_EQ(o.WeaponSet[1]->Conditions, (TStringList{"player_upgrade", "mounted"}));
    // No weapon is defined in this test, so the slots point at the first entry of the weapon list.
    // That includes the empty slots, which means the pointer is set even where no name was read.
    for (const TWeaponSet* s : o.WeaponSet)
        for (const TWeaponPositionList* p : s->WeaponList) EXPECT_EQ(p->Weapon, Db.WeaponList.front());
}

// What a test reads from the one upgrade module of an object.
struct UpgradeSeen {
    std::size_t count = 0;  // modules of that kind
    // The common base of the module records, enough for Name and Triggers. It stays null when the
    // list is empty, so count has to be checked before it is used. It points into the database the
    // module was read into and must not be used after that database is gone.
    const TBehaviorUpgrade* module = nullptr;
    std::string field;  // the kind's own text field
};

// Runs each kind through the same lines and the same checks. What differs per kind, the target
// list and its text field, is reached through a function in the table.
TEST_F(ObjectSets, UpgradeModulesOfEachKind) {
    struct Case {
        const char* kind;
        const char* lines;  // the module's own lines
        // The lists hold different record types, so a single pointer to member could not cover
        // them. Each function picks its list and hands back the common form.
        std::function<UpgradeSeen(const TObjecte&)> get;
        std::string name, field;
    };
    // The kind's list and its text field, read only when the list has a module.
    auto last = [](const auto& list, auto field) {
        // Starts with a count of zero and a null module, which is what the caller gets when the
        // kind was not recognised.
        UpgradeSeen s;
        s.count = list.size();
        // Calling back() on an empty vector is undefined, so a kind that made no module must skip
        // this part and fail at the count check instead.
        if (!list.empty()) {
            s.module = list.back();
            // The field is passed as a pointer to member, so the one lambda reads Conditions,
            // BonusName, SpecialPowerTemplate or CommandSetName.
            s.field = list.back()->*field;
        }
        return s;
    };
    // Rows with empty lines check the start value of the text field: player_upgrade for armor and
    // weapon upgrades, SET_NORMAL_UPGRADED for locomotor upgrades. That last one keeps its
    // capitals because no line was read for it. Values taken from a line are expected in lower
    // case, as PLAYER_UPGRADE_2 becoming player_upgrade_2 shows.
    const Case cases[] = {
        {"ArmorUpgrade", "ArmorSetFlag = PLAYER_UPGRADE_2",
         [&](const TObjecte& o) { return last(o.ArmorUpgrade, &TArmorUpgrade::Conditions); }, "moduletag_x",
         "player_upgrade_2"},
        {"ArmorUpgrade", "", [&](const TObjecte& o) { return last(o.ArmorUpgrade, &TArmorUpgrade::Conditions); },
         "moduletag_x", "player_upgrade"},
        {"WeaponSetUpgrade", "WeaponSetFlags = WEAPONSET_TOGGLE_1",
         [&](const TObjecte& o) { return last(o.WeaponUpgrade, &TWeaponUpgrade::Conditions); }, "moduletag_x",
         "weaponset_toggle_1"},
        {"WeaponSetUpgrade", "", [&](const TObjecte& o) { return last(o.WeaponUpgrade, &TWeaponUpgrade::Conditions); },
         "moduletag_x", "player_upgrade"},
        // Blanks inside the kind do not hide the two set upgrades.
        {"Armor Upgrade", "", [&](const TObjecte& o) { return last(o.ArmorUpgrade, &TArmorUpgrade::Conditions); },
         "moduletag_x", "player_upgrade"},
        {"Weapon SetUpgrade", "", [&](const TObjecte& o) { return last(o.WeaponUpgrade, &TWeaponUpgrade::Conditions); },
         "moduletag_x", "player_upgrade"},
        {"LocomotorSetUpgrade", "",
         [&](const TObjecte& o) { return last(o.LocomotorSetUpgrade, &TLocomotorSetUpgrade::Conditions); },
         "moduletag_x", "SET_NORMAL_UPGRADED"},
        {"AttributeModifierUpgrade", "AttributeModifier = Varn_Banner_Bonus",
         [&](const TObjecte& o) { return last(o.AttributeModifier, &TAttributeModifier::BonusName); }, "moduletag_x",
         "varn_banner_bonus"},
        {"UnpauseSpecialPowerUpgrade", "SpecialPowerTemplate = SpecialAbility_Varn_Rally",
         [&](const TObjecte& o) {
             return last(o.UnpauseSpecialPowerUpgrade, &TUnpauseSpecialPowerUpgrade::SpecialPowerTemplate);
         },
         "moduletag_x", "specialability_varn_rally"},
        {"CommandSetUpgrade", "CommandSet = Varn_CS_Upgraded",
         [&](const TObjecte& o) { return last(o.CommandSetUpgrade, &TCommandSetUpgrade::CommandSetName); },
         "moduletag_x", "varn_cs_upgraded"},
    };
    for (const auto& c : cases) {
        // A new database and parser for each row, so the expected count of one cannot be met or
        // spoiled by a module of an earlier row, and no open block is carried over.
        TDatabase db;
        TLoadContext ctx{db, Problems};
        TObjectParser p;
        // A row without lines of its own leaves an empty line inside the module, which must do no
        // harm. The object gets no End, as the single End belongs to the module and the last
        // TriggeredBy line is meant to stand in the object itself.
        const std::string text = std::string("Object X\nBehavior = ") + c.kind + " ModuleTag_X\n" + c.lines +
                                 "\nTriggeredBy = Upgrade_A Upgrade_B\n"
                                 "ConflictsWith = Upgrade_C\n"
                                 "RequiresAllTriggers = Yes\n"
                                 "End\n"
                                 "TriggeredBy = Upgrade_Late\n";  // after End: the module's list stays
        TLines lines;
        SplitLines(text, lines);
        // The lines go straight to the reader, one at a time and in order, without the file
        // handling of Load.
        for (std::string_view line : lines) p.ReadLine(ctx, line);
        // The object X is the last in the list, because the database starts with a placeholder
        // object in front.
        UpgradeSeen seen = c.get(*db.ObjectList.back());
        // Has to stop the test on failure, since the checks below dereference module, which is
        // null when the count is zero.
        ASSERT_EQ(seen.count, 1u) << c.kind;
        EXPECT_EQ(seen.module->Name, c.name) << c.kind;
        EXPECT_EQ(seen.field, c.field) << c.kind << " " << c.lines;
        // Both names of the one line are kept in their order and in lower case. Upgrade_Late is
        // missing, as it came after the module was closed.
        EXPECT_EQ(seen.module->Triggers.Required, (TStringList{"upgrade_a", "upgrade_b"})) << c.kind;
        EXPECT_EQ(seen.module->Triggers.ConflictsWith, (TStringList{"upgrade_c"})) << c.kind;
        EXPECT_TRUE(seen.module->Triggers.RequiresAllTriggers) << c.kind;
        // The similar key RequiresAllTriggers was read as Yes. It must not switch on this flag
        // too, even though a ConflictsWith line is present.
        EXPECT_FALSE(seen.module->Triggers.RequiresAllConflictingTriggers) << c.kind;
    }
}

using AbilityModules = ObjectLoad;

// The kind of a module is compared by its beginning and with letter case. Four Behavior lines
// therefore lead to two special power modules and one object creation module, and the lower case
// one leaves no record.
TEST_F(AbilityModules, SpecialPowerAndObjectCreationModules) {
    Load(R"(
        Object Varn_Hero
            Behavior = SpecialPowerModule ModuleTag_Rally
                SpecialPowerTemplate = SpecialAbility_Varn_Rally
                AttributeModifier = Varn_Rally_Bonus
                AttributeModifierAffects = ALLIES
                AttributeModifierRange = 150
                UpdateModuleStartsAttack = Yes
                StartsPaused = Yes
                AttributeModifierAffectsSelf = yes       ; only "Yes" counts
            End
            Behavior = OCLSpecialPower ModuleTag_Summon
                SpecialPowerTemplate = SpecialAbility_Varn_Summon
                OCL = OCL_Varn_Wolves
                StartsPaused = Yes
            End
            Behavior = SpecialPowerModuleExtra ModuleTag_Odd    ; begins with the kind: a module without tag
            End
            Behavior = specialpowermodule ModuleTag_Lower        ; letter case counts: none
            End
        End
    )");
    TObjecte& o = Object("Varn_Hero");
    // The two are ModuleTag_Rally and the one whose kind goes on with Extra. ModuleTag_Summon goes
    // to another list and ModuleTag_Lower to none.
    ASSERT_EQ(o.SpecialPowerModule.size(), 2u);
    const TSpecialPowerModule& s = *o.SpecialPowerModule[0];
    EXPECT_EQ(s.Name, "moduletag_rally");
    EXPECT_EQ(s.SpecialPowerTemplate, "specialability_varn_rally");
    EXPECT_EQ(s.AttributeModifier, "varn_rally_bonus");
    EXPECT_EQ(s.AttributeModifierAffects, "allies");
    EXPECT_EQ(s.AttributeModifierRange->Wert, 150);
    EXPECT_TRUE(s.UpdateModuleStartsAttack);
    EXPECT_TRUE(s.StartsPaused);
    EXPECT_FALSE(s.AttributeModifierAffectsSelf);
    EXPECT_EQ(o.SpecialPowerModule[1]->Name, "");

    // The object creation power is a list of its own; its OCL line is not
    // the object's death list.
    ASSERT_EQ(o.OCLSpecialPower.size(), 1u);
    const TOCLSpecialPower& ocl = *o.OCLSpecialPower[0];
    EXPECT_EQ(ocl.Name, "moduletag_summon");
    EXPECT_EQ(ocl.SpecialPowerTemplate, "specialability_varn_summon");
    EXPECT_EQ(ocl.OCL, "ocl_varn_wolves");
    EXPECT_TRUE(ocl.StartsPaused);
    // The module before this one set the flag to Yes. It is false here because each module starts
    // with its own values and this one has no such line.
    EXPECT_FALSE(ocl.UpdateModuleStartsAttack);
    EXPECT_EQ(o.DeathOCLName, "");
}

// Five kinds in one object, each with a list of its own. Several keys occur in more than one
// module, SpecialPowerTemplate in all five, so the checks also show that an End line closes its
// module and that later lines fill just the newer record.
TEST_F(AbilityModules, AurasAndSpecialAbilityUpdates) {
    Load(R"(
        Object Varn_Captain
            Behavior = AttributeModifierAuraUpdate ModuleTag_Aura
                SpecialPowerTemplate = SpecialAbility_Varn_Aura
                BonusName = Varn_Leadership
                ObjectFilter = ALLIES +INFANTRY
                Range = 200
                RefreshDelay = 2000
                AllowSelf = Yes
                StartsActive = No
                TriggeredBy = Upgrade_Varn_Captain
            End
            Behavior = WeaponFireSpecialAbilityUpdate ModuleTag_Volley
                SpecialPowerTemplate = SpecialAbility_Varn_Volley
                SpecialWeapon = Varn_Volley_Weapon
                StartAbilityRange = 300
                WhichSpecialWeapon = 2
                AwardXPForTriggering = 10
                UnpackTime = 500
                PreparationTime = 1500
                PersistentPrepTime = 250
                PackTime = 400
                BusyForDuration = 3000
                MustFinishAbility = Yes
                SkipContinue = No
            End
            Behavior = ToggleMountedSpecialAbilityUpdate ModuleTag_Mount
                SpecialPowerTemplate = SpecialAbility_Varn_Mount
                MountedTemplate = Varn_Captain_Mounted
                UnpackTime = 1000
            End
            Behavior = HeroModeSpecialAbilityUpdate ModuleTag_Fury
                SpecialPowerTemplate = SpecialAbility_Varn_Fury
                HeroAttributeModifier = Varn_Fury_Bonus
                HeroEffectDuration = 15000
            End
            Behavior = WeaponModeSpecialPowerUpdate ModuleTag_Mode
                SpecialPowerTemplate = SpecialAbility_Varn_Mode
                AttributeModifier = Varn_Mode_Bonus
                LockWeaponSlot = SECONDARY
                WeaponSetFlags = WEAPONSET_TOGGLE_1
                Duration = 20000
            End
        End
    )");
    TObjecte& o = Object("Varn_Captain");

    ASSERT_EQ(o.AttributeModifierAuraUpdate.size(), 1u);
    const TAttributeModifierAuraUpdate& aura = *o.AttributeModifierAuraUpdate[0];
    EXPECT_EQ(aura.Name, "moduletag_aura");
    EXPECT_EQ(aura.SpecialPowerTemplate, "specialability_varn_aura");
    EXPECT_EQ(aura.BonusName, "varn_leadership");
    // The filter stays one text with its blank and plus sign, only lowered. It is not worked
    // through as a flag list the way the Conditions of a set are.
    EXPECT_EQ(aura.ObjectFilter, "allies +infantry");
    EXPECT_EQ(aura.Range->Wert, 200);
    EXPECT_EQ(aura.RefreshDelay->Wert, 2000);
    EXPECT_TRUE(aura.AllowSelf);
    EXPECT_FALSE(aura.StartsActive);
    EXPECT_EQ(aura.Triggers.Required, (TStringList{"upgrade_varn_captain"}));

    ASSERT_EQ(o.WeaponFireSpecialAbilityUpdate.size(), 1u);
    const TWeaponFireSpecialAbilityUpdate& fire = *o.WeaponFireSpecialAbilityUpdate[0];
    EXPECT_EQ(fire.Name, "moduletag_volley");
    EXPECT_EQ(fire.SpecialPowerTemplate, "specialability_varn_volley");
    EXPECT_EQ(fire.SpecialWeapon, "varn_volley_weapon");
    EXPECT_EQ(fire.StartAbilityRange->Wert, 300);
    EXPECT_EQ(fire.WhichSpecialWeapon->Wert, 2);
    EXPECT_EQ(fire.AwardXPForTriggering->Wert, 10);
    // The mount module further down has an UnpackTime of 1000. Finding 500 here shows that its
    // line did not reach back into this record.
    EXPECT_EQ(fire.UnpackTime->Wert, 500);
    EXPECT_EQ(fire.PreparationTime->Wert, 1500);
    EXPECT_EQ(fire.PersistentPrepTime->Wert, 250);
    EXPECT_EQ(fire.PackTime->Wert, 400);
    EXPECT_EQ(fire.BusyForDuration->Wert, 3000);
    EXPECT_TRUE(fire.MustFinishAbility);
    // The No on the line is what counts here. The mount module has no such line and ends up with
    // true.
    EXPECT_FALSE(fire.SkipContinue);

    ASSERT_EQ(o.ToggleMountedSpecialAbilityUpdate.size(), 1u);
    const TToggleMountedSpecialAbilityUpdate& mount = *o.ToggleMountedSpecialAbilityUpdate[0];
    EXPECT_EQ(mount.Name, "moduletag_mount");
    EXPECT_EQ(mount.SpecialPowerTemplate, "specialability_varn_mount");
    // The key in the text is MountedTemplate, while the field that takes it has Name added.
    EXPECT_EQ(mount.MountedTemplateName, "varn_captain_mounted");
    EXPECT_EQ(mount.UnpackTime->Wert, 1000);
    EXPECT_TRUE(mount.SkipContinue);  // no line: the start value

    ASSERT_EQ(o.HeroModeSpecialAbilityUpdate.size(), 1u);
    const THeroModeSpecialAbilityUpdate& hero = *o.HeroModeSpecialAbilityUpdate[0];
    EXPECT_EQ(hero.Name, "moduletag_fury");
    EXPECT_EQ(hero.HeroAttributeModifier, "varn_fury_bonus");
    EXPECT_EQ(hero.HeroEffectDuration->Wert, 15000);

    ASSERT_EQ(o.WeaponModeSpecialPowerUpdate.size(), 1u);
    const TWeaponModeSpecialPowerUpdate& mode = *o.WeaponModeSpecialPowerUpdate[0];
    EXPECT_EQ(mode.Name, "moduletag_mode");
    EXPECT_EQ(mode.SpecialPowerTemplate, "specialability_varn_mode");
    EXPECT_EQ(mode.AttributeModifier, "varn_mode_bonus");
    EXPECT_EQ(mode.LockWeaponSlot, "secondary");
    // Kept as a single text in this record, whereas a condition monitor stores the key of the same
    // name as a list.
    EXPECT_EQ(mode.WeaponSetFlags, "weaponset_toggle_1");
    EXPECT_EQ(mode.Duration->Wert, 20000);
}

// Both income kinds write into the one MoneyProduction list, in reading order, and share a record
// type. Each kind fills the fields its own keys name, so code that goes through the list meets
// records of either sort.
TEST_F(AbilityModules, ConditionMonitorsAndIncomeOfBothKinds) {
    Load(R"(
        Object Ashen_Mine
            Behavior = MonitorConditionUpdate ModuleTag_Monitor
                ModelConditionFlags = USER_1 Attacking
                ModelConditionCommandSet = Ashen_Mine_CS_Busy
                WeaponSetFlags = WEAPONSET_TOGGLE_1
                WeaponToggleCommandSet = Ashen_Mine_CS_Toggle
            End
            Behavior = AutoDepositUpdate ModuleTag_Income
                DepositAmount = 10
                DepositTiming = 5000
                UpgradeBonusPercent = 50%
                SpecialPowerTemplate = Upgrade_Ashen_Tithe
                TriggeredBy = Upgrade_Ashen_Mine
            End
            Behavior = TerrainResourceBehavior ModuleTag_Terrain
                MaxIncome = 25
                IncomeInterval = 2500
            End
        End
    )");
    TObjecte& o = Object("Ashen_Mine");
    ASSERT_EQ(o.MonitorConditionUpdate.size(), 1u);
    const TMonitorConditionUpdate& m = *o.MonitorConditionUpdate[0];
    EXPECT_EQ(m.Name, "moduletag_monitor");
    // Split at the blank into a list. ModelConditionCommandSet begins with the same words but goes
    // into its own text field and must not disturb the flags.
    EXPECT_EQ(m.ModelConditionFlags, (TStringList{"user_1", "attacking"}));
    EXPECT_EQ(m.ModelConditionCommandSet, "ashen_mine_cs_busy");
    EXPECT_EQ(m.WeaponSetFlags, (TStringList{"weaponset_toggle_1"}));
    EXPECT_EQ(m.WeaponToggleCommandSet, "ashen_mine_cs_toggle");

    ASSERT_EQ(o.MoneyProduction.size(), 2u);
    const TMoneyproduction& deposit = *o.MoneyProduction[0];
    EXPECT_EQ(deposit.Name, "moduletag_income");
    EXPECT_EQ(deposit.DepositAmount->Wert, 10);
    EXPECT_EQ(deposit.DepositTiming->Wert, 5000);
    // A percent sign divides by 100, so 50% is stored as 0.5. That value is exact in binary, which
    // is why a plain comparison is enough.
    EXPECT_EQ(deposit.UpgradeBonusPercent->Wert, 0.5);
    // In an income module the key SpecialPowerTemplate fills UpgradeMustBePresent. The name given
    // there is an upgrade, apart from those in TriggeredBy.
    EXPECT_EQ(deposit.UpgradeMustBePresent, "upgrade_ashen_tithe");
    EXPECT_EQ(deposit.Triggers.Required, (TStringList{"upgrade_ashen_mine"}));
    const TMoneyproduction& terrain = *o.MoneyProduction[1];
    EXPECT_EQ(terrain.Name, "moduletag_terrain");
    EXPECT_EQ(terrain.MaxIncome->Wert, 25);
    EXPECT_EQ(terrain.IncomeInterval->Wert, 2500);
    // The terrain module has no TriggeredBy line. The list of the deposit module before it must
    // not carry over.
    EXPECT_TRUE(terrain.Triggers.Required.empty());
}

}  // namespace
}  // namespace mr::testing
