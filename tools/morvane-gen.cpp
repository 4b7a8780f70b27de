// morvane-gen N OUT.big [OUT_ENGLISH.big]: writes an invented modification
// of N objects built on the patterns of the demo data (soldiers and their
// hordes, heroes with abilities and levels, buildings, child formations)
// with matching weapons, armor, modifier lists, upgrades, command sets,
// buttons and German and English strings, for measuring the load.

#include <charconv>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "bigwriter/BigWriter.h"
#include "gen/Generator.h"
#include "model/FsPath.h"
#include "state/Arguments.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args = mr::Utf8Arguments(argc, argv);
    int n = 0;
    if (args.size() == 3 || args.size() == 4) {
        const std::string& a = args[1];
        auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), n);
        if (ec != std::errc() || p != a.data() + a.size() || n < 0) n = -1;
    }
    if ((args.size() != 3 && args.size() != 4) || n < 0) {
        std::cerr << "usage: morvane-gen N OUT.big [OUT_ENGLISH.big]\n";
        return 2;
    }
    try {
        mr::gen::TGenerated g = mr::gen::Generate(n);
        std::size_t text = 0;
        for (const auto& e : g.Main) text += e.Data.size();
        const std::size_t entries = g.Main.size();
        mr::WriteFile(mr::FsPath(args[2]), mr::PackBig(std::move(g.Main)));
        std::cout << "morvane-gen: " << g.Objects << " objects, " << entries << " entries, " << text
                  << " bytes of text written to " << args[2] << "\n";
        if (args.size() == 4) {
            mr::WriteFile(mr::FsPath(args[3]), mr::PackBig(std::move(g.English)));
            std::cout << "morvane-gen: English string table written to " << args[3] << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "morvane-gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
