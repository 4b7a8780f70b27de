// The object file reader: headers, object fields, horde and stance sections,
// the block state that lives for the whole load, and unreadable numbers.

#include "ObjectParserTestUtil.h"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace mr::testing {
namespace {

using ObjectHeaders = ObjectLoad;

// A header is a line whose first word is Object or ChildObject and which has no equals sign.
// ObjectSpawnCount merely begins like one, and "Object Extra = 5" fails on the equals sign, so
// neither makes an object.
TEST_F(ObjectHeaders, ObjectsAndChildObjectsInReadingOrder) {
    Load(R"(
        MaxHealth = 999            ; before any header: belongs to nothing
        Object Varn_Spearman   ; a comment
            MaxHealth = 100
        End
        ObjectSpawnCount = 3
        Object Extra = 5
        ChildObject Varn_Spearman_Elite   Varn_Spearman
            MaxHealth = 150
        End
        Object Varn_Archer Something Else
        ChildObject Orphan
    )");
    // The placeholder and the four real headers: Varn_Spearman, Varn_Spearman_Elite, Varn_Archer
    // and Orphan.
    ASSERT_EQ(Db.ObjectList.size(), 5u);
    EXPECT_EQ(Db.ObjectList[0]->Name, "");  // the placeholder stays first
    // This list keeps the names in the spelling of the file and leaves out the placeholder, so its
    // positions are one behind those of ObjectList.
    EXPECT_EQ(C.ObjectText, (TStringList{"Varn_Spearman", "Varn_Spearman_Elite", "Varn_Archer", "Orphan"}));

    TObjecte& spear = Object("Varn_Spearman");
    EXPECT_EQ(spear.Health->Wert, 100);
    EXPECT_EQ(spear.ChildObject, "");
    // A line with "=" is no header, so it does not start an object.
    TObjecte& elite = Object("Varn_Spearman_Elite");
    // The second name of a ChildObject header is the parent, stored in lower case even after
    // several blanks.
    EXPECT_EQ(elite.ChildObject, "varn_spearman");
    EXPECT_EQ(elite.Health->Wert, 150);
    // Further words after the name in an Object header are dropped. Something must not be taken
    // for a parent, as it would be in a ChildObject header.
    EXPECT_EQ(Object("Varn_Archer").ChildObject, "");
    // A ChildObject header without a parent still makes an object, with the parent left empty.
    EXPECT_EQ(Object("Orphan").ChildObject, "");
    EXPECT_EQ(Db.ObjectList[0]->Health->Wert, 0);  // the line before the first header went nowhere
}

using ObjectFields = ObjectLoad;

// Each row is read by a parser of its own, on a line inside a module of the middle one of three
// objects. This checks the value itself and also that the neighbours were not touched.
TEST_F(ObjectFields, TrackedValuesReadWhereverTheLineStands) {
    struct Case {
        const char* line;
        // A pointer to a member that is itself a pointer. Objects can share the record behind it,
        // so two objects with the same pointer see the same number.
        TDouble* TObjecte::*field;
        double wert;
    };
    // Values with a percent sign are expected divided by 100, as 2% becomes 0.02. The last three
    // rows expect 0 because the surrounding module is a SlowDeathBehavior and not a horde
    // container, although the keys are valid.
    const Case cases[] = {
        {"BuildCost = 300", &TObjecte::BuildCost, 300},
        {"BuildTime = 12.5", &TObjecte::BuildTime, 12.5},
        {"CommandPoints = 20", &TObjecte::CP, 20},
        {"MaxHealth = 500", &TObjecte::Health, 500},
        {"MinLifetime = 1000", &TObjecte::MinLifetime, 1000},
        {"MaxLifetime = 2000", &TObjecte::MaxLifetime, 2000},
        {"BountyValue = 15", &TObjecte::BountyValue, 15},
        {"ShroudClearingRange = 300", &TObjecte::ShroudClearingRange, 300},
        {"VisionRange = 250", &TObjecte::VisionRange, 250},
        {"VisionSide = 50%", &TObjecte::VisionSide, 0.5},
        {"VisionRear = 25%", &TObjecte::VisionRear, 0.25},
        {"MaxVisionBonusPercent = 40%", &TObjecte::MaxVisionBonusPercent, 0.4},
        {"VisionBonusTestRadius = 80", &TObjecte::VisionBonusTestRadius, 80},
        {"VisionBonusPercentPerFoot = 2%", &TObjecte::VisionBonusPercentPerFoot, 0.02},
        {"MinCrushVelocityPercent = 60%", &TObjecte::MinCrushVelocityPercent, 0.6},
        {"CrushDecelerationPercent = 10%", &TObjecte::CrushDecelerationPercent, 0.1},
        // Horde values outside a horde container are not read.
        {"Slots = 5", &TObjecte::Anzahl, 0},
        {"FrontAngle = 30", &TObjecte::FrontAngle, 0},
        {"FlankedDelay = 500", &TObjecte::FlankedDelay, 0},
    };
    for (const auto& c : cases) {
        TDatabase db;
        TLoadContext ctx{db, Problems};
        TObjectParser p;
        // Objects without the line before and after: the start values that
        // they share with the placeholder stay as they are.
        p.ReadLine(ctx, "Object Before");
        p.ReadLine(ctx, "End");
        p.ReadLine(ctx, "Object X");
        // Inside some module: the object's own values are read there too.
        p.ReadLine(ctx, "Behavior = SlowDeathBehavior ModuleTag_Death");
        // The line under test stands one level deep, between the module header and its End. The
        // two End lines after it close the module and then the object.
        p.ReadLine(ctx, c.line);
        p.ReadLine(ctx, "End");
        p.ReadLine(ctx, "End");
        p.ReadLine(ctx, "Object After");
        p.ReadLine(ctx, "End");
        // Placeholder, Before, X and After, in that order. The indexes used below depend on it.
        ASSERT_EQ(db.ObjectList.size(), 4u);
        // Index 2 is the object X. The comparison allows a tiny rounding difference, since
        // fractions such as 0.02 have no exact binary form.
        EXPECT_DOUBLE_EQ((db.ObjectList[2]->*c.field)->Wert, c.wert) << c.line;
        // The placeholder and the objects before and after X. If the reader wrote through a shared
        // start record instead of giving X its own, the new number would appear in these as well
        // and no longer match the start value.
        for (const std::size_t other : {0, 1, 3}) {
            const TDouble& v = *(db.ObjectList[other]->*c.field);
            EXPECT_EQ(v.Wert, v.Anfangswert) << c.line << ", object " << other;
        }
    }
    // Checked once after the loop, as the rows report into the same problem list. Numbers with a
    // percent sign or a fraction must not count as unreadable.
    EXPECT_TRUE(Problems.Items.empty());
}

// These text fields are stored in lower case, but KindOf keeps its spelling. DisplayNameExtra must
// not be taken for DisplayName, so the key has to match as a whole.
TEST_F(ObjectFields, TextsNamesAndKindOf) {
    Load(R"(
        Object Varn_Spellbook
            DisplayName = OBJECT:Varn_Book
            Description = CONTROLBAR:ToolTip_Book
            KindOf = SELECTABLE SPELL_BOOK Immobile
            KindOf = SELECTABLE       ; a later KindOf does not take the spellbook back
            CrushWeapon = Varn_Crush
            CrushRevengeWeapon = Varn_Revenge
            OCL = FINAL OCL_Varn_Death
            DisplayNameExtra = ignored
        End
    )");
    TObjecte& o = Object("Varn_Spellbook");
    EXPECT_EQ(o.DisplayName, "object:varn_book");
    EXPECT_EQ(o.Description, "controlbar:tooltip_book");
    // The later line replaces the text of the earlier one, and the blanks and the comment behind
    // the value are cut off. The spellbook flag checked next was set by the first line and is not
    // recomputed.
    EXPECT_EQ(o.KindOf, "SELECTABLE");
    EXPECT_TRUE(o.Spellbook);
    EXPECT_EQ(o.CrushWeaponName, "varn_crush");
    EXPECT_EQ(o.CrushRevengeWeaponName, "varn_revenge");
    // The name is the second word of the line. FINAL in front of it is skipped.
    EXPECT_EQ(o.DeathOCLName, "ocl_varn_death");
}

// The state blocks of a model nest inside the module, with or without a
// value and however long their first word: a KindOf inside them is the
// module's (the first object keeps its own), one after the module's "End"
// the object's (the second object takes it).
TEST_F(ObjectFields, AModelsNestedStatesEndBeforeTheObjectGoesOn) {
    // The same art is used in both objects. ModelConditionStateExtra is there as a trap: if it
    // opened a block, the End of the module would close that block and the reader would believe
    // itself still inside the module.
    const std::string draw = R"(
            Draw = W3DScriptedModelDraw ModuleTag_Draw
                DefaultModelConditionState
                    Model = Varn_Knight_SKN
                End
                AnimationState        = MOVING
                    AnimationName = Varn_Knight_WLK
                    KindOf = NOT_THE_OBJECTS
                End
                IdleAnimationState
                End
                TransitionState=UP_TO_DOWN
                    KindOf = NOT_THE_OBJECTS
                End
                DefaultConditionState = NONE
                    KindOf = NOT_THE_OBJECTS
                End
                ModelConditionStateExtra = 1
                KindOf = NOT_THE_OBJECTS
            End
    )";
    // The first object has its KindOf before the art, the second after it. An End that closes too
    // much lets a NOT_THE_OBJECTS line overwrite INFANTRY. A block left open would swallow
    // CAVALRY. One order alone would miss one of the two mistakes.
    Load("Object Varn_Knight\nKindOf = INFANTRY\n" + draw + "End\nObject Varn_Rider\n" + draw +
         "KindOf = CAVALRY\nEnd\n");
    EXPECT_EQ(Object("Varn_Knight").KindOf, "INFANTRY");
    EXPECT_EQ(Object("Varn_Rider").KindOf, "CAVALRY");
}

