// Reading a large archive: the directory scan and line split of every
// entry, StringA over every line, and the whole line stream as the load
// drives it. The archive (about 50 MB of INI-like text) is built in memory.

#include "archive/Big.h"
#include "archive/LineStream.h"
#include "bigwriter/BigWriter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// One object file of about 100 KB: headers, indented fields with comments
// and tabs, CR LF line ends, now and then a Windows-1252 umlaut.
std::string ObjectFile(int file) {
    std::string s;
    s.reserve(110'000);
    for (int o = 0; s.size() < 100'000; ++o) {
        const std::string name = "Ork_Krieger_" + std::to_string(file) + "_" + std::to_string(o);
        s += "Object " + name + " ; the grunts of the east\r\n";
        s += "\tDisplayName\t\t= OBJECT:" + name + "\r\n";
        s += "  BuildCost           = 300 // was 250\r\n";
        s += "  BuildTime           = 20.5\r\n";
        s += "  CommandPoints       = 40\r\n";
        s += "  VisionRange         = 300\r\n";
        s += "  Side                = " + std::string(o % 50 == 0 ? "M\xFChle" : "Mordor") + "\r\n";
        s += "  ArmorSet\r\n    Conditions = None\r\n    Armor = OrkArmor\r\n  End\r\n";
        s += "  WeaponSet\r\n    Conditions = None\r\n    Weapon = PRIMARY OrkSword\r\n  End\r\n";
        s += "  Behavior = ActiveBody ModuleTag_Body\r\n    MaxHealth = 200 ; base\r\n  End\r\n";
        s += "End\r\n\r\n";
    }
    return s;
}

const std::vector<char>& Image() {
    static const std::vector<char> image = [] {
        std::vector<mr::TBigEntry> entries;
        for (int i = 0; i < 500; ++i)
            entries.push_back({"data\\ini\\object\\ork" + std::to_string(i) + ".ini", ObjectFile(i)});
        return mr::PackBig(std::move(entries));
    }();
    return image;
}

void BM_ReadAndSplit(benchmark::State& state) {
    const auto& image = Image();
    std::size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<char> copy = image;  // what one read of the file yields
        state.ResumeTiming();
        mr::TBig big;
        mr::BigFromMemory(std::move(copy), big);
        lines = 0;
        for (auto& ini : big.Inis) lines += mr::BinToSL(ini).size();
        benchmark::DoNotOptimize(lines);
        state.PauseTiming();
        big = mr::TBig{};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(image.size()));
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_ReadAndSplit)->Unit(benchmark::kMillisecond);

void BM_StringA(benchmark::State& state) {
    mr::TBig big;
    mr::BigFromMemory(Image(), big);
    mr::TLines lines;
    std::size_t bytes = 0;
    for (const auto& ini : big.Inis) mr::SplitLines(ini.Data, lines);
    for (auto l : lines) bytes += l.size() + 2;
    std::string out;
    for (auto _ : state) {
        for (auto l : lines) {
            mr::StringA(l, out);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}
BENCHMARK(BM_StringA)->Unit(benchmark::kMillisecond);

// What the load does per entry: Hilf1, then Next for every line (split,
// StringA, A0 copy, the #include test, the problem position), Release.
void BM_LineStream(benchmark::State& state) {
    mr::TBig big;
    mr::BigFromMemory(Image(), big);
    mr::TLoadProblems problems;
    mr::TLineStream stream(big, &problems);
    for (auto _ : state) {
        std::size_t n = 0;
        for (std::int32_t i = 0; i < std::int32_t(big.Inis.size()); ++i) {
            stream.Hilf1(i);
            while (stream.Next()) n += stream.A0.size();
            stream.Release();
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Image().size()));
}
BENCHMARK(BM_LineStream)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
