/*
 * Matches one unit's figures against the playable opponents of the database and turns the results
 * into a ranked table. Opponents lists who takes part, AgainstAll evaluates them on several
 * threads, and Row reduces each matchup to the values shown. SortAgainstAll sets the order, which
 * AgainstAllTable and AgainstAllLines keep as they find it. PickOpponent leads back to the window:
 * it writes a chosen opponent into unit 2's fields and has it evaluated there.
 */
#include "view/AgainstAll.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <unordered_set>

#include "model/Database.h"
#include "model/Numbers.h"
#include "model/Objecte.h"
#include "model/Text.h"
#include "search/Names.h"
#include "view/Auswerten.h"
#include "view/Evaluate.h"
#include "view/Finder.h"
#include "view/Handlers.h"
#include "model/Compat.h"

namespace mr {

namespace {

// Lower is better for unit 1. The number serves both the ranking and the sort key of the winner
// column, so a change here moves both.
int OutcomeRank(TWinner w) {
    switch (w) {
        case TWinner::Side1:
            return 0;
        case TWinner::Draw:
            return 1;
        case TWinner::Nobody:
            return 2;
        case TWinner::Side2:
            return 3;
    }
    return 3;
}

TAgainstAllRow Row(const TOpponent& o, const TFigures& unit1, const TFigures& other) {
    TAgainstAllRow r;
    r.Opponent = o;
    // A horde listed without a member stands in Unit with Horde empty, and so takes ObjectName
    // here.
    r.Name = o.Horde.empty() ? other.ObjectName : other.HordeName;
    r.InGameName = other.InGameName;
    r.Category = other.Category;
    // The order of the arguments counts: unit 1 goes first, so Side1 and m.Side[0] mean unit 1 in
    // what follows.
    const TMatchup m = Matchup(unit1, other, false);
    r.Winner = m.Fight.Winner;
    r.Time = m.Fight.Time;
    r.Survivors = m.Fight.SurvivingMembers;
    r.SurvivingPercent = m.Fight.SurvivingPercent;
    r.CostEfficiency = m.Side[0].CostEfficiency;
    return r;
}

}  // namespace

std::vector<TOpponent> Opponents(const TDatabase& Db) {
    std::vector<TOpponent> r;
    // Holds addresses, so an object found in several lists is taken once, at its first place.
    std::unordered_set<const TObjecte*> seen;
    for (const std::vector<TObjecte*>* list : {&Db.Einheiten, &Db.Horden, &Db.Helden})
        for (const TObjecte* o : *list) {
            // Only what a player can field: no markers, cinematic copies or scripted objects.
            if (!o->Playable || !seen.insert(o).second) continue;
            // A horde whose member fails either test is still listed, by its own name in Unit.
            if (list == &Db.Horden && !o->Einheit.empty() && IsObjectName(Db, o->Einheit))
                r.push_back({o->Einheit, o->Name});
            else
                r.push_back({o->Name, ""});
        }
    // Fighters a faction fields that name no unit kind (a recruited beast).
    for (std::size_t i = 1; i < Db.ObjectList.size(); ++i) {
        const TObjecte* o = Db.ObjectList[i];
        if (o->Playable && CategoryOf(*o, Db) == TCategory::Other && FieldCategory(*o, Db) == TCategory::Unit &&
            seen.insert(o).second)
            r.push_back({o->Name, ""});
    }
    return r;
}

// Gives no rows without a database or after a stop. An opponent for which Evaluate returns nothing
// is left out, so there can be fewer rows than progress->Total.
std::vector<TAgainstAllRow> AgainstAll(const TSession& s, const TFigures& unit1, unsigned threads,
                                       TAgainstAllProgress* progress) {
    if (!s.Db()) return {};
    const std::vector<TOpponent> all = Opponents(*s.Db());
    // Set before a thread starts, so that Done does not count against a total of 0.
    if (progress != nullptr) progress->Total = all.size();
    // Sized in advance: each thread writes only the elements of its own block, so no lock is
    // needed and nothing moves in memory.
    std::vector<std::optional<TAgainstAllRow>> rows(all.size());
    threads = WorkThreads(threads);
    // The inner max keeps the upper bound at 1 or more, as clamp needs; with no opponents one
    // thread runs over an empty block.
    threads = unsigned(std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(all.size(), 1)));

