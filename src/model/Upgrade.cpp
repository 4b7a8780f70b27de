#include "model/Upgrade.h"

#include "model/NewValue.h"
#include "model/Records.h"

namespace mr {

TUpgrade::TUpgrade(TArena& arena)
    : BuildCost(NewInt(arena, "BuildCost", 0)),
      BuildTime(NewInt(arena, "BuildTime", 1)),
      Lotr(arena.Neu<TLotr>()) {}

TModifierList::TModifierList(TArena& arena) : Duration(NewPlain(arena, "Duration", 0)) {}

TExperienceLevel::TExperienceLevel(TArena& arena, TModifierList* NullObject)
    : Rank(NewPlain(arena, "Rank", 0)),
      Exp1(NewPlain(arena, "RequiredExperience", 0)),
      Exp2(NewPlain(arena, "ExperienceAward", 0)),
      MModifier(NullObject) {}

TAttributeModifier::TAttributeModifier(TArena& arena)
    : TBehaviorUpgrade(TBehaviorKind::AttributeModifier), ModifierList(arena.Neu<TModifierList>(arena)) {}

TUnpauseSpecialPowerUpgrade::TUnpauseSpecialPowerUpgrade(TArena& arena)
    : TBehaviorUpgrade(TBehaviorKind::UnpauseSpecialPowerUpgrade), SpecialPower(arena.Neu<TSpecialPower>(arena)) {}

TCommandSetUpgrade::TCommandSetUpgrade(TArena& arena)
    : TBehaviorUpgrade(TBehaviorKind::CommandSetUpgrade),
      CommandSet(arena.Neu<TCommandSet>(arena.Neu<TCommandButton>(arena))) {}

}  // namespace mr
