#include "eval/Matchup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/Numbers.h"

namespace mr {

namespace {

// A figure that is not a finite number counts as 0: nothing computed here
// may show "inf" or "nan".
double Finite(double x) { return std::isfinite(x) ? x : 0; }

const char* const Dash = "—";

}  // namespace

// Prefers the in-game name, then the merged horde's name, and falls back to the object name, which
// is returned even when empty.
std::string SideName(const TFigures& F) {
    if (!F.InGameName.empty()) return F.InGameName;
    return F.HordeName.empty() ? F.ObjectName : F.HordeName;
}

namespace {

// What one weapon does to the other side: the damage parts that hit it
// against its armor.
struct TWeaponAttack {
    std::vector<TMatchupHit> Hits;
    double DamagePerAttack = 0, AttacksPerSecond = 0, Dps = 0;
    bool Damage = false;  // the weapon has damage for some target
};

TWeaponAttack Attack(const TWeaponFigure& w, const TFigures& other) {
    TWeaponAttack a;
    double sum = 0;
    const bool fires = Hits(w.Filter, other);  // the weapon's own filter: whether it fires at the target at all
    auto hit = [&](const std::string& type, bool dot, double damage, const std::string& filter) {
        a.Damage = true;
        if (!fires || !Hits(filter, other)) return;
        const double share = ArmorShareOf(other, type);
        const double dealt = Finite(damage * share);
        sum += dealt;
        // Parts of one type for every target and for this kind of target deal together.
        for (TMatchupHit& h : a.Hits)
            if (h.DamageType == type && h.Dot == dot) {
                h.Damage += damage;
                h.Dealt += dealt;
                return;
            }
        a.Hits.push_back({type, dot, damage, share, dealt});
    };
    for (const TDamageFigure& d : w.Damage) hit(d.DamageType, false, d.Damage, d.Filter);
    for (const TDotFigure& d : w.Dot)
        if (d.Total > 0) hit(d.DamageType, true, d.Total, d.Filter);
    // An armor that heals (a share below 0) deals no damage, it does not
    // undo the damage of the other types.
    a.DamagePerAttack = std::max(0.0, Finite(sum));
    a.AttacksPerSecond = w.AttackDuration > 0 ? Finite(1000 / w.AttackDuration) : 0;
    a.Dps = Finite(a.DamagePerAttack * a.AttacksPerSecond);
    return a;
}

}  // namespace

TMatchupSide MatchupSide(const TFigures& own, const TFigures& other) {
    TMatchupSide s;
    // The weapon the unit fires at this target: of those that can hit it,
    // the most damage per second; the first of equals.
    const std::vector<TWeaponFigure> weapons = Weapons(own);
    const TWeaponFigure* chosen = nullptr;
    TWeaponAttack best;
    bool damage = false;
    for (const TWeaponFigure& w : weapons) {
        TWeaponAttack a = Attack(w, other);
        damage = damage || a.Damage;
        if (a.Hits.empty()) continue;
        if (chosen == nullptr || a.Dps > best.Dps) {
            chosen = &w;
            best = std::move(a);
        }
    }
    if (chosen != nullptr) {
        s.WeaponSlot = chosen->Slot;
        s.WeaponName = chosen->Name;
    }
    s.Hits = std::move(best.Hits);
    s.DamagePerAttack = best.DamagePerAttack;
    s.NoWeapon = !damage;
    s.CannotHit = damage && chosen == nullptr;
    s.NoAttackDuration = chosen != nullptr && !(chosen->AttackDuration > 0);
    // Without a weapon that hits, the rate of the main weapon stands.
    s.AttacksPerSecond =
        chosen != nullptr ? best.AttacksPerSecond : (own.AttackDuration > 0 ? Finite(1000 / own.AttackDuration) : 0);
    s.DpsPerMember = best.Dps;
    s.Members = std::max(1, own.Members);
    s.Dps = Finite(s.Members * s.DpsPerMember);
    s.CannotBeDamaged = !(own.Health > 0);
    s.HealthPerMember = s.CannotBeDamaged ? 0 : Finite(own.Health);
    s.EffectiveHealth = s.HealthPerMember * s.Members;  // beyond what a number holds it shows as none
    s.NoArmor = !own.HasArmor;

    const double otherHealth = other.Health > 0 ? Finite(other.Health) : 0;
    const double otherTotal = Finite(otherHealth * std::max(1, other.Members));
    if (otherHealth > 0 && s.Dps > 0) {
        const double t = otherTotal / s.Dps;
        if (std::isfinite(t)) s.TimeToKill = t;
    }
    if (otherHealth > 0 && s.DamagePerAttack > 0) {
        const double q = otherHealth / s.DamagePerAttack;
        // A quotient that is whole but for the last bits of the
        // arithmetic is that whole number of hits.
        if (std::isfinite(q)) s.HitsToKillOne = std::ceil(q * (1 - 1e-12));
    }
    return s;
}

TFight Fight(const TMatchupSide& a, const TMatchupSide& b, bool curve) {
    const TMatchupSide* side[2] = {&a, &b};
    TFight f;
    int n[2];
    double full[2], front[2], rate[2];  // rate: the damage per second a side takes
    bool canKill[2];
    for (int i = 0; i < 2; ++i) {
        n[i] = side[i]->Members;
        full[i] = front[i] = side[i]->HealthPerMember;
        canKill[i] = side[i]->DpsPerMember > 0 && !side[1 - i]->CannotBeDamaged;
    }
    auto left = [&](int j) { return n[j] > 0 ? (n[j] - 1) * full[j] + front[j] : 0.0; };
    auto point = [&](double t) {
        if (curve) f.Curve.push_back({t, {left(0), left(1)}, {n[0], n[1]}});
    };
    double t = 0;
    point(t);
    if (!canKill[0] && !canKill[1]) {
        f.Winner = TWinner::Nobody;
        return f;
    }
    while (n[0] > 0 && n[1] > 0) {
        double until[2];
        for (int j = 0; j < 2; ++j) {
            const int i = 1 - j;
            rate[j] = canKill[i] ? n[i] * side[i]->DpsPerMember : 0;
            until[j] = rate[j] > 0 ? front[j] / rate[j] : std::numeric_limits<double>::infinity();
        }
        const double dt = std::min(until[0], until[1]);
        if (!std::isfinite(dt)) break;  // damage too small to end a member in any time a number holds
        // Deaths this close fall together: they are one moment but for
        // the last bits of the arithmetic.
        const double same = dt * 1e-12;
        bool dies[2] = {until[0] <= dt + same, until[1] <= dt + same};
        // The last members of both sides within the draw window: a draw.
        for (int j = 0; j < 2; ++j) {
            const int k = 1 - j;
            if (dies[j] && n[j] == 1 && !dies[k] && n[k] == 1 && until[k] <= dt + DrawWindow) dies[k] = true;
        }
        for (int j = 0; j < 2; ++j) {
            if (dies[j]) {
                --n[j];
                front[j] = full[j];
            } else {
                front[j] = std::max(0.0, front[j] - rate[j] * dt);
            }
        }
        t += dt;
        point(t);
    }
    f.Time = t;
    // The share of a side's health left, counted in members so that it
    // cannot overflow where health x members exceeds what a number holds.
    auto shareLeft = [&](int j) {
        if (n[j] <= 0 || !(full[j] > 0)) return 0.0;
        return std::clamp(((n[j] - 1) + front[j] / full[j]) / side[j]->Members, 0.0, 1.0);
    };
    for (int j = 0; j < 2; ++j) f.Destroyed[j] = side[j]->HealthPerMember > 0 ? 1 - shareLeft(j) : 0;
    if (n[0] == 0 && n[1] == 0)
        f.Winner = TWinner::Draw;
    else if (n[1] == 0)
        f.Winner = TWinner::Side1;
    else if (n[0] == 0)
        f.Winner = TWinner::Side2;
    else {
        f.Winner = TWinner::Nobody;
        f.Time = 0;
        return f;
    }
    if (f.Winner == TWinner::Side1 || f.Winner == TWinner::Side2) {
        const int w = f.Winner == TWinner::Side1 ? 0 : 1;
        f.SurvivingMembers = n[w];
        f.SurvivingHealth = left(w);  // beyond what a number holds it shows as none
        f.SurvivingPercent = side[w]->HealthPerMember > 0 ? 100 * shareLeft(w) : 100;
    }
    return f;
}

// The order is fixed: the fight needs both sides rated, and the efficiency needs the fight's
// Destroyed. The efficiency is the value destroyed per own cost in percent: destroying 40% of a
// unit costing 1000 with one costing 500 gives 80. It stays unset when the own cost is 0.
TMatchup Matchup(const TFigures& A, const TFigures& B, bool curve) {
    TMatchup m;
    m.Side[0] = MatchupSide(A, B);
    m.Side[1] = MatchupSide(B, A);
    m.Fight = Fight(m.Side[0], m.Side[1], curve);
    const TFigures* F[2] = {&A, &B};
    for (int i = 0; i < 2; ++i) {
        const double own = F[i]->Cost;
        if (own > 0) m.Side[i].CostEfficiency = Finite(F[1 - i]->Cost * m.Fight.Destroyed[1 - i] / own * 100);
    }
    return m;
}

// --- As text ---

namespace {

using TRows = std::vector<TMatchupRow>;

// A number as the table shows it.
struct TShow {
    char Separator;
    std::string operator()(double x) const { return SRunden(Finite(x), Separator); }
    std::string operator()(const std::optional<double>& x, const char* unit) const {
        return x ? (*this)(*x) + unit : std::string(Dash);
    }
};

// The weapon a side fires, as "SLOT name".
std::string WeaponText(const TMatchupSide& s) {
    std::string slot = s.WeaponSlot;
    for (char& c : slot)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s.WeaponName.empty() ? std::string(Dash) : (slot.empty() ? "" : slot + " ") + s.WeaponName;
}

// The damage types of both attacks, each against the other's armor.
void DamageRows(TRows& r, const TMatchupSide& a, const TMatchupSide& b, const TTextTable& w, const TShow& SR) {
    struct TKey {
        std::string Type;
        bool Dot;
    };
    std::vector<TKey> keys;
    for (const TMatchupSide* s : {&a, &b})
        for (const TMatchupHit& h : s->Hits)
            if (std::none_of(keys.begin(), keys.end(),
                             [&](const TKey& k) { return k.Type == h.DamageType && k.Dot == h.Dot; }))
                keys.push_back({h.DamageType, h.Dot});
    for (const TKey& k : keys) {
        auto cell = [&](const TMatchupSide& s) {
            for (const TMatchupHit& h : s.Hits)
                if (h.DamageType == k.Type && h.Dot == k.Dot)
                    return SR(h.Damage) + " × " + SR(100 * h.Share) + "% = " + SR(h.Dealt);
            return std::string();
        };
        r.push_back({w(k.Dot ? "MatchupSchadenUeberZeit" : "MatchupSchaden") + " " + k.Type, cell(a), cell(b)});
    }
}

// The winner's members and health left; "0" for the loser, "—" when nobody wins.
std::string Survivors(const TFight& f, int side, const TShow& SR) {
    const TWinner mine = side == 0 ? TWinner::Side1 : TWinner::Side2;
    if (f.Winner != mine) return std::string(f.Winner == TWinner::Nobody ? Dash : "0");
    return SR(f.SurvivingMembers) + " (" + SR(f.SurvivingHealth) + ", " + SR(f.SurvivingPercent) + "%)";
}

// Why figures are missing: one row per reason.
void NoteRows(TRows& r, const TMatchup& m, const TFigures& A, const TFigures& B, const TTextTable& w) {
    const TMatchupSide &a = m.Side[0], &b = m.Side[1];
    const std::string label = w("MatchupHinweis");
    auto note = [&](bool TMatchupSide::*flag, const char* key) {
        if (a.*flag || b.*flag) {
            const std::string text = w(key);
            r.push_back({label, a.*flag ? text : "", b.*flag ? text : ""});
        }
    };
    // A side whose figures say why it has no weapon needs no second row for it.
    const bool noA = a.NoWeapon && A.Notes.empty(), noB = b.NoWeapon && B.Notes.empty();
    if (noA || noB) r.push_back({label, noA ? w("MatchupKeineWaffe") : "", noB ? w("MatchupKeineWaffe") : ""});
    note(&TMatchupSide::CannotHit, "MatchupTrifftNicht");
    note(&TMatchupSide::NoAttackDuration, "GreiftNieAn");
    note(&TMatchupSide::CannotBeDamaged, "MatchupNichtBeschaedigbar");
    note(&TMatchupSide::NoArmor, "MatchupKeineRuestung");
    // What the data has that the figures leave out.
    for (std::size_t i = 0; i < std::max(A.Notes.size(), B.Notes.size()); ++i)
        r.push_back({label, i < A.Notes.size() ? A.Notes[i] : "", i < B.Notes.size() ? B.Notes[i] : ""});
}

}  // namespace

std::vector<TMatchupRow> MatchupRows(const TMatchup& m, const TFigures& A, const TFigures& B, const TTextTable& w,
                                     char separator) {
    const TShow SR{separator};
    const TMatchupSide &a = m.Side[0], &b = m.Side[1];
    TRows r;
    r.push_back({w("MatchupEinheit"), SideName(A), SideName(B)});
    r.push_back({w("MatchupMitglieder"), SR(a.Members), SR(b.Members)});
    r.push_back({w("MatchupBaukosten"), SR(A.Cost), SR(B.Cost)});
    r.push_back({w("MatchupLebenProMitglied"), SR(a.HealthPerMember), SR(b.HealthPerMember)});
    r.push_back({w("MatchupLebenGesamt"), SR(a.EffectiveHealth), SR(b.EffectiveHealth)});
    // The weapon each side fires at the other, where its set has several.
    if (!A.OtherWeapons.empty() || !B.OtherWeapons.empty())
        r.push_back({w("MatchupWaffe"), WeaponText(a), WeaponText(b)});
    DamageRows(r, a, b, w, SR);
    r.push_back({w("MatchupSchadenProAngriff"), SR(a.DamagePerAttack), SR(b.DamagePerAttack)});
    r.push_back({w("MatchupAngriffeProSekunde"), SR(a.AttacksPerSecond), SR(b.AttacksPerSecond)});
    r.push_back({w("MatchupDpsProMitglied"), SR(a.DpsPerMember), SR(b.DpsPerMember)});
    r.push_back({w("MatchupDpsGesamt"), SR(a.Dps), SR(b.Dps)});
    r.push_back({w("MatchupZeitZumBesiegen"), SR(a.TimeToKill, " s"), SR(b.TimeToKill, " s")});
    r.push_back({w("MatchupTrefferProMitglied"), SR(a.HitsToKillOne, ""), SR(b.HitsToKillOne, "")});
    r.push_back({w("MatchupKosteneffizienz"), SR(a.CostEfficiency, ""), SR(b.CostEfficiency, "")});
    r.push_back({w("MatchupUeberlebende"), Survivors(m.Fight, 0, SR), Survivors(m.Fight, 1, SR)});
    NoteRows(r, m, A, B, w);
    return r;
}

std::string MatchupOutcome(const TMatchup& m, const TFigures& A, const TFigures& B, const TTextTable& w,
                           char separator) {
    auto SR = [&](double x) { return SRunden(Finite(x), separator); };
    const TFight& f = m.Fight;
    const std::string time = SR(f.Time) + " s";
    switch (f.Winner) {
        case TWinner::Nobody:
            return w("MatchupKeinSieger");
        case TWinner::Draw:
            return w.Format("MatchupUnentschieden", {time});
        case TWinner::Side1:
        case TWinner::Side2:
            break;
    }
    const bool one = f.Winner == TWinner::Side1;
    const std::string winner = SideName(one ? A : B), loser = SideName(one ? B : A);
    // A winner of health 0 was never hit: it has no health to count.
    if (m.Side[one ? 0 : 1].CannotBeDamaged) return w.Format("MatchupSiegUnbeschaedigt", {winner, loser, time});
    return w.Format(f.SurvivingMembers == 1 ? "MatchupSiegEinUeberlebender" : "MatchupSieg",
                    {winner, loser, time, SR(f.SurvivingMembers), SR(f.SurvivingHealth), SR(f.SurvivingPercent)});
}

}  // namespace mr