    // Each thread evaluates a block of opponents on a bench of its own;
    // the database is only read. A row's place is its opponent's, so the
    // result does not depend on the number of threads.
    std::vector<std::unique_ptr<TFigureBench>> benches;
    for (unsigned t = 0; t < threads; ++t) benches.push_back(std::make_unique<TFigureBench>(s));
    std::vector<std::exception_ptr> errors(threads);
    auto work = [&](unsigned t) {
        try {
            // Neighbouring blocks share their border, so none is skipped or done twice: 10
            // opponents on 3 threads give 0 to 3, 3 to 6 and 6 to 10, the end excluded.
            const std::size_t from = all.size() * t / threads, to = all.size() * (t + 1) / threads;
            for (std::size_t i = from; i < to; ++i) {
                // Looked at before each opponent, so a stop waits for the evaluations already
                // under way.
                if (progress != nullptr && progress->Stop) return;
                const TOpponent& o = all[i];
                if (const std::optional<TFigures> f = benches[t]->Evaluate({o.Unit, o.Horde, 0, 1, {}}))
                    rows[i] = Row(o, unit1, *f);
                // Counts opponents without a row too, so a full run ends with Done equal to Total.
                if (progress != nullptr) ++progress->Done;
            }
        } catch (...) {
            // An exception that left a thread's function would end the program; it is kept here
            // and thrown again on the calling thread after the join.
            errors[t] = std::current_exception();
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work, t);
    // The calling thread works on block 0 itself, which is why the pool starts at 1.
    work(0);
    for (std::thread& th : pool) th.join();
    // Read only after the join. The lowest block's error wins, and an error is thrown even if a
    // stop was asked for.
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
    if (progress != nullptr && progress->Stop) return {};

    std::vector<TAgainstAllRow> r;
    r.reserve(rows.size());
    for (std::optional<TAgainstAllRow>& row : rows)
        if (row) r.push_back(std::move(*row));
    SortAgainstAll(r);
    return r;
}

void SortAgainstAll(std::vector<TAgainstAllRow>& rows) {
    // Stable, so rows equal in every test keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(), [](const TAgainstAllRow& a, const TAgainstAllRow& b) {
        // Past this test both rows have an efficiency or neither has, so checking a alone is
        // enough on the next line.
        if (a.CostEfficiency.has_value() != b.CostEfficiency.has_value()) return a.CostEfficiency.has_value();
        if (a.CostEfficiency && *a.CostEfficiency != *b.CostEfficiency) return *a.CostEfficiency > *b.CostEfficiency;
        const int ra = OutcomeRank(a.Winner), rb = OutcomeRank(b.Winner);
        if (ra != rb) return ra < rb;
        // The ranks are equal here, so a's winner speaks for both rows: among wins 12 s comes
        // before 30 s, among losses 30 s before 12 s.
        if (a.Time != b.Time) return a.Winner == TWinner::Side2 ? a.Time > b.Time : a.Time < b.Time;
        return CompareNames(a.Name, b.Name) < 0;
    });
}

std::string WinnerText(const TAgainstAllRow& r, const TFigures& unit1, const TTextTable& texts) {
    switch (r.Winner) {
        case TWinner::Side1:
            return SideName(unit1);
        case TWinner::Side2:
            return r.InGameName.empty() ? r.Name : r.InGameName;
        case TWinner::Draw:
            return texts("SiegerUnentschieden");
        case TWinner::Nobody:
            break;
    }
    return texts("SiegerKeiner");
}

TAgainstAllTable AgainstAllTable(const std::vector<TAgainstAllRow>& rows, const TFigures& unit1,
                                 const TTextTable& texts, char separator) {
    TAgainstAllTable t;
    // Headings and the cells pushed below match by position alone, so a column added or moved in
    // one must be in the other too.
    for (const char* key : {"GegenAlleRang", "GegenAlleName", "GegenAlleNameImSpiel", "GegenAlleKategorie",
                            "GegenAlleSieger", "GegenAlleZeit", "GegenAlleUeberlebende", "GegenAlleKosteneffizienz"})
        t.Columns.push_back(texts(key));
    auto SR = [&](double x) { return SRunden(x, separator); };
    t.Rows.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TAgainstAllRow& r = rows[i];
        // A draw is neither decided nor nobody: it shows its time, but "0" survivors with key 0.
        const bool decided = r.Winner == TWinner::Side1 || r.Winner == TWinner::Side2;
        const bool nobody = r.Winner == TWinner::Nobody;
        // The rank is shown from 1 but keyed from 0, so the first row reads 1 and has key 0.
        t.Rows.push_back({
            {SR(double(i + 1)), double(i)},
            {r.Name, {}},
            {r.InGameName, {}},
            {CategoryName(r.Category, texts), {}},
            {WinnerText(r, unit1, texts), double(OutcomeRank(r.Winner))},
            {nobody ? "—" : SR(r.Time), nobody ? 1e300 : r.Time},  // no end: after every time
            {decided  ? SR(r.Survivors) + " (" + SR(r.SurvivingPercent) + "%)"
             : nobody ? "—"
                      : "0",
             decided ? r.SurvivingPercent : 0},
            {r.CostEfficiency ? SR(*r.CostEfficiency) : "—", r.CostEfficiency ? *r.CostEfficiency : -1},
        });
    }
    return t;
}

TStringList AgainstAllLines(const std::vector<TAgainstAllRow>& rows, const TFigures& unit1, const TTextTable& texts,
                            char separator) {
    const TAgainstAllTable t = AgainstAllTable(rows, unit1, texts, separator);
    auto line = [](auto from, auto to, auto text) {
        std::string l;
        for (auto c = from; c != to; ++c) l += (c == from ? "" : "\t") + text(*c);
        return l;
    };
    TStringList r;
    // Headings and rows both start at the second column; the same offset keeps them aligned.
    r.push_back(line(t.Columns.begin() + 1, t.Columns.end(), [](const std::string& c) { return c; }));
    for (const std::vector<TAgainstAllCell>& row : t.Rows)
        r.push_back(line(row.begin() + 1, row.end(), [](const TAgainstAllCell& c) { return c.Text; }));
    return r;
}

void PickOpponent(TSession& s, TView& v, TUi& ui, const TOpponent& o) {
    // The fields and the horde box are set before anything evaluates, because Auswerten reads the
    // names from them.
    v.Edit3.Text = o.Unit;
    v.Edit4.Text = o.Horde;
    const bool horde = !o.Horde.empty();
    if (v.CheckBox15.Checked != horde) {
        v.CheckBox15.Checked = horde;
        // Enables or disables Edit4 and sets State.Horde2 to match the box.
        CheckBox15Change(s, v, ui);
    }
    if (v.CheckBox14.Checked) {
        Auswerten(s, v, ui);
    } else {
        // CheckBox14Change calls Auswerten itself while State.Analyse is set, so a call here as
        // well would evaluate twice.
        v.CheckBox14.Checked = true;
        CheckBox14Change(s, v, ui);  // shows unit 2 and evaluates
    }
}

}  // namespace mr