// Only the game's block words open a block. Art that the game reads as
// fields (with or without "="), script text with its own "End" lines and
// block words and "End" in other letter cases leave the nesting as it was:
// each object's KindOf after its art is its own, one inside a module never,
// and the health of an auto-resolve block is not the object's.
TEST_F(ObjectFields, OnlyBlockWordsOpenBlocksAndTheObjectsKindOfSurvivesItsArt) {
    // Name serves as the file name and as the object name, so a row can be found again by it after
    // the load.
    struct Case {
        const char* Name;
        const char* Art;
    };
    // In ScriptText the End of the if statement and the bare ModelConditionState stand between
    // BeginScript and EndScript and must not count. Animation depends on its place: under
    // AnimationState, as in AnyLetterCase, it opens a block that END closes, while under
    // DefaultModelConditionState it is a field and the next End closes the state.
    const Case cases[] = {
        {"FieldsWithoutEquals",
         "Draw = W3DScriptedModelDraw ModuleTag_Draw\n"
         "  ModelConditionState = NONE\n"
         "    ParticleSysBone Bone01 VarnSmoke FollowBone:Yes\n"
         "    WeatherTexture SNOWY Varn_Knight_Snow.tga\n"
         "    KindOf = NOT_THE_OBJECTS\n"
         "  End\n"
         "  ParticleSysBone Bone02 VarnSparks\n"
         "  KindOf = NOT_THE_OBJECTS\n"
         "End\n"},
        {"ScriptText",
         "Draw = W3DScriptedModelDraw ModuleTag_Draw\n"
         "  AnimationState = MOVING\n"
         "    BeginScript\n"
         "      if CurDrawableModelcondition(\"MOVING\") then\n"
         "        CurDrawableSetTransitionAnimState(\"TRANS_Walk\")\n"
         "      End\n"
         "      ModelConditionState\n"
         "      KindOf = NOT_THE_OBJECTS\n"
         "      MaxHealth = 999\n"
         "    EndScript\n"
         "    KindOf = NOT_THE_OBJECTS\n"
         "  End\n"
         "End\n"},
        {"AnyLetterCase",
         "DRAW = W3DScriptedModelDraw ModuleTag_Draw\n"
         "  animationstate = ATTACKING\n"
         "    Animation = Swing\n"
         "      AnimationName = Varn_Knight_ATK\n"
         "    END\n"
         "    KindOf = NOT_THE_OBJECTS\n"
         "  end\n"
         "  KindOf = NOT_THE_OBJECTS\n"
         "eNd\n"},
        {"AnimationAsAFieldAndSubBlocks",
         "Draw = W3DModelDraw ModuleTag_Draw\n"
         "  DefaultModelConditionState\n"
         "    Animation = Varn_Knight_IDL\n"
         "  End\n"
         "  KindOf = NOT_THE_OBJECTS\n"
         "End\n"
         "Behavior = AIUpdateInterface ModuleTag_AI\n"
         "  Turret\n"
         "    TurretTurnRate = 60\n"
         "  End\n"
         "  KindOf = NOT_THE_OBJECTS\n"
         "End\n"},
        {"UnknownBareWords",
         "Behavior = SlowDeathBehavior ModuleTag_Death\n"
         "  DestructionDelay\n"
         "  DeathFX\n"
         "  KindOf = NOT_THE_OBJECTS\n"
         "End\n"},
        {"AutoResolveFigures",  // the campaign map's, none the object's
         "AutoResolveBody\n"
         "  Type = Simple\n"
         "  MaxHealth = 3\n"
         "End\n"
         "AutoResolveArmor\n"
         "  Armor = AutoResolveHide\n"
         "  Conditions = None\n"
         "End\n"
         "AutoResolveWeapon\n"
         "  Weapon = AutoResolveClaws\n"
         "  KindOf = NOT_THE_OBJECTS\n"
         "End\n"},
    };
    std::vector<TBigEntry> files;
    // Each row becomes a file of its own. KindOf stands before and after the art, so INFANTRY in
    // the result means that the reader still thought itself inside a block when the second line
    // came.
    for (const Case& c : cases)
        files.push_back(
            {std::string("data\\ini\\object\\") + c.Name + ".ini",
             std::string("Object ") + c.Name + "\nKindOf = INFANTRY\n" + c.Art + "KindOf = CAVALRY SELECTABLE\nEnd\n"});
    Load(std::move(files));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Object(c.Name).KindOf, "CAVALRY SELECTABLE");
        // The 999 inside the script and the 3 in the auto-resolve body both look like health lines
        // at first sight. Neither may reach the object.
        EXPECT_EQ(Object(c.Name).Health->Wert, 0);
    }
    // Depth and Script live on between files, so a block or script left open by one row would
    // carry into the next. After the last file both have to be back at rest.
    EXPECT_EQ(Parser.Depth, 0);
    EXPECT_FALSE(Parser.Script);
}

