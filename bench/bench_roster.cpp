// The roster of a generated modification (every unit, horde, hero and
// building evaluated at its first and last level) and the comparison of two
// versions as morvane-diff runs it: both loads, both rosters and the diff.
// Targets for 20,000 objects in a release build: the roster under 3 s, the
// whole comparison under 6 s. Both cores may be used.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "SilentUi.h"
#include "bigwriter/BigWriter.h"
#include "gen/Generator.h"
#include "view/Roster.h"

namespace {

namespace fs = std::filesystem;
using namespace mr;

struct TArchives {
    fs::path Root;
    std::string Main, English;
};

// The installation files and the two archives of n objects, made once per run.
const TArchives& Archives(int n) {
    static std::map<int, TArchives> made;
    auto it = made.find(n);
    if (it != made.end()) return it->second;
    TArchives a;
    a.Root = fs::temp_directory_path() / ("mr_bench_roster_" + std::to_string(n));
    fs::create_directories(a.Root);
    fs::copy(fs::path(MR_SOURCE_DIR) / "data" / "Einstellungen", a.Root / "Einstellungen",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    gen::TGenerated g = gen::Generate(n);
    a.Main = (a.Root / "main.big").string();
    a.English = (a.Root / "english.big").string();
    WriteFile(a.Main, PackBig(std::move(g.Main)));
    WriteFile(a.English, PackBig(std::move(g.English)));
    return made.emplace(n, std::move(a)).first->second;
}

void BM_Roster(benchmark::State& state) {
    const TArchives& a = Archives(int(state.range(0)));
    TSilentUi ui;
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
    const TArchives& a = Archives(int(state.range(0)));
    TSilentUi ui;
    std::size_t entries = 0;
    for (auto _ : state) {
        auto roster = [&] {
            TSession s;
            LoadForTool(s, a.Main, a.English, false, a.Root, ui);
            return RosterTable(BuildRoster(s), false);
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
