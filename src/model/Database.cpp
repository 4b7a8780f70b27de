#include "model/Database.h"

#include "model/NewValue.h"
#include "model/Records.h"
#include "model/Together.h"

namespace mr {

TDatabase::TDatabase() : AttributeModifierArmorMaxBonus(NewProzent(Arena, "AttributeModifierArmorMaxBonus", 0)) {
    // A failed lookup yields the nameless record at index 0 of its list, so
    // every list that is searched starts with one.
    GameDataList.Add(Neu<TGame>());
    GameDataList2.Add(Neu<TGame>());
    ObjectList.push_back(Neu<TObjecte>(Arena));
    LotrList.push_back(Neu<TLotr>());
    LotrListE.push_back(Neu<TLotr>());
    WeaponList.push_back(Neu<TWeapon>(Arena));
    ArmorList.push_back(Neu<TArmor>());
    ExperienceList.push_back(Neu<TExperience>());
    ExperienceLevelList.push_back(Neu<TExperienceLevel>(Arena, Neu<TModifierList>(Arena)));
    ExperienceObjectList.push_back(Neu<TExperienceObject>());
    ModifierList.push_back(Neu<TModifierList>(Arena));
    CommandSet.push_back(Neu<TCommandSet>(Neu<TCommandButton>(Arena)));
    CommandButton.push_back(Neu<TCommandButton>(Arena));
    SpecialPower.push_back(Neu<TSpecialPower>(Arena));
    ObjectCreationList.push_back(Neu<TObjectCreationList>());
    Stances.push_back(Neu<TStances>(Neu<TModifierList>(Arena)));
    PlayerTemplate.push_back(Neu<TPlayerTemplate>(Arena, ObjectList[0]));
    UpgradeList.push_back(Neu<TUpgrade>(Arena));
}

TDatabase::~TDatabase() {
    // No arena's records are read while another one goes: only the lists
    // point from one arena into another.
    RunTogether({[this] { Arena.Clear(); }, [this] { ReaderArenas[0].Clear(); }, [this] { ReaderArenas[1].Clear(); }},
                WorkThreads(0) > 1);
}

}  // namespace mr
