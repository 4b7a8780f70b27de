// bigpack FOLDER OUT.big: packs every file below FOLDER into a .big
// archive, entry names relative to FOLDER with backslashes, in ascending
// byte order so that entries can be looked up by bisection.

#include "bigwriter/BigWriter.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bigpack FOLDER OUT.big\n";
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        const auto entries = mr::CollectFolder(folder);
        if (entries.empty()) {
            std::cerr << "bigpack: no files below " << argv[1] << "\n";
            return 1;
        }
        mr::WriteFile(argv[2], mr::PackBig(entries));
        std::cout << "bigpack: " << entries.size() << " entries written to " << argv[2] << "\n";
    } catch (const std::exception& e) {
        std::cerr << "bigpack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
