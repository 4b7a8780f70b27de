// The whole load of a generated modification: reading both archives from
// disk, every parser, the cross-linking and the release of the database.
// Archives of 1,000 and 20,000 objects are generated once per run into the
// system's temporary folder.
//
// "bench_load [--readers N] --once MAIN.big [ENGLISH.big]" instead loads the given
// archives once, as the window does at its start, with the current folder
// as working directory (it needs Einstellungen/NuggetList.txt there), and
// exits without releasing the database, as the window keeps it: a fresh
// process pays for every page the load touches, which the repeated loads of
// the benchmark mostly find mapped already.
// bench_load.sh beside this file measures the CPU of that against the CPU
// of "wc -l" over the same archive.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "Generated.h"
#include "state/ConsoleUi.h"
#include "ini/Analysieren.h"

namespace {

namespace fs = std::filesystem;
using namespace mr;

void BM_Load(benchmark::State& state) {
    const bench::TArchives& a = bench::Archives("load", int(state.range(0)));
    TSprache ss;
    ss.Englisch();
    TConsoleUi ui;
    double archives = 0, resolution = 0, release = 0;
    for (auto _ : state) {
        TLoadResult r = Analysieren(TLoadRequest{a.Main, a.English, a.Root}, ss, ui);
        benchmark::DoNotOptimize(r.Db.get());
        archives += std::chrono::duration<double, std::milli>(r.Times.NOW3 - r.Times.NOW1).count();
        resolution += std::chrono::duration<double, std::milli>(r.Times.NOW2 - r.Times.NOW3).count();
        const auto before = std::chrono::steady_clock::now();
        r = TLoadResult{};
        release += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(a.Bytes));
    state.counters["archive_MB"] = double(a.Bytes) / 1e6;
    state.counters["read_ms"] = archives / double(state.iterations());
    state.counters["crosslink_ms"] = resolution / double(state.iterations());
    state.counters["release_ms"] = release / double(state.iterations());
}
BENCHMARK(BM_Load)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // "--readers N" first: the readers of the main archive at once (1 to 3),
    // to compare one reader with several.
    int readers = 0;
    if (argc >= 3 && std::string_view(argv[1]) == "--readers") {
        readers = std::atoi(argv[2]);
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    if (argc >= 3 && argc <= 4 && std::string_view(argv[1]) == "--once") {
        TSprache ss;
        ss.Englisch();
        TConsoleUi ui;
        const TLoadResult r = Analysieren(
            TLoadRequest{argv[2], argc == 4 ? argv[3] : std::string(), fs::current_path(), '.', {}, readers}, ss, ui);
        // The window keeps the database it loaded; its release is not part
        // of the load (the benchmark above measures it with every load), so
        // the process ends without it.
        std::fflush(nullptr);
        std::_Exit(r.Db != nullptr ? 0 : 1);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
