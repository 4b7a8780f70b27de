#include "ini/DefinitionParsers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "ini/LineReaders.h"
#include "model/NewValue.h"
#include "model/Records.h"
#include "model/Text.h"

namespace mr {

namespace {

using sv = std::string_view;
constexpr auto npos = sv::npos;

bool Contains(sv s, sv what) { return s.find(what) != npos; }
bool IsAscii(sv s) { return AsciiPrefix(s) == s.size(); }
bool Contains(sv s, char what) { return s.find(what) != npos; }

// The first word of a trimmed text, and the rest after its first blank,
// trimmed; the whole text for both when it has no blank.
// The game's tokenizer reads "=" between the words of a value as it reads a
// blank ("Modifier = PRODUCTION = CONST %").
void SplitFirstWord(sv t, sv& first, sv& rest) {
    // Not find_first_of: it looks for every byte of the text in the set
    // with a call of its own, 1 % of the load's instructions.
    const auto end = FindEither(t.data(), t.data() + t.size(), ' ', '=');
    const auto blank = end == t.data() + t.size() ? npos : std::size_t(end - t.data());
    first = t.substr(0, blank);
    if (blank == npos) {
        rest = t;
        return;
    }
    std::size_t k = blank;
    while (k < t.size() && (t[k] == ' ' || t[k] == '=')) ++k;
    rest = t.substr(k);
}

// Damage and armor type names, and the kinds of a modifier, mean the same in
// any letter case; they are kept in capitals, as the game writes them, so
// that "Flame" and "FLAME" are one armor row and one roster column.
void UpperAZInPlace(std::string& t) {
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
}
std::string UpperAZ(sv t) {
    std::string r(t);
    UpperAZInPlace(r);
    return r;
}

// Calls f for every blank-separated word of t; runs of blanks make no
// empty words.
template <class F>
void ForEachWord(sv t, F f) {
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && t[i] == ' ') ++i;
        std::size_t e = i;
        while (e < t.size() && t[e] != ' ') ++e;
        if (e > i) f(t.substr(i, e - i));
        i = e;
    }
}

// The raw line before the current one in the same line list, when there is
// one. After an expanded "#include" the stream stands at the start of the
// included entry, so there is none.
std::optional<sv> PrevRawLine(const TLineStream& L) {
    if (L.SL == nullptr || L.I < 2 || L.I > std::int32_t(L.SL->size())) return std::nullopt;
    return (*L.SL)[std::size_t(L.I - 2)];
}

// The label of a string-table text: the nearest raw line above the current
// one in the same line list that is neither empty nor a comment line.
std::optional<sv> LabelLine(const TLineStream& L) {
    if (L.SL == nullptr || L.I > std::int32_t(L.SL->size())) return std::nullopt;
    for (std::int32_t k = L.I - 2; k >= 0; --k) {
        const sv t = Trim((*L.SL)[std::size_t(k)]);
        if (t.empty() || t.starts_with("//") || t.starts_with(";")) continue;
        return (*L.SL)[std::size_t(k)];
    }
    return std::nullopt;
}

// "Min:a Max:b" (blanks anywhere): the two value texts; false without "Min:".
bool Range(sv value, sv& lo, sv& hi) {
    const auto min = value.find("Min:");
    if (min == npos) return false;
    const sv r = value.substr(min + 4);
    const auto max = r.find("Max:");
    lo = Trim(r.substr(0, max));
    hi = max == npos ? sv() : Trim(r.substr(max + 4));
    return true;
}

// Stores the number of a value text; an unreadable one leaves the target and
// is recorded by Zahl0.
void SetNumber(double& target, sv value, TVar& O, const TNumberContext& K) {
    if (auto d = Zahl0(value, O, K)) target = *d;
}

// Sets a line stream mode for the time of one parser run.
class TQuoteModeScope {
public:
    explicit TQuoteModeScope(TLineStream& L) : L_(L), Old_(L.CommentsOnlyOutsideQuotes) {
        L.CommentsOnlyOutsideQuotes = true;
    }
    ~TQuoteModeScope() { L_.CommentsOnlyOutsideQuotes = Old_; }
    TQuoteModeScope(const TQuoteModeScope&) = delete;
    TQuoteModeScope& operator=(const TQuoteModeScope&) = delete;

private:
    TLineStream& L_;
    bool Old_;
};

}  // namespace

