// The roster of a generated modification (every unit, horde, hero and
// building evaluated at its first and last level) and the comparison of two
// versions as morvane-diff runs it: both loads, both rosters and the diff.
// Targets for 20,000 objects in a release build: the roster under 3 s, the
// whole comparison under 6 s. Both cores may be used.

#include <benchmark/benchmark.h>

#include <vector>

#include "Generated.h"
#include "state/ConsoleUi.h"
#include "view/Roster.h"

namespace {

using namespace mr;

void BM_Roster(benchmark::State& state) {
    const bench::TArchives& a = bench::Archives("roster", int(state.range(0)), bench::TSettings::Installation);
    TConsoleUi ui;
    TSession s;
    LoadForTool(s, a.Main, a.English, false, a.Root, ui);
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::vector<TRosterRow> r = BuildRoster(s, {}, unsigned(state.range(1)));
        rows = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["rows"] = double(rows);
}
// Objects, threads (0: one per core).
BENCHMARK(BM_Roster)->Args({1000, 1})->Args({20000, 1})->Args({20000, 0})->Unit(benchmark::kMillisecond);

void BM_RosterDiff(benchmark::State& state) {
    const bench::TArchives& a = bench::Archives("roster", int(state.range(0)), bench::TSettings::Installation);
    TConsoleUi ui;
    std::size_t entries = 0;
    for (auto _ : state) {
        auto roster = [&] {
            TSession s;
            LoadForTool(s, a.Main, a.English, false, a.Root, ui);
            return RosterTable(BuildRoster(s), s.Texts);
        };
        const TTable before = roster();
        const TTable after = roster();
        entries = DiffRosters(before, after).size();
    }
    state.counters["changed"] = double(entries);
}
BENCHMARK(BM_RosterDiff)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
