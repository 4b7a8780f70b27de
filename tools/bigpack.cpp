// bigpack FOLDER OUT.big: packs every file below FOLDER into a .big
// archive, entry names relative to FOLDER with backslashes, in ascending
// byte order so that entries can be looked up by bisection. OUT.big is
// replaced only once the new archive is written whole; it is never one of
// the files packed.

#include "bigwriter/BigWriter.h"
#include "cli/CommandLine.h"
#include "cli/Output.h"
#include "model/FsPath.h"
#include "state/Arguments.h"
#include "state/Errors.h"
#include "state/TextFile.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    CLI::App app{"", "bigpack"};
    mr::cli::Describe(app, "Packs every file below FOLDER into the .big archive OUT.big.");
    std::string folder, out;
    app.add_option("FOLDER", folder, "The folder to pack; entry names are relative to it")->required();
    app.add_option("OUT.big", out, "The archive to write")->required();
    if (const int rc = mr::cli::Parse(app, mr::Utf8Arguments(argc, argv)); rc >= 0) return rc;
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(mr::FsPath(folder), ec)) {
        std::cerr << "bigpack: \"" << folder << "\" is no folder\n";
        return mr::cli::UsageError;
    }
    // The archive must not be one of the files it would pack.
    for (fs::recursive_directory_iterator it(mr::FsPath(folder), ec), end; !ec && it != end; it.increment(ec))
        if (mr::SameFile(it->path(), mr::FsPath(out))) {
            std::cerr << "bigpack: the output \"" << out << "\" lies in the folder it packs; it is not overwritten\n";
            return mr::cli::UsageError;
        }
    if (const int rc = mr::cli::CheckOutputPath("bigpack", out, {}); rc >= 0) return rc;
    try {
        const auto entries = mr::CollectFolder(mr::FsPath(folder));
        if (entries.empty()) {
            std::cerr << "bigpack: no files below " << folder << "\n";
            return mr::cli::WorkFailed;
        }
        const std::vector<char> image = mr::PackBig(entries);
        mr::SaveOutput(mr::FsPath(out), std::string_view(image.data(), image.size()));
        mr::cli::WriteStandardOutput("bigpack: " + std::to_string(entries.size()) + " entries written to " + out +
                                     "\n");
    } catch (const std::exception& e) {
        std::cerr << "bigpack: " << e.what() << "\n";
        return mr::cli::WorkFailed;
    }
    return 0;
}