void TDefinitionParsers::GameData(TLoadContext& C) {
    TLineStream& L = *C.L;
    TDatabase& Db = C.Db;
    // The "#define" lines of these files were read before the load began
    // (CollectConstants), with those of every other file.
    while (L.Next()) Zeile1(L.A0, *Db.AttributeModifierArmorMaxBonus, C.K);
}

void TDefinitionParsers::LotrStr(TLoadContext& C, std::vector<TLotr*>& Ziel) {
    TLineStream& L = *C.L;
    // Texts may hold ";" or "//" (a semicolon in a sentence, a web address).
    TQuoteModeScope quoteMode(L);
    std::string label, name;  // reused: an entry keeps its copies in the arena
    while (L.Next()) {
        const sv a = L.A;
        if (a.size() < 2 || a.front() != '"' || a.back() != '"') continue;
        // The label is the nearest line above that is neither empty nor a
        // comment (an old text kept as "//" or ";" line), as written apart
        // from the blanks at its ends; a text without one has no label.
        const auto prev = LabelLine(L);
        if (!prev) continue;
        // Labels are plain ASCII as a rule: converted only when they are not.
        if (IsAscii(*prev))
            label.assign(Trim(*prev));
        else
            label.assign(Trim(IniToUtf8(*prev)));
        name = label;
        LowerAZInPlace(name);
        Ziel.push_back(C.Neu<TLotr>(C.Arena, name, label, a.substr(1, a.size() - 2)));
    }
}

void TDefinitionParsers::Stances(TLoadContext& C) {
    TLineStream& L = *C.L;
    TDatabase& Db = C.Db;
    while (L.Next()) {
        const sv a = L.A;
        // A header always starts a template: a stances module that an object
        // file left open does not hide the templates of this file.
        if (const auto name = AfterKeyword(a, "StanceTemplate")) {
            TStances* s = C.Neu<TStances>(C.Blank.Modifiers);
            s->Name = std::string(Trim(*name));
            Db.Stances.push_back(s);
            StanceTemplate = true;
        }
        // An "End" right after a MeleeBehavior line closes that sub-block,
        // not the stance or the template.
        const auto prev = PrevRawLine(L);
        const bool afterMelee = prev && Contains(*prev, "MeleeBehavior");
        if (a == "End" && !Aggresiv && !Normal && !Passiv && !afterMelee) StanceTemplate = false;
        if (!StanceTemplate || Db.Stances.size() < 2) continue;

        TStances* s = Db.Stances.back();
        const std::string b = RemoveBlanks(a);
        if (b == "StanceAggressive")
            Aggresiv = true;
        else if (b == "StanceBattle")
            Normal = true;
        else if (b == "StanceHoldGround")
            Passiv = true;
        if (a == "End" && !afterMelee) Aggresiv = Normal = Passiv = false;
        if (const auto rest = AfterKeyword(a, "AttributeModifier")) {
            const std::string v = LowerAZ(Trim(*rest));
            if (Aggresiv) s->Offensiv = v;
            if (Normal) s->Normal = v;
            if (Passiv) s->Deffensiv = v;
        }
    }
}

