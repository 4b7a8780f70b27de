// Loads of archives built to make a load slow or large: trigger lists of
// 40,000 words, includes that multiply, a chain of 4,000 files that include
// each other, a 10 MB line of nested macros, and archives of 50 MB, one
// generated on the demo's patterns and one whose includes use up the
// include budget. Each archive is written once into the system's temporary
// folder and loaded from there as the program does (main archive only).
//
// Besides the time, each case gives the archive's size, the peak memory of
// the load above what the process held before it (Linux: the peak resident
// size, reset before each load; elsewhere 0), that peak as a multiple of
// the archive's size, and the number of load problems.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/ConsoleUi.h"
#include "bigwriter/BigWriter.h"
#include "gen/Generator.h"
#include "ini/Analysieren.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

namespace fs = std::filesystem;
using namespace mr;

// Texts joined piece by piece into one buffer: g++ 12 at -O3 reports a
// false overlap (-Wrestrict) for chains of string concatenations.
template <class... Parts>
std::string Cat(const Parts&... parts) {
    std::string s;
    (s.append(std::string_view(parts)), ...);
    return s;
}

// Resident memory of the process in kB: the current size, and the peak
// since the last reset.
#if defined(__linux__)
long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = Cat(field, ":");
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return 0;
}
// Memory the process freed goes back to the system first, so that the
// peak of a load is not hidden in memory an earlier case left behind.
void ResetPeak() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    std::ofstream("/proc/self/clear_refs") << "5";
}
long CurrentKb() { return StatusKb("VmRSS"); }
long PeakKb() { return StatusKb("VmHWM"); }
#else
void ResetPeak() {}
long CurrentKb() { return 0; }
long PeakKb() { return 0; }
#endif

// A working directory with the nugget list and one main archive.
struct TArchive {
    fs::path Root;
    std::string Main;
    std::size_t Bytes = 0;
};

const TArchive& Archive(const std::string& name, const std::function<std::vector<TBigEntry>()>& make) {
    static std::map<std::string, TArchive> made;
    auto it = made.find(name);
    if (it != made.end()) return it->second;
    TArchive a;
    a.Root = fs::temp_directory_path() / Cat("mr_bench_hostile_", name);
    fs::create_directories(a.Root / "Einstellungen");
    std::ofstream(a.Root / "Einstellungen" / "NuggetList.txt", std::ios::binary)
        << "DamageNugget\r\nDOTNugget\r\nMetaImpactNugget\r\nProjectileNugget\r\n";
    a.Main = (a.Root / "main.big").string();
    {
        const std::vector<char> image = PackBig(make());
        a.Bytes = image.size();
        WriteFile(a.Main, image);
    }
    return made.emplace(name, std::move(a)).first->second;
}

void Run(benchmark::State& state, const TArchive& a) {
    TSprache ss;
    ss.Englisch();
    TConsoleUi ui;
    double peakMb = 0;
    std::size_t problems = 0;
    for (auto _ : state) {
        ResetPeak();
        const long before = CurrentKb();
        {
            TLoadResult r = Analysieren(TLoadRequest{a.Main, {}, a.Root}, ss, ui);
            benchmark::DoNotOptimize(r.Db.get());
            problems = r.Problems.Items.size();
        }
        peakMb = std::max(peakMb, double(PeakKb() - before) / 1024.0);
    }
    const double archiveMb = double(a.Bytes) / (1024.0 * 1024.0);
    state.counters["archive_MB"] = archiveMb;
    state.counters["peak_MB"] = peakMb;
    state.counters["peak_x"] = peakMb / archiveMb;
    state.counters["problems"] = double(problems);
}

std::string Numbered(const char* prefix, int i) { return Cat(prefix, std::to_string(i)); }

// ---- The cases ----------------------------------------------------------

// A damage nugget with 40,000 trigger lines, then one whose single trigger
// line holds 40,000 words and is followed by 40,000 further nugget lines.
void BM_TriggerNugget(benchmark::State& state) {
    const TArchive& a = Archive("trigger_nugget", [] {
        std::string s = "Weapon ManyLines\r\n  DamageNugget\r\n    Damage = 10\r\n";
        for (int i = 0; i < 40000; ++i) s += Cat("    TriggeredBy = ", Numbered("Upgrade_A", i), "\r\n");
        s += "  End\r\nEnd\r\nWeapon ManyWords\r\n  DamageNugget\r\n    TriggeredBy =";
        for (int i = 0; i < 40000; ++i) s += Cat(" ", Numbered("Upgrade_B", i));
        s += "\r\n";
        for (int i = 0; i < 40000; ++i) s += "    Radius = 1\r\n";
        s += "  End\r\nEnd\r\n";
        return std::vector<TBigEntry>{{"data\\ini\\weapon.ini", s}};
    });
    Run(state, a);
}

