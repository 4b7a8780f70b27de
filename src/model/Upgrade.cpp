/*
 * Constructs the upgrade records: the temporary TMaking lives until the private constructor has
 * run, so the header's field initialisers, which are passed no arena, run while it is open.
 */
#include "model/Upgrade.h"

#include "model/Lotr.h"
#include "model/NewValue.h"

namespace mr {

TUpgrade::TUpgrade(TArena& arena) : TUpgrade(TMaking(arena)) {}
TUpgrade::TUpgrade(TArena& arena, const TUpgrade& Blank) : TUpgrade(TMaking(arena, &Blank)) {}
TUpgrade::TUpgrade(const TMaking&) {}

TModifierList::TModifierList(TArena& arena) : TModifierList(TMaking(arena)) {}
TModifierList::TModifierList(const TMaking&) {}

TExperienceLevel::TExperienceLevel(TArena& arena, TModifierList* NullObject)
    : TExperienceLevel(TMaking(arena), NullObject) {}
// MModifiers starts empty; only MModifier points at the given list.
TExperienceLevel::TExperienceLevel(const TMaking&, TModifierList* NullObject) : MModifier(NullObject) {}

// With no list given, the module starts on a fresh one from the same arena.
TAttributeModifier::TAttributeModifier(TArena& arena) : TAttributeModifier(arena, arena.Neu<TModifierList>(arena)) {}

TAttributeModifier::TAttributeModifier(TArena&, TModifierList* NullObject)
    : TBehaviorUpgrade(TBehaviorKind::AttributeModifier), ModifierList(NullObject) {}

}  // namespace mr
