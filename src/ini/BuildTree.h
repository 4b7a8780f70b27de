#pragma once
// What a player can field. Each playable faction's build tree is walked from
// what its players start with (its starting building and units), its
// buildable heroes and its spellbook: every object that a command set of a
// reached object builds, recruits or buys (any button that names an object),
// through every command set that the object's upgrades or toggles switch in
// (CommandSetUpgrade, MonitorConditionUpdate), the objects its powers and
// abilities create (the lists of its OCLSpecialPower modules, and what a
// created carrier's death creates), the form it mounts or dismounts into,
// and, for a horde, its member unit and its other formation. The objects
// reached are the ones a player meets in a game of his own.

#include "model/Database.h"

namespace mr {

// Runs after the cross-linking: sets Playable and PlayableBy of every object
// a playable faction's tree reaches (each faction once per object, in the
// order of the factions' list) and clears them on every other object.
void WalkBuildTrees(TDatabase& Db);

}  // namespace mr