void TDefinitionParsers::Armor(TLoadContext& C) {
    TLineStream& L = *C.L;
    TDatabase& Db = C.Db;
    while (L.Next()) {
        const sv a = L.A;
        if (a.starts_with("End") && Armor2) Armor2 = false;
        const auto eq = a.find('=');
        if (const auto name = AfterKeyword(a, "Armor "); name && eq == npos) {
            TArmor* r = C.Neu<TArmor>();
            r->Name = std::string(Trim(*name));
            Db.ArmorList.push_back(r);
            Armor2 = true;
        }
        if (!Armor2 || Db.ArmorList.size() < 2 || eq == npos) continue;
        const bool flanked = a.starts_with("FlankedPenalty");
        if (!flanked && !a.starts_with("Armor")) continue;

        TArmorZeile* z = C.Neu<TArmorZeile>();
        Db.ArmorList.back()->ArmorZeilenList.push_back(z);
        if (flanked) z->Anfang = "FlankedPenalty =";
        // "Armor = SLASH 50%": damage type and share; "FlankedPenalty = 120%": share only.
        sv type, value;
        SplitFirstWord(Trim(a.substr(eq + 1)), type, value);
        if (!flanked) z->DamageType = UpperAZ(type);
        SetNumber(z->Wert, value, Db.O0, C.K);
        // The game reads the share as a percentage with or without its
        // sign: "Armor = SLASH 50" is 50 %, not 5000 %.
        if ((value.empty() || value.back() != '%') && !mr::Prozent(value, Db.GameDataList, &Db.GameDataList2))
            z->Wert /= 100;
    }
}

void TDefinitionParsers::AttributeModifier(TLoadContext& C) {
    TLineStream& L = *C.L;
    TDatabase& Db = C.Db;
    while (L.Next()) {
        const sv a = L.A;
        if (a.starts_with("End") && Modifier) Modifier = false;
        if (const auto name = AfterKeyword(a, "ModifierList "); name && !Contains(a, '=')) {
            TModifierList* m = C.Neu<TModifierList>(C.Arena);
            m->Name = std::string(Trim(*name));
            Db.ModifierList.push_back(m);
            Modifier = true;
        }
        if (!Modifier || Db.ModifierList.size() < 2) continue;
        TModifierList* m = Db.ModifierList.back();

        if (const auto after = AfterKeyword(a, "Modifier")) {
            const sv r = Trim(*after);
            if (!r.empty() && r[0] == '=') {
                // "Modifier = TYPE amount [more]"; a macro amount runs to its ")".
                sv type, tail;
                SplitFirstWord(Trim(r.substr(1)), type, tail);
                TModifier* mod = C.Neu<TModifier>();
                mod->Name = UpperAZ(type);
                m->Modifier.push_back(mod);
                sv value = tail, sonst;
                if (Contains(tail, '(')) {
                    // Up to the ")" that closes the macro, nested ones included.
                    const auto close = MacroLength(tail);
                    if (close != npos) {
                        value = tail.substr(0, close);
                        sonst = Trim(tail.substr(close));
                    }
                } else {
                    const auto blank = tail.find(' ');
                    if (blank != npos) {
                        value = tail.substr(0, blank);
                        sonst = Trim(tail.substr(blank + 1));
                    }
                }
                // A constant of damage types stands for its words.
                C.Lists.Assign(mod->Sonst, sonst, C.K.Texts);
                mod->Prozent = mr::Prozent(value, Db.GameDataList, &Db.GameDataList2);
                SetNumber(mod->Wert, value, Db.O0, C.K);
            }
        }
        Zeile1(L.A0, *m->Duration, C.K);
        if (const auto after = AfterKeyword(a, "Upgrade")) {
            sv r = *after;
            const auto delay = r.find("Delay:");
            if (delay != npos) r = r.substr(0, delay);
            std::string u = RemoveBlanks(r);
            if (!u.empty() && u[0] == '=') u.erase(0, 1);
            m->Upgrade = std::move(u);
        }
    }
}

