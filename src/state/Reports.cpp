/*
 * Stores single settings and tells the user about trouble with the program's own files, with the
 * set of keys in the program state deciding whether a message was already shown.
 */
#include "state/Reports.h"

#include "model/FsPath.h"
#include "state/Settings.h"

namespace mr {

void ReportOnce(TProgramState& st, TUi& ui, const std::string& text, const std::string& key) {
    // The key is stored before the message opens, so a repeat while it is still on screen stays
    // silent.
    if (st.Reported.insert(key.empty() ? text : key).second) ui.ShowMessage(text);
}

std::string ReportKey(const TFileError& e) {
    // The leading line break keeps these keys apart from plain message texts, which serve as keys
    // in the same set.
    return e.Problem == TFileProblem::Other ? std::string(e.what())
                                            : "\n" + e.File + "\n" + std::to_string(int(e.Problem));
}

void ReportOnce(TProgramState& st, TUi& ui, const TFileError& e) {
    ReportOnce(st, ui, e.Text(st.Deutsch()), ReportKey(e));
}

std::string SettingsKeptText(const std::filesystem::path& file, const std::filesystem::path& kept, bool de) {
    const std::string f = "\"" + PathText(file) + "\"", k = "\"" + PathText(kept) + "\"";
    return de ? f + " enthielt keine gültigen Einstellungen; die Datei wurde als " + k +
                    " aufbewahrt und durch gültige Einstellungen ersetzt."
              : f + " held no valid settings; the file was kept as " + k + " and replaced by valid settings.";
}

bool StoreSetting(TProgramState& st, TUi& ui, int index, const std::string& text) {
    const TSettingsFile settings(st.SettingsFile());
    try {
        if (auto kept = settings.SetLine(index, text))
            ReportOnce(st, ui, SettingsKeptText(settings.File, *kept, st.Deutsch()));
        return true;
    } catch (const TFileError& e) {
        // Only a refusal by the user's protection is absorbed here; other file errors go on to the
        // caller.
        if (!e.Protected()) throw;
        ReportOnce(st, ui, e);
        return false;
    }
}

}  // namespace mr
