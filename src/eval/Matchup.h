#pragma once
// Who wins when two units meet, and how clearly: the arithmetic of damage
// against armor and the fight of both sides to the last member, computed
// from the figures of two evaluated units alone (no database, no view).
//
// The fight: both sides fire from time 0 and keep firing; every side puts
// all its damage into the first living member of the other until it dies,
// what is left over goes on into the next. A side deals its damage per
// second per member times its living members, so it weakens as it loses
// members. Movement, range, splash, crush and the timing of abilities are
// not part of it.

#include <optional>
#include <string>
#include <vector>

#include "eval/Figures.h"
#include "state/TextTable.h"

namespace mr {

// One damage type of a side's attack against the other side's armor.
struct TMatchupHit {
    std::string DamageType;
    bool Dot = false;   // a damage-over-time total, not a hit
    double Damage = 0;  // per attack, before the armor
    double Share = 1;   // what the other side's armor lets through
    double Dealt = 0;   // Damage * Share
};

// What one side does to the other, with the weapon it fires at it: of its
// weapon set's slots the one whose damage parts can hit the other side (by
// their object filters) and that deals it the most damage per second.
struct TMatchupSide {
    std::string WeaponSlot;  // lower case, e.g. "secondary"; empty for a weapon without a slot
    std::string WeaponName;
    std::vector<TMatchupHit> Hits;
    double DamagePerAttack = 0;   // against the other side's armor
    double AttacksPerSecond = 0;  // 0 without an attack duration
    double DpsPerMember = 0;
    int Members = 1;
    double Dps = 0;  // of the whole side at full strength
    double HealthPerMember = 0;
    double EffectiveHealth = 0;            // health per member * members
    std::optional<double> TimeToKill;      // s, the other side at full strength; none when it cannot be done
    std::optional<double> HitsToKillOne;   // attacks for one member of the other side; none likewise
    std::optional<double> CostEfficiency;  // the other side's cost destroyed per 100 of own cost; none at cost 0

    // Why a figure is missing.
    bool NoWeapon = false;          // no damage in any weapon
    bool CannotHit = false;         // damage only for targets other than this one (object filters)
    bool NoAttackDuration = false;  // a weapon that never fires (attack duration 0)
    bool CannotBeDamaged = false;   // health 0: nothing the other side does counts
    bool NoArmor = false;           // takes full damage of every type
};

enum class TWinner { Side1, Side2, Draw, Nobody };

// The state of both sides at one moment of the fight.
struct TFightPoint {
    double Time = 0;     // s
    double Health[2]{};  // health left of each side, all members together
    int Members[2]{};    // living members of each side
};

struct TFight {
    TWinner Winner = TWinner::Nobody;  // Nobody: neither side can kill the other
    double Time = 0;                   // s, when the loser's last member died (0 for Nobody)
    int SurvivingMembers = 0;          // of the winner
    double SurvivingHealth = 0;        // of the winner, all members together
    double SurvivingPercent = 0;       // of the winner's health at the start
    double Destroyed[2]{};             // share of each side's health destroyed, 0 to 1
    std::vector<TFightPoint> Curve;    // at the start, at every death and at the end
};

struct TMatchup {
    TMatchupSide Side[2];
    TFight Fight;
};

// Two sides closer than this in the moment of their end fall together.
inline constexpr double DrawWindow = 0.001;  // s

// The whole matchup of unit 1 (A) against unit 2 (B). Curve: whether the
// fight keeps its points (a table of many matchups needs none).
TMatchup Matchup(const TFigures& A, const TFigures& B, bool curve = true);

// What a side does to the other, without the fight (its cost efficiency
// stays empty).
TMatchupSide MatchupSide(const TFigures& own, const TFigures& other);

// The fight of two sides whose figures against each other are known.
TFight Fight(const TMatchupSide& a, const TMatchupSide& b, bool curve = true);

// --- As text, in the interface language of the texts given (the matchup's
// keys of "Vergleich.txt"); numbers with the separator given ---

// One row of the matchup table: what, unit 1, unit 2.
struct TMatchupRow {
    std::string Label, Value1, Value2;
};

// The table: the names, then per side the damage per type against the
// other's armor and every figure above; a missing figure shows "—" and the
// reason stands in a row of its own.
std::vector<TMatchupRow> MatchupRows(const TMatchup& m, const TFigures& A, const TFigures& B, const TTextTable& texts,
                                     char separator);

// The outcome of the fight in one sentence.
std::string MatchupOutcome(const TMatchup& m, const TFigures& A, const TFigures& B, const TTextTable& texts,
                           char separator);

// The name of a side as a table shows it: the in-game name, else the
// horde's or the unit's object name.
std::string SideName(const TFigures& F);

}  // namespace mr