void TDefinitionParsers::ExperienceLevels(TLoadContext& C) {
    TLineStream& L = *C.L;
    TDatabase& Db = C.Db;
    while (L.Next()) {
        const sv a = L.A;
        // "#define GROUP Object1 Object2 ...": the objects that share levels.
        if (const auto after = AfterKeyword(a, "#define")) {
            const sv r = *after;
            if (!r.empty() && r[0] == ' ') {
                sv group, members;
                SplitFirstWord(Trim(r), group, members);
                const std::string g = LowerAZ(group);
                ExperienceGroups.insert(g);
                ForEachWord(members, [&](sv word) {
                    TExperienceObject* o = C.Neu<TExperienceObject>();
                    o->Name = LowerAZ(word);
                    o->Experience = g;
                    Db.ExperienceObjectList.push_back(o);
                });
            }
        }
        const bool hasEq = Contains(a, '=');
        if (a.starts_with("End") && Exp && !hasEq) Exp = false;
        if (const auto name = AfterKeyword(a, "ExperienceLevel "); name && !hasEq) {
            TExperienceLevel* lvl = C.Neu<TExperienceLevel>(C.Arena, C.Blank.Modifiers);
            lvl->Name = LowerAZ(Trim(*name));
            Db.ExperienceLevelList.push_back(lvl);
            Exp = true;
        }
        if (!Exp || Db.ExperienceLevelList.size() < 2) continue;
        TExperienceLevel* lvl = Db.ExperienceLevelList.back();

        if (a.starts_with("TargetNames")) {
            const auto eq = a.find('=');
            if (eq != npos) {
                auto target = [&](sv word) {
                    TExperience* e = C.Neu<TExperience>();
                    e->Name = LowerAZ(word);
                    e->ExperienceLevel = lvl->Name;
                    Db.ExperienceList.push_back(e);
                };
                ForEachWord(a.substr(eq + 1), [&](sv word) {
                    target(word);
                    // A text constant of object names defined elsewhere names
                    // each of them; a group of this file finds its members
                    // through the group name already.
                    if (const TGame* g = Db.GameDataList2.Find(word); g && !ExperienceGroups.contains(LowerAZ(word)))
                        ForEachWord(g->Wert, target);
                });
            }
        }
        const sv a0 = L.A0;
        Zeile1(a0, *lvl->Rank, C.K);
        ReadWords(a0, "Upgrades", lvl->Upgrade);
        // "AttributeModifiers = ListA ListB": every list named counts.
        if (const auto after = AfterKeyword(a, "AttributeModifiers")) {
            const sv rest = Trim(*after);
            if (!rest.empty() && rest[0] == '=') {
                lvl->Modifier = LowerAZ(Trim(rest.substr(1)));
                lvl->Modifiers.clear();
                ForEachWord(lvl->Modifier, [&](sv name) { lvl->Modifiers.emplace_back(name); });
            }
        }
        Zeile1(a0, *lvl->Exp1, C.K);
        Zeile1(a0, *lvl->Exp2, C.K);
    }
}

void TDefinitionParsers::Weapon(TLoadContext& C) {
    TLineStream& L = *C.L;
    const std::unordered_set<sv> nuggetHeaders(C.NuggetList.begin(), C.NuggetList.end());
    // The lengths of the headers (those under 64 bytes): most lines of a
    // weapon have none of them and are not hashed.
    NuggetLengths = 0;
    for (const sv h : nuggetHeaders) NuggetLengths |= h.size() < 64 ? std::uint64_t(1) << h.size() : 0;
    while (L.Next()) WeaponLine(C, L.A, L.A0, nuggetHeaders);
}

// One line of a weapon file. The two views come in as arguments, half by
// half: kept aside in the loop above, each was read whole right after the
// stream had stored its halves, a wait at every line.
#if defined(__GNUC__)
__attribute__((noinline))
#endif
void TDefinitionParsers::WeaponLine(TLoadContext& C, sv a, sv a0, const std::unordered_set<sv>& NuggetHeaders) {
    OpenWeapon(C, a);
    if (!Weap2 || C.Db.WeaponList.size() < 2) return;
    TWeapon& w = *C.Db.WeaponList.back();
    AddDisplayLine(C, w, a, NuggetHeaders);
    ReadWarhead(C, w, a, a0);
    if (a == "End") Weap3 = Warhead = BoolDOTNugget = OtherNugget = false;
    ReadDamageParts(C, w, a, a0);
    ReadWeaponValues(C, w, a, a0);
    // The weapon's own filter stands outside every nugget block.
    if (!Weap3 && !Warhead && !BoolDOTNugget && !OtherNugget)
        Zeile2N(a0, "SpecialObjectFilter", &w.SpecialObjectFilter);
    // Any other nugget block deals what the program does not read; the
    // figures say so.
    if (a.size() > 6 && a.ends_with("Nugget") && a != "DamageNugget" && a != "DOTNugget" && a != "ProjectileNugget" &&
        a.find_first_of(" =") == npos) {
        OtherNugget = true;
        if (std::find(w.OtherNuggets.begin(), w.OtherNuggets.end(), a) == w.OtherNuggets.end())
            w.OtherNuggets.emplace_back(a);
    }
}

