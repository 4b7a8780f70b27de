// bigpack FOLDER OUT.big: packs every file below FOLDER into a .big
// archive, entry names relative to FOLDER with backslashes, in ascending
// byte order so that entries can be looked up by bisection.

#include "bigwriter/BigWriter.h"
#include "cli/CommandLine.h"
#include "model/FsPath.h"
#include "state/Arguments.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    CLI::App app{"", "bigpack"};
    mr::cli::Describe(app, "Packs every file below FOLDER into the .big archive OUT.big.");
    std::string folder, out;
    app.add_option("FOLDER", folder, "The folder to pack; entry names are relative to it")->required();
    app.add_option("OUT.big", out, "The archive to write")->required();
    if (const int rc = mr::cli::Parse(app, mr::Utf8Arguments(argc, argv)); rc >= 0) return rc;
    try {
        const auto entries = mr::CollectFolder(mr::FsPath(folder));
        if (entries.empty()) {
            std::cerr << "bigpack: no files below " << folder << "\n";
            return 1;
        }
        mr::WriteFile(mr::FsPath(out), mr::PackBig(entries));
        std::cout << "bigpack: " << entries.size() << " entries written to " << out << "\n";
    } catch (const std::exception& e) {
        std::cerr << "bigpack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