// Every block word of the game opens its block in any letter case, alone,
// with a name or with "= value" after it; the word with a letter more or
// one less, one letter changed, or followed by another character, is a
// field. Each object has
// as many "End" lines after the word as it had blocks open before it: its
// KindOf after them is read only when the word opened nothing.
TEST_F(ObjectFields, EachBlockWordOpensItsBlockAndNoNearWordDoes) {
    // Where and Open belong together: Open must equal the number of blocks that the lines in Where
    // leave open. Otherwise the End lines built from it no longer fit.
    struct Word {
        const char* Text;
        const char* Where;  // the lines that open the blocks the word stands in
        int Open;           // how many they open
    };
    // The table keeps raw pointers into this text and the next one. Both have to be declared
    // before the table and stay unchanged while it is in use.
    const std::string module = "Behavior = AIUpdateInterface ModuleTag_AI\n";
    // Opens two levels, the module and an animation state. Animation needs the second one, since
    // it opens a block just inside such a state.
    const std::string states = "Draw = W3DScriptedModelDraw ModuleTag_Draw\nAnimationState = IDLE\n";
    // Words with an empty Where are blocks that stand directly in an object. The others are tried
    // inside a module, and Animation one level deeper.
    const Word words[] = {
        {"ReplaceModule", "", 0},
        {"AddModule", "", 0},
        {"InheritableModule", "", 0},
        {"OverrideableByLikeKind", "", 0},
        {"ArmorSet", "", 0},
        {"WeaponSet", "", 0},
        {"LocomotorSet", "", 0},
        {"UnitSpecificSounds", "", 0},
        {"UnitSpecificFX", "", 0},
        {"Prerequisites", "", 0},
        {"ThreatBreakdown", "", 0},
        {"AutoResolveArmor", "", 0},
        {"AutoResolveBody", "", 0},
        {"AutoResolveWeapon", "", 0},
        {"ModelConditionState", module.c_str(), 1},
        {"DefaultModelConditionState", module.c_str(), 1},
        {"ConditionState", module.c_str(), 1},
        {"DefaultConditionState", module.c_str(), 1},
        {"AnimationState", module.c_str(), 1},
        {"IdleAnimationState", module.c_str(), 1},
        {"TransitionState", module.c_str(), 1},
        {"LodOptions", module.c_str(), 1},
        {"Turret", module.c_str(), 1},
        {"AltTurret", module.c_str(), 1},
        {"FormationRow", module.c_str(), 1},
        {"FireWeaponNugget", module.c_str(), 1},
        {"GridDecalTemplate", module.c_str(), 1},
        {"ComboHorde", module.c_str(), 1},
        {"Animation", states.c_str(), 2},
    };
    const auto upper = [](std::string t) {
        // The cast matters because toupper is undefined for negative values, which a plain char
        // may have.
        for (char& c : t) c = char(std::toupper(static_cast<unsigned char>(c)));
        return t;
    };
    const auto lower = [](std::string t) {
        for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    struct Case {
        std::string Name, Lines, KindOf;
    };
    std::vector<Case> cases;
    for (const Word& w : words) {
        const std::string t = w.Text;
        // For Turret the four opening forms are "Turret", "TURRET Tag_1", "turret = NAME" and
        // "Turret=NAME". The fields are "Turrets = 1", "Turret_2", "Turre", "Turre = 1", "XTurret"
        // and "TurQet", the last with the letter at index 6 / 2 = 3 exchanged.
        const std::pair<std::string, bool> lines[] = {
            {t, true},
            {upper(t) + " Tag_1", true},
            {lower(t) + " = NAME", true},
            {t + "=NAME", true},
            {t + "s = 1", false},
            {t + "_2", false},
            {t.substr(0, t.size() - 1), false},
            {t.substr(0, t.size() - 1) + " = 1", false},
            {"X" + t, false},
            {std::string(t).replace(t.size() / 2, 1, "Q"), false},
        };
        for (const auto& [line, opens] : lines) {
            std::string ends;
            // Closes as many blocks as were open before the word. For Turret inside a module that
            // is one End. If the word opened a block, that End closes it and the module stays
            // open. If not, it closes the module and the object goes on.
            for (int k = 0; k < w.Open; ++k) ends += "End\n";
            // The running number keeps the object names apart, because the lookup afterwards goes
            // by name. BEFORE means that the later KindOf line fell inside a block and was
            // skipped.
            cases.push_back(
                {"Case_" + std::to_string(cases.size()), w.Where + line + "\n" + ends, opens ? "BEFORE" : "AFTER"});
        }
    }
    std::string text;
    // The last End brings either outcome back to no open block: it closes the one still open after
    // a block word, or the object itself after a field. The next case thus starts level within the
    // same load.
    for (const Case& c : cases) text += "Object " + c.Name + "\nKindOf = BEFORE\n" + c.Lines + "KindOf = AFTER\nEnd\n";
    Load(text);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lines);
        EXPECT_EQ(Object(c.Name).KindOf, c.KindOf);
    }
}

