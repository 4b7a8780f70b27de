#include "abilities/Hinweis.h"

#include <system_error>

#include "state/Errors.h"
#include "state/Settings.h"
#include "state/TextFile.h"

namespace mr {

namespace fs = std::filesystem;

namespace {

// The lines of a file, none when it does not exist yet. A failure names the file.
TStringList LinesOrNone(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    if (!fs::is_regular_file(file, ec)) throw TFileError(PathText(file), "the file cannot be read");
    try {
        return LoadLines(file);
    } catch (const TFileError&) {
        throw;
    } catch (const std::exception& e) {
        throw TFileError(PathText(file), e.what());
    }
}

// Writes beside the file first and then renames over it: a failed write
// leaves the old file as it was.
void SaveWhole(const fs::path& file, const TStringList& lines) {
    fs::path tmp = file;
    tmp += ".tmp";
    try {
        SaveLines(tmp, lines);
    } catch (const TFileError&) {
        std::error_code ec;
        fs::remove(tmp, ec);
        throw TFileError(PathText(file), "the file cannot be written");
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) {
        std::error_code ec2;
        fs::remove(tmp, ec2);
        throw TFileError(PathText(file), "the file cannot be written (" + ec.message() + ")");
    }
}

void MakeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw TFileError(PathText(folder), "the folder cannot be created (" + ec.message() + ")");
}

}  // namespace

bool HinweisAnzeigen(const fs::path& file) {
    TStringList lines;
    try {
        lines = LinesOrNone(file);
    } catch (const TFileError&) {
        return true;
    }
    if (lines.empty()) return true;
    return TryStrToBool(lines[0]).value_or(true);
}

void HinweisAusschalten(const fs::path& file) {
    TStringList lines;
    try {
        lines = LinesOrNone(file);
    } catch (const TFileError&) {
        lines.clear();
    }
    if (lines.empty()) lines.emplace_back();
    lines[0].assign(1, '0');  // the switch off; the other lines stay
    MakeFolder(file.parent_path());
    SaveWhole(file, lines);
}

}  // namespace mr