// A header starts a weapon. There is no end-of-weapon test: every line up
// to the next header belongs to the last weapon.
void TDefinitionParsers::OpenWeapon(TLoadContext& C, sv a) {
    const auto name = AfterKeyword(a, "Weapon ");
    if (!name || Contains(a, '=')) return;
    TWeapon* w = C.Neu<TWeapon>(C.Arena);
    w->Name = std::string(Trim(*name));
    Line.assign("Weapon ").append(w->Name);
    w->StringList.push_back(C.Arena.Keep(Line));
    C.Db.WeaponList.push_back(w);
    Weap2 = true;
    Nugget = false;
}

// The display text: the nugget blocks named in NuggetList, with constants
// replaced by their values.
void TDefinitionParsers::AddDisplayLine(TLoadContext& C, TWeapon& w, sv a,
                                        const std::unordered_set<sv>& NuggetHeaders) {
    const std::string& TAB = C.TAB;
    if (a == "End") {
        if (Nugget)
            w.StringList.push_back(C.Arena.Keep(Line.assign(TAB).append("End")));
        else
            w.StringList.push_back("End");
        Nugget = false;
    } else if (Nugget && !a.empty() && !Contains(a, "DeathType") && !Contains(a, "DamageFXType") &&
               !Contains(a, "DelayTime")) {
        // Two indents, then the text.
        std::string& line = Line;
        line.clear();
        const auto eq = a.find('=');
        if (eq == npos) {
            line.reserve(2 * TAB.size() + a.size());
            line.append(TAB).append(TAB).append(a);
        } else {
            // A constant is shown by its value; any other value as
            // written, so that lists of words stay apart.
            const sv written = Trim(a.substr(eq + 1));
            RemoveBlanksInto(written, ValueKey);
            const TGame* g = IsStrANumber(ValueKey) ? nullptr : C.Db.GameDataList.Find(ValueKey);
            const sv value = g != nullptr ? sv(g->Wert) : written;
            line.reserve(2 * TAB.size() + eq + 2 + value.size());
            line.append(TAB).append(TAB).append(a.substr(0, eq + 1)).append(" ").append(value);
            // A macro is shown with the number it comes to beside it
            // (the line's own reader notes a problem with it).
            if (value.starts_with("#")) {
                TDouble scratch = TDouble::Create(' ', "", 0);
                if (auto d = Zahl0(value, scratch, TNumberContext{C.K.Constants, nullptr, C.K.Texts}))
                    line.append("  = ").append(SRunden(*d, C.DecimalSeparator));
            }
        }
        w.StringList.push_back(C.Arena.Keep(line));
    }
    const bool mayBeHeader = a.size() >= 64 || (NuggetLengths >> a.size() & 1) != 0;
    if (mayBeHeader && a != "End" && NuggetHeaders.contains(a)) {
        Nugget = true;
        w.StringList.push_back(C.Arena.Keep(Line.assign(TAB).append(a)));
    }
}

// Projectile warheads.
void TDefinitionParsers::ReadWarhead(TLoadContext& C, TWeapon& w, sv a, sv a0) {
    if (a == "ProjectileNugget") {
        Warhead = true;
        w.Warhead.push_back(C.Neu<TWarhead>());
    }
    if (!Warhead || w.Warhead.empty()) return;
    TWarhead* h = w.Warhead.back();
    Zeile2(a0, "WarheadTemplateName", &h->Name);
    ReadWords(a0, "RequiredUpgradeNames", h->Required);
    ReadWords(a0, "ForbiddenUpgradeNames", h->Forbidden);
}