// A block of the object itself never stands inside a module: a module
// without its "End" ends there, and the set is the object's.
TEST_F(ObjectFields, AnObjectBlockAfterAModuleWithoutEndIsTheObjects) {
    // Two blocks are open when ArmorSet comes, the Draw module and its state, and both have to be
    // given up there. Counted as nested, the set would be the third level, its End would lead back
    // to the second, and the KindOf line would be skipped as part of the module.
    Load(R"(
        Object Varn_Knight
            Draw = W3DModelDraw ModuleTag_Draw
                ModelConditionState = NONE
                    Model = Varn_Knight_SKN
            ArmorSet
                Armor = Varn_Armor
            End
            KindOf = CAVALRY
        End
    )");
    TObjecte& o = Object("Varn_Knight");
    ASSERT_EQ(o.ArmorSet.size(), 1u);
    EXPECT_EQ(o.ArmorSet[0]->Name, "varn_armor");
    // Shows that the End of the set closed just the set and that nothing of the unfinished module
    // is still open.
    EXPECT_EQ(o.KindOf, "CAVALRY");
}

// Five different keys feed the one list of the object, among them the TriggeredBy line inside a
// module. UpgradeCameo1 begins with Upgrade but is another key, and ConflictsWith names upgrades
// that are not wanted, so both are left out.
TEST_F(ObjectFields, UpgradesOfEveryTriggerLineAccumulateInLowerCase) {
    Load(R"(
        Object Varn_Smith
            Behavior = ArmorUpgrade ModuleTag_A
                TriggeredBy = Upgrade_Forge Upgrade_Banner
            End
            RequiredUpgrades = Upgrade_Iron
            UpgradeRequired = Upgrade_Steel
            RequiredUpgradeNames = Upgrade_Mithril
            Upgrade = Upgrade_Forge
            UpgradeCameo1 = Upgrade_Cameo
            ConflictsWith = Upgrade_Other
        End
    )");
    // The order is that of the lines, and upgrade_forge appears twice. Unlike the flag lists of
    // the sets, this list does not drop repeats, so code that uses it has to cope with them.
    EXPECT_EQ(Object("Varn_Smith").Upgrades, (TStringList{"upgrade_forge", "upgrade_banner", "upgrade_iron",
                                                          "upgrade_steel", "upgrade_mithril", "upgrade_forge"}));
}

