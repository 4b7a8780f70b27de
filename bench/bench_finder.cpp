// One keystroke in the unit field over the generated archive of 20,000
// objects, with the category "Alle" and the search mode "Objectname und
// Anzeigename": the key press, the change of the text, the refresh of the
// result list and the completion, as the window runs them. Also the
// preparation of the finder's lists that a load and a language switch pay.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "state/ConsoleUi.h"
#include "bigwriter/BigWriter.h"
#include "gen/Generator.h"
#include "ini/Analysieren.h"
#include "view/Finder.h"
#include "view/Session.h"
#include "view/View.h"

namespace {

namespace fs = std::filesystem;
using namespace mr;

constexpr int Objects = 20000;

// The session after a load of the generated archive, made once per run.
TSession& Loaded() {
    static std::unique_ptr<TSession> s = [] {
        const fs::path root = fs::temp_directory_path() / "mr_bench_finder";
        fs::create_directories(root / "Einstellungen");
        std::ofstream(root / "Einstellungen" / "NuggetList.txt", std::ios::binary) << "DamageNugget\r\n";
        gen::TGenerated g = gen::Generate(Objects);
        const std::string main = (root / "main.big").string(), english = (root / "english.big").string();
        WriteFile(main, PackBig(std::move(g.Main)));
        WriteFile(english, PackBig(std::move(g.English)));
        auto session = std::make_unique<TSession>();
        session->State.SS.Deutsch();
        TConsoleUi ui;
        TLoadResult r = Analysieren(TLoadRequest{main, english, root}, session->State.SS, ui);
        session->ReplaceDatabase(std::move(r.Db), std::move(r.Problems));
        session->PrepareFinder();
        fs::remove_all(root);
        return session;
    }();
    return *s;
}

// The user has typed all but the last character of Text and now types it.
void BM_Keystroke(benchmark::State& state, const std::string& Text, int Mode) {
    TSession& s = Loaded();
    TView v;
    TConsoleUi ui;
    v.ComboBox2.ItemIndex = 1;  // "Alle"
    v.ComboBox7.ItemIndex = Mode;
    const char32_t key = char32_t(Text.back());
    std::size_t lines = 0;
    std::string completed;
    for (auto _ : state) {
        v.Edit1.Text = Text;
        v.Edit1.SelStart = int(Text.size());
        v.Edit1.SelLength = 0;
        EditKeyPress(s, v, ui, 1, key);
        EditChange(s, v, ui, 1);
        benchmark::DoNotOptimize(v.ListBox1.Lines.data());
        lines = v.ListBox1.Lines.size();
        completed = v.Edit1.Text;
    }
    state.counters["lines"] = double(lines);
    state.counters["objects"] = double(s.Db()->ObjectList.size() - 1);
    state.SetLabel(Text + " -> " + completed);
}
// One letter that every name holds, none at its start, and most display texts too.
BENCHMARK_CAPTURE(BM_Keystroke, one_letter_e, std::string("e"), 0)->Unit(benchmark::kMicrosecond);
// One letter that starts every name.
BENCHMARK_CAPTURE(BM_Keystroke, one_letter_g, std::string("g"), 0)->Unit(benchmark::kMicrosecond);
// The start of every name, then a letter that fits none: both passes scan everything.
BENCHMARK_CAPTURE(BM_Keystroke, no_match, std::string("genx"), 0)->Unit(benchmark::kMicrosecond);
// A display text that no name holds.
BENCHMARK_CAPTURE(BM_Keystroke, display_text, std::string("Schwertk"), 0)->Unit(benchmark::kMicrosecond);
// The same search by display text only.
BENCHMARK_CAPTURE(BM_Keystroke, display_text_mode2, std::string("Schwertk"), 2)->Unit(benchmark::kMicrosecond);

// What a load and a language switch add: every list's names, texts and lines.
void BM_PrepareFinder(benchmark::State& state) {
    TSession& s = Loaded();
    for (auto _ : state) s.PrepareFinder();
    state.counters["objects"] = double(s.Db()->ObjectList.size() - 1);
}
BENCHMARK(BM_PrepareFinder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
