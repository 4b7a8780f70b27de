#include "abilities/Corrections.h"

#include <system_error>

#include "state/Errors.h"
#include "state/TextFile.h"

namespace mr {

TCorrectionFiles CorrectionFiles(const TProgramState& st) {
    TCorrectionFiles f;
    // Before a language is applied (a failed start-up) the default is German.
    f.German = st.Deutsch();
    const std::filesystem::path folder = st.Einstellungen() / "Strings";
    const char* language = f.German ? "German" : "English";
    f.Entries = folder / (std::string("Strings1") + language + ".txt");
    f.Reasons = folder / (std::string("Strings2") + language + ".txt");
    return f;
}

void SaveCorrections(const TProgramState& st, const TMemo& memo16, const TMemo& memo17, const TMemo& memo19) {
    const TCorrectionFiles f = CorrectionFiles(st);
    std::error_code ec;
    std::filesystem::create_directories(f.Entries.parent_path(), ec);
    if (ec) throw TFileError(PathText(f.Entries.parent_path()), TFileProblem::FolderNotCreated, Because(ec));

    // A second window saving at the same time appends after this save.
    TFolderLock lock(st.Einstellungen());
    TStringList entries = LoadLinesOrNone(f.Entries);
    TStringList reasons = LoadLinesOrNone(f.Reasons);
    // Both files or neither: a protected one is found before the other is written.
    for (const auto& file : {f.Entries, f.Reasons})
        if (IsWriteProtected(file)) throw TFileError(PathText(file), TFileProblem::WriteProtected);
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
