// The walk of the factions' build trees that marks what a player can field,
// run on a loaded generated modification. Target for 20,000 objects in a
// release build: under 20 ms.

#include <benchmark/benchmark.h>

#include "Generated.h"
#include "ini/BuildTree.h"
#include "model/Objecte.h"
#include "state/ConsoleUi.h"
#include "state/Sprache.h"

namespace {

using namespace mr;

void BM_BuildTree(benchmark::State& state) {
    const bench::TArchives& a = bench::Archives("buildtree", int(state.range(0)));
    TConsoleUi ui;
    TSprache ss;
    ss.Deutsch();
    TLoadResult r = Analysieren(TLoadRequest{a.Main, a.English, a.Root}, ss, ui);
    TDatabase& Db = *r.Db;
    for (auto _ : state) {
        WalkBuildTrees(Db);
        benchmark::ClobberMemory();
    }
    std::size_t playable = 0;
    for (const TObjecte* o : Db.ObjectList) playable += o->Playable ? 1 : 0;
    state.counters["objects"] = double(Db.ObjectList.size() - 1);
    state.counters["playable"] = double(playable);
}
BENCHMARK(BM_BuildTree)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
