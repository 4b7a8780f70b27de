// The resolution phase on small databases built record by record: sorting
// and duplicates, the string tables, warhead weapons, inheritance, the
// categories, experience levels and the name lookups.

#include "ini/CrossLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/Database.h"
#include "model/Records.h"
#include "model/Text.h"
#include "search/Names.h"

namespace mr {
namespace {

// Fixture that fills a database by hand, in the raw state a parser leaves: mixed-case record
// names, no sorting, duplicates still present. Each test adds its records, calls CrossLink once
// and then checks pointers and lists. The first element of each list is the placeholder that
// failed lookups resolve to, so real records start at index 1.
class CrossLinkTest : public ::testing::Test {
protected:
    TDatabase Db;

    // Appends without looking for an earlier object of the name, so calling it twice creates a
    // duplicate. The returned pointer still identifies the record afterwards, because the sort
    // rearranges pointers and does not copy records.
    TObjecte* Obj(const std::string& name, const std::string& kindOf = "") {
        auto* o = Db.Neu<TObjecte>(Db.Arena);
        o->Name = name;
        o->KindOf = kindOf;
        Db.ObjectList.push_back(o);
        return o;
    }
    // Compares exactly, so it finds an object only after CrossLink has lowered the names, and only
    // by its lower-case form. A miss gives nullptr.
    TObjecte* Find(const std::string& lowerName) {
        for (TObjecte* o : Db.ObjectList)
            if (o->Name == lowerName) return o;
        return nullptr;
    }
    TWeapon* Weapon(const std::string& name) {
        auto* w = Db.Neu<TWeapon>(Db.Arena);
        w->Name = name;
        Db.WeaponList.push_back(w);
        return w;
    }
    // The damage is written through the value object the nugget already owns after construction.
    // The tests rely on that object being shared later, so it must be changed in place and not
    // replaced.
    TDamageNugget* Nugget(TWeapon* w, const std::string& type, double damage) {
        auto* n = Db.Neu<TDamageNugget>(Db.Arena);
        n->DamageType = type;
        n->Damage->Wert = damage;
        w->DamageNugget.push_back(n);
        return n;
    }
    // The name is given in lower case, as the weapon parser stores it; CrossLink still matches the
    // warhead "arrow" to a weapon added as "Arrow".
    TWarhead* Warhead(TWeapon* w, const std::string& name, TStringList required = {}, TStringList forbidden = {}) {
        auto* h = Db.Neu<TWarhead>();
        h->Name = name;
        h->Required = std::move(required);
        h->Forbidden = std::move(forbidden);
        w->Warhead.push_back(h);
        return h;
    }
    // A string record carries its label twice: lowered as the key for sorting and lookup, and as
    // written for display. The list argument decides between the main and the English table.
    void Lotr(std::vector<TLotr*>& list, const std::string& label, const std::string& text) {
        list.push_back(Db.Neu<TLotr>(Db.Arena, LowerAZ(label), label, text));
    }
    // A level starts out with the placeholder modifier list, so its link can be followed even when
    // the level names no list.
    TExperienceLevel* Level(const std::string& name, double rank) {
        auto* l = Db.Neu<TExperienceLevel>(Db.Arena, Db.ModifierList[0]);
        l->Name = name;
        l->Rank->Wert = rank;
        Db.ExperienceLevelList.push_back(l);
        return l;
    }
    // Each call adds one pair of target and level. A target with three levels therefore needs
    // three calls, and their order matters when ranks are equal.
    void Target(const std::string& name, const std::string& level) {
        auto* e = Db.Neu<TExperience>();
        e->Name = name;
        e->ExperienceLevel = level;
        Db.ExperienceList.push_back(e);
    }
    // Says that an object belongs to a group. The levels are then looked up under the group's
    // name, not the object's.
    void GroupMember(const std::string& object, const std::string& group) {
        auto* e = Db.Neu<TExperienceObject>();
        e->Name = object;
        e->Experience = group;
        Db.ExperienceObjectList.push_back(e);
    }
    static std::vector<std::string> Names(const std::vector<TExperienceLevel*>& levels) {
        std::vector<std::string> out;
        for (const auto* l : levels) out.push_back(l->Name);
        return out;
    }
};

// Duplicates are settled in opposite ways: the first object or weapon of a name stays, but the
// last string of a label does, so a later text corrects an earlier one. "Knight" and "KNIGHT"
// count as one name because they are compared in lower case.
TEST_F(CrossLinkTest, SortingKeepsTheFirstDefinitionAndTheLastString) {
    TObjecte* first = Obj("Knight", "CAVALRY");
    Obj("KNIGHT", "INFANTRY");
    Obj("Archer");
    TWeapon* sword = Weapon("Sword");
    Weapon("sword");
    Lotr(Db.LotrList, "NAME:Knight", "Ritter (alt)");
    Lotr(Db.LotrList, "name:knight", "Ritter");

    CrossLink(Db);

    ASSERT_EQ(Db.ObjectList.size(), 3u);
    EXPECT_EQ(Db.ObjectList[0]->Name, "");  // the placeholder stays first
    EXPECT_EQ(Db.ObjectList[1]->Name, "archer");
    // Comparing pointers shows that the record that stays is the first one itself; a comparison of
    // names could not tell the two knights apart.
    EXPECT_EQ(Db.ObjectList[2], first);
    EXPECT_EQ(first->Name, "knight");
    EXPECT_EQ(first->KindOf, "CAVALRY");
    ASSERT_EQ(Db.WeaponList.size(), 2u);
    EXPECT_EQ(Db.WeaponList[1], sword);
    ASSERT_EQ(Db.LotrList.size(), 2u);
    EXPECT_EQ(Db.LotrList[1]->Wert, "Ritter");
}

// Thousands of names that share long beginnings (past the 32 bytes the sort
// looks at first), are beginnings of each other, repeat, or are empty: the
// order and the records kept are those of the plain sort of the finder.
TEST_F(CrossLinkTest, LargeListsSortAsTheFinderSorts) {
    // A fixed start makes each run build the same names, so a failure can be repeated. It must not
    // be zero: shifts and exclusive-ors of zero give zero again, and the names would stop varying.
    std::uint64_t x = 0x9E3779B97F4A7C15ull;
    auto next = [&x] {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        return x;
    };
    // The fourth stem is 42 bytes long, so names built on it differ only behind the first 32
    // bytes. The last stem begins with bytes above 0x7F, where comparing signed and unsigned bytes
    // would give different orders.
    const std::vector<std::string> stems = {
        "", "name:", "tip:button_gen", "upgrade:gen12heavyarmor_of_the_long_names_", "z", std::string("\xC3\xA4x")};
    // A stem gets zero to four digits from 0 to 3, which makes 1 + 4 + 16 + 64 + 256 = 341
    // endings. Six stems give at most 2046 names, so 3000 draws are bound to contain duplicates.
    auto name = [&] {
        std::string n = stems[next() % stems.size()];
        for (std::size_t k = next() % 5; k > 0; --k) n += char('0' + next() % 4);
        return n;
    };
    for (int i = 0; i < 3000; ++i) {
        Obj(name());
        Lotr(Db.LotrList, name(), std::to_string(i));
        // Names of their own, alone under their first bytes at some pass.
        if (i % 7 == 0) Lotr(Db.LotrList, name() + "~" + std::to_string(i), "own");
    }
    // Alone under the first byte of all.
    Obj("q");
    Lotr(Db.LotrList, "q", "alone");
    // The lists are copied before CrossLink so that both sorts start from the same records in the
    // same order; among duplicates that order decides which record stays.
    std::vector<TObjecte*> objects = Db.ObjectList;
    std::vector<TLotr*> strings = Db.LotrList;
    // The flag differs between the two calls because objects keep their first duplicate and
    // strings their last.
    ObjectListSortieren(objects, true);
    ObjectListSortieren(strings, false);

    CrossLink(Db);

    // The vectors hold pointers, so they are equal only if the order agrees and the same record of
    // each duplicated name was kept.
    EXPECT_EQ(Db.ObjectList, objects);
    EXPECT_EQ(Db.LotrList, strings);
}

// The linked tables are read by one common index, so the English table is rebuilt to the labels of
// the main one: labels found only in English drop out, and gaps are filled.
TEST_F(CrossLinkTest, StringTablesRunParallelWithGermanOnlyAndEnglishOnlyLabels) {
    // German labels a, c, d, f; English b1 and b2 (both English-only, in a
    // row), c, e (English-only between two German ones), f and a trailing g,
    // then c once more: the text read last counts. a and d, which the
    // English table lacks, show the main table's texts.
    for (const char* l : {"A", "C", "D", "F"}) Lotr(Db.LotrList, l, std::string("de ") + l);
    for (const char* l : {"B1", "B2", "C", "E", "F", "G"}) Lotr(Db.LotrListE, l, std::string("en ") + l);
    Lotr(Db.LotrListE, "C", "en C, corrected");

    CrossLink(Db);

    // One entry per German label behind the empty placeholder. B1, B2, E and G have no German
    // counterpart and vanish, which leaves five entries in each table.
    const std::vector<std::string> wantE = {"", "de A", "en C, corrected", "de D", "en F"};
    ASSERT_EQ(Db.LotrList.size(), 5u);
    ASSERT_EQ(Db.LotrListD.size(), 5u);
    ASSERT_EQ(Db.LotrListE.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(Db.LotrList[i]->Name);
        EXPECT_EQ(Db.LotrListE[i]->Name, Db.LotrList[i]->Name);
        EXPECT_EQ(Db.LotrListE[i]->RealName, Db.LotrList[i]->RealName);
        EXPECT_EQ(Db.LotrListE[i]->Wert, wantE[i]);
        // The German copy: same texts, records of its own, so that the
        // language switch can overwrite LotrList's texts.
        EXPECT_NE(Db.LotrListD[i], Db.LotrList[i]);
        EXPECT_EQ(Db.LotrListD[i]->Name, Db.LotrList[i]->Name);
        EXPECT_EQ(Db.LotrListD[i]->RealName, Db.LotrList[i]->RealName);
        EXPECT_EQ(Db.LotrListD[i]->Wert, Db.LotrList[i]->Wert);
    }
}

// When the English table holds nothing but its placeholder, the main texts are not borrowed as
// they are for a single missing label; each string gets the fixed marker text instead.
TEST_F(CrossLinkTest, WithoutAnEnglishTableEveryStringIsMissingInEnglish) {
    for (const char* l : {"NAME:X", "NAME:Y", "DESC:X"}) Lotr(Db.LotrList, l, "text");

    CrossLink(Db);

    ASSERT_EQ(Db.LotrListE.size(), Db.LotrList.size());
    for (std::size_t i = 1; i < Db.LotrListE.size(); ++i) {
        EXPECT_EQ(Db.LotrListE[i]->Name, Db.LotrList[i]->Name);
        EXPECT_EQ(Db.LotrListE[i]->Wert, DoesNotExist);
    }
}

// CrossLink goes through the warheads in order, finds the weapon each one names and appends its
// damage parts to the bow. The copied part is a new record, since its triggers differ from the
// projectile's, but its numbers are the projectile's own value objects.
TEST_F(CrossLinkTest, WarheadWeaponsLendTheirDamagePartsAndShareTheValues) {
    TWeapon* bow = Weapon("Bow");
    bow->Range->Wert = 200;
    bow->StringList = {"Weapon Bow", "End"};
    Warhead(bow, "arrow", {}, {"upgrade_firearrows"});
    Warhead(bow, "firearrow", {"upgrade_firearrows"});
    TWeapon* arrow = Weapon("Arrow");
    TDamageNugget* pierce = Nugget(arrow, "PIERCE", 30);
    pierce->Radius->Wert = 5;
    pierce->DamageAdd = false;
    pierce->SpecialObjectFilter = "ALL -STRUCTURE";
    arrow->OtherNuggets = {"MetaImpactNugget"};
    TWeapon* fire = Weapon("FireArrow");
    Nugget(fire, "PIERCE", 30);
    TDamageNugget* flame = Nugget(fire, "FLAME", 20);
    flame->Triggers.Required = {"upgrade_oil"};
    flame->Triggers.ConflictsWith = {"upgrade_rain"};
    fire->DOTNugget.push_back(Db.Neu<TDOTNugget>(Db.Arena));
    fire->Range->Wert = 250;
    fire->StringList = {"Weapon FireArrow", "   DamageNugget", "End"};

    CrossLink(Db);

    // One part comes from the arrow and two from the fire arrow, in the order of the warheads, so
    // the flame part is at index 2.
    ASSERT_EQ(bow->DamageNugget.size(), 3u);
    EXPECT_TRUE(bow->DOTNugget.empty());  // damage over time is not carried over
    const TDamageNugget* a = bow->DamageNugget[0];
    EXPECT_EQ(a->DamageType, "PIERCE");
    EXPECT_FALSE(a->DamageAdd);
    EXPECT_EQ(a->SpecialObjectFilter, "ALL -STRUCTURE");  // it still hits only what it hit
    EXPECT_EQ(bow->OtherNuggets, TStringList{"MetaImpactNugget"});
    EXPECT_EQ(a->Damage, pierce->Damage);  // shared values, not copies
    EXPECT_EQ(a->Radius, pierce->Radius);
    EXPECT_TRUE(a->Triggers.Required.empty());
    EXPECT_EQ(a->Triggers.ConflictsWith, TStringList{"upgrade_firearrows"});
    const TDamageNugget* f = bow->DamageNugget[2];
    EXPECT_EQ(f->DamageType, "FLAME");
    // The part's own requirement comes first and the warhead's is appended; neither replaces the
    // other. Forbidden upgrades of a warhead join ConflictsWith in the same way.
    EXPECT_EQ(f->Triggers.Required, (TStringList{"upgrade_oil", "upgrade_firearrows"}));
    EXPECT_EQ(f->Triggers.ConflictsWith, TStringList{"upgrade_rain"});
    EXPECT_TRUE(f->Triggers.RequiresAllTriggers);  // the defaults of a damage part
    EXPECT_FALSE(f->Triggers.RequiresAllConflictingTriggers);

    pierce->Damage->Wert = 45;  // changing the projectile changes the bow
    EXPECT_EQ(bow->DamageNugget[0]->Damage->Wert, 45);

    // The bow's own 200 is replaced by the fire arrow's value object, so a later change of that
    // range shows in the bow too.
    EXPECT_EQ(bow->Range, fire->Range);  // the arrow's range 0 is not taken, the fire arrow's is
    EXPECT_EQ(bow->Text(), (TStringList{"Weapon Bow", "End", "Weapon FireArrow", "   DamageNugget", "End"}));
}

// The number of parts must be fixed before copying: one part becomes two, whereas a loop over the
// growing list would never end. The warhead "missing" resolves to the placeholder and adds
// nothing.
TEST_F(CrossLinkTest, AWeaponThatIsItsOwnWarheadCopiesItsPartsOnce) {
    TWeapon* w = Weapon("Loop");
    Nugget(w, "SLASH", 10);
    Warhead(w, "loop");
    Warhead(w, "missing");

    CrossLink(Db);

    EXPECT_EQ(w->DamageNugget.size(), 2u);
}

TEST_F(CrossLinkTest, CategoriesFollowTheKindWords) {
    auto* list = Db.Neu<TGame>();
    list->Name = "SIEGE_KINDS";
    list->Wert = "SIEGEENGINE MACHINE CAN_ATTACK";
    // Only constants of the text list are replaced by their words. The number constant below stays
    // as it is, so HERO_COST is matched as the text it is.
    Db.GameDataList2.Add(list);
    auto* number = Db.Neu<TGame>();
    number->Name = "HERO_COST";
    number->Wert = "1500";
    Db.GameDataList.Add(number);

    struct Case {
        const char* name;
        const char* kindOf;
        std::set<std::string> lists;
    };
    // Each row gives the complete set of lists, so an object in one list too many fails as well. A
    // horde is kept out of Standard and Einheiten even with CAVALRY or INFANTRY, and a hero with
    // INFANTRY is no Einheiten entry. UNATTACKABLE moves an object to Eggs, while IMMOBILE alone
    // does not.
    const std::vector<Case> cases = {
        {"hero_horde", "HERO HORDE CAVALRY SELECTABLE", {"OhneEggs", "Horden", "Helden"}},
        {"horde", "HORDE INFANTRY", {"OhneEggs", "Horden"}},
        {"hero", "HERO INFANTRY", {"OhneEggs", "Standard", "Helden"}},
        {"unit", "INFANTRY ARCHER", {"OhneEggs", "Standard", "Einheiten"}},
        {"siege", "SIEGE_KINDS", {"OhneEggs", "Standard", "Einheiten"}},
        {"single_word", "CAVALRY", {"OhneEggs", "Standard", "Einheiten"}},
        {"numeric_define", "HERO_COST", {"OhneEggs", "Standard", "Helden"}},  // the word itself has HERO
        {"fort", "STRUCTURE IMMOBILE", {"OhneEggs", "Standard", "Structure"}},
        {"plot", "STRUCTURE UNATTACKABLE", {"Eggs", "Standard", "Structure"}},
        {"flare", "IMMOBILE UNATTACKABLE", {"Eggs"}},
        {"spellbook", "SPELL_BOOK", {"OhneEggs", "Sonstiges"}},
        {"lower_case", "infantry hero", {"OhneEggs", "Sonstiges"}},  // the words are case-sensitive
    };
    for (const auto& c : cases) Obj(c.name, c.kindOf);

    CrossLink(Db);

    const std::vector<std::pair<std::string, const std::vector<TObjecte*>*>> lists = {
        {"Eggs", &Db.Eggs},           {"OhneEggs", &Db.OhneEggs},   {"Standard", &Db.Standard},
        {"Structure", &Db.Structure}, {"Einheiten", &Db.Einheiten}, {"Horden", &Db.Horden},
        {"Helden", &Db.Helden},       {"Sonstiges", &Db.Sonstiges}};
    auto categories = [&](const TObjecte* o) {
        std::set<std::string> in;
        for (const auto& [n, l] : lists)
            if (std::find(l->begin(), l->end(), o) != l->end()) in.insert(n);
        return in;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TObjecte* o = Find(c.name);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(categories(o), c.lists);
    }
    // The placeholder has no kind words and is sorted like an object without a known kind, so code
    // that walks these two lists meets it too.
    EXPECT_EQ(categories(Db.ObjectList[0]), (std::set<std::string>{"OhneEggs", "Sonstiges"}));
    EXPECT_EQ(Find("siege")->KindOf, "SIEGE_KINDS");  // only the key is replaced
    // The lists keep the sorted order of ObjectList.
    for (const auto& [n, l] : lists)
        EXPECT_TRUE(std::is_sorted(l->begin(), l->end(), [](const TObjecte* x, const TObjecte* y) {
            return x->Name < y->Name;
        })) << n;
}

// The levels are found in steps: the object's first group, or its own name if it has none, then
// the targets of that name, then the level records, which are finally sorted by rank. The
// soldiers' targets are added with rank 2 first, so the result is right only after that sort.
TEST_F(CrossLinkTest, ExperienceLevelsComeFromTheGroupOrTheObjectSortedByRank) {
    GroupMember("swordsman", "soldiers");
    GroupMember("archer", "soldiers");
    GroupMember("swordsman", "elite");  // a second group: the first membership counts
    Level("soldier2", 2);
    Level("soldier1", 1);
    Level("own", 7);
    Level("hero3", 3);
    Level("hero1", 1);
    Level("hero2", 2);
    Level("hero1", 9);  // a second level of the name: the first counts
    Level("elite1", 1);
    Target("soldiers", "soldier2");
    Target("soldiers", "soldier1");
    Target("swordsman", "own");  // named directly, but the group decides
    Target("elite", "elite1");
    for (const char* l : {"hero3", "hero1", "hero2"}) Target("hero", l);
    // A level name without a record is left out and not filled with the placeholder: hero keeps
    // three levels, not four.
    Target("hero", "no_such_level");
    Obj("Swordsman");
    Obj("Archer");
    Obj("Hero");
    Obj("Peasant");

    CrossLink(Db);

    using V = std::vector<std::string>;
    EXPECT_EQ(Names(Find("swordsman")->ExperienceLevel), (V{"soldier1", "soldier2"}));
    EXPECT_EQ(Names(Find("archer")->ExperienceLevel), (V{"soldier1", "soldier2"}));
    EXPECT_EQ(Names(Find("hero")->ExperienceLevel), (V{"hero1", "hero2", "hero3"}));
    // If the second "hero1" with rank 9 had been taken, that level would stand last instead of
    // first.
    EXPECT_EQ(Find("hero")->ExperienceLevel[0]->Rank->Wert, 1);
    EXPECT_TRUE(Find("peasant")->ExperienceLevel.empty());
}

// Each list a level names resolves on its own; one that is missing gives
// the placeholder list, and the others still count.
TEST_F(CrossLinkTest, ALevelHoldsEveryModifierListItNames) {
    TModifierList* a = Db.Neu<TModifierList>(Db.Arena);
    a->Name = "RankTwo";
    TModifierList* b = Db.Neu<TModifierList>(Db.Arena);
    b->Name = "RankTwoExtra";
    // The lists are added in the opposite order to the one the level names them in, so the result
    // has to follow the level's names and not the database.
    Db.ModifierList.push_back(b);
    Db.ModifierList.push_back(a);
    TExperienceLevel* two = Level("two", 2);
    two->Modifiers = {"ranktwo", "missing", "ranktwoextra"};
    TExperienceLevel* none = Level("none", 1);

    CrossLink(Db);

    EXPECT_EQ(two->MModifiers, (std::vector<TModifierList*>{a, Db.ModifierList[0], b}));
    // The single link is the first of the several; with no names it stays the placeholder, while
    // the vector below is simply empty.
    EXPECT_EQ(two->MModifier, a);
    EXPECT_TRUE(none->MModifiers.empty());
    EXPECT_EQ(none->MModifier, Db.ModifierList[0]);
}

// The sort by rank must be stable: b and a both have rank 2 and keep the order of their targets,
// although a sort by name would put a first.
TEST_F(CrossLinkTest, EqualRanksKeepTheirOrder) {
    Level("b", 2);
    Level("a", 2);
    Level("c", 1);
    for (const char* l : {"b", "a", "c"}) Target("unit", l);
    Obj("Unit");

    CrossLink(Db);

    EXPECT_EQ(Names(Find("unit")->ExperienceLevel), (std::vector<std::string>{"c", "b", "a"}));
}

// References hold lower-case names while the records still have mixed case, so each link works
// only after the record names are lowered. The misses are mixed in on purpose: most links then
// point to the placeholder and can be followed without a test for null.
TEST_F(CrossLinkTest, NamesResolveToRecordsAndMissesToThePlaceholder) {
    auto* power = Db.Neu<TSpecialPower>(Db.Arena);
    power->Name = "PowerRally";
    Db.SpecialPower.push_back(power);
    auto* upgrade = Db.Neu<TUpgrade>(Db.Arena);
    upgrade->Name = "Upgrade_Blades";
    upgrade->DisplayName = "upgrade:blades";
    Db.UpgradeList.push_back(upgrade);
    Lotr(Db.LotrList, "UPGRADE:Blades", "Klingen");
    Lotr(Db.LotrList, "BUTTON:Rally", "&Sammeln");
    auto* mods = Db.Neu<TModifierList>(Db.Arena);
    mods->Name = "RallyBonus";
    Db.ModifierList.push_back(mods);

    auto* button = Db.Neu<TCommandButton>(Db.Arena);
    button->Name = "Button_Rally";
    button->SpecialPowerName = "powerrally";
    button->TextLabelName = {"button:rally", "button:missing"};
    button->UpgradeName = "upgrade_blades";
    button->ObjectName = "hero";
    Db.CommandButton.push_back(button);
    auto* set = Db.Neu<TCommandSet>(Db.CommandButton[0]);
    set->Name = "HeroSet";
    // The index is the button's slot in the set. Slot 0 is left without a name, and it ends at the
    // placeholder just like the unknown name in slot 2.
    set->CommandButtonName[1] = "button_rally";
    set->CommandButtonName[2] = "button_missing";
    Db.CommandSet.push_back(set);
    auto* ocl = Db.Neu<TObjectCreationList>();
    ocl->Name = "OCL_Two";
    auto* create = Db.Neu<TCreateObject>(Db.Arena, Db.ObjectList[0]);
    create->ObjectNames = "hero hero";  // the whole text is one name
    ocl->CreateObject.push_back(create);
    Db.ObjectCreationList.push_back(ocl);
    auto* faction = Db.Neu<TPlayerTemplate>(Db.Arena, Db.ObjectList[0]);
    faction->Name = "faction";
    faction->BuildableHeroesMPList = {"hero", "ghost"};
    Db.PlayerTemplate.push_back(faction);

    TObjecte* hero = Obj("Hero", "HERO");
    hero->CommandSetName = "heroset";
    auto* module = Db.Neu<TSpecialPowerModule>(Db.Arena);
    module->SpecialPowerTemplate = "powerrally";
    module->AttributeModifier = "rallybonus";
    hero->SpecialPowerModule.push_back(module);

    CrossLink(Db);

    EXPECT_EQ(button->SpecialPower, power);
    EXPECT_EQ(button->Upgrade, upgrade);
    EXPECT_EQ(button->Objecte, hero);
    ASSERT_EQ(button->TextLabel.size(), 2u);
    EXPECT_EQ(button->TextLabel[0]->Wert, "&Sammeln");
    EXPECT_EQ(button->TextLabel[1], Db.LotrList[0]);
    EXPECT_EQ(upgrade->Lotr->Wert, "Klingen");
    EXPECT_EQ(hero->CommandSet, set);
    EXPECT_EQ(set->CommandButton[1], button);
    EXPECT_EQ(set->CommandButton[2], Db.CommandButton[0]);
    EXPECT_EQ(set->CommandButton[0], Db.CommandButton[0]);
    EXPECT_EQ(create->Objecte, Db.ObjectList[0]);
    // The unknown hero keeps its place as the placeholder, so the objects stay parallel to the
    // list of names.
    EXPECT_EQ(faction->BuildableHeroesMP, (std::vector<TObjecte*>{hero, Db.ObjectList[0]}));
    EXPECT_EQ(module->SpecialPower, power);
    EXPECT_EQ(module->ModifierList, mods);
    EXPECT_EQ(hero->Stances, Db.Stances[0]);  // no stance named: the placeholder
    EXPECT_EQ(hero->DeathOCL, Db.ObjectCreationList[0]);
    // This link is the exception among those checked here: it is null when nothing is named, so
    // code that follows it has to test it first.
    EXPECT_EQ(hero->AlternateFormationObject, nullptr);  // none named: stays none
}

}  // namespace
}  // namespace mr
