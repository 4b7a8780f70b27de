#pragma once
// The database of one load: the arena that owns every record the load
// creates, the record lists and the category lists of the finder. A reload
// builds a new database; records never move while it lives.

#include <array>
#include <utility>
#include <vector>

#include "model/Arena.h"
#include "model/Forward.h"
#include "model/GameData.h"
#include "model/Values.h"

namespace mr {

class TDatabase {
public:
    // Creates every record list with its nameless placeholder at index 0
    // (LotrListD excepted: it is built as a copy of LotrList) and the
    // category lists empty.
    TDatabase();
    // The arenas are released at once where the machine has more than one
    // core: a load's records hold hundreds of thousands of texts and lists.
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    // Creates a record in this load's arena.
    template <class T, class... Args>
    T* Neu(Args&&... args) {
        return Arena.Neu<T>(std::forward<Args>(args)...);
    }

    TArena Arena;  // declared first, so it outlives every list that points into it
    // The arenas of the load's readers beside the one of the objects (an
    // arena serves one thread); their records live as long as the others.
    std::array<TArena, 2> ReaderArenas;

    TGameDataList GameDataList;   // numeric "#define" constants
    TGameDataList GameDataList2;  // the other constants
    std::vector<TObjecte*> ObjectList;
    std::vector<TLotr*> LotrList;   // texts of the current interface language
    std::vector<TLotr*> LotrListD;  // German texts; no placeholder
    std::vector<TLotr*> LotrListE;  // English texts
    std::vector<TWeapon*> WeaponList;
    std::vector<TArmor*> ArmorList;
    std::vector<TExperience*> ExperienceList;
    std::vector<TExperienceLevel*> ExperienceLevelList;
    std::vector<TExperienceObject*> ExperienceObjectList;
    std::vector<TModifierList*> ModifierList;
    std::vector<TCommandSet*> CommandSet;
    std::vector<TCommandButton*> CommandButton;
    std::vector<TSpecialPower*> SpecialPower;
    std::vector<TObjectCreationList*> ObjectCreationList;
    std::vector<TStances*> Stances;
    std::vector<TPlayerTemplate*> PlayerTemplate;
    std::vector<TUpgrade*> UpgradeList;

    // Category lists of the finder: references into ObjectList, no placeholder.
    std::vector<TObjecte*> Eggs;
    std::vector<TObjecte*> Structure;
    std::vector<TObjecte*> Einheiten;
    std::vector<TObjecte*> Horden;
    std::vector<TObjecte*> Helden;
    std::vector<TObjecte*> Sonstiges;
    std::vector<TObjecte*> OhneEggs;
    std::vector<TObjecte*> Standard;

    // Cap of the armor bonus that attribute modifiers can give; set from the
    // game constants during the load.
    TDouble* AttributeModifierArmorMaxBonus;
    // Neutral source for numbers parsed outside any tracked value.
    TVar O0{' ', ""};
};

}  // namespace mr
