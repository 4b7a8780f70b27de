#pragma once
// The reader of the object definition files (every entry below
// "data\ini\object\"): one TObjecte per "Object", "ChildObject" or
// "ObjectReskin" header (a reskin is a child of the object it names),
// with its values, its armor, locomotor and weapon sets and the behaviour
// modules the evaluation needs. It stores names only; the cross-linking
// turns them into references later.
//
// The reader is a line-driven state machine. Every line after the first
// header of a file belongs to the last object read, and every line is
// offered to the readers of each record block that is open. The nesting of
// blocks is followed as the game reads it (a table of block words decides
// which lines open a block; "End" in any letter case closes the innermost;
// script text between BeginScript and EndScript and the auto-resolve
// blocks of the campaign map are skipped), so a line
// inside a module is told from a line of the object. For the record blocks
// an "End" closes every one at once; only the horde container counts its
// "End" lines (it closes at the second, so a horde module with one block
// inside is read to its end).
//
// One TObjectParser serves a whole load: its block state carries over from
// one object and one file to the next, so a block whose "End" is missing
// keeps filling its record (of the object that opened it) until the next
// "End". Only ObjectAnfang starts afresh with every file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ini/LoadContext.h"
#include "model/Forward.h"

namespace mr {

// What a line opens inside an object (the table of block words lies in the
// reader).
enum class TObjectBlock : std::uint8_t;

class TObjectParser {
public:
    // Reads the entry that C.L has open (the load called Hilf1) to its end,
    // appending to C.Db.ObjectList and C.ObjectText. Clears ObjectAnfang
    // first; the load releases the entry afterwards.
    void Parse(TLoadContext& C);

    // One normalised line (the unchanged copy A0 of the line stream), as
    // Parse hands each line over.
    void ReadLine(TLoadContext& C, std::string_view A0);

    // Block state of the load.
    bool ObjectAnfang = false;   // a header has been seen in this file
    std::int32_t Horde = 0;      // the nesting depth of the open horde container; 0: none
    bool Stance = false;         // inside the stances module
    bool Spawn = false;          // inside a spawn module
    bool Creation = false;       // inside an object creation upgrade
    bool Armor1 = false;         // inside an "ArmorSet" block
    bool ArmorUpgrade = false;   // inside an ArmorUpgrade module
    bool Loco = false;           // inside a "LocomotorSet" block
    bool LocoUpgrade = false;    // inside a LocomotorSetUpgrade module
    bool Weap1 = false;          // inside a "WeaponSet" block
    bool WeaponUpgrade = false;  // inside a WeaponSetUpgrade module
    bool Modi = false;           // inside an AttributeModifierUpgrade module
    bool BoolUnpauseSpecialPowerUpgrade = false;
    bool BoolSpecialPowerModule = false;
    bool BoolAttributeModifierAuraUpdate = false;
    bool BoolWeaponFireSpecialAbilityUpdate = false;
    bool BoolToggleMountedSpecialAbilityUpdate = false;
    bool BoolOCLSpecialPower = false;
    bool BoolHeroModeSpecialAbilityUpdate = false;
    bool BoolWeaponModeSpecialPowerUpdate = false;
    bool BoolCommandSetUpgrade = false;
    bool BoolMonitorConditionUpdate = false;
    bool BoolMoneyProduction = false;  // AutoDepositUpdate or TerrainResourceBehavior
    bool BoolAbilityModule = false;    // another ability module (TAbilityModule)
    // One of the blocks above (from Armor1 on) is open: most lines of an
    // object lie in none, and this spares them the look at every flag.
    bool BlockOpen = false;
    // The blocks open inside the object, innermost last: a line inside a
    // module describes the module, not the object (its KindOf, for one).
    // Depth counts on past the room of Nest, whose entries are TObjectBlock
    // kinds; an object header starts it afresh.
    static constexpr std::int32_t kNest = 16;
    std::int32_t Depth = 0;
    std::array<std::uint8_t, kNest> Nest{};
    // Lines skipped: script text from BeginScript up to EndScript, or, with
    // AutoResolve, an AutoResolveBody, ...Armor or ...Weapon block up to its End.
    bool Script = false;
    bool AutoResolve = false;

    // The objects read so far in the load by lower-case name (the first
    // definition of a name): the parents a child can have.
    std::unordered_map<std::string, TObjecte*> ObjectsRead;
    // Of the object being read: its armor and weapon sets are still its
    // parent's; how many locomotor sets are its own; its own CommandSet
    // line has been read.
    bool InheritedArmorSets = false;
    bool InheritedWeaponSets = false;
    std::size_t OwnLocomotorSets = 0;
    bool OwnCommandSet = false;

private:
    // A new object of the database; a child (ParentName not empty) starts
    // as a copy of its parent.
    TObjecte* NewObject(TLoadContext& C, std::string_view Name, std::string_view ParentName);
    void CloseBlocks();
    // ReadLine, inlined into the loop of Parse: a call for every line, which
    // saves and restores the registers the reading needs, cost the load 1 %
    // of its instructions.
    [[gnu::always_inline]] inline void ReadLineInline(TLoadContext& C, std::string_view A);
    // The module kinds whose lines give the object fields, from a line that opens a module.
    void NoteModule(std::string_view A);
    // Inlined into ReadLine: a call for every line cost the load 1.2 % of its
    // instructions.
    // Module: the line opens a module of the object.
    [[gnu::always_inline]] inline void ReadFields(TLoadContext& C, TObjecte& O, std::string_view A, bool Module);
    TObjectBlock Nesting(std::string_view A);
    void ReadBlocks(TLoadContext& C, TObjecte& O, std::string_view A, TObjectBlock Opens);

    // The record each open block fills: the one its start line created,
    // which stays the target while the block is open, also when a missing
    // "End" lets it run on into the next object.
    TArmorSet* CurArmorSet = nullptr;
    TArmorUpgrade* CurArmorUpgrade = nullptr;
    TLocomotorSet* CurLocomotorSet = nullptr;
    TLocomotorSetUpgrade* CurLocomotorSetUpgrade = nullptr;
    TWeaponSet* CurWeaponSet = nullptr;
    TWeaponUpgrade* CurWeaponUpgrade = nullptr;
    TAttributeModifier* CurAttributeModifier = nullptr;
    TUnpauseSpecialPowerUpgrade* CurUnpauseSpecialPowerUpgrade = nullptr;
    TSpecialPowerModule* CurSpecialPowerModule = nullptr;
    TAttributeModifierAuraUpdate* CurAttributeModifierAuraUpdate = nullptr;
    TWeaponFireSpecialAbilityUpdate* CurWeaponFireSpecialAbilityUpdate = nullptr;
    TToggleMountedSpecialAbilityUpdate* CurToggleMountedSpecialAbilityUpdate = nullptr;
    TOCLSpecialPower* CurOCLSpecialPower = nullptr;
    THeroModeSpecialAbilityUpdate* CurHeroModeSpecialAbilityUpdate = nullptr;
    TWeaponModeSpecialPowerUpdate* CurWeaponModeSpecialPowerUpdate = nullptr;
    TCommandSetUpgrade* CurCommandSetUpgrade = nullptr;
    TMonitorConditionUpdate* CurMonitorConditionUpdate = nullptr;
    TMoneyproduction* CurMoneyProduction = nullptr;
    TAbilityModule* CurAbilityModule = nullptr;
};

}  // namespace mr
