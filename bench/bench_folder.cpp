// The modder's loop: a modification kept as a folder of INI files loaded
// against the same files packed into an archive, and the reload after one
// saved file with a hero shown again at his level (the reload and the
// re-evaluation, without the window's 0.3 s wait for a burst of saves).
// The generated modification of 11,100 objects (34 MB) is cut into some
// 900 files at object boundaries, so that folder and archive hold the same
// entries in the same order.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "Generated.h"
#include "state/ConsoleUi.h"
#include "view/Auswerten.h"
#include "view/Handlers.h"
#include "view/Reload.h"

namespace {

using namespace mr;
namespace fs = std::filesystem;

struct TFolderMod {
    fs::path Root, Folder;
    std::string Archive, English;
    std::size_t Files = 0;
    std::string SavedFile;  // a file of one object, saved again and again
};

// Cuts an object file into pieces of about `objects` objects each.
std::vector<TBigEntry> Cut(TBigEntry e, std::size_t objects) {
    if (e.Name.rfind("data\\ini\\object\\", 0) != 0) return {std::move(e)};
    std::vector<TBigEntry> parts;
    std::size_t start = 0, count = 0, at = 0;
    const std::string base = e.Name.substr(0, e.Name.size() - 4);  // without ".ini"
    auto add = [&](std::size_t end) {
        char n[16];
        std::snprintf(n, sizeof n, "_%03zu.ini", parts.size());
        parts.push_back({base + n, e.Data.substr(start, end - start)});
        start = end;
        count = 0;
    };
    while ((at = e.Data.find("\nObject ", at + 1)) != std::string::npos)
        if (++count == objects) add(at + 1);
    add(e.Data.size());
    return parts;
}

const TFolderMod& Mod() {
    static const TFolderMod mod = [] {
        TFolderMod m;
        m.Root = fs::temp_directory_path() / "mr_bench_folder";
        fs::remove_all(m.Root);
        fs::create_directories(m.Root / "Einstellungen");
        std::ofstream(m.Root / "Einstellungen" / "NuggetList.txt", std::ios::binary)
            << "DamageNugget\r\nDOTNugget\r\nMetaImpactNugget\r\nProjectileNugget\r\n";
        gen::TGenerated g = gen::Generate(11100);
        std::vector<TBigEntry> entries;
        for (TBigEntry& e : g.Main)
            for (TBigEntry& p : Cut(std::move(e), 16)) entries.push_back(std::move(p));
        m.Folder = m.Root / "mod";
        for (const TBigEntry& e : entries) {
            std::string rel = e.Name;
            std::replace(rel.begin(), rel.end(), '\\', '/');
            const fs::path p = m.Folder / rel;
            fs::create_directories(p.parent_path());
            std::ofstream(p, std::ios::binary) << e.Data;
            if (m.SavedFile.empty() && rel.find("object/") != std::string::npos) m.SavedFile = p.string();
        }
        m.Files = entries.size();
        m.Archive = (m.Root / "mod.big").string();
        m.English = (m.Root / "english.big").string();
        WriteFile(m.Archive, PackBig(std::move(entries)));
        WriteFile(m.English, PackBig(std::move(g.English)));
        return m;
    }();
    return mod;
}

void Load(benchmark::State& state, bool folder) {
    const TFolderMod& m = Mod();
    TSprache ss;
    ss.Deutsch();
    TConsoleUi ui;
    for (auto _ : state) {
        TLoadResult r = Analysieren(TLoadRequest{folder ? m.Folder.string() : m.Archive, m.English, m.Root}, ss, ui);
        benchmark::DoNotOptimize(r.Db.get());
    }
    state.counters["files"] = double(m.Files);
}
void BM_LoadArchive(benchmark::State& state) { Load(state, false); }
void BM_LoadFolder(benchmark::State& state) { Load(state, true); }
BENCHMARK(BM_LoadArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFolder)->Unit(benchmark::kMillisecond);

// One save of one object file to the hero shown again, his level kept.
void BM_ReloadAfterASave(benchmark::State& state) {
    const TFolderMod& m = Mod();
    TSession s;
    TView v;
    TConsoleUi ui;
    s.State.Root = m.Root;
    s.State.SS.Deutsch();
    s.State.Sprache = "Deutsch";
    s.State.Datei = m.Folder.string();
    s.State.Datei2 = m.English;
    TLoadResult r = Analysieren(s.State, ui);
    s.ReplaceDatabase(std::move(r.Db), std::move(r.Problems));
    s.State.Geladen = true;
    v.Edit1.Text = s.Db()->Helden.at(0)->Name;
    Button1Click(s, v, ui);
    v.ComboBox1.ItemIndex = int(v.ComboBox1.Items.size()) - 1;
    ComboBox1Change(s, v, ui);
    std::string text;
    {
        std::ifstream in(m.SavedFile, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (auto _ : state) {
        text += "\r\n";  // a save that changes the file
        std::ofstream(m.SavedFile, std::ios::binary | std::ios::trunc) << text;
        const TKeptView kept = KeepShown(s, v);
        ReloadBegin(s, v, ui);
        ReloadEnd(s, v, ui, LoadArchives(s, s.State, ui), kept, 1);
        benchmark::DoNotOptimize(v.Memo1.Lines.data());
    }
    state.counters["memo1_lines"] = double(v.Memo1.Lines.size());
}
BENCHMARK(BM_ReloadAfterASave)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
