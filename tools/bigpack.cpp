// bigpack FOLDER OUT.big: packs every file below FOLDER into a .big
// archive, entry names relative to FOLDER with backslashes, in ascending
// byte order so that entries can be looked up by bisection.

#include "bigwriter/BigWriter.h"
#include "model/FsPath.h"
#include "state/Arguments.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args = mr::Utf8Arguments(argc, argv);
    if (args.size() != 3) {
        std::cerr << "usage: bigpack FOLDER OUT.big\n";
        return 2;
    }
    try {
        const auto entries = mr::CollectFolder(mr::FsPath(args[1]));
        if (entries.empty()) {
            std::cerr << "bigpack: no files below " << args[1] << "\n";
            return 1;
        }
        mr::WriteFile(mr::FsPath(args[2]), mr::PackBig(entries));
        std::cout << "bigpack: " << entries.size() << " entries written to " << args[2] << "\n";
    } catch (const std::exception& e) {
        std::cerr << "bigpack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