// 40,000 repeated "TriggeredBy = a" lines in a command button, a creation
// list entry and an object's upgrade module.
void BM_TriggerRepeated(benchmark::State& state) {
    const TArchive& a = Archive("trigger_repeated", [] {
        std::string lines;
        for (int i = 0; i < 40000; ++i) lines += "    TriggeredBy = a\r\n";
        return std::vector<TBigEntry>{
            {"data\\ini\\commandbutton.ini", Cat("CommandButton B\r\n", lines, "End\r\n")},
            {"data\\ini\\objectcreationlist.ini",
             Cat("ObjectCreationList O\r\n  CreateObject\r\n", lines, "  End\r\nEnd\r\n")},
            {"data\\ini\\object\\u.ini",
             Cat("Object U\r\n  Behavior = AttributeModifierUpgrade ModuleTag_M\r\n", lines, "  End\r\nEnd\r\n")}};
    });
    Run(state, a);
}

// Nine levels of files that include the next level ten times, included by
// 60 object files: 10^9 lines each without a budget, from about 8 KB.
void BM_IncludeFanOut(benchmark::State& state) {
    const TArchive& a = Archive("include_fan_out", [] {
        std::vector<TBigEntry> e;
        for (int level = 1; level <= 9; ++level) {
            std::string s;
            for (int k = 0; k < 10; ++k)
                s += level < 9 ? Cat("#include \"", Numbered("l", level + 1), ".inc\"\r\n") : "  MaxHealth = 100\r\n";
            e.push_back({Cat("data\\ini\\object\\", Numbered("l", level), ".inc"), s});
        }
        for (int i = 0; i < 60; ++i)
            e.push_back({Cat("data\\ini\\object\\", Numbered("o", 100 + i), ".ini"),
                         Cat("Object ", Numbered("O", i), "\r\n#include \"l1.inc\"\r\nEnd\r\n")});
        return e;
    });
    Run(state, a);
}

// 4,000 ".inc" files of the object folder, each including the next: each
// is read on its own and reads the rest of the chain again.
void BM_IncludeChain(benchmark::State& state) {
    const TArchive& a = Archive("include_chain", [] {
        std::vector<TBigEntry> e;
        for (int i = 0; i < 4000; ++i)
            e.push_back({Cat("data\\ini\\object\\chain\\", Numbered("c", 10000 + i), ".inc"),
                         i + 1 < 4000 ? Cat("  MaxHealth = 1\r\n#include \"", Numbered("c", 10001 + i), ".inc\"\r\n")
                                      : std::string("  MaxHealth = 1\r\n")});
        return e;
    });
    Run(state, a);
}

// One object whose health is a 10 MB line of nested macros.
void BM_NestedMacro(benchmark::State& state) {
    const TArchive& a = Archive("nested_macro", [] {
        const std::size_t depth = (std::size_t(10) << 20) / 8;
        std::string s = "Object M\r\n  Body = ActiveBody ModuleTag_Body\r\n    MaxHealth = ";
        s.reserve(s.size() + depth * 8 + 64);
        for (std::size_t i = 0; i < depth; ++i) s += "#ADD(1 ";
        s += "1";
        s.append(depth, ')');
        s += "\r\n  End\r\nEnd\r\n";
        return std::vector<TBigEntry>{{"data\\ini\\object\\m.ini", std::move(s)}};
    });
    Run(state, a);
}

// Objects on the demo's patterns, as many as fill about 50 MB.
void BM_Generated50MB(benchmark::State& state) {
    const TArchive& a = Archive("generated_50mb", [] {
        // The size per object of a small archive gives the number needed.
        std::size_t small = 0;
        for (const TBigEntry& e : gen::Generate(1000).Main) small += e.Data.size();
        const int n = int(1000.0 * 50e6 / double(small));
        return gen::Generate(n).Main;
    });
    Run(state, a);
}

// 50 MB whose object files include one 1 MB file of object lines again and
// again: the include budget (four times the archive) runs out, and every
// further include line is still resolved and left out.
void BM_IncludeBudget50MB(benchmark::State& state) {
    const TArchive& a = Archive("include_budget_50mb", [] {
        std::vector<TBigEntry> e;
        std::string body;
        for (int i = 0; body.size() < (std::size_t(1) << 20); ++i)
            body += Cat("  Behavior = AttributeModifierUpgrade ", Numbered("ModuleTag_", i),
                        "\r\n    TriggeredBy = Upgrade_X Upgrade_Y\r\n    AttributeModifier = Bonus\r\n  End\r\n"
                        "  MaxHealth = #ADD(100 #MULTIPLY(2 25))\r\n");
        e.push_back({"data\\ini\\object\\body.inc", body});
        std::string file = "Object Big\r\n";
        while (file.size() < (std::size_t(1) << 20)) file += "#include \"body.inc\"\r\n";
        file += "End\r\n";
        for (int i = 0; i < 49; ++i) e.push_back({Cat("data\\ini\\object\\", Numbered("f", 100 + i), ".ini"), file});
        return e;
    });
    Run(state, a);
}

}  // namespace

BENCHMARK(BM_TriggerNugget)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriggerRepeated)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncludeFanOut)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncludeChain)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedMacro)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated50MB)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncludeBudget50MB)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