// The object keeps the first CommandSet line it meets, whether that stands in the object or in a
// module. A CommandSetUpgrade module stores its own line independently of this.
TEST_F(ObjectFields, TheFirstCommandSetLineWins) {
    Load(R"(
        Object ObjectLevelFirst
            CommandSet = Varn_CS
            Behavior = CommandSetUpgrade ModuleTag_CS
                CommandSet = Varn_CS_Upgraded
                TriggeredBy = Upgrade_Banner
            End
            CommandSet = Varn_CS_Late
        End
        Object ModuleFirst
            Behavior = CommandSetUpgrade ModuleTag_CS
                CommandSet = Varn_CS_Upgraded
            End
            CommandSet = Varn_CS
        End
    )");
    TObjecte& a = Object("ObjectLevelFirst");
    // The first line stands in the object, so neither the line of the module nor the late one
    // replaces it.
    EXPECT_EQ(a.CommandSetName, "varn_cs");
    ASSERT_EQ(a.CommandSetUpgrade.size(), 1u);
    EXPECT_EQ(a.CommandSetUpgrade[0]->CommandSetName, "varn_cs_upgraded");
    EXPECT_EQ(a.CommandSetUpgrade[0]->Name, "moduletag_cs");
    EXPECT_EQ(a.CommandSetUpgrade[0]->Triggers.Required, (TStringList{"upgrade_banner"}));

    TObjecte& b = Object("ModuleFirst");
    // Here the line of the module comes first, so the object takes varn_cs_upgraded and the line
    // at object level comes too late. The one line fills both the object and the module record.
    EXPECT_EQ(b.CommandSetName, "varn_cs_upgraded");
    ASSERT_EQ(b.CommandSetUpgrade.size(), 1u);
    EXPECT_EQ(b.CommandSetUpgrade[0]->CommandSetName, "varn_cs_upgraded");
}

