/*
 * Builds the text files of a synthetic modification in memory and returns them as archive entries.
 * Generate keeps one TText buffer per target file and walks through numbered families, each of
 * which appends to many buffers in one pass, so that a weapon, upgrade or string and the blocks
 * naming it share a stem such as Gen7. Object blocks are requested one at a time through the
 * another lambda, which counts them and cuts their text into part files. The other buffers grow
 * until the end and are then moved into entries, unsorted; PackBig's default order sorts them.
 */
#pragma once
// Large invented modifications for measuring the load: the patterns of the
// demo data (soldiers with hordes, heroes with abilities and levels,
// buildings, child objects, warhead weapons, experience groups, German and
// English strings) repeated until the wanted number of objects is reached,
// with matching weapons, armor, modifier lists, upgrades, command sets,
// command buttons and strings. The output depends on the number only.

#include <string>
#include <string_view>
#include <vector>

#include "bigwriter/BigWriter.h"

namespace mr::gen {

// Entries of the main archive and of the English archive.
struct TGenerated {
    std::vector<TBigEntry> Main;
    // Holds a single entry, data\lotr.str. Main has an entry of the same name with the German
    // texts, which is why the two lists are kept apart.
    std::vector<TBigEntry> English;
    // Raised by the another lambda just before a block is written. Object and ChildObject blocks
    // both count, and the total never passes the number asked for.
    int Objects = 0;  // object blocks written
};

namespace detail {

// Text with CR LF line ends, as the game's files are written.
class TText {
public:
    // Public because Generate tests it for emptiness and moves it out into an entry.
    std::string S;
    // Appends one line. Returning the object lets calls be chained: t("a")("b") appends
    // "a\r\nb\r\n".
    TText& operator()(std::string_view a) {
        S += a;
        S += "\r\n";
        return *this;
    }
    // Joins its arguments into one line without separators, so spaces belong in the literals: t("x
    // = ", 5, "%") appends "x = 5%" and one line end.
    template <class... Parts>
    TText& operator()(std::string_view a, const Parts&... parts) {
        S += a;
        (Put(parts), ...);
        S += "\r\n";
        return *this;
    }

private:
    // One overload per kind of argument. The const char* one is needed: a literal converts equally
    // well to string_view and to std::string, so without it the call would be ambiguous. A single
    // char would go to the int overload and come out as its number.
    void Put(std::string_view p) { S += p; }
    void Put(const std::string& p) { S += p; }
    void Put(const char* p) { S += p; }
    void Put(int n) { S += std::to_string(n); }
};

// German texts in Windows-1252 (umlauts and sharp s), as the demo's table.
inline const std::string Ue = "\xFC", Ae = "\xE4", Oe = "\xF6", Sz = "\xDF";

}  // namespace detail

// With Objects at 0 or below the family loop does not run, and the result has the shared files but
// no object file. With ObjectsPerFile at 0 or below inFile never meets the limit again after the
// first block, so that all blocks land in one file.
inline TGenerated Generate(int Objects, int ObjectsPerFile = 50) {
    using detail::TText;
    TGenerated g;
    TText gamedata, constants, weapons, warheads, armor, modifiers, experience, commandsets, buttons, powers, upgrades,
        ocl, players, lotr, english, objects;
    // Names gathered in the loop for the player template, which is written after it. A name is
    // added only once its block has been granted.
    std::vector<std::string> heroes, buildings;
    // fileNo numbers the part file being filled, from 0; inFile counts the blocks already in it.
    int fileNo = 0, inFile = 0;

    // Turns the collected object text into the next part file and does nothing when there is none.
    // Counting from 1000 keeps the numbers at four digits for the first 9000 files, so that their
    // names sort in the order of writing.
    auto flushObjects = [&] {
        if (objects.S.empty()) return;
        g.Main.push_back(
            {"data\\ini\\object\\gen\\part" + std::to_string(1000 + fileNo) + ".ini", std::move(objects.S)});
        // A moved-from string has no specified content; clearing it makes the emptiness test above
        // and the next file's text reliable.
        objects.S.clear();
        ++fileNo;
        inFile = 0;
    };
    // One object block more; false once the wanted number is written.
    auto another = [&] {
        // Must be called before the first line of a block is appended, since it may close the
        // current file; on false the caller has to leave the loop without writing the block.
        if (g.Objects >= Objects) return false;
        // A full file is closed only when a further block comes. With 120 objects at 50 per file,
        // blocks 51 and 101 each trigger a flush, and the last 20 blocks wait for the flush after
        // the loop.
        if (inFile == ObjectsPerFile) flushObjects();
        if (inFile == 0) objects("; Generated objects, file ", fileNo)("");
        ++g.Objects;
        ++inFile;
        return true;
    };
    // The art of a model: read by the game, skipped by the program, and
    // most of the text of real object files.
    auto draw = [&](const std::string& model, int states) {
        // Belongs inside an open object block. It opens the Draw module here and closes it with
        // the last "End"; states is the number of animation states, and the condition names repeat
        // from the sixth on.
        objects("  ; ---- art ----")("  Draw = W3DScriptedModelDraw ModuleTag_Draw")("    OkToChangeModelColor = Yes")(
            "    DefaultModelConditionState")("      Model    = ", model, "_SKN")(
            "      Skeleton = ", model, "_SKL")("      WeaponLaunchBone = PRIMARY ARROWBONE")("    End");
        const char* conditions[] = {"MOVING", "ATTACKING", "DYING", "FIRING_OR_PREATTACK_A", "EMOTION_CELEBRATING"};
        for (int k = 0; k < states; ++k)
            objects("    AnimationState = ", conditions[k % 5])("      Animation = Anim", k)(
                "        AnimationName  = ", model, "_ANM", k)("        AnimationMode  = LOOP")(
                "        AnimationBlendTime = 10")("      End")("      Flags = RANDOMSTART")("    End");
        objects("  End")("");
    };
    // Writes one label to both tables, which keeps them in step. The quotes are added here, so the
    // texts are passed without them; a line break inside a text is the two characters \n, not a
    // real one.
    auto strings = [&](const std::string& label, const std::string& de, const std::string& en) {
        lotr(label)("\"", de, "\"")("END")("");
        english(label)("\"", en, "\"")("END")("");
    };
    // Writes a button together with the two strings its labels refer to, BUTTON:name and TIP:name,
    // so that neither label is left without a text. line is one more complete field, such as
    // "SpecialPower  = ...", and is left out when empty.
    auto button = [&](const std::string& name, const std::string& command, const std::string& line,
                      const std::string& de, const std::string& en) {
        buttons("CommandButton ", name)("  Command       = ", command);
        if (!line.empty()) buttons("  ", line);
        buttons("  TextLabel     = BUTTON:", name)("  DescriptLabel = TIP:", name)("  InPalantir    = Yes")("End")("");
        strings("BUTTON:" + name, "&" + de, "&" + en);
        strings("TIP:" + name, de + " f" + detail::Ue + "r die Truppen.\\nKostet Zeit.",
                en + " for the troops.\\nTakes time.");
    };

    gamedata("; Game-wide settings")("")("GameData")("  AttributeModifierArmorMaxBonus = 50%")("End")("");
    gamedata("#define STRUCTURE_BASE_HEALTH      2000")(
        "#define SIEGE_KINDS                SIEGEENGINE MACHINE CAN_ATTACK");
    // Later blocks use these numbers by name: a hero's BuildTime of #DIVIDE(HERO_BUILD_TIME 2)
    // comes to 30 and its power's ReloadTime of #MULTIPLY(SPELL_RELOAD_BASE 2) to 120000. A
    // renamed macro has to be renamed there too.
    constants("; Shared numbers")("#define HERO_BUILD_TIME 60")("#define SPELL_RELOAD_BASE 60000");
    constants("#define STANCE_ARMOR_BONUS 30%");
    weapons("; Weapons of the generated peoples. Times in milliseconds.")("");
    warheads("; Warheads (read through weapon.ini)")("");
    // StanceFury and StanceGuard are the names that the stance template in stances.ini refers to;
    // its middle stance has no modifier.
    modifiers("ModifierList StanceFury")("  Modifier = DAMAGE_MULT 120%")("  Modifier = ARMOR -10%")("End")("");
    modifiers("ModifierList StanceGuard")("  Modifier = ARMOR STANCE_ARMOR_BONUS")("  Modifier = SPEED 80%")("End")("");
    g.Main.push_back(
        {"data\\ini\\stances.ini",
         TText()("StanceTemplate SoldierStances")("  StanceAggressive")("    AttributeModifier StanceFury")("  End")(
             "  StanceBattle")("  End")("  StanceHoldGround")("    AttributeModifier StanceGuard")("  End")("End")
             .S});
    // Foot soldiers include this file by a relative path. From data\ini\object\gen,
    // "..\..\includes" leads to data\ini\includes, so moving either side means changing the other.
    g.Main.push_back({"data\\ini\\includes\\footsoldier.inc",
                      TText()("; Values shared by the foot soldiers")("  VisionRange          = 250")(
                          "  ShroudClearingRange  = 300")("  BountyValue          = 10")
                          .S});
    lotr("// German string table of the generated modification")("");
    english("// English string table of the generated modification")("");

    // One family per turn: a soldier and a horde, plus a child formation, a hero and a building
    // when f is a multiple of ten. Ten families from such an f therefore give 5 + 9 * 2 = 23
    // blocks. The count may run out inside a family: with Objects = 6 the last block is
    // Gen1Soldier, and Gen1Horde is not written.
    for (int f = 0; g.Objects < Objects; ++f) {
        const std::string F = "Gen" + std::to_string(f);
        const std::string unit = F + "Soldier", horde = F + "Horde";
        // Index into kinds and types below, so both arrays need three elements in this order.
        const int kind = f % 3;  // sword, bow, lance
        const char* kinds[] = {"INFANTRY", "INFANTRY ARCHER", "CAVALRY"};
        const char* types[] = {"SLASH", "PIERCE", "PIERCE"};
        // Cost and damage are macros that the blocks below use by name. Costs run from 50 to 249
        // and damage from 20 to 69; family 7 gets GEN7_COST 57 and GEN7_DAMAGE 27.
        const std::string cost = "GEN" + std::to_string(f) + "_COST";
        constants("#define ", cost, " ", 50 + f % 200)("#define GEN", f, "_DAMAGE ", 20 + f % 50);

        // Weapon, armor, bonuses and the upgrades of the family.
        weapons("Weapon ", unit, "Weapon")("  AttackRange       = ", kind == 1 ? 200 : 30)(
            "  DelayBetweenShots = ", 1000 + 100 * (f % 10))("  FiringDuration    = 400")(
            "  PreAttackDelay    = ", 100 * (f % 6))("  PreAttackType     = PER_ATTACK");
        if (kind == 2) weapons("  ClipReloadTime    = Min:1500 Max:2500");
        // An archer's damage lies in separate warhead weapons. The same upgrade is forbidden for
        // the plain arrow and required for the fire arrow, so the two nuggets exclude each other.
        if (kind == 1) {
            weapons("  ProjectileNugget")("    WarheadTemplateName   = ", unit, "Arrow")(
                "    ForbiddenUpgradeNames = Upgrade_", F, "FireArrows")("  End")("  ProjectileNugget")(
                "    WarheadTemplateName   = ", unit, "FireArrow")("    RequiredUpgradeNames  = Upgrade_", F,
                                                                   "FireArrows")("  End");
            // These are Weapon blocks too, but they go to the warheads buffer and hence to
            // warheads.inc. Their names must match the WarheadTemplateName values above.
            warheads("Weapon ", unit, "Arrow")("  DamageNugget")(
                "    Damage      = GEN", f, "_DAMAGE")("    DamageType  = PIERCE")("  End")("End")("");
            warheads("Weapon ", unit, "FireArrow")("  DamageNugget")(
                "    Damage      = GEN", f, "_DAMAGE")("    DamageType  = PIERCE")("  End")("  DamageNugget")(
                "    Damage      = 20")("    DamageType  = FLAME")("  End")("End")("");
        } else {
            weapons("  DamageNugget")("    Damage      = GEN", f, "_DAMAGE")(
                "    DamageType  = ", types[kind])("    DeathType   = NORMAL")("  End");
        }
        // Still inside the weapon block, which is closed below. As 7 and 3 have no common factor,
        // the extra nugget reaches each kind in turn: family 0 is sword, 7 is bow, 14 is lance.
        if (f % 7 == 0)
            weapons("  DOTNugget")("    Damage         = 5")("    DamageType     = POISON")(
                "    DamageInterval = 1000")("    DamageDuration = 5000")("  End");
        weapons("End")("");
        // A block of its own, so it has to follow the End of the main weapon. The lance soldier
        // names it as its CrushWeapon.
        if (kind == 2)
            weapons("Weapon ", unit, "Trample")("  DamageNugget")("    Damage          = 50")(
                "    DamageType      = CRUSH")("    AcceptDamageAdd = No")("  End")("End")("");
        for (const char* suffix : {"Armor", "HeavyArmor"}) {
            // Tells the two suffixes apart by their first letter; a further suffix beginning with
            // H would count as heavy.
            const bool heavy = suffix[0] == 'H';
            armor("Armor ", unit, suffix)("  Armor = DEFAULT 100%")("  Armor = SLASH   ", heavy ? "50%" : "75%")(
                "  Armor = PIERCE  ", heavy ? "25%" : "50%")("  Armor = CRUSH   100%")("  Armor = FLAME   125%")(
                "  FlankedPenalty = 120%")("End")("");
        }
        // BladesBonus is applied by the soldier's upgrade module. Rank2 is shared by experience
        // levels, the child formation and the hero's aura.
        modifiers("ModifierList ", F, "BladesBonus")("  Modifier = DAMAGE_ADD 25%")("End")("");
        modifiers("ModifierList ", F,
                  "Rank2")("  Modifier = ARMOR       10%")("  Modifier = DAMAGE_MULT 150%")("End")("");
        // Each family gets the three upgrades whatever its kind, so FireArrows exists for
        // swordsmen as well, though only a bow weapon refers to it.
        for (const char* up : {"Blades", "HeavyArmor", "FireArrows"}) {
            upgrades("Upgrade Upgrade_", F, up)("  DisplayName = UPGRADE:", F, up)("  UpgradeType = PLAYER")(
                "  BuildCost   = ", 500 + f % 500)("  BuildTime   = 30")("End")("");
            strings("UPGRADE:" + F + up, std::string(up) + " Verbesserung " + std::to_string(f),
                    std::string(up) + " upgrade " + std::to_string(f));
        }
        // Levels of the soldiers of every three families together.
        if (f % 3 == 0) {
            // The macro stands for three soldier names, so that one set of levels serves three
            // families: at f = 6, GEN_GROUP2 is Gen6Soldier Gen7Soldier Gen8Soldier.
            const std::string group = "GEN_GROUP" + std::to_string(f / 3);
            experience("#define ", group, " Gen", f, "Soldier Gen", f + 1, "Soldier Gen", f + 2, "Soldier");
            // Levels 1 to 3 require 0, 100 and 200 experience and award 10, 20 and 30.
            for (int r = 1; r <= 3; ++r) {
                experience("ExperienceLevel ", group, "Level", r)("  TargetNames        = ", group)(
                    "  RequiredExperience = ", 100 * (r - 1))("  ExperienceAward    = ", 10 * r)(
                    "  Rank               = ", r);
                // The first level has no bonus. F is the first family of the group, so Gen7Soldier
                // and Gen8Soldier use Gen6Rank2.
                if (r > 1) experience("  AttributeModifiers = ", F, "Rank2");
                experience("End")("");
            }
        }
        // The horde's buttons and command set.
        button("Button_" + F + "Blades", "PLAYER_UPGRADE", "Upgrade       = Upgrade_" + F + "Blades",
               "Geschmiedete Klingen " + std::to_string(f), "Forged blades " + std::to_string(f));
        // Named by the command set of a barracks, which may belong to an earlier family.
        button("Button_Build" + F, "UNIT_BUILD", "Object        = " + horde, "Rekrutieren " + std::to_string(f),
               "Recruit " + std::to_string(f));
        // Button_StanceHoldGround is shared by the command sets and written once, after the loop.
        commandsets("CommandSet ", horde, "CommandSet")("  1 = Button_", F,
                                                        "Blades")("  2 = Button_StanceHoldGround")("End")("");

        // Cannot fail here: the loop condition has just made sure that a block is left, and
        // nothing has been counted since. The later calls in the family can.
        if (!another()) break;
        objects("Object ", unit)("  DisplayName     = NAME:", unit)("  Description     = DESC:", unit)(
            "  KindOf          = ", kinds[kind], " SELECTABLE CAN_ATTACK")(
            "  BuildCost       = ", cost)("  BuildTime       = 10")("  CommandPoints   = 4");
        // Lance soldiers go without the shared foot soldier values and get the crush fields
        // instead.
        if (kind != 2) objects("  #include \"..\\..\\includes\\footsoldier.inc\"");
        if (kind == 2) objects("  CrushWeapon     = ", unit, "Trample")("  MinCrushVelocityPercent  = 50%");
        objects("");
        draw("GU" + unit, 4);
        // The two armor sets differ by the flag PLAYER_UPGRADE, which the ArmorUpgrade module
        // below names as its ArmorSetFlag and ties to the HeavyArmor upgrade. MaxHealth runs from
        // 150 to 340 in steps of 10 and starts over every 20 families.
        objects("  ArmorSet")("    Conditions    = None")("    Armor         = ", unit, "Armor")("  End")("  ArmorSet")(
            "    Conditions    = PLAYER_UPGRADE")("    Armor         = ", unit, "HeavyArmor")("  End")("")(
            "  WeaponSet")("    Conditions    = None")("    Weapon        = PRIMARY ", unit, "Weapon")("  End")("")(
            "  LocomotorSet")("    Locomotor     = GenFootLocomotor")("    Condition     = SET_NORMAL")(
            "    Speed         = ", kind == 2 ? 80 : 50)("  End")("")("  Body = HealthBody ModuleTag_Body")(
            "    MaxHealth     = ", 150 + 10 * (f % 20))("  End")("")("  Behavior = ArmorUpgrade ModuleTag_HeavyArmor")(
            "    TriggeredBy   = Upgrade_", F, "HeavyArmor")("    ArmorSetFlag  = PLAYER_UPGRADE")("  End")(
            "  Behavior = AttributeModifierUpgrade ModuleTag_Blades")("    TriggeredBy       = Upgrade_", F, "Blades")(
            "    AttributeModifier = ", F, "BladesBonus")("  End")("End")("");
        strings("NAME:" + unit, "Schwertk" + detail::Ae + "mpfer " + std::to_string(f),
                "Swordsman " + std::to_string(f));
        strings("DESC:" + unit,
                "Standhafte Fu" + detail::Sz + "soldaten.\\nStark gegen Sch" + detail::Ue + "tzen " + std::to_string(f),
                "Steadfast foot soldiers.\\nStrong against archers " + std::to_string(f));

        // When the count ends here, the horde's buttons and command set have already been written,
        // since they come before the soldier.
        if (!another()) break;
        // The price is five times the soldier's, given as an expression: for family 7 it is 57 * 5
        // = 285. The 20 command points are likewise five times the soldier's 4.
        objects("; The horde: five soldiers")("Object ", horde)("  DisplayName     = NAME:", horde)(
            "  Description     = DESC:", horde)("  KindOf          = HORDE ", kinds[kind], " SELECTABLE")(
            "  BuildCost       = #MULTIPLY(", cost, " 5)")("  BuildTime       = 30")("  CommandPoints   = 20")(
            "  CommandSet      = ", horde, "CommandSet")("");
        draw("GU" + horde, 2);
        // Slots, InitialPayload and Members all say five; a horde of another size needs all three
        // changed, along with the factor in BuildCost.
        objects("  LocomotorSet")("    Locomotor     = GenFootLocomotor")("    Condition     = SET_NORMAL")(
            "    Speed         = 50")("  End")("")("  Behavior = StancesBehavior ModuleTag_Stances")(
            "    StanceTemplate = SoldierStances")("  End")("")("  Behavior = HordeContain ModuleTag_Horde")(
            "    Slots              = 5")("    InitialPayload     = ", unit,
                                          " 5")("    FormationRow")("      Members          = 5")("    End")(
            "    FrontAngle         = 90")("    FlankedDelay       = 3000")("  End")("End")("");
        strings("NAME:" + horde, "Trupp " + std::to_string(f), "Troop " + std::to_string(f));
        strings("DESC:" + horde, "F" + detail::Ue + "nf Soldaten " + std::to_string(f),
                "Five soldiers " + std::to_string(f));

        if (f % 10 != 0) continue;
        // Every tenth family: a child formation, a hero and a building.
        if (!another()) break;
        // The first name is the new object, the second the horde it derives from, as in
        // "ChildObject Gen0HordeWall Gen0Horde". The horde is always the block before it, though a
        // file change may fall between them.
        objects("ChildObject ", horde, "Wall ", horde)("  DisplayName     = NAME:", horde,
                                                       "Wall")("  Behavior = HordeContain ModuleTag_Horde")(
            "    AlternateFormation = ", horde)("    AttributeModifiers = ", F, "Rank2")("  End")("End")("");
        strings("NAME:" + horde + "Wall", "Schildwall " + std::to_string(f), "Shield wall " + std::to_string(f));

        const std::string hero = F + "Hero";
        if (!another()) break;
        // The hero's weapon, power, upgrade, buttons and levels also come after the check, so none
        // of them is written for a hero that has no block.
        heroes.push_back(hero);
        weapons("Weapon ", hero, "Sword")("  AttackRange = 30")("  DelayBetweenShots = 1000")("  DamageNugget")(
            "    Damage      = 100")("    DamageType  = SLASH")("  End")("End")("");
        modifiers("ModifierList ", hero, "Rally")("  Modifier = DAMAGE_MULT 200%")("  Duration = 20000")("End")("");
        // The name Power + hero + Rally recurs in the button and in two modules of the hero, and
        // has to stay the same in all of them.
        powers("SpecialPower Power", hero, "Rally")("  ReloadTime = #MULTIPLY(SPELL_RELOAD_BASE 2)")("End")("");
        upgrades("Upgrade Upgrade_", hero, "Rally")("  DisplayName = UPGRADE:", hero, "Rally")("End")("");
        strings("UPGRADE:" + hero + "Rally", "Sammelruf " + std::to_string(f), "Rally " + std::to_string(f));
        button("Button_" + hero + "Rally", "SPECIAL_POWER", "SpecialPower  = Power" + hero + "Rally",
               "Sammelruf " + std::to_string(f), "Rally " + std::to_string(f));
        // A thrown weapon: an ability that fires a weapon of the hero's own.
        button("Button_" + hero + "Strike", "FIRE_WEAPON", "WeaponSlot    = SECONDARY", "Wurf " + std::to_string(f),
               "Throw " + std::to_string(f));
        commandsets("CommandSet ", hero, "CommandSet")("  1 = Button_", hero, "Rally")(
            "  2 = Button_", hero, "Strike")("  4 = Button_StanceHoldGround")("End")("");
        // The levels stand in the file as 1, 3, 2, 5, 4, so file order is not rank order. Rank and
        // RequiredExperience both come from r; the requirements read 0, 1000, 500, 2000, 1500.
        for (int r : {1, 3, 2, 5, 4}) {
            experience("ExperienceLevel ", hero, "Level", r)("  TargetNames        = ", hero)(
                "  RequiredExperience = ", 500 * (r - 1))("  Rank               = ", r);
            // Level 3 grants the upgrade that triggers the hero's UnpauseSpecialPowerUpgrade
            // module; the rally power itself is set to start paused.
            if (r == 3) experience("  Upgrades           = Upgrade_", hero, "Rally");
            experience("End")("");
        }
        // The hero borrows from its own family: the soldier's heavy armor, the soldier's weapon in
        // the SECONDARY slot that the Strike button fires, and Rank2 as the bonus of its aura.
        objects("Object ", hero)("  DisplayName     = NAME:", hero)(
            "  Description     = DESC:", hero)("  KindOf          = HERO INFANTRY SELECTABLE CAN_ATTACK")(
            "  BuildCost       = 1500")("  BuildTime       = #DIVIDE(HERO_BUILD_TIME 2)")("  CommandPoints   = 10")(
            "  CommandSet      = ", hero, "CommandSet")("")("  ArmorSet")("    Conditions    = None")(
            "    Armor         = ", unit, "HeavyArmor")("  End")("  WeaponSet")("    Conditions    = None")(
            "    Weapon        = PRIMARY ", hero, "Sword")("    Weapon        = SECONDARY ", unit,
                                                           "Weapon")("  End")("  Body = HealthBody ModuleTag_Body")(
            "    MaxHealth     = 1000")("  End")("  Behavior = StancesBehavior ModuleTag_Stances")(
            "    StanceTemplate = SoldierStances")("  End")("  Behavior = UnpauseSpecialPowerUpgrade ModuleTag_Unlock")(
            "    SpecialPowerTemplate = Power", hero, "Rally")("    TriggeredBy          = Upgrade_", hero, "Rally")(
            "  End")("  Behavior = SpecialPowerModule ModuleTag_Rally")("    SpecialPowerTemplate = Power", hero,
                                                                        "Rally")("    StartsPaused         = Yes")(
            "    AttributeModifier    = ", hero, "Rally")("    AttributeModifierRange = 200")("  End")(
            "  Behavior = AttributeModifierAuraUpdate ModuleTag_Aura")(
            "    BonusName    = ", F, "Rank2")("    RefreshDelay = 2000")("    Range        = 200")("  End")("End")("");
        strings("NAME:" + hero, "Held " + std::to_string(f), "Hero " + std::to_string(f));
        strings("DESC:" + hero, "Anf" + detail::Ue + "hrer " + std::to_string(f), "Leader " + std::to_string(f));

        if (!another()) break;
        const std::string building = F + "Barracks";
        // The block stays open for the loop below. Slots 1 and 2 are taken here, so k = 1 to 9
        // fill slots 3 to 11: for family 10, slot 3 is Button_BuildGen11 and slot 11 is
        // Button_BuildGen19.
        commandsets("CommandSet ", building, "CommandSet")("  1 = Button_Build", F)("  2 = Button_", F, "Blades");
        // It trains the troops of the nine families after it too, which have no barracks of their own.
        for (int k = 1; k < 10; ++k) commandsets("  ", k + 2, " = Button_BuildGen", f + k);
        commandsets("End")("");
        objects("Object ", building)("  DisplayName     = NAME:", building)(
            "  KindOf          = STRUCTURE IMMOBILE SELECTABLE")("  BuildCost       = 400")("  BuildTime       = 40")(
            "  CommandSet      = ", building, "CommandSet")("  ArmorSet")("    Conditions    = None")(
            "    Armor         = ", unit, "Armor")("  End")("  Body = StructureBody ModuleTag_Body")(
            "    MaxHealth     = #MULTIPLY(STRUCTURE_BASE_HEALTH 2)")("  End")(
            "  Behavior = AutoDepositUpdate ModuleTag_Income")("    DepositTiming = 10000")("    DepositAmount = 20")(
            "  End")("End")("");
        strings("NAME:" + building, "Kaserne " + std::to_string(f), "Barracks " + std::to_string(f));
        buildings.push_back(building);
    }
    // Saves the last part file, full or not. Every way out of the loop leads here, and without
    // this call the blocks since the last file change would be lost.
    flushObjects();

    // The one button without an extra field, hence the empty line argument.
    button("Button_StanceHoldGround", "CHANGE_STANCE", "", "Stellung halten", "Hold ground");
    strings("HINT:LoadingTip1", "Nur auf Englisch", "English only");
    // Written to the English buffer directly rather than through strings, so that this label is
    // absent from the German table.
    english("HINT:EnglishOnly")("\"Only in English\"")("END");
    players("PlayerTemplate FactionGen")("  Side              = Gen")("  PlayableSide      = Yes")(
        "  DisplayName       = FACTION:Gen")("  StartMoney        = 1000");
    // Each name brings its own leading space, which gives "BuildableHeroesMP = Gen0Hero
    // Gen10Hero". The first hero is the fourth block, so with fewer than four objects the field is
    // left out.
    std::string list;
    for (const std::string& h : heroes) list += " " + h;
    if (!list.empty()) players("  BuildableHeroesMP =", list);
    // The people starts with every barracks, so that its build tree reaches every object.
    for (std::size_t k = 0; k < buildings.size(); ++k) players("  StartingUnit", int(k), " = ", buildings[k]);
    players("End");
    strings("FACTION:Gen", "K" + detail::Oe + "nigreich", "Kingdom");
    // Gen0Soldier is the very first block, so the name exists as soon as one object is generated.
    ocl("ObjectCreationList OCL_GenNothing")("  CreateObject")("    ObjectNames = Gen0Soldier")("    Count = 1")(
        "  End")("End");
    // Comes last in weapon.ini, so the arrows are defined after the weapons that name them. Both
    // files lie in data\ini, which is why the bare file name is enough.
    weapons("; ---- Arrow warheads ----")("#include \"warheads.inc\"");

    // From here on the buffers are moved out, so nothing may be appended to one after its line.
    g.Main.push_back({"data\\ini\\_gamedata.inc", std::move(constants.S)});
    g.Main.push_back({"data\\ini\\gamedata.ini", std::move(gamedata.S)});
    g.Main.push_back({"data\\ini\\weapon.ini", std::move(weapons.S)});
    g.Main.push_back({"data\\ini\\warheads.inc", std::move(warheads.S)});
    g.Main.push_back({"data\\ini\\armor.ini", std::move(armor.S)});
    g.Main.push_back({"data\\ini\\attributemodifier.ini", std::move(modifiers.S)});
    g.Main.push_back({"data\\ini\\experiencelevels.ini", std::move(experience.S)});
    g.Main.push_back({"data\\ini\\commandset.ini", std::move(commandsets.S)});
    g.Main.push_back({"data\\ini\\commandbutton.ini", std::move(buttons.S)});
    g.Main.push_back({"data\\ini\\specialpower.ini", std::move(powers.S)});
    g.Main.push_back({"data\\ini\\upgrade.ini", std::move(upgrades.S)});
    g.Main.push_back({"data\\ini\\objectcreationlist.ini", std::move(ocl.S)});
    g.Main.push_back({"data\\ini\\playertemplate.ini", std::move(players.S)});
    g.Main.push_back({"data\\lotr.str", std::move(lotr.S)});
    // Has the same path as the German table just added to Main, but goes into the other list.
    g.English.push_back({"data\\lotr.str", std::move(english.S)});
    return g;
}

}  // namespace mr::gen
