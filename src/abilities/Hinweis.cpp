#include "abilities/Hinweis.h"

#include <system_error>

#include "state/Errors.h"
#include "state/Settings.h"
#include "state/TextFile.h"

namespace mr {

namespace fs = std::filesystem;

namespace {

void MakeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw TFileError(PathText(folder), TFileProblem::FolderNotCreated, Because(ec));
}

// The file's lines; none when it is missing or cannot be read.
TStringList LinesOrNone(const fs::path& file) {
    try {
        return LoadLinesOrNone(file);
    } catch (const TFileError&) {
        return {};
    }
}

}  // namespace

bool HinweisAnzeigen(const fs::path& file) {
    const TStringList lines = LinesOrNone(file);
    if (lines.empty()) return true;
    return TryStrToBool(lines[0]).value_or(true);
}

void HinweisAusschalten(const fs::path& file) {
    MakeFolder(file.parent_path());
    TFolderLock lock(file.parent_path());
    TStringList lines = LinesOrNone(file);
    if (lines.empty()) lines.emplace_back();
    lines[0].assign(1, '0');  // the switch off; the other lines stay
    SaveLines(file, lines);
}

}  // namespace mr