using HordeSection = ObjectLoad;

// The values of a horde count between the header of a horde container and the End that belongs to
// it. The three objects try lines before, inside and after it, a nested block, another container
// kind, and an object without any horde container.
TEST_F(HordeSection, ANestedBlockDoesNotEndTheHordeContainerItsOwnEndDoes) {
    Load(R"(
        Object Varn_Horde
            Slots = 99
            Behavior = HordeContain ModuleTag_Horde
                InitialPayload = Varn_Spearman 5
                Slots = 5
                FormationRow
                    Flag = Yes
                End
                FrontAngle = 45
                FlankedDelay = 2000
                AttributeModifiers = Varn_Formation
                AlternateFormation = Varn_Horde_Wedge
            End
            FrontAngle = 90           ; after the container: not read
        End
        Object Ashen_Riders
            Behavior = HorseHordeContain ModuleTag_Horde
                InitialPayload=Ashen_Rider
                Slots = 3
            End
            Behavior = TransportContain ModuleTag_Wagon
                Slots = 10            ; another module's places, not the horde's
            End
            Slots = 4                 ; the container's own End closed it
        End
        Object Varn_Cart
            Slots = 8                 ; a new object opens no horde container
        End
    )");
    TObjecte& v = Object("Varn_Horde");
    // The unit is the first word of the payload, with its letter case kept, whereas the formation
    // names below are lowered.
    EXPECT_EQ(v.Einheit, "Varn_Spearman");
    EXPECT_EQ(v.Anzahl->Wert, 5);
    // The line stands after the End of FormationRow, so 45 shows that this End did not close the
    // container. The later 90 shows that the next End did.
    EXPECT_EQ(v.FrontAngle->Wert, 45);
    EXPECT_EQ(v.FlankedDelay->Wert, 2000);
    EXPECT_EQ(v.FormationModifierName, "varn_formation");
    EXPECT_EQ(v.AlternateFormation, "varn_horde_wedge");

    TObjecte& a = Object("Ashen_Riders");
    // Read without blanks around the equals sign and without a number after the unit.
    EXPECT_EQ(a.Einheit, "Ashen_Rider");
    // The container has 3. The 10 of the transport module and the 4 in the object come after its
    // End and must not replace it.
    EXPECT_EQ(a.Anzahl->Wert, 3);
    EXPECT_EQ(Object("Varn_Cart").Anzahl->Wert, 0);
    // Back at zero after the load, so no container is still counted as open.
    EXPECT_EQ(Parser.Horde, 0);
}

