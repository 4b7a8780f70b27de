// The figures of a shown unit: the numbers its panes show, filled in the
// same pass; and the evaluation of an object at chosen settings beside the
// shown units, which gives the same figures as the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "view/Evaluate.h"

namespace mr {
namespace {

// Compares the numbers kept in the session with the text in the panes after the same report steps,
// so a figure that drifts from its display shows up as a missing line.
class FiguresTest : public test::ViewTest {
protected:
    // The window's steps for unit 1 of the report options.
    const TFigures& Show(std::vector<std::string> args) {
        // The demo archives go in front of the options. The list is a copy, so the caller's
        // args[1] is still the unit name used in the traces. The result refers to the session's
        // own figures, which the next Show fills again: a caller that needs them longer must copy
        // them.
        args.insert(args.begin(), {test::DemoMain(), test::DemoEnglish()});
        LoadDemo();
        // A new view drops the lines of the unit shown before, which could otherwise satisfy a
        // search for the current one.
        V = TView();
        ReportSteps(S, V, Ui, ParseReportArgs(args));
        return S.Figures1;
    }

    // Compares whole lines, so the label, the number of tabs and the unit must all match; a figure
    // that is merely part of a longer number does not count.
    static bool HasLine(const TStringList& pane, const std::string& line) {
        return std::find(pane.begin(), pane.end(), line) != pane.end();
    }
};

// Every figure stands in the panes as the same formatted number.
TEST_F(FiguresTest, FiguresAreWhatThePanesShow) {
    // The cases vary horde and single unit, level, stance, upgrade, language and a chosen ability,
    // since each can change the figures or their labels.
    const std::vector<std::vector<std::string>> cases = {
        {"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde", "--level", "3", "--stance", "0", "--upgrade",
         "Upgrade_VarnForgedBlades"},
        {"--unit", "VarnArcher", "--upgrade", "Upgrade_VarnFireArrows", "--lang", "en"},
        {"--unit", "AshenHurler", "--horde", "AshenHurlerHorde"},
        {"--unit", "VarnMarshalOrren", "--level", "5", "--stance", "2", "--ability", "1"},
        {"--unit", "VarnKnight"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[1]);
        const TFigures F = Show(args);
        // The labels are taken after Show has applied the language, so the case with "--lang en"
        // is compared with the English labels.
        const TSprache& T = S.State.SS;
        // Figures are compared as formatted text, so rounding in the display does not count as a
        // difference.
        auto SR = [&](double x) { return S.Context().SR(x); };
        const TStringList& m1 = V.Memo1.Lines;
        // The member count is required only above one; nothing is demanded of the pane for a
        // single unit.
        if (F.Members > 1) {
            EXPECT_TRUE(HasLine(m1, T.Anzahl + "\t\t" + SR(F.Members)));
        }
        EXPECT_TRUE(HasLine(m1, T.Baukosten + "\t\t" + SR(F.Cost)));
        EXPECT_TRUE(HasLine(m1, T.Bauzeit + "\t" + SR(F.BuildTime)));
        EXPECT_TRUE(HasLine(m1, T.CP + "\t\t" + SR(F.CommandPoints)));
        EXPECT_TRUE(HasLine(m1, T.Leben + "\t" + SR(F.Health)));
        EXPECT_TRUE(HasLine(m1, T.Armor + "\t\t" + F.ArmorName));
        EXPECT_TRUE(HasLine(m1, T.Geschwindigkeit + "\t" + SR(F.Speed)));
        EXPECT_TRUE(HasLine(m1, T.AngriffsDauer + "\t" + SR(F.AttackDuration) + " ms"));
        EXPECT_TRUE(HasLine(m1, T.AngriffsReichweite + "\t" + SR(F.Range)));
        ASSERT_FALSE(F.Damage.empty());
        for (const TDamageFigure& d : F.Damage) {
            // The damage line must directly follow its type line. Looking for it anywhere in the
            // pane could match the same amount under another type.
            const auto type = std::find(m1.begin(), m1.end(), T.Schadensart + "\t" + d.DamageType);
            ASSERT_NE(type, m1.end()) << d.DamageType;
            EXPECT_EQ(*(type + 1), T.Schaden + "\t\t" + SR(d.Damage));
        }
        // Every slot's weapon has its lines, each damage figure one.
        std::size_t damageLines = F.Damage.size();
        // The total starts with the main weapon's damage figures and adds those of the other
        // weapons: one figure plus a weapon with two makes three expected lines. The count below
        // then catches surplus lines as well as missing ones.
        for (const TWeaponFigure& w : F.OtherWeapons) {
            damageLines += w.Damage.size();
            EXPECT_TRUE(HasLine(m1, T.AngriffsDauer + "\t" + SR(w.AttackDuration) + " ms")) << w.Name;
        }
        // rfind with position 0 tests whether the line starts with the label. The sum is cast
        // because count_if returns a signed number.
        EXPECT_EQ(std::count_if(m1.begin(), m1.end(),
                                [&](const std::string& l) { return l.rfind(T.Schaden + "\t\t", 0) == 0; }),
                  std::ptrdiff_t(damageLines));
        for (const TDotFigure& d : F.Dot) EXPECT_TRUE(HasLine(m1, T.GesamtSchaden + "\t" + SR(d.Total)));
        if (F.CrushDamage > 0) {
            EXPECT_TRUE(HasLine(m1, T.UeberreitSchaden + "\t" + SR(F.CrushDamage)));
        }

        // The armor page: one row per damage type, the bonus applied.
        ASSERT_TRUE(F.HasArmor);
        for (const TArmorShare& a : F.Armor) {
            // The tab after the damage type keeps a type from matching a longer one that begins
            // with the same letters.
            const auto row = std::find_if(V.Memo3.Lines.begin(), V.Memo3.Lines.end(), [&](const std::string& l) {
                return l.rfind("Armor = " + a.DamageType + "\t", 0) == 0;
            });
            ASSERT_NE(row, V.Memo3.Lines.end()) << a.DamageType;
            // Shares are fractions and the page shows percent, so 0.45 must end the row as "45%".
            // The leading tab keeps "145%" from passing for it.
            EXPECT_TRUE(row->ends_with("\t" + SR(100 * a.Share) + "%")) << *row;
        }
        EXPECT_EQ(std::count_if(V.Memo3.Lines.begin(), V.Memo3.Lines.end(),
                                [](const std::string& l) { return l.rfind("Armor = ", 0) == 0; }),
                  std::ptrdiff_t(F.Armor.size()));  // the flanking row is no damage type
    }
}

// What the demo's facts say, as figures.
TEST_F(FiguresTest, DemoUnitsAsNumbers) {
    // This reference and the two below name the same session figures, so each group of checks must
    // come before the next Show. The names come back in lower case although they were asked for in
    // mixed case.
    const TFigures& horde = Show({"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde", "--level", "2"});
    EXPECT_EQ(horde.ObjectName, "varnswordsman");
    EXPECT_EQ(horde.HordeName, "varnswordsmanhorde");
    EXPECT_EQ(horde.Category, TCategory::Horde);
    EXPECT_EQ(horde.Members, 5);
    EXPECT_EQ(horde.Cost, 300);
    EXPECT_EQ(horde.Health, 200);
    EXPECT_EQ(horde.AttackDuration, 1500);
    EXPECT_EQ(horde.Damage, (std::vector<TDamageFigure>{{"SLASH", 60, 0}}));
    EXPECT_EQ(horde.MainDamageType, "SLASH");
    EXPECT_DOUBLE_EQ(ArmorShareOf(horde, "PIERCE"), 0.45);
    // The lower-case "slash" must find the SLASH row: the lookup ignores case.
    EXPECT_DOUBLE_EQ(ArmorShareOf(horde, "slash"), 0.675);
    EXPECT_DOUBLE_EQ(ArmorShareOf(horde, "POISON"), 0.9);  // no row: the DEFAULT row, bonus applied

    const TFigures& hurler = Show({"--unit", "AshenHurler"});
    EXPECT_EQ(hurler.Category, TCategory::Unit);
    EXPECT_EQ(hurler.Members, 1);
    // Without a horde the name is empty and the unit counts as one member, rather than zero.
    EXPECT_EQ(hurler.HordeName, "");
    EXPECT_EQ(hurler.Dot, (std::vector<TDotFigure>{{"POISON", 5, 1000, 5000, 30}}));

    const TFigures& orren = Show({"--unit", "VarnMarshalOrren", "--level", "5"});
    EXPECT_EQ(orren.Category, TCategory::Hero);
    EXPECT_EQ(orren.Health, 1320);
    EXPECT_EQ(orren.Range, 45);
    EXPECT_DOUBLE_EQ(orren.ArmorBonus, 0.4);
}

// The evaluation beside the window gives the window's figures and leaves
// the shown units alone; unknown names give nothing.
TEST_F(FiguresTest, EvaluateGivesTheWindowsFigures) {
    // Holds the same request twice, as report options for the window and as settings for the
    // direct evaluation.
    struct TCase {
        std::vector<std::string> Args;
        TEvalSettings Settings;
    };
    // The pairs are not literal copies. Names may differ in case, level 9 must give the marshal
    // the figures of level 5, levels 0 and 1 must both match a report without "--level", stance 1
    // matches one without "--stance", and an unknown upgrade changes nothing.
    const TCase cases[] = {
        {{"--unit", "VarnSwordsman", "--horde", "VarnSwordsmanHorde", "--level", "3", "--upgrade",
          "Upgrade_VarnForgedBlades", "--stance", "0"},
         {"VarnSwordsman", "VarnSwordsmanHorde", 3, 0, {"upgrade_varnforgedblades"}}},
        {{"--unit", "VarnMarshalOrren", "--level", "5", "--stance", "2"}, {"varnmarshalorren", "", 9, 2, {}}},
        {{"--unit", "AshenHurler", "--horde", "AshenHurlerHorde"}, {"AshenHurler", "AshenHurlerHorde", 0, 1, {}}},
        {{"--unit", "VarnArcher"}, {"VarnArcher", "", 1, 1, {"no such upgrade"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Args[1]);
        // A copy, because the session's own figures are compared with it after the evaluation to
        // show that they did not change.
        const TFigures shown = Show(c.Args);
        // The unit pointer and the pane lines are noted before the evaluation, which must leave
        // the shown unit, its figures and its text as they are.
        const TObjecte* unit1 = S.Object1;
        const TStringList memo1 = V.Memo1.Lines;
        const std::optional<TFigures> f = EvaluateFigures(S, c.Settings, Ui);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(*f, shown);
        EXPECT_EQ(S.Object1, unit1);
        EXPECT_EQ(S.Figures1, shown);
        EXPECT_EQ(V.Memo1.Lines, memo1);
    }
    // One bench serves several evaluations in a row. An unknown unit and a known unit with an
    // unknown horde both give an empty result; the horde is not silently dropped in favour of the
    // single unit's figures.
    TFigureBench bench(S);
    EXPECT_FALSE(bench.Evaluate({"NoSuchUnit", "", 0, 1, {}}, Ui).has_value());
    EXPECT_FALSE(bench.Evaluate({"VarnSwordsman", "NoSuchHorde", 0, 1, {}}).has_value());
    // The bench goes on working after a failure.
    EXPECT_EQ(bench.Evaluate({"VarnSwordsman", "", 0, 1, {}})->Health, 200);
}

}  // namespace
}  // namespace mr
