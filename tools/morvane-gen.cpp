// morvane-gen N OUT.big [OUT_ENGLISH.big]: writes an invented modification
// of N objects built on the patterns of the demo data (soldiers and their
// hordes, heroes with abilities and levels, buildings, child formations)
// with matching weapons, armor, modifier lists, upgrades, command sets,
// buttons and German and English strings, for measuring the load.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "bigwriter/BigWriter.h"
#include "cli/CommandLine.h"
#include "gen/Generator.h"
#include "model/FsPath.h"
#include "state/Arguments.h"

int main(int argc, char** argv) {
    CLI::App app{"", "morvane-gen"};
    mr::cli::Describe(app,
                      "Writes an invented modification of N objects (and its English string table) for "
                      "measuring the program on large data.");
    int n = 0;
    std::string out, english;
    app.add_option("N", n, "Number of objects to write")->required()->check(CLI::NonNegativeNumber);
    app.add_option("OUT.big", out, "The main archive to write")->required();
    app.add_option("OUT_ENGLISH.big", english, "The archive with the English string table to write");
    if (const int rc = mr::cli::Parse(app, mr::Utf8Arguments(argc, argv)); rc >= 0) return rc;
    try {
        mr::gen::TGenerated g = mr::gen::Generate(n);
        std::size_t text = 0;
        for (const auto& e : g.Main) text += e.Data.size();
        const std::size_t entries = g.Main.size();
        mr::WriteFile(mr::FsPath(out), mr::PackBig(std::move(g.Main)));
        std::cout << "morvane-gen: " << g.Objects << " objects, " << entries << " entries, " << text
                  << " bytes of text written to " << out << "\n";
        if (!english.empty()) {
            mr::WriteFile(mr::FsPath(english), mr::PackBig(std::move(g.English)));
            std::cout << "morvane-gen: English string table written to " << english << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "morvane-gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