// The same key stands before, inside and after the module. The last line matters most, since a
// reader that failed to notice the End would store afterwardsignored.
TEST_F(HordeSection, StanceTemplateIsReadOnlyInsideTheStancesModule) {
    Load(R"(
        Object Varn_Hero
            StanceTemplate = Outside
            Behavior = StancesBehavior ModuleTag_Stances
                StanceTemplate = Varn_Stances
            End
            StanceTemplate = AfterwardsIgnored
        End
    )");
    EXPECT_EQ(Object("Varn_Hero").StancesName, "varn_stances");
}

using LoadState = ObjectLoad;

// A new Object header does not close an upgrade module. The reader goes on filling the record it
// holds, which belongs to the first object, while object fields already go to the second. The End
// in the second object then closes the module.
TEST_F(LoadState, AModuleWithoutEndKeepsFillingItsRecordIntoTheNextObject) {
    Load(R"(
        Object First
            Behavior = AttributeModifierUpgrade ModuleTag_Bonus
                AttributeModifier = Bonus_One
        Object Second
                AttributeModifier = Bonus_Two     ; still the first object's module
                TriggeredBy = Upgrade_Late
                MaxHealth = 300                   ; an object field: the second object's
            End
            AttributeModifier = Bonus_Three       ; closed: read by no one
        End
    )");
    TObjecte& first = Object("First");
    TObjecte& second = Object("Second");
    ASSERT_EQ(first.AttributeModifier.size(), 1u);
    // Bonus_One was overwritten by the line under the second header. Bonus_Three came after the
    // End and is not stored in either object.
    EXPECT_EQ(first.AttributeModifier[0]->BonusName, "bonus_two");
    EXPECT_EQ(first.AttributeModifier[0]->Triggers.Required, (TStringList{"upgrade_late"}));
    EXPECT_TRUE(second.AttributeModifier.empty());
    EXPECT_EQ(second.Health->Wert, 300);
    // One TriggeredBy line serves two places: the trigger list of the open module, which is the
    // first object's, and the upgrade list of the object being read, which is the second's.
    EXPECT_EQ(second.Upgrades, (TStringList{"upgrade_late"}));
    EXPECT_FALSE(Parser.Modi);
}