// Damage parts. A sub-block left open by a weapon before has no part in
// this weapon to fill.
void TDefinitionParsers::ReadDamageParts(TLoadContext& C, TWeapon& w, sv a, sv a0) {
    if (a == "DamageNugget") {
        Weap3 = true;
        w.DamageNugget.push_back(C.Neu<TDamageNugget>(C.Arena));
    }
    if (Weap3 && !w.DamageNugget.empty()) {
        TDamageNugget* n = w.DamageNugget.back();
        Zeile2N(a0, "DamageType", &n->DamageType);
        UpperAZInPlace(n->DamageType);
        Zeile4(a0, "AcceptDamageAdd", &n->DamageAdd);
        Zeile1(a0, n->Damage, C.Arena, C.K);
        Zeile1(a0, n->Radius, C.Arena, C.K);
        Zeile2N(a0, "SpecialObjectFilter", &n->SpecialObjectFilter);
        Trigger(a0, n->Triggers);
    }
    if (a == "DOTNugget") {
        BoolDOTNugget = true;
        w.DOTNugget.push_back(C.Neu<TDOTNugget>(C.Arena));
    }
    if (BoolDOTNugget && !w.DOTNugget.empty()) {
        TDOTNugget* n = w.DOTNugget.back();
        Zeile2N(a0, "DamageType", &n->DamageType);
        UpperAZInPlace(n->DamageType);
        Zeile4(a0, "AcceptDamageAdd", &n->DamageAdd);
        Zeile1(a0, n->Damage, C.Arena, C.K);
        Zeile1(a0, n->Radius, C.Arena, C.K);
        Zeile1(a0, n->DamageInterval, C.Arena, C.K);
        Zeile1(a0, n->DamageDuration, C.Arena, C.K);
        Zeile2N(a0, "SpecialObjectFilter", &n->SpecialObjectFilter);
        Trigger(a0, n->Triggers);
    }
}

// The weapon's own values.
void TDefinitionParsers::ReadWeaponValues(TLoadContext& C, TWeapon& w, sv a, sv a0) {
    TArena& arena = C.Arena;
    Zeile1(a0, w.Range, arena, C.K);
    // "DelayBetweenShots = Min:500 Max:1000": the game draws the delay
    // from the range; its mean stands for it, as for the reload time.
    sv lo, hi;
    const auto delayAfter = AfterKeyword(a, "DelayBetweenShots");
    const sv delay = delayAfter ? Trim(*delayAfter) : sv();
    if (!delay.empty() && delay[0] == '=' && Range(delay.substr(1), lo, hi)) {
        TDouble& d = OwnValue(arena, w.DelayBetweenShots);
        double l = d.Wert, h = d.Wert;
        if (auto x = Zahl0(lo, d, C.K)) l = *x;
        if (auto x = Zahl0(hi, d, C.K)) h = *x;
        d.Wert = (l + h) / 2;
    } else {
        Zeile1(a0, w.DelayBetweenShots, arena, C.K);
    }
    Zeile1(a0, w.FiringDuration, arena, C.K);
    Zeile1(a0, w.ClipSize, arena, C.K);
    Zeile1(a0, w.PreAttackDelay, arena, C.K);
    Zeile1(a0, w.HitPercentage, arena, C.K);
    Zeile2N(a0, "PreAttackType", &w.PreAttackType);

    // "ClipReloadTime = 3000" or "ClipReloadTime = Min:2000 Max:4000"; a
    // range reloads in its mean time.
    const auto clipAfter = AfterKeyword(a, "ClipReloadTime");
    if (!clipAfter) return;
    const sv rest = Trim(*clipAfter);
    if (rest.empty() || rest[0] != '=') return;
    const sv value = Trim(rest.substr(1));
    TDouble& reload = OwnValue(arena, w.ClipReloadTime);
    if (!Range(value, lo, hi)) {
        SetNumber(reload.Wert, value, reload, C.K);
    } else {
        TDouble& min = OwnValue(arena, w.ClipMin);
        TDouble& max = OwnValue(arena, w.ClipMax);
        SetNumber(min.Wert, lo, min, C.K);
        SetNumber(max.Wert, hi, max, C.K);
        reload.Wert = (min.Wert + max.Wert) / 2;
    }
}

}  // namespace mr
