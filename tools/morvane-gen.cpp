// morvane-gen N OUT.big [OUT_ENGLISH.big]: writes an invented modification
// of N objects built on the patterns of the demo data (soldiers and their
// hordes, heroes with abilities and levels, buildings, child formations)
// with matching weapons, armor, modifier lists, upgrades, command sets,
// buttons and German and English strings, for measuring the load. At most
// as many objects as an archive of 2 GiB holds; the outputs are checked
// before the work and replaced only once they are written whole.

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "bigwriter/BigWriter.h"
#include "cli/CommandLine.h"
#include "cli/Output.h"
#include "gen/Generator.h"
#include "model/FsPath.h"
#include "state/Arguments.h"
#include "state/Errors.h"
#include "state/TextFile.h"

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
    // An archive's sizes are counted in 31 bits: a modification above 2 GiB
    // could not be read back. The generated main archive takes about 3,100
    // bytes per object (3,009 at 100 objects, 3,083 at 10,000, a few bytes
    // more per tenfold for the longer names); 3,500 leaves room.
    constexpr int MaxObjects = int(2147483647LL / 3500);
    if (n > MaxObjects) {
        std::cerr << "morvane-gen: " << n << " objects would make an archive above the 2 GiB an archive can hold; "
                  << "at most " << MaxObjects << "\n";
        return mr::cli::UsageError;
    }
    if (!english.empty() && (mr::SameFile(mr::FsPath(out), mr::FsPath(english)) || out == english)) {
        std::cerr << "morvane-gen: OUT.big and OUT_ENGLISH.big name the same file\n";
        return mr::cli::UsageError;
    }
    for (const std::string& f : {out, english})
        if (const int rc = mr::cli::CheckOutputPath("morvane-gen", f, {}); rc >= 0) return rc;
    try {
        mr::gen::TGenerated g = mr::gen::Generate(n);
        std::size_t text = 0;
        for (const auto& e : g.Main) text += e.Data.size();
        const std::size_t entries = g.Main.size();
        const std::vector<char> main = mr::PackBig(std::move(g.Main));
        mr::SaveOutput(mr::FsPath(out), std::string_view(main.data(), main.size()));
        std::string said = "morvane-gen: " + std::to_string(g.Objects) + " objects, " + std::to_string(entries) +
                           " entries, " + std::to_string(text) + " bytes of text written to " + out + "\n";
        if (!english.empty()) {
            const std::vector<char> strings = mr::PackBig(std::move(g.English));
            mr::SaveOutput(mr::FsPath(english), std::string_view(strings.data(), strings.size()));
            said += "morvane-gen: English string table written to " + english + "\n";
        }
        mr::cli::WriteStandardOutput(said);
    } catch (const std::exception& e) {
        std::cerr << "morvane-gen: " << e.what() << "\n";
        return mr::cli::WorkFailed;
    }
    return 0;
}