// Two kinds of state are at work. The open weapon set outlives the end of a file, but lines are
// not read until the file has had a header of its own. The test relies on a.ini being read before
// b.ini.
TEST_F(LoadState, BlocksStayOpenAcrossFilesButEachFileStartsWithoutAnObject) {
    Load({
        {"data\\ini\\object\\a.ini",
         "Object Varn_Archer\n"
         "WeaponSet\n"
         "Weapon = PRIMARY Varn_Bow\n"},  // no End: the set stays open
        {"data\\ini\\object\\b.ini",
         "Weapon = SECONDARY Before_Header\n"  // no object of this file yet: ignored
         "MaxHealth = 77\n"
         "Object Varn_Knight\n"
         "Weapon = SECONDARY Varn_Dagger\n"  // the archer's set is still open
         "End\n"
         "Weapon = TERTIARY After_End\n"},
        {"data\\ini\\object\\c.ini", "MaxHealth = 88\n"},  // no header at all
        {"data\\ini\\weapon.ini", "Object NotAnObjectFile\n"},
    });
    // The placeholder, the archer and the knight. The file weapon.ini lies outside the object
    // folder, so its header makes no object.
    ASSERT_EQ(Db.ObjectList.size(), 3u);
    TObjecte& archer = Object("Varn_Archer");
    TObjecte& knight = Object("Varn_Knight");
    ASSERT_EQ(archer.WeaponSet.size(), 1u);
    const auto& slots = archer.WeaponSet[0]->WeaponList;
    // The empty slot of the WeaponSet header, the bow from the first file and the dagger from the
    // second. The weapon before the knight's header and the one after the End are not among them.
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[1]->WeaponName, "varn_bow");
    EXPECT_EQ(slots[2]->Position, "secondary");
    EXPECT_EQ(slots[2]->WeaponName, "varn_dagger");
    EXPECT_TRUE(knight.WeaponSet.empty());
    // The 77 came before the header in its file and the 88 in a file without a header, so neither
    // reached an object, not even the last one read.
    EXPECT_EQ(knight.Health->Wert, 0);
    EXPECT_FALSE(Parser.ObjectAnfang);  // the last file had no header
    // The End in the second file closed the set that the first file had opened.
    EXPECT_FALSE(Parser.Weap1);
}

// An include is read in place, as if its lines stood in the file that names it. The path counts
// from the folder of the including file, so "..\common" leads from varn to its neighbour folder.
TEST_F(LoadState, IncludedLinesBelongToTheObjectBeingRead) {
    Load({
        {"data\\ini\\object\\varn\\spearman.ini",
         "Object Varn_Spearman\n"
         "#include \"..\\common\\infantry.inc\"\n"
         "BuildCost = 120\n"
         "End\n"},
        {"data\\ini\\object\\common\\infantry.inc",
         "MaxHealth = 200\n"
         "LocomotorSet\n"
         "Locomotor = InfantryLoco\n"
         "Speed = 25\n"
         "End\n"},
    });
    // The included file also lies below the object folder, but only ".ini"
    // files are read on their own.
    ASSERT_EQ(Db.ObjectList.size(), 2u);
    TObjecte& o = Object("Varn_Spearman");
    EXPECT_EQ(o.Health->Wert, 200);
    // This line follows the include, which shows that the object is still the current one when
    // reading returns to the outer file.
    EXPECT_EQ(o.BuildCost->Wert, 120);
    ASSERT_EQ(o.LocomotorSet.size(), 1u);
    // The whole set, with its End, comes from the included file and still lands in the object of
    // the outer one.
    EXPECT_EQ(o.LocomotorSet[0]->Speed->Wert, 25);
}

using ObjectNumbers = ObjectLoad;

// A number can be written directly or as the name of a constant. A line that gives neither is
// reported and skipped, without stopping the load or losing an earlier value.
TEST_F(ObjectNumbers, ConstantsAndUnreadableNumbers) {
    // The constant has to exist before the load, because the lines are turned into numbers while
    // they are read.
    Define("VARN_COST", "250");
    Load(R"(
        Object Varn_Spearman
            BuildCost = VARN_COST
            BuildCost = lots        ; unreadable: the value read before stays
            MaxHealth = NO_SUCH_CONSTANT
            CommandPoints = 12      ; the load goes on
        End
    )");
    TObjecte& o = Object("Varn_Spearman");
    EXPECT_EQ(o.BuildCost->Wert, 250);
    // The name of the constant is kept beside the number, in its spelling. The unreadable second
    // line neither clears it nor adds to it.
    EXPECT_EQ(o.BuildCost->GameData, (TStringList{"VARN_COST"}));
    // An unknown constant leaves the start value in place, which is 0 here.
    EXPECT_EQ(o.Health->Wert, 0);
    EXPECT_EQ(o.CP->Wert, 12);
    ASSERT_EQ(Problems.Items.size(), 2u);
    EXPECT_EQ(Problems.Items[0].Entry, "data\\ini\\object\\test.ini");
    EXPECT_EQ(Problems.Items[0].Line, 4);
    // The reported text is the line without its indentation and its comment, in the original
    // letter case.
    EXPECT_EQ(Problems.Items[0].Text, "BuildCost = lots");
    EXPECT_EQ(Problems.Items[1].Text, "MaxHealth = NO_SUCH_CONSTANT");
}

}  // namespace
}  // namespace mr::testing
