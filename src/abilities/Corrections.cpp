#include "abilities/Corrections.h"

#include <system_error>

#include "state/Errors.h"
#include "state/TextFile.h"

namespace mr {

TCorrectionFiles CorrectionFiles(const TProgramState& st) {
    TCorrectionFiles f;
    f.German = st.Sprache == "Deutsch";
    const std::filesystem::path folder = st.Einstellungen() / "Strings";
    const char* language = f.German ? "German" : "English";
    f.Entries = folder / (std::string("Strings1") + language + ".txt");
    f.Reasons = folder / (std::string("Strings2") + language + ".txt");
    return f;
}

namespace {

// The lines of a correction file; a file that is not there yet has none.
TStringList Existing(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec) return {};
    return LoadLines(file);
}

}  // namespace

void SaveCorrections(const TProgramState& st, const TMemo& memo16, const TMemo& memo17, const TMemo& memo19) {
    const TCorrectionFiles f = CorrectionFiles(st);
    std::error_code ec;
    std::filesystem::create_directories(f.Entries.parent_path(), ec);
    if (ec) throw TFileError(PathText(f.Entries.parent_path()), "the folder cannot be created (" + ec.message() + ")");

    TStringList entries = Existing(f.Entries);
    TStringList reasons = Existing(f.Reasons);
    entries.insert(entries.end(), memo16.begin(), memo16.end());
    entries.insert(entries.end(), memo17.begin(), memo17.end());
    if (f.German) {
        // The key first, then the reasons, then a blank line between saves.
        if (!memo16.empty()) reasons.push_back(memo16.front());
        reasons.insert(reasons.end(), memo19.begin(), memo19.end());
        reasons.emplace_back();
    } else {
        reasons.insert(reasons.end(), memo19.begin(), memo19.end());
        if (!memo16.empty()) reasons.push_back(memo16.front());
    }
    SaveLines(f.Entries, entries);
    SaveLines(f.Reasons, reasons);
}

}  // namespace mr
