// Every slot of a weapon set in the report and its figures, the damage
// parts that hit only some targets, and why a figure cannot be given.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "EvalFixture.h"
#include "eval/Ausgabe.h"

namespace mr {
namespace {

using test::EvalFixture;

// Everything one call of Ausgabe writes: five text memos and the figures. The tests below read the
// text from M1 and the numbers from F.
struct Shown {
    TMemo M1, M2, M3, M4, M5;
    TFigures F;
};

// The object is passed by reference and is changed by the report: its Weapon is set to the main
// weapon afterwards. The context is new for each call, but an object reported twice keeps what the
// first run left in it.
Shown Report(EvalFixture& f, TObjecte& z) {
    const TEvalContext K(f.Db, f.SS);
    Shown r;
    Ausgabe(K, z, {}, {}, {}, {}, r.M1, r.M2, r.M3, r.M4, r.M5, 1, &r.F);
    return r;
}

// The report's weapon lines: from the first weapon heading or damage type on.
TMemo WeaponLines(const TMemo& m) {
    // rfind with position 0 can only match at the start of the string, so this is a prefix test.
    // Both prefixes are needed because a weapon alone in the primary slot gets no heading and
    // begins with its damage type. With no match the result is empty.
    const auto first = std::find_if(m.begin(), m.end(), [](const std::string& l) {
        return l.rfind("Waffe\t", 0) == 0 || l.rfind("Schadensart\t", 0) == 0;
    });
    return TMemo(first, m.end());
}

// The fixture f has to be declared before the weapons and the object, since their initializers
// call it and members are built in declaration order. The constructor body runs after all of them
// and fills in timings and ranges. The soldier starts without a weapon set; each test adds what it
// needs.
class WeaponSlots : public ::testing::Test {
protected:
    WeaponSlots() {
        sword->DelayBetweenShots->Wert = 1000;
        sword->Range->Wert = 30;
        bow->DelayBetweenShots->Wert = 2000;
        bow->Range->Wert = 200;
        bow->SpecialObjectFilter = "ALL -STRUCTURE";  // it shoots no walls
        // Only the firing duration is set for the torch, so its attack duration is 500 ms. Its
        // range is left alone, which gives no range entry in the text and 0 in the figures.
        torch->FiringDuration->Wert = 500;
    }
    EvalFixture f;
    TWeapon* sword = f.Weapon("sword", {f.Nugget("SLASH", 40)});
    TWeapon* bow = f.Weapon("bow", {f.Nugget("PIERCE", 25)});
    TWeapon* torch = f.Weapon("torch", {f.Nugget("FLAME", 10)});
    TObjecte* z = f.Object("soldier");
};

TEST_F(WeaponSlots, ASetWithOnlyASecondaryWeaponIsASetWithAWeapon) {
    z->WeaponSet.push_back(f.WeaponSet({}, {{"secondary", bow}}));
    const Shown r = Report(f, *z);
    EXPECT_EQ(WeaponLines(r.M1),
              (TMemo{"Waffe\t\tSECONDARY bow", "SpecialObjectFilter\tALL -STRUCTURE", "Schadensart\tPIERCE",
                     "Schaden\t\t25", "Angriffsdauer\t2000 ms", "Angriffsreichweite\t200"}));
    EXPECT_EQ(r.F.WeaponFilter, "ALL -STRUCTURE");
    // The figures keep the slot name in lower case as written in the set, while the report's
    // heading shows it in capitals.
    EXPECT_EQ(r.F.WeaponSlot, "secondary");
    EXPECT_EQ(r.F.WeaponName, "bow");
    EXPECT_EQ(r.F.Damage, (std::vector<TDamageFigure>{{"PIERCE", 25}}));
    EXPECT_EQ(r.F.AttackDuration, 2000);
    EXPECT_TRUE(r.F.OtherWeapons.empty());
    EXPECT_TRUE(r.F.Notes.empty());
}

TEST_F(WeaponSlots, EverySlotIsShownThePrimaryFirst) {
    // Written tertiary first, and a second SECONDARY line that the slot's first weapon hides.
    z->WeaponSet.push_back(
        f.WeaponSet({}, {{"tertiary", torch}, {"primary", sword}, {"secondary", bow}, {"secondary", torch}}));
    const Shown r = Report(f, *z);
    // Only the primary is moved to the front. The others keep their written order, so tertiary
    // comes before secondary here.
    EXPECT_EQ(WeaponLines(r.M1),
              (TMemo{"Waffe\t\tPRIMARY sword", "Schadensart\tSLASH", "Schaden\t\t40", "Angriffsdauer\t1000 ms",
                     "Angriffsreichweite\t30", "Waffe\t\tTERTIARY torch", "Schadensart\tFLAME", "Schaden\t\t10",
                     "Angriffsdauer\t500 ms", "Waffe\t\tSECONDARY bow", "SpecialObjectFilter\tALL -STRUCTURE",
                     "Schadensart\tPIERCE", "Schaden\t\t25", "Angriffsdauer\t2000 ms", "Angriffsreichweite\t200"}));
    EXPECT_EQ(r.F.WeaponSlot, "primary");
    EXPECT_EQ(r.F.WeaponName, "sword");
    // Two, not three: the second entry for the secondary slot, with the torch, must not show up.
    ASSERT_EQ(r.F.OtherWeapons.size(), 2u);
    EXPECT_EQ(r.F.OtherWeapons[0], (TWeaponFigure{"tertiary", "torch", {{"FLAME", 10}}, {}, 500, 0, ""}));
    EXPECT_EQ(r.F.OtherWeapons[1],
              (TWeaponFigure{"secondary", "bow", {{"PIERCE", 25}}, {}, 2000, 200, "ALL -STRUCTURE"}));
    EXPECT_EQ(z->Weapon, sword);  // the main weapon is the working copy's
}

TEST_F(WeaponSlots, ASetWithNoSlotIsPassedOverAndALockedSlotFiresAlone) {
    // A set's header line reads as a slot of no position: the set has no weapon.
    TWeaponSet* empty = f.WeaponSet({}, {});
    empty->WeaponList.push_back(f.Db.Neu<TWeaponPositionList>(f.Db.WeaponList.front()));
    z->WeaponSet.push_back(empty);
    // Neither set has conditions, so both qualify equally and the empty one stands first. Only its
    // lack of a usable slot makes the choice move on to this one.
    z->WeaponSet.push_back(f.WeaponSet({}, {{"primary", sword}, {"secondary", bow}}));
    EXPECT_EQ(Report(f, *z).F.WeaponName, "sword");

    z->WeaponPosition = "secondary";  // as an ability that locks the slot sets it
    const Shown r = Report(f, *z);
    EXPECT_EQ(WeaponLines(r.M1)[0], "Waffe\t\tSECONDARY bow");
    EXPECT_EQ(r.F.WeaponName, "bow");
    // The sword is in the primary slot of the same set, yet a locked slot leaves it out altogether
    // rather than listing it as another weapon.
    EXPECT_TRUE(r.F.OtherWeapons.empty());
}

TEST_F(WeaponSlots, AFigureThatCannotBeComputedSaysWhy) {
    const Shown none = Report(f, *z);
    EXPECT_EQ(none.F.Notes, TStringList{"in keinem Slot eine Waffe"});
    EXPECT_TRUE(none.F.Damage.empty());

    TObjecte* lost = f.Object("lost");
    // The first weapon record merely fills the pointer. The name is overwritten next, so the slot
    // names a weapon that the data cannot supply, and the note has to quote that name together
    // with its slot.
    TWeaponSet* set = f.WeaponSet({}, {{"primary", f.Db.WeaponList.front()}});
    set->WeaponList[0]->WeaponName = "ghostbow";  // the data has no such weapon
    lost->WeaponSet.push_back(set);
    EXPECT_EQ(Report(f, *lost).F.Notes, TStringList{"Waffe fehlt in den Daten: PRIMARY ghostbow"});

    TObjecte* shaker = f.Object("shaker");
    TWeapon* quake = f.Weapon("quake");
    // The quake has no damage parts, only kinds that are not calculated. Its note joins both kinds
    // with a comma, and the sword's own uncalculated kind adds no second note.
    quake->OtherNuggets = {"MetaImpactNugget", "AttributeModifierNugget"};
    sword->OtherNuggets = {"MetaImpactNugget"};  // it deals damage the program reads: nothing to say
    shaker->WeaponSet.push_back(f.WeaponSet({}, {{"primary", sword}, {"secondary", quake}}));
    EXPECT_EQ(Report(f, *shaker).F.Notes,
              TStringList{"quake: MetaImpactNugget, AttributeModifierNugget nicht berechnet"});
}

TEST(FilteredNuggets, ShownApartWithTheirFilter) {
    EvalFixture f;
    TDamageNugget* forUnits = f.Nugget("CRUSH", 90);
    forUnits->SpecialObjectFilter = "ALL -STRUCTURE";
    TDamageNugget* forWalls = f.Nugget("CRUSH", 160);
    forWalls->SpecialObjectFilter = "ANY +STRUCTURE";
    TDamageNugget* moreForWalls = f.Nugget("STRUCTURAL", 20, 15);
    moreForWalls->SpecialObjectFilter = "ANY +STRUCTURE";
    // The written order is mixed on purpose. The unfiltered SLASH part comes out first, then the
    // filtered parts grouped by filter in order of first appearance: both ANY +STRUCTURE parts
    // together, then ALL -STRUCTURE, although that one was written before the STRUCTURAL part.
    TWeapon* hammer = f.Weapon("hammer", {forWalls, f.Nugget("SLASH", 10), forUnits, moreForWalls});
    hammer->DelayBetweenShots->Wert = 2000;
    // 5 damage every 1000 ms for 2000 ms is reported as 15 in total: 2000 / 1000 gives two
    // intervals, and one more hit makes three times 5.
    TDOTNugget* burn = f.Dot("FLAME", 5, 1000, 2000);
    burn->SpecialObjectFilter = "NONE +STRUCTURE";
    hammer->DOTNugget.push_back(burn);
    TObjecte* z = f.Object("smith");
    z->WeaponSet.push_back(f.WeaponSet({}, {{"primary", hammer}}));
    const Shown r = Report(f, *z);
    EXPECT_EQ(WeaponLines(r.M1),
              (TMemo{"Schadensart\tSLASH", "Schaden\t\t10", "Schadensart\tCRUSH (ANY +STRUCTURE)", "Schaden\t\t160",
                     "Schadensart\tSTRUCTURAL (ANY +STRUCTURE)", "Schaden\t\t20", "Radius\t\t15",
                     "Schadensart\tCRUSH (ALL -STRUCTURE)", "Schaden\t\t90",
                     "DOT - Damage over Time:", "Schadensart\tFLAME (NONE +STRUCTURE)", "Schaden pro Intervall\t5",
                     "Intervalldauer\t1000 ms", "Dauer\t\t2 s", "Gesamtschaden\t15", "Angriffsdauer\t2000 ms"}));
    // The third value is the radius, 15 for the STRUCTURAL part and 0 where none was given. The
    // two CRUSH parts stay separate because their filters differ.
    EXPECT_EQ(r.F.Damage, (std::vector<TDamageFigure>{{"SLASH", 10},
                                                      {"CRUSH", 160, 0, "ANY +STRUCTURE"},
                                                      {"STRUCTURAL", 20, 15, "ANY +STRUCTURE"},
                                                      {"CRUSH", 90, 0, "ALL -STRUCTURE"}}));
    ASSERT_EQ(r.F.Dot.size(), 1u);
    EXPECT_EQ(r.F.Dot[0].Filter, "NONE +STRUCTURE");
    // The main type is not just the first figure, which is SLASH with 10. CRUSH has the largest
    // single part, 160, and also the largest sum, 250.
    EXPECT_EQ(r.F.MainDamageType, "CRUSH");
}

}  // namespace
}  // namespace mr
