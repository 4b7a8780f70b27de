#pragma once
// The parsers of the definition files beside the object files: the game
// constants, the string table, weapons, armor, attribute modifier lists,
// experience levels and stance templates.
//
// Each method reads the entry that C.L has open to its end and appends
// records to the database; names are stored as written (or lowered where
// the record says so) and resolved later by the cross-linking. One object
// serves a whole load: the block flags below keep their state from one file
// of a kind to the next and start cleared.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ini/LoadContext.h"
#include "model/Forward.h"

namespace mr {

class TDefinitionParsers {
public:
    // "data\ini\gamedata.ini" and "data\ini\_gamedata.inc": the armor
    // bonus cap of the database. Their "#define" constants are read with
    // those of every file before the load (CollectConstants).
    void GameData(TLoadContext& C);
    // "data\lotr.str" into LotrList (main archive) or LotrListE (English).
    // Reads the entry with comments cut only outside double quotes.
    void LotrStr(TLoadContext& C, std::vector<TLotr*>& Ziel);
    void Stances(TLoadContext& C);
    void Armor(TLoadContext& C);
    void AttributeModifier(TLoadContext& C);
    void ExperienceLevels(TLoadContext& C);
    // Weapons with their nuggets, warheads and their display text.
    void Weapon(TLoadContext& C);

    // Weapons.
    bool Weap2 = false;          // a weapon header has been seen
    bool Nugget = false;         // inside a nugget block the weapon text shows
    bool Warhead = false;        // inside a ProjectileNugget
    bool Weap3 = false;          // inside a DamageNugget
    bool BoolDOTNugget = false;  // inside a DOTNugget
    bool OtherNugget = false;    // inside a nugget block of another kind (e.g. MetaImpactNugget)
    // Armor, modifier lists, experience levels.
    bool Armor2 = false;
    bool Modifier = false;
    bool Exp = false;
    // The object groups ("#define GROUP Object1 ...") of the experience files read so far, lower case.
    std::unordered_set<std::string> ExperienceGroups;
    // Stance templates and the stance inside them.
    bool StanceTemplate = false;
    bool Aggresiv = false;
    bool Normal = false;
    bool Passiv = false;

private:
    // A display line's value without its blanks, for the constant look-up;
    // its room is kept from line to line.
    std::string ValueKey;
    std::string Line;  // a display line of a weapon while it is built
    // Bit n: a nugget header of n bytes (AddDisplayLine's first test).
    std::uint64_t NuggetLengths = 0;
    // The steps of Weapon for one line.
    void OpenWeapon(TLoadContext& C, std::string_view a);
    void WeaponLine(TLoadContext& C, std::string_view a, std::string_view a0,
                    const std::unordered_set<std::string_view>& NuggetHeaders);
    void AddDisplayLine(TLoadContext& C, TWeapon& w, std::string_view a,
                        const std::unordered_set<std::string_view>& NuggetHeaders);
    void ReadWarhead(TLoadContext& C, TWeapon& w, std::string_view a, std::string_view a0);
    void ReadDamageParts(TLoadContext& C, TWeapon& w, std::string_view a, std::string_view a0);
    void ReadWeaponValues(TLoadContext& C, TWeapon& w, std::string_view a, std::string_view a0);
};

}  // namespace mr
