#include "ini/ObjectParser.h"

#include "ini/LineReaders.h"
#include "model/Records.h"
#include "model/Text.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <initializer_list>
#include <utility>
#include <vector>

namespace mr {

namespace {

// The line with every blank removed begins with Prefix ("Behavior = Horde
// Contain" counts as "Behavior=HordeContain"). Walks the line, builds nothing.
// Inlined: the compiler called it out of line once the line's reading grew,
// 0.2 % of the load's instructions (callgrind, the generated modification).
[[gnu::always_inline]] inline bool StartsWithNoBlanks(std::string_view A, std::string_view Prefix) {
    // Most lines differ at their first letter (a read line begins with no blank).
    if (!A.empty() && A[0] != ' ' && A[0] != Prefix[0]) return false;
    std::size_t k = 0;
    for (char c : A) {
        if (k == Prefix.size()) return true;
        if (c == ' ') continue;
        if (c != Prefix[k]) return false;
        ++k;
    }
    return k == Prefix.size();
}

// The first blank-separated word of a text.
std::string_view FirstWord(std::string_view S) {
    S = Trim(S);
    return S.substr(0, S.find(' '));
}

// The value of a "Behavior = <kind> <tag>" line as written, empty for any
// other line; a module kind test is a prefix test on it (letter case counts).
std::string_view BehaviorValue(std::string_view A) {
    static constexpr std::string_view kBehavior = "Behavior";
    if (A.empty() || A[0] != 'B' || !A.starts_with(kBehavior)) return {};
    std::string_view rest = Trim(A.substr(kBehavior.size()));
    if (rest.empty() || rest[0] != '=') return {};
    return Trim(rest.substr(1));
}

// What a line opens inside an object, as the game reads its blocks. One
// table decides it by the line's first word, in any letter case: only these
// words open a block, with or without a name or "= value" after them (the
// game's tokenizer reads "=" as a separator); a field, with or without "="
// ("ParticleSysBone NAME SYSTEM"), opens nothing.
}  // namespace

enum class TObjectBlock : std::uint8_t {
    None,          // a field or any other line
    Module,        // "Behavior = <kind> <tag>", "Draw = ...", "Body = ...": a module of the object
    Wrapper,       // ReplaceModule, AddModule ...: holds a module
    ArmorSet,      // the object's sets, read into records
    WeaponSet,     //
    LocomotorSet,  //
    Part,          // any other block: the object's sounds, a model's condition state, a turret ...
    States,        // a model's animation states, which hold Animation blocks
    Script,        // BeginScript: script text up to EndScript
};

namespace {

// Where a block word opens its block: in the object itself (or in a block
// that holds a module), inside a module, or inside an animation state.
enum class TWhere : std::uint8_t { Object, Module, States };

struct TBlockWord {
    std::string_view Word;
    TObjectBlock Kind;
    TWhere Where;
};

constexpr TBlockWord kBlockWords[] = {
    // The object's modules; the kind must follow the word.
    {"Behavior", TObjectBlock::Module, TWhere::Object},
    {"Body", TObjectBlock::Module, TWhere::Object},
    {"Draw", TObjectBlock::Module, TWhere::Object},
    {"ClientUpdate", TObjectBlock::Module, TWhere::Object},
    {"ClientBehavior", TObjectBlock::Module, TWhere::Object},
    // Blocks that change an inherited object's modules hold one.
    {"ReplaceModule", TObjectBlock::Wrapper, TWhere::Object},
    {"AddModule", TObjectBlock::Wrapper, TWhere::Object},
    {"InheritableModule", TObjectBlock::Wrapper, TWhere::Object},
    {"OverrideableByLikeKind", TObjectBlock::Wrapper, TWhere::Object},
    // The object's own blocks.
    {"ArmorSet", TObjectBlock::ArmorSet, TWhere::Object},
    {"WeaponSet", TObjectBlock::WeaponSet, TWhere::Object},
    {"LocomotorSet", TObjectBlock::LocomotorSet, TWhere::Object},
    {"UnitSpecificSounds", TObjectBlock::Part, TWhere::Object},
    {"UnitSpecificFX", TObjectBlock::Part, TWhere::Object},
    {"Prerequisites", TObjectBlock::Part, TWhere::Object},
    {"ThreatBreakdown", TObjectBlock::Part, TWhere::Object},
    // A model's states (Draw modules).
    {"ModelConditionState", TObjectBlock::Part, TWhere::Module},
    {"DefaultModelConditionState", TObjectBlock::Part, TWhere::Module},
    {"ConditionState", TObjectBlock::Part, TWhere::Module},
    {"DefaultConditionState", TObjectBlock::Part, TWhere::Module},
    {"AnimationState", TObjectBlock::States, TWhere::Module},
    {"IdleAnimationState", TObjectBlock::States, TWhere::Module},
    {"TransitionState", TObjectBlock::States, TWhere::Module},
    // A model's options for one level of detail ("LodOptions = LOW").
    {"LodOptions", TObjectBlock::Part, TWhere::Module},
    // An animation of a state; elsewhere "Animation = X" is a field.
    {"Animation", TObjectBlock::Part, TWhere::States},
    {"BeginScript", TObjectBlock::Script, TWhere::Module},
    // Sub-blocks of behaviours: turrets of an AI, rows of a horde's
    // formation, a weapon nugget of an update, the decal of a vision update.
    {"Turret", TObjectBlock::Part, TWhere::Module},
    {"AltTurret", TObjectBlock::Part, TWhere::Module},
    {"FormationRow", TObjectBlock::Part, TWhere::Module},
    {"FireWeaponNugget", TObjectBlock::Part, TWhere::Module},
    {"GridDecalTemplate", TObjectBlock::Part, TWhere::Module},
    {"ComboHorde", TObjectBlock::Part, TWhere::Module},
};

// The two texts are equal in any letter case; Word holds letters only.
bool SameWord(std::string_view A, std::string_view Word) {
    if (A.size() != Word.size()) return false;
    for (std::size_t k = 0; k < A.size(); ++k)
        if ((A[k] | 0x20) != (Word[k] | 0x20)) return false;
    return true;
}

// The line is the single word Word, in any letter case ("End", "EndScript").
bool IsWord(std::string_view A, std::string_view Word) { return SameWord(A, Word); }

// The first four bytes of a text as one number, letters in lower case (a
// blank stays a blank); the text has four bytes at least.
constexpr std::uint32_t Prefix4(const char* P) {
    return (std::uint32_t(std::uint8_t(P[0])) | std::uint32_t(std::uint8_t(P[1])) << 8 |
            std::uint32_t(std::uint8_t(P[2])) << 16 | std::uint32_t(std::uint8_t(P[3])) << 24) |
           0x20202020U;
}

// The text begins with Word in any letter case (Word holds letters only
// and the text is no shorter), compared eight bytes a step; the last step
// overlaps the one before it rather than read past either text.
inline bool BeginsWithWord(const char* A, std::string_view Word) {
    const std::size_t n = Word.size();
    if (n < 8) return Prefix4(A) == Prefix4(Word.data()) && Prefix4(A + n - 4) == Prefix4(Word.data() + n - 4);
    constexpr std::uint64_t kLower = 0x2020202020202020ULL;
    for (std::size_t k = 0; k + 8 < n; k += 8)
        if ((Load8(A + k) | kLower) != (Load8(Word.data() + k) | kLower)) return false;
    return (Load8(A + n - 8) | kLower) == (Load8(Word.data() + n - 8) | kLower);
}

// The block words by their first four letters, through a multiplying hash
// with a factor chosen where no two different prefixes meet; a slot holds
// the prefix and the (at most two) words that begin with it. A line whose
// first four letters begin no block word, nearly every line of an object,
// is turned away by one comparison; one that does is compared with the
// slot's words and the byte after them, without looking for the end of its
// first word. (A hash of the word's length and its first and last letters
// needed that end first: 3 % of the load's instructions, callgrind, the
// generated modification of 34 MB; a look at every entry took a tenth.)
constexpr std::size_t kPrefixBits = 7;
constexpr std::size_t PrefixSlot(std::uint32_t Prefix, std::uint32_t Factor) {
    return std::size_t((Prefix * Factor) >> (32 - kPrefixBits));
}
struct TPrefixSlot {
    std::uint32_t Prefix = 0;             // 0: no block word
    std::array<std::uint8_t, 2> Words{};  // entries of kBlockWords plus one; 0: none
};
struct TPrefixTable {
    std::uint32_t Factor = 0;
    std::array<TPrefixSlot, std::size_t(1) << kPrefixBits> Slots{};
    bool Fits = true;  // every word found a place
};
constexpr TPrefixTable PrefixTable(std::uint32_t Factor) {
    TPrefixTable t;
    t.Factor = Factor;
    for (std::size_t i = 0; i < std::size(kBlockWords); ++i) {
        const std::uint32_t p = Prefix4(kBlockWords[i].Word.data());
        TPrefixSlot& slot = t.Slots[PrefixSlot(p, Factor)];
        if (slot.Prefix != 0 && slot.Prefix != p) t.Fits = false;
        slot.Prefix = p;
        if (slot.Words[0] == 0)
            slot.Words[0] = std::uint8_t(i + 1);
        else if (slot.Words[1] == 0)
            slot.Words[1] = std::uint8_t(i + 1);
        else
            t.Fits = false;
    }
    return t;
}
constexpr TPrefixTable kBlockPrefixes = [] {
    for (std::uint32_t factor = 0x9E3779B1U;; factor += 2)
        if (const TPrefixTable t = PrefixTable(factor); t.Fits) return t;
}();
static_assert(std::all_of(std::begin(kBlockWords), std::end(kBlockWords),
                          [](const TBlockWord& w) { return w.Word.size() >= 4; }),
              "a block word of fewer than four letters: the prefix test would turn it away");

// The line's first four letters begin a block word: the test before the
// call, which spares nearly every line the call.
inline bool MayOpenBlock(std::string_view A) {
    if (A.size() < 4) return false;
    const std::uint32_t prefix = Prefix4(A.data());
    return kBlockPrefixes.Slots[PrefixSlot(prefix, kBlockPrefixes.Factor)].Prefix == prefix;
}

// The line's first word (up to a blank or "=") is W. The byte after the
// word is tested first: most lines that share a word's first letters go on
// with more letters ("AnimationName" after "Animation").
inline bool FirstWordIs(std::string_view A, std::string_view W) {
    return A.size() >= W.size() && (A.size() == W.size() || A[W.size()] == ' ' || A[W.size()] == '=') &&
           BeginsWithWord(A.data(), W);
}

// The line opens a block of the campaign map's auto-resolve: its health,
// armor and weapon are not the object's in battle, and the object reader
// skips it up to its "End". Cheap for the other lines that begin with "A".
inline bool OpensAutoResolve(std::string_view A) {
    return A.size() >= 15 && (A[4] | 0x20) == 'r' &&
           (FirstWordIs(A, "AutoResolveBody") || FirstWordIs(A, "AutoResolveArmor") ||
            FirstWordIs(A, "AutoResolveWeapon"));
}

// The table entry of the line's first word, or null; MayOpenBlock(A) holds.
const TBlockWord* BlockWordOf(std::string_view A) {
    const TPrefixSlot& slot = kBlockPrefixes.Slots[PrefixSlot(Prefix4(A.data()), kBlockPrefixes.Factor)];
    const TBlockWord* w = nullptr;
    for (const std::uint8_t k : slot.Words)
        if (k != 0 && FirstWordIs(A, kBlockWords[k - 1].Word)) w = &kBlockWords[k - 1];
    if (w == nullptr) return nullptr;
    // A module needs its kind after the word.
    if (w->Kind == TObjectBlock::Module) {
        std::string_view rest = Trim(A.substr(w->Word.size()));
        if (!rest.empty() && rest[0] == '=') rest = Trim(rest.substr(1));
        if (rest.empty()) return nullptr;
    }
    return w;
}

// Trigger, skipped for lines that cannot carry any of its keywords
// (TriggeredBy, Upgrade, NeededUpgrade..., Required..., ConflictsWith,
// Forbidden...).
void ReadTriggers(std::string_view A, TTriggers& T) {
    if (A.empty()) return;
    switch (A[0]) {
        case 'T':
        case 'U':
        case 'N':
        case 'R':
        case 'C':
        case 'F':
            Trigger(A, T);
            break;
        default:
            break;
    }
}

// The horde container's further members: each "UnitType:NAME" of a rank
// line, the banner carriers, and the horde a combination makes (the Result
// of a ComboHorde block).
void ReadHordeMembers(std::string_view A, TStringList& Fielded) {
    if (A.starts_with("RankInfo")) {
        static constexpr std::string_view kType = "UnitType:";
        for (std::size_t at = A.find(kType); at != std::string_view::npos; at = A.find(kType, at)) {
            at += kType.size();
            const std::size_t end = std::min(A.find(' ', at), A.size());
            if (end == at) continue;
            std::string name(A.substr(at, end - at));
            LowerAZInPlace(name);
            if (std::find(Fielded.begin(), Fielded.end(), name) == Fielded.end()) Fielded.push_back(std::move(name));
        }
    }
    ReadWords(A, "BannerCarriersAllowed", Fielded);
    ReadWords(A, "Result", Fielded);
}

// A child's "RemoveModule TAG" drops the module of that tag it inherited,
// and "ReplaceModule TAG" drops it before the module inside is read, as the
// game does: the parent's bonus, upgrade or ability is then not the child's.
// The tag after the kind of a "Behavior = <kind> <tag>" line, lower case:
// its last word ("Armor Upgrade ModuleTag_A" has blanks in the kind).
void SetTag(std::string_view Kind, TBehavior& M) {
    const std::size_t blank = Kind.rfind(' ');
    M.Name = blank == std::string_view::npos ? std::string() : LowerAZ(Kind.substr(blank + 1));
}

template <class T>
void DropTagged(std::vector<T*>& Modules, const std::string& Tag) {
    std::erase_if(Modules, [&](const T* m) { return m->Name == Tag; });
}
// The line may begin with either word: "Rem..." or "Rep...", not "Req...".
inline bool MayDropModule(std::string_view A) { return A.size() > 12 && (A[2] == 'm' || A[2] == 'p'); }
[[gnu::noinline]] void DropInheritedModule(TObjecte& O, std::string_view A) {
    static constexpr std::string_view kRemove = "RemoveModule", kReplace = "ReplaceModule";
    std::string_view rest;
    if (A.starts_with(kRemove))
        rest = A.substr(kRemove.size());
    else if (A.starts_with(kReplace))
        rest = A.substr(kReplace.size());
    else
        return;
    if (rest.empty() || (rest[0] != ' ' && rest[0] != '=')) return;
    rest = Trim(rest);
    if (!rest.empty() && rest[0] == '=') rest.remove_prefix(1);
    std::string tag(FirstWord(rest));
    if (tag.empty()) return;
    LowerAZInPlace(tag);
    DropTagged(O.ArmorUpgrade, tag);
    DropTagged(O.WeaponUpgrade, tag);
    DropTagged(O.LocomotorSetUpgrade, tag);
    DropTagged(O.AttributeModifier, tag);
    DropTagged(O.UnpauseSpecialPowerUpgrade, tag);
    DropTagged(O.SpecialPowerModule, tag);
    DropTagged(O.WeaponFireSpecialAbilityUpdate, tag);
    DropTagged(O.AttributeModifierAuraUpdate, tag);
    DropTagged(O.OCLSpecialPower, tag);
    DropTagged(O.MoneyProduction, tag);
    DropTagged(O.HeroModeSpecialAbilityUpdate, tag);
    DropTagged(O.WeaponModeSpecialPowerUpdate, tag);
    DropTagged(O.CommandSetUpgrade, tag);
    DropTagged(O.MonitorConditionUpdate, tag);
    DropTagged(O.ToggleMountedSpecialAbilityUpdate, tag);
    DropTagged(O.AbilityModule, tag);
}

// Appends a new record to the object's list, opens its block and makes it
// the block's target.
template <class T, class... Args>
T* Open(TLoadContext& C, std::vector<T*>& List, bool& Flag, T*& Target, Args&&... args) {
    T* t = C.Neu<T>(std::forward<Args>(args)...);
    List.push_back(t);
    Flag = true;
    Target = t;
    return t;
}

// Zeile1 for each of the values of an object, which may still share them.
void ReadNumbers(TLoadContext& C, std::string_view A, std::initializer_list<TDouble**> Values) {
    for (TDouble** v : Values) Zeile1(A, *v, C.Arena, C.K);
}

// The readers of one line of an open block, one per record kind.

// The conditions of an armor or weapon set, a flag list of the game. The
// empty list is the normal set, which the choice of sets knows as "none".
// The list is changed in place: "none" stands only alone (a flag list never
// adds it), so it is put back as it was when the line holds no list.
void ReadSetConditions(TLoadContext& C, std::string_view A, TStringList& Conditions) {
    if (!A.starts_with("Conditions")) return;
    const bool none = std::erase(Conditions, std::string_view("none")) > 0;
    const bool read = ReadFlagList(C.Lists.ExpandLine(A, C.K.Texts), "Conditions", Conditions, true);
    if (read ? Conditions.empty() : none) Conditions.emplace_back("none");
}

// The object's KindOf, a flag list of the game kept as written.
void ReadKindOf(TLoadContext& C, std::string_view A, TObjecte& O) {
    if (!A.starts_with("KindOf") || !ReadFlagText(C.Lists.ExpandLine(A, C.K.Texts), "KindOf", O.KindOf)) return;
    // A later KindOf does not take the spellbook back.
    if (O.KindOf.find("SPELL_BOOK") != std::string::npos) O.Spellbook = true;
}

void Read(TLoadContext& C, std::string_view A, TArmorSet& m) {
    ReadSetConditions(C, A, m.Conditions);
    Zeile2(A, "Armor", &m.Name);
}

// An armor set upgrade (its tag is not wanted).
void Read(TLoadContext&, std::string_view A, TArmorUpgrade& m) {
    Zeile2(A, "ArmorSetFlag", &m.Conditions);
    ReadTriggers(A, m.Triggers);
}

void Read(TLoadContext& C, std::string_view A, TLocomotorSet& m) {
    if (!A.empty() && A[0] == 'C') ReadWords(C.Lists.ExpandLine(A, C.K.Texts), "Condition", m.Conditions);
    Zeile2(A, "Locomotor", &m.Locomotor);
    Zeile1(A, *m.Speed, C.K);
}

// A locomotor set upgrade: its flag is always SET_NORMAL_UPGRADED.
void Read(TLoadContext&, std::string_view A, TLocomotorSetUpgrade& m) { ReadTriggers(A, m.Triggers); }

// A weapon set: every line beginning with "Weapon", the header itself
// included, makes a slot; its value gives position and weapon.
void Read(TLoadContext& C, std::string_view A, TWeaponSet& m) {
    ReadSetConditions(C, A, m.Conditions);
    if (A.starts_with("Weapon")) {
        auto* slot = C.Neu<TWeaponPositionList>(C.Blank.Weapon);
        Zeile2C(A, "Weapon", &slot->Position);
        Zeile2D(A, "Weapon", &slot->WeaponName);
        // "Weapon = SECONDARY None" leaves the slot empty, as the game reads it.
        if (slot->WeaponName != "none") m.WeaponList.push_back(slot);
    }
}

// A weapon set upgrade (its tag is not wanted).
void Read(TLoadContext&, std::string_view A, TWeaponUpgrade& m) {
    Zeile2(A, "WeaponSetFlags", &m.Conditions);
    ReadTriggers(A, m.Triggers);
}

void Read(TLoadContext&, std::string_view A, TAttributeModifier& m) {
    Zeile2(A, "AttributeModifier", &m.BonusName);
    ReadTriggers(A, m.Triggers);
}

void Read(TLoadContext&, std::string_view A, TUnpauseSpecialPowerUpgrade& m) {
    Zeile2(A, "SpecialPowerTemplate", &m.SpecialPowerTemplate);
    ReadTriggers(A, m.Triggers);
}

void Read(TLoadContext& C, std::string_view A, TSpecialPowerModule& m) {
    Zeile2(A, "SpecialPowerTemplate", &m.SpecialPowerTemplate);
    Zeile2(A, "AttributeModifier", &m.AttributeModifier);
    Zeile2(A, "AttributeModifierAffects", &m.AttributeModifierAffects);
    Zeile1(A, *m.AttributeModifierRange, C.K);
    Zeile4(A, "UpdateModuleStartsAttack", &m.UpdateModuleStartsAttack);
    Zeile4(A, "StartsPaused", &m.StartsPaused);
    Zeile4(A, "AttributeModifierAffectsSelf", &m.AttributeModifierAffectsSelf);
}

void Read(TLoadContext& C, std::string_view A, TAttributeModifierAuraUpdate& m) {
    Zeile2(A, "SpecialPowerTemplate", &m.SpecialPowerTemplate);
    Zeile2(A, "BonusName", &m.BonusName);
    Zeile2(A, "ObjectFilter", &m.ObjectFilter);
    Zeile1(A, *m.Range, C.K);
    Zeile1(A, *m.RefreshDelay, C.K);
    Zeile4(A, "AllowSelf", &m.AllowSelf);
    Zeile4(A, "StartsActive", &m.StartsActive);
    ReadTriggers(A, m.Triggers);
}

// The timing fields that the abilities firing a weapon and mounting share.
void ReadAbilityTiming(TLoadContext& C, std::string_view A, TSpecialAbilityUpdate& m) {
    ReadNumbers(C, A,
                {&m.StartAbilityRange, &m.AwardXPForTriggering, &m.UnpackTime, &m.PreparationTime,
                 &m.PersistentPrepTime, &m.PackTime, &m.BusyForDuration});
    Zeile4(A, "MustFinishAbility", &m.MustFinishAbility);
    Zeile4(A, "SkipContinue", &m.SkipContinue);
}

// An ability that fires a special weapon.
void Read(TLoadContext& C, std::string_view A, TWeaponFireSpecialAbilityUpdate& m) {
    Zeile2(A, "SpecialPowerTemplate", &m.SpecialPowerTemplate);
    Zeile2(A, "SpecialWeapon", &m.SpecialWeapon);
    Zeile1(A, *m.WhichSpecialWeapon, C.K);
    ReadAbilityTiming(C, A, m);
}

// Mount and dismount.
void Read(TLoadContext& C, std::string_view A, TToggleMountedSpecialAbilityUpdate& m) {
    Zeile2(A, "SpecialPowerTemplate", &m.SpecialPowerTemplate);
    Zeile2(A, "MountedTemplate", &m.MountedTemplateName);
    ReadAbilityTiming(C, A, m);
}

// A special power that runs an object creation list.
void Read(TLoadContext&, std::string_view A, TOCLSpecialPower& m) {
    Zeile2(A, "SpecialPowerTemplate", &m.SpecialPowerTemplate);
    Zeile2(A, "OCL", &m.OCL);
    if (A.starts_with("UpgradeOCL")) {
        TStringList words;
        ReadWords(A, "UpgradeOCL", words);
        if (words.size() >= 2) m.UpgradeOCLs.push_back(std::move(words[1]));
    }
    Zeile4(A, "UpdateModuleStartsAttack", &m.UpdateModuleStartsAttack);
    Zeile4(A, "StartsPaused", &m.StartsPaused);
}

void Read(TLoadContext& C, std::string_view A, THeroModeSpecialAbilityUpdate& m) {
    Zeile2(A, "SpecialPowerTemplate", &m.SpecialPowerTemplate);
    Zeile2(A, "HeroAttributeModifier", &m.HeroAttributeModifier);
    Zeile1(A, *m.HeroEffectDuration, C.K);
}

void Read(TLoadContext& C, std::string_view A, TWeaponModeSpecialPowerUpdate& m) {
    Zeile2(A, "SpecialPowerTemplate", &m.SpecialPowerTemplate);
    Zeile2(A, "AttributeModifier", &m.AttributeModifier);
    Zeile2(A, "LockWeaponSlot", &m.LockWeaponSlot);
    Zeile2(A, "WeaponSetFlags", &m.WeaponSetFlags);
    Zeile1(A, *m.Duration, C.K);
}

void Read(TLoadContext&, std::string_view A, TCommandSetUpgrade& m) {
    Zeile2(A, "CommandSet", &m.CommandSetName);
    Zeile2(A, "CommandSetAlt", &m.CommandSetAltName);
    Zeile2(A, "TriggerAlt", &m.TriggerAlt);
    ReadTriggers(A, m.Triggers);
}

// Command sets by model condition.
void Read(TLoadContext&, std::string_view A, TMonitorConditionUpdate& m) {
    Zeile2(A, "ModelConditionCommandSet", &m.ModelConditionCommandSet);
    Zeile2(A, "WeaponToggleCommandSet", &m.WeaponToggleCommandSet);
    ReadWords(A, "ModelConditionFlags", m.ModelConditionFlags);
    ReadWords(A, "WeaponSetFlags", m.WeaponSetFlags);
}

// Income (AutoDepositUpdate or TerrainResourceBehavior).
void Read(TLoadContext& C, std::string_view A, TMoneyproduction& m) {
    ReadNumbers(C, A, {&m.MaxIncome, &m.IncomeInterval, &m.DepositAmount, &m.DepositTiming, &m.UpgradeBonusPercent});
    Zeile2(A, "SpecialPowerTemplate", &m.UpgradeMustBePresent);
    ReadTriggers(A, m.Triggers);
}

// Another ability module: its power and the bonus list it triggers.
void Read(TLoadContext&, std::string_view A, TAbilityModule& m) {
    Zeile2(A, "SpecialPowerTemplate", &m.SpecialPowerTemplate);
    Zeile2(A, "TriggerAttributeModifier", &m.AttributeModifier);
    Zeile2(A, "AttributeModifier", &m.AttributeModifier);
}

// A module kind of an ability that no record class of its own reads: the
// special powers and special abilities beside those read above.
bool OtherAbilityKind(std::string_view Kind) {
    if (Kind.find("SpecialPower") == std::string_view::npos && Kind.find("SpecialAbility") == std::string_view::npos)
        return false;
    for (std::string_view known : {"SpecialPowerModule", "OCLSpecialPower", "WeaponFireSpecialAbilityUpdate",
                                   "ToggleMountedSpecialAbilityUpdate", "HeroModeSpecialAbilityUpdate",
                                   "WeaponModeSpecialPowerUpdate", "UnpauseSpecialPowerUpgrade"})
        if (Kind.starts_with(known)) return false;
    return true;
}

// Block: a new record appended to the object's list becomes the block's
// target while the block is open; Module: the same for a module named by
// its tag. Every line of an open block goes to its record's reader below.
template <class T, class... Args>
void Block(TLoadContext& C, std::string_view A, bool Opens, std::vector<T*>& List, bool& Flag, T*& Target,
           Args&&... args) {
    if (Opens) Open(C, List, Flag, Target, std::forward<Args>(args)...);
    if (Flag && Target) Read(C, A, *Target);
}

template <class T, class... Args>
void Module(TLoadContext& C, std::string_view A, std::string_view Kind, std::string_view Keyword, std::vector<T*>& List,
            bool& Flag, T*& Target, Args&&... args) {
    if (!Kind.empty() && Kind[0] == Keyword[0] && Kind.starts_with(Keyword))
        Zeile2B(A, "Behavior", Keyword, &Open(C, List, Flag, Target, std::forward<Args>(args)...)->Name);
    if (Flag && Target) Read(C, A, *Target);
}

}  // namespace

void TObjectParser::Parse(TLoadContext& C) {
    ObjectAnfang = false;
    // A script without its EndScript ends with its file, an auto-resolve
    // block without its End too.
    Script = AutoResolve = false;
    TLineStream& L = *C.L;
    while (L.Next()) {
        // The line's view is read as its two words: the stream has just
        // stored them one by one, and the one sixteen-byte load the compiler
        // otherwise makes of them waits until both stores are done: the
        // loop's own time sampled over eight loads fell from 9.8 to 6.8 ms a
        // load of the 34 MB generated modification (of about 125 ms).
        const char* p = L.A0.data();
        const std::size_t n = L.A0.size();
        ReadLineInline(C, std::string_view(p, n));
    }
}

TObjecte* TObjectParser::NewObject(TLoadContext& C, std::string_view Name, std::string_view ParentName) {
    C.ObjectText.emplace_back(Name);
    // The references start on the placeholder's nameless records until the cross-linking.
    TObjecte* o = C.Neu<TObjecte>(C.Arena, *C.Blank.Object);
    o->Name.assign(Name);
    std::string key = LowerAZ(Name);
    InheritedArmorSets = InheritedWeaponSets = false;
    OwnLocomotorSets = 0;
    OwnCommandSet = false;
    if (!ParentName.empty()) {
        // A child is a copy of its parent as the parent stands now: read
        // earlier in the load, with its own inheritance done.
        std::string parent = LowerAZ(ParentName);
        if (const auto it = ObjectsRead.find(parent); it != ObjectsRead.end()) {
            o->InheritFrom(*it->second);
            InheritedArmorSets = !o->ArmorSet.empty();
            InheritedWeaponSets = !o->WeaponSet.empty();
        } else {
            C.Problems.Add({TReasonKind::ParentNotDefined, {std::string(ParentName), std::string(Name)}, {}});
        }
        o->ChildObject = std::move(parent);
    }
    // The first definition of a name is the one the load keeps.
    ObjectsRead.emplace(std::move(key), o);
    C.Db.ObjectList.push_back(o);
    ObjectAnfang = true;
    return o;
}

// The block the line opens, pushed on the object's nesting; None for a
// field, an "End" or a block word where it opens nothing. MayOpenBlock(A)
// holds.
TObjectBlock TObjectParser::Nesting(std::string_view A) {
    const TBlockWord* w = BlockWordOf(A);
    if (w == nullptr) return TObjectBlock::None;
    const TObjectBlock inner = Depth == 0       ? TObjectBlock::None
                               : Depth <= kNest ? TObjectBlock(Nest[Depth - 1])
                                                : TObjectBlock::Part;
    const bool objectLevel = Depth == 0 || inner == TObjectBlock::Wrapper;
    switch (w->Where) {
        case TWhere::Object:
            // Such a block never stands inside a module: the module before
            // it lacks its "End", and the new block is the object's.
            if (!objectLevel) {
                std::int32_t k = 0;
                while (k < Depth && k < kNest && TObjectBlock(Nest[k]) != TObjectBlock::Module) ++k;
                Depth = k;
                if (Horde > Depth) Horde = 0;  // the horde container was that module
            }
            break;
        case TWhere::Module:
            if (objectLevel) return TObjectBlock::None;
            if (w->Kind == TObjectBlock::Script) return TObjectBlock::Script;
            break;
        case TWhere::States:
            if (inner != TObjectBlock::States) return TObjectBlock::None;
            break;
    }
    if (Depth < kNest) Nest[Depth] = std::uint8_t(w->Kind);
    ++Depth;
    return w->Kind;
}

// The header words of the object files.
constexpr std::string_view kObject = "Object ";
constexpr std::string_view kChildObject = "ChildObject ";
constexpr std::string_view kObjectReskin = "ObjectReskin ";

// "End" closes the innermost block for the nesting (the horde container
// with its own "End"), and every open record block at once; no reader has a
// keyword that "End" could carry.
void TObjectParser::CloseBlocks() {
    if (Depth > 0) --Depth;
    if (Depth < Horde) Horde = 0;
    Stance = Spawn = Creation = Armor1 = ArmorUpgrade = Loco = LocoUpgrade = Weap1 = WeaponUpgrade = Modi = false;
    BoolUnpauseSpecialPowerUpgrade = BoolSpecialPowerModule = BoolAttributeModifierAuraUpdate = false;
    BoolWeaponFireSpecialAbilityUpdate = BoolToggleMountedSpecialAbilityUpdate = BoolOCLSpecialPower = false;
    BoolHeroModeSpecialAbilityUpdate = BoolWeaponModeSpecialPowerUpdate = BoolCommandSetUpgrade = false;
    BoolMonitorConditionUpdate = BoolMoneyProduction = BoolAbilityModule = false;
    BlockOpen = false;
}

// The object's own fields, the horde container's and the stances'.
// The modules whose lines give the object fields of its own, looked for
// only in a line that opens a module (their tests on every line cost the
// load 1 % of its instructions).
void TObjectParser::NoteModule(std::string_view A) {
    static constexpr std::string_view kBehavior = "Behavior";
    if (!A.starts_with(kBehavior)) return;
    std::size_t k = kBehavior.size();
    while (k < A.size() && (A[k] == ' ' || A[k] == '=')) ++k;
    const std::string_view kind = A.substr(k);
    switch (kind.empty() ? '\0' : kind[0]) {
        case 'H':
            if (kind.starts_with("HordeContain") || kind.starts_with("HorseHordeContain"))
                Horde = std::max<std::int32_t>(Depth, 1);
            break;
        case 'S':
            if (kind.starts_with("SpawnBehavior"))
                Spawn = true;
            else if (kind.starts_with("StancesBehavior"))
                Stance = true;
            break;
        case 'O':
            if (kind.starts_with("ObjectCreationUpgrade")) Creation = true;
            break;
        default:
            break;
    }
}

void TObjectParser::ReadFields(TLoadContext& C, TObjecte& O, std::string_view A, bool Module) {
    if (Module) NoteModule(A);
    // Horde container: the member unit, the places and the formation. These
    // values are read only inside it.
    if (Horde > 0) {
        static constexpr std::string_view kInitialPayload = "InitialPayload";
        if (A.starts_with(kInitialPayload)) {
            std::string_view rest = Trim(A.substr(kInitialPayload.size()));
            // The unit type as written; a count after it is not wanted.
            if (!rest.empty() && rest[0] == '=') O.Einheit.assign(FirstWord(rest.substr(1)));
        }
        ReadNumbers(C, A, {&O.Anzahl, &O.FlankedDelay, &O.FrontAngle});
        ReadHordeMembers(A, O.Fielded);
        Zeile2(A, "AttributeModifiers", &O.FormationModifierName);
        Zeile2(A, "AlternateFormation", &O.AlternateFormation);
        Zeile2(A, "ThisFormationIsTheMainFormation", &O.MainFormation);
    }

    if (Spawn) ReadWords(A, "SpawnTemplateName", O.Fielded);
    if (Creation) ReadWords(A, "UpgradeObject", O.UpgradeLists);
    if (Stance) Zeile2(A, "StanceTemplate", &O.StancesName);

    // Fields of the object, read wherever the line stands. Every keyword
    // must begin the line, so its first letter picks the few readers that
    // can match: handed to every reader, each line cost the whole load 5 %
    // more instructions (callgrind, the generated modification of 34 MB). A
    // new field goes under the case of its keyword's first letter.
    switch (A[0]) {
        case 'A':
        case 'a':
            if (OpensAutoResolve(A)) Script = AutoResolve = true;
            break;
        case 'B':
            ReadNumbers(C, A, {&O.BuildCost, &O.BuildTime, &O.BountyValue});
            break;
        case 'C':
            Zeile1(A, O.CP, C.Arena, C.K);
            Zeile2(A, "CrushWeapon", &O.CrushWeaponName);
            Zeile2(A, "CrushRevengeWeapon", &O.CrushRevengeWeaponName);
            Zeile1(A, O.CrushDecelerationPercent, C.Arena, C.K);
            // The first CommandSet line of the object's own wins, also one
            // inside a module; a child's replaces the inherited one.
            if (!OwnCommandSet && A.starts_with("CommandSet")) {
                std::string name;
                if (!Zeile2(A, "CommandSet", &name).empty()) {
                    O.CommandSetName = std::move(name);
                    OwnCommandSet = true;
                }
            }
            break;
        case 'D':
            Zeile2(A, "DisplayName", &O.DisplayName);
            Zeile2(A, "Description", &O.Description);
            break;
        case 'K':
            // A module's own KindOf (which objects it affects) is not the object's.
            if (Depth == 0) ReadKindOf(C, A, O);
            break;
        case 'M':
            ReadNumbers(
                C, A,
                {&O.Health, &O.MinLifetime, &O.MaxLifetime, &O.MaxVisionBonusPercent, &O.MinCrushVelocityPercent});
            break;
        case 'O':
            // Any OCL line, also one of a death module; that of a power which
            // creates objects is the power's, not the object's death list.
            if (!BoolOCLSpecialPower) Zeile2D(A, "OCL", &O.DeathOCLName);
            break;
        case 'R':
            ReadWords(A, "RequiredUpgrades", O.Upgrades);
            ReadWords(A, "RequiredUpgradeNames", O.Upgrades);
            if (MayDropModule(A) && !O.ChildObject.empty()) DropInheritedModule(O, A);
            break;
        case 'S':
            Zeile1(A, O.ShroudClearingRange, C.Arena, C.K);
            break;
        case 'T':
            ReadWords(A, "TriggeredBy", O.Upgrades);
            // The upgrade that switches a command-set upgrade to its alternative set.
            ReadWords(A, "TriggerAlt", O.Upgrades);
            break;
        case 'U':
            ReadWords(A, "UpgradeRequired", O.Upgrades);
            ReadWords(A, "Upgrade", O.Upgrades);
            break;
        case 'V':
            ReadNumbers(
                C, A,
                {&O.VisionRange, &O.VisionSide, &O.VisionRear, &O.VisionBonusTestRadius, &O.VisionBonusPercentPerFoot});
            break;
        default:
            break;
    }
}

void TObjectParser::ReadLine(TLoadContext& C, std::string_view A0) { ReadLineInline(C, A0); }

void TObjectParser::ReadLineInline(TLoadContext& C, std::string_view A) {
    if (Script) {
        // Script text: nothing in it is a field, a header or the end of a block.
        if (!AutoResolve) {
            if (IsWord(A, "EndScript")) Script = false;
            return;
        }
        // An auto-resolve block: nothing in it is the object's. An object
        // header after a block without its "End" begins the next object.
        if (IsWord(A, "End")) {
            Script = AutoResolve = false;
            return;
        }
        if (!A.starts_with(kObject) && !A.starts_with(kChildObject) && !A.starts_with(kObjectReskin)) return;
        Script = AutoResolve = false;
    }
    // Headers. A line with "=" is a value that happens to begin with the word.
    const auto header = [&A] { return A.find('=') == std::string_view::npos; };
    if (MayCarry(A, kObject) && A.starts_with(kObject) && header()) {
        NewObject(C, FirstWord(A.substr(kObject.size())), {});
        Depth = Horde = 0;
    } else if (((MayCarry(A, kChildObject) && A.starts_with(kChildObject)) ||
                (MayCarry(A, kObjectReskin) && A.starts_with(kObjectReskin))) &&
               header()) {
        std::string_view rest = Trim(A.substr(A.find(' ')));
        const std::size_t blank = rest.find(' ');
        std::string_view parent = blank == std::string_view::npos ? std::string_view() : Trim(rest.substr(blank + 1));
        NewObject(C, rest.substr(0, blank), FirstWord(parent));
        Depth = Horde = 0;
    }
    // Lines before the first header of a file belong to no object; after it
    // every line belongs to the last object read.
    if (!ObjectAnfang || A.empty()) return;
    TObjecte& O = *C.Db.ObjectList.back();
    if (IsWord(A, "End")) {
        CloseBlocks();
        return;
    }
    const TObjectBlock opens = MayOpenBlock(A) ? Nesting(A) : TObjectBlock::None;
    if (opens == TObjectBlock::Script) {
        Script = true;
        return;
    }
    ReadFields(C, O, A, opens == TObjectBlock::Module);

    // Most lines of an object neither open a record block nor lie in one.
    if (BlockOpen || opens == TObjectBlock::ArmorSet || opens == TObjectBlock::WeaponSet ||
        opens == TObjectBlock::LocomotorSet || opens == TObjectBlock::Module)
        ReadBlocks(C, O, A, opens);
}

void TObjectParser::ReadBlocks(TLoadContext& C, TObjecte& O, std::string_view A, TObjectBlock Opens) {
    const bool armorSet = Opens == TObjectBlock::ArmorSet;
    const bool locoSet = Opens == TObjectBlock::LocomotorSet;
    const bool weaponSet = Opens == TObjectBlock::WeaponSet;
    // The record modules are behaviours; "Behavior = <kind> <tag>".
    const std::string_view kind = Opens == TObjectBlock::Module ? BehaviorValue(A) : std::string_view();
    const bool armorUpgrade = StartsWithNoBlanks(kind, "ArmorUpgrade");
    const bool weaponUpgrade = StartsWithNoBlanks(kind, "WeaponSetUpgrade");
    const bool locoUpgrade = kind.starts_with(std::string_view("LocomotorSetUpgrade"));

    // A child's first own armor or weapon set replaces the inherited sets
    // of that kind; its own locomotor sets come before the inherited ones,
    // so that a set for the same condition is the child's.
    if (armorSet && InheritedArmorSets) {
        O.ArmorSet.clear();
        InheritedArmorSets = false;
    }
    if (weaponSet && InheritedWeaponSets) {
        O.WeaponSet.clear();
        InheritedWeaponSets = false;
    }
    if (locoSet) {
        Open(C, O.LocomotorSet, Loco, CurLocomotorSet, C.Arena);
        std::rotate(O.LocomotorSet.begin() + std::ptrdiff_t(OwnLocomotorSets), O.LocomotorSet.end() - 1,
                    O.LocomotorSet.end());
        ++OwnLocomotorSets;
    }

    // The blocks opened by a header line of their own.
    Block(C, A, armorSet, O.ArmorSet, Armor1, CurArmorSet, C.Blank.Armor);
    Block(C, A, armorUpgrade, O.ArmorUpgrade, ArmorUpgrade, CurArmorUpgrade);
    Block(C, A, false, O.LocomotorSet, Loco, CurLocomotorSet, C.Arena);
    Block(C, A, locoUpgrade, O.LocomotorSetUpgrade, LocoUpgrade, CurLocomotorSetUpgrade);
    Block(C, A, weaponSet, O.WeaponSet, Weap1, CurWeaponSet);
    Block(C, A, weaponUpgrade, O.WeaponUpgrade, WeaponUpgrade, CurWeaponUpgrade);
    // The set upgrades' tags, which a child's RemoveModule or ReplaceModule names.
    if (armorUpgrade) SetTag(kind, *CurArmorUpgrade);
    if (weaponUpgrade) SetTag(kind, *CurWeaponUpgrade);
    if (locoUpgrade) SetTag(kind, *CurLocomotorSetUpgrade);

    // The modules named by their tag: "Behavior = <kind> <tag>".
    Module(C, A, kind, "AttributeModifierUpgrade", O.AttributeModifier, Modi, CurAttributeModifier, C.Arena,
           C.Blank.Modifiers);
    Module(C, A, kind, "UnpauseSpecialPowerUpgrade", O.UnpauseSpecialPowerUpgrade, BoolUnpauseSpecialPowerUpgrade,
           CurUnpauseSpecialPowerUpgrade, C.Arena);
    Module(C, A, kind, "SpecialPowerModule", O.SpecialPowerModule, BoolSpecialPowerModule, CurSpecialPowerModule,
           C.Arena);
    Module(C, A, kind, "AttributeModifierAuraUpdate", O.AttributeModifierAuraUpdate, BoolAttributeModifierAuraUpdate,
           CurAttributeModifierAuraUpdate, C.Arena);
    Module(C, A, kind, "WeaponFireSpecialAbilityUpdate", O.WeaponFireSpecialAbilityUpdate,
           BoolWeaponFireSpecialAbilityUpdate, CurWeaponFireSpecialAbilityUpdate, C.Arena);
    Module(C, A, kind, "ToggleMountedSpecialAbilityUpdate", O.ToggleMountedSpecialAbilityUpdate,
           BoolToggleMountedSpecialAbilityUpdate, CurToggleMountedSpecialAbilityUpdate, C.Arena, C.Blank.Object);
    Module(C, A, kind, "OCLSpecialPower", O.OCLSpecialPower, BoolOCLSpecialPower, CurOCLSpecialPower, C.Arena);
    Module(C, A, kind, "HeroModeSpecialAbilityUpdate", O.HeroModeSpecialAbilityUpdate, BoolHeroModeSpecialAbilityUpdate,
           CurHeroModeSpecialAbilityUpdate, C.Arena);
    Module(C, A, kind, "WeaponModeSpecialPowerUpdate", O.WeaponModeSpecialPowerUpdate, BoolWeaponModeSpecialPowerUpdate,
           CurWeaponModeSpecialPowerUpdate, C.Arena);
    Module(C, A, kind, "CommandSetUpgrade", O.CommandSetUpgrade, BoolCommandSetUpgrade, CurCommandSetUpgrade, C.Arena);
    Module(C, A, kind, "MonitorConditionUpdate", O.MonitorConditionUpdate, BoolMonitorConditionUpdate,
           CurMonitorConditionUpdate, C.Arena);
    // Income: two module kinds, one record class.
    static constexpr std::string_view kAutoDeposit = "AutoDepositUpdate";
    Module(C, A, kind, kind.starts_with(kAutoDeposit) ? kAutoDeposit : "TerrainResourceBehavior", O.MoneyProduction,
           BoolMoneyProduction, CurMoneyProduction, C.Arena);
    // Any other ability module, by its own kind.
    if (const std::string_view other = FirstWord(kind); !other.empty() && OtherAbilityKind(other)) {
        Module(C, A, kind, other, O.AbilityModule, BoolAbilityModule, CurAbilityModule, C.Blank.Power,
               C.Blank.Modifiers);
        CurAbilityModule->Kind.assign(other);
    } else if (BoolAbilityModule && CurAbilityModule != nullptr) {
        Read(C, A, *CurAbilityModule);
    }
    BlockOpen = Armor1 || ArmorUpgrade || Loco || LocoUpgrade || Weap1 || WeaponUpgrade || Modi ||
                BoolUnpauseSpecialPowerUpgrade || BoolSpecialPowerModule || BoolAttributeModifierAuraUpdate ||
                BoolWeaponFireSpecialAbilityUpdate || BoolToggleMountedSpecialAbilityUpdate || BoolOCLSpecialPower ||
                BoolHeroModeSpecialAbilityUpdate || BoolWeaponModeSpecialPowerUpdate || BoolCommandSetUpgrade ||
                BoolMonitorConditionUpdate || BoolMoneyProduction || BoolAbilityModule;
}

}  // namespace mr
