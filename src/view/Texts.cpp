/*
 * Fills one key table from three files, then adds the help, which is replaced as a whole and not
 * key by key.
 */
#include "view/Texts.h"

#include "state/TextFile.h"

namespace mr {

TWindowTexts LoadWindowTexts(const std::filesystem::path& folder) {
    TWindowTexts t;
    AddTextFile(t, folder, "Fenster.txt");
    AddTextFile(t, folder, "Vergleich.txt");
    AddTextFile(t, folder, "Probleme.txt");  // the reasons of load problems
    std::error_code ec;
    // With ec a failed check does not throw but counts as absent.
    const TStringList help = std::filesystem::exists(folder / "Hilfe.txt", ec) ? LoadLines(folder / "Hilfe.txt")
                                                                               : ShippedLines(folder, "Hilfe.txt");
    for (const std::string& line : help) t.Help += line + "\n";
    return t;
}

}  // namespace mr
