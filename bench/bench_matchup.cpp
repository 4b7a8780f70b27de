// The matchup of two evaluated units (arithmetic and the fight to the last
// member, with its curve), and unit 1 against every unit, horde and hero of
// a generated archive of 20,000 objects, on one thread and on two. Targets:
// a matchup under 0.1 ms; against all under 1 s.

#include <benchmark/benchmark.h>

#include <vector>

#include "Generated.h"
#include "state/ConsoleUi.h"
#include "eval/Matchup.h"
#include "model/Records.h"
#include "view/AgainstAll.h"
#include "view/Auswerten.h"
#include "view/Session.h"

namespace {

using namespace mr;

// A generated modification with a horde as unit 1 and a hero as unit 2.
struct TLoaded {
    TSession S;
    TView V;
    TConsoleUi Ui;

    explicit TLoaded(int objects) {
        bench::LoadGerman(S, bench::Archives("matchup", objects), Ui);

        const std::vector<TOpponent> all = Opponents(*S.Db());
        for (const TOpponent& o : all)
            if (!o.Horde.empty()) {
                V.Edit1.Text = o.Unit;
                V.Edit2.Text = o.Horde;
                V.CheckBox11.Checked = true;
                break;
            }
        V.Edit3.Text = S.Db()->Helden.at(0)->Name;
        V.CheckBox14.Checked = true;
        S.State.Einheit2 = true;
        Button1Click(S, V, Ui);
    }
};

TLoaded& Loaded() {
    static TLoaded loaded(20000);
    return loaded;
}

void BM_MatchupHordeAgainstHero(benchmark::State& state) {
    const TSession& s = Loaded().S;
    for (auto _ : state) {
        TMatchup m = Matchup(s.Figures1, s.Figures2);
        benchmark::DoNotOptimize(m.Fight.Time);
    }
    state.counters["members"] = double(s.Figures1.Members);
}
BENCHMARK(BM_MatchupHordeAgainstHero)->Unit(benchmark::kMicrosecond);

void BM_MatchupAgainstAll(benchmark::State& state) {
    const TSession& s = Loaded().S;
    std::size_t rows = 0;
    for (auto _ : state) {
        std::vector<TAgainstAllRow> r = AgainstAll(s, s.Figures1, unsigned(state.range(0)));
        rows = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["opponents"] = double(rows);
}
BENCHMARK(BM_MatchupAgainstAll)->Arg(1)->Arg(2)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
BENCHMARK_MAIN();
