/*
 * Checks two weapon calculations against tables of cases: the average time one shot takes, and
 * whether a damage part's filter lets a target through. The firing cases fill in a weapon's fields
 * before asking for its cycle, while the filter cases pass plain strings and need no weapon. Each
 * row runs under a trace, so a failure shows which case it came from.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/Arena.h"
#include "model/Weapon.h"

namespace mr {
namespace {

TEST(FiringCycle, TheTimePerShotAsTheGameFires) {
    struct Case {
        const char* what;
        const char* preAttackType;
        // With a clip, the delays between its shots and one reload are spread over the clip: 500
        // between, clip 3 and reload 2000 give (2 * 500 + 2000) / 3 = 1000. A pre-delay of 300
        // adds 300 per shot, or 300 / 3 = 100 when it counts once per clip.
        double pre, between, firing, clipSize, reload, expected;
    } cases[] = {
        {"the delay between shots when longer than firing", "PER_SHOT", 500, 1000, 400, 0, 0, 1500},
        {"firing is the floor of a shot", "PER_SHOT", 0, 300, 400, 0, 0, 400},
        {"no type written counts the delay with every shot", "", 500, 1000, 400, 0, 0, 1500},
        {"no clip never reloads", "PER_SHOT", 0, 1000, 400, 0, 3000, 1000},
        {"a bow that reloads after every shot", "PER_SHOT", 0, 0, 500, 1, 1500, 1500},
        {"a clip of three: two delays and the reload over three shots", "PER_SHOT", 0, 500, 200, 3, 2000, 1000},
        {"the delay before each shot of a clip", "PER_SHOT", 300, 500, 200, 3, 2000, 1300},
        {"once per clip", "PER_CLIP", 300, 500, 200, 3, 2000, 1100},
        {"once per target, in other letter case too", "per_attack", 500, 1000, 400, 0, 0, 1000},
        {"per position is per target", "PER_POSITION", 500, 1000, 400, 1, 3000, 3000},
        {"a reload shorter than firing takes the firing", "PER_SHOT", 0, 0, 800, 1, 500, 800},
        {"a part of a clip counts as no more", "PER_SHOT", 0, 0, 500, 2.5, 1500, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new arena and weapon for each case keep values from carrying over; the arena is
        // declared first so that it outlives the weapon built on it.
        TArena arena;
        TWeapon w(arena);
        w.PreAttackType = c.preAttackType;
        w.PreAttackDelay->Wert = c.pre;
        w.DelayBetweenShots->Wert = c.between;
        w.FiringDuration->Wert = c.firing;
        w.ClipSize->Wert = c.clipSize;
        w.ClipReloadTime->Wert = c.reload;
        EXPECT_DOUBLE_EQ(FiringCycle(w), c.expected);
    }
}

// A matching minus term rejects even when a plus term matches. After ALL every plus term must
// match, after ANY one is enough, and ALLIES turns away a target that would otherwise match.
TEST(ObjectFilter, WhichTargetsADamagePartHits) {
    struct Case {
        const char* filter;
        const char* kindOf;
        // A plus term may also match this name instead of a kind, whatever the letter case.
        const char* name;
        bool passes;
    } cases[] = {
        {"", "INFANTRY", "pikeman", true},
        {"ANY +STRUCTURE", "STRUCTURE IMMOBILE", "gate", true},
        {"ANY +STRUCTURE", "INFANTRY", "pikeman", false},
        {"NONE +STRUCTURE", "STRUCTURE", "gate", true},
        {"NONE +STRUCTURE", "CAVALRY", "rider", false},
        {"NONE", "INFANTRY", "pikeman", false},
        {"ALL -STRUCTURE", "INFANTRY", "pikeman", true},
        {"ALL -STRUCTURE", "STRUCTURE", "gate", false},
        {"ALL", "STRUCTURE", "gate", true},
        {"ALL +HERO +CAVALRY", "HERO CAVALRY", "rider", true},
        {"ALL +HERO +CAVALRY", "HERO INFANTRY", "captain", false},
        {"ANY +INFANTRY +CAVALRY -HERO", "HERO CAVALRY", "rider", false},
        {"+STRUCTURE", "STRUCTURE", "gate", true},
        {"-STRUCTURE", "INFANTRY", "pikeman", true},
        {"any +structure", "Structure", "gate", true},
        {"NONE +TrollCave", "STRUCTURE", "trollcave", true},
        {"ENEMIES ANY +STRUCTURE", "STRUCTURE", "gate", true},
        {"ALLIES ANY +INFANTRY", "INFANTRY", "pikeman", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " / " + c.kindOf);
        EXPECT_EQ(PassesObjectFilter(c.filter, c.kindOf, c.name), c.passes);
    }
}

}  // namespace
}  // namespace mr
