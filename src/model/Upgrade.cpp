#include "model/Upgrade.h"

#include "model/Lotr.h"
#include "model/NewValue.h"

namespace mr {

TUpgrade::TUpgrade(TArena& arena)
    : BuildCost(NewInt(arena, "BuildCost", 0)), BuildTime(NewInt(arena, "BuildTime", 1)), Lotr(arena.Neu<TLotr>()) {}

TUpgrade::TUpgrade(TArena& arena, const TUpgrade& Blank)
    : BuildCost(NewInt(arena, "BuildCost", 0)), BuildTime(NewInt(arena, "BuildTime", 1)), Lotr(Blank.Lotr) {}

TModifierList::TModifierList(TArena& arena) : Duration(NewPlain(arena, "Duration", 0)) {}

TExperienceLevel::TExperienceLevel(TArena& arena, TModifierList* NullObject)
    : Rank(NewPlain(arena, "Rank", 0)),
      Exp1(NewPlain(arena, "RequiredExperience", 0)),
      Exp2(NewPlain(arena, "ExperienceAward", 0)),
      MModifier(NullObject) {}

TAttributeModifier::TAttributeModifier(TArena& arena) : TAttributeModifier(arena, arena.Neu<TModifierList>(arena)) {}

TAttributeModifier::TAttributeModifier(TArena&, TModifierList* NullObject)
    : TBehaviorUpgrade(TBehaviorKind::AttributeModifier), ModifierList(NullObject) {}

}  // namespace mr
