#include "model/Upgrade.h"

#include "model/Lotr.h"
#include "model/NewValue.h"

namespace mr {

TUpgrade::TUpgrade(TMaking) {}

TModifierList::TModifierList(TMaking) {}

TExperienceLevel::TExperienceLevel(TMaking, TModifierList* NullObject) : MModifier(NullObject) {}

TAttributeModifier::TAttributeModifier(TArena& arena) : TAttributeModifier(arena, arena.Neu<TModifierList>(arena)) {}

TAttributeModifier::TAttributeModifier(TArena&, TModifierList* NullObject)
    : TBehaviorUpgrade(TBehaviorKind::AttributeModifier), ModifierList(NullObject) {}

}  // namespace mr
