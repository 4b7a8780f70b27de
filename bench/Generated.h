#pragma once
// The generated modification the benchmarks measure: a working directory in
// the system's temporary folder with the two archives of n objects and the
// installation files, made once per run of a benchmark program; and a
// session loaded from it as the window loads at its start.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bigwriter/BigWriter.h"
#include "gen/Generator.h"
#include "ini/Analysieren.h"
#include "state/Ui.h"
#include "view/Session.h"

namespace mr::bench {

// What the working directory's Einstellungen holds.
enum class TSettings {
    NuggetList,    // only the nugget list, all a load reads
    Installation,  // every shipped installation file (data/Einstellungen)
};

struct TArchives {
    std::filesystem::path Root;
    std::string Main, English;
    std::size_t Bytes = 0;  // of the main archive
};

// The archives of n objects in <temp>/mr_bench_<name>_<n>, made on the first
// call for n and kept for the rest of the run.
inline const TArchives& Archives(const std::string& name, int n, TSettings settings = TSettings::NuggetList) {
    namespace fs = std::filesystem;
    static std::map<std::pair<std::string, int>, TArchives> made;
    auto it = made.find({name, n});
    if (it != made.end()) return it->second;
    TArchives a;
    a.Root = fs::temp_directory_path() / ("mr_bench_" + name + "_" + std::to_string(n));
    fs::create_directories(a.Root);
    if (settings == TSettings::Installation) {
        fs::copy(fs::path(MR_SOURCE_DIR) / "data" / "Einstellungen", a.Root / "Einstellungen",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    } else {
        fs::create_directories(a.Root / "Einstellungen");
        std::ofstream(a.Root / "Einstellungen" / "NuggetList.txt", std::ios::binary)
            << "DamageNugget\r\nDOTNugget\r\nMetaImpactNugget\r\nProjectileNugget\r\n";
    }
    gen::TGenerated g = gen::Generate(n);
    a.Main = (a.Root / "main.big").string();
    a.English = (a.Root / "english.big").string();
    const std::vector<char> image = PackBig(std::move(g.Main));
    a.Bytes = image.size();
    WriteFile(a.Main, image);
    WriteFile(a.English, PackBig(std::move(g.English)));
    return made.emplace(std::pair{name, n}, std::move(a)).first->second;
}

// The archives loaded into the session with the German texts, as the window
// has them after its start.
inline void LoadGerman(TSession& s, const TArchives& a, TUi& ui) {
    s.State.Root = a.Root;
    s.State.SS.Deutsch();
    s.State.Sprache = "Deutsch";
    TLoadResult r = Analysieren(TLoadRequest{a.Main, a.English, a.Root}, s.State.SS, ui);
    s.ReplaceDatabase(std::move(r.Db), std::move(r.Problems));
    s.State.Geladen = true;
}

}  // namespace mr::bench
