#include "state/DateiPfad.h"

#include "state/Beschreibung.h"
#include "state/FileTime.h"
#include "state/Reports.h"
#include "state/Settings.h"
#include "state/TextFile.h"

namespace mr {

void DateiPfad(TProgramState& st, TUi& ui, const TDateiPfadHooks& hooks) {
    TSettingsFile settings(st.SettingsFile());
    TStringList l = settings.Read();
    if (st.AskForArchive) l[TSettingsFile::Hauptdatei].clear();
    st.AskForArchive = false;

    if (hooks.SetLanguageButtons) hooks.SetLanguageButtons(Beschreibung0(st));
    bool qyx = settings.Bool(l, TSettingsFile::QyxZeile);
    if (hooks.SetQyxBox) hooks.SetQyxBox(qyx);
    settings.CheckFehler(l);
    // Watching the files is on unless the settings switch it off.
    st.Beobachten =
        l.size() <= std::size_t(TSettingsFile::Beobachten) || TryStrToBool(l[TSettingsFile::Beobachten]).value_or(true);

    // A stored choice is found by reading the settings again; one the
    // protected settings file cannot take holds for this session all the same.
    bool again = false;
    do {
        again = false;
        const std::string p = l[TSettingsFile::Hauptdatei];
        const std::string p2 = l[TSettingsFile::Englisch];
        int chosen = -1;
        std::string choice;
        if (SourceExists(p)) {
            st.Datei = p;
            // The working folder over the archive, when one is stored and still there.
            st.Ordner = l.size() > std::size_t(TSettingsFile::Ordner) && SourceExists(l[TSettingsFile::Ordner])
                            ? l[TSettingsFile::Ordner]
                            : std::string();
            st.Datei2 = FindEnglishArchive(p, p2);
            if (st.Datei2.empty() && ui.AskYesNo(st.SS.Datei2)) {
                if (auto f = ui.OpenFile(TOpenDialog::EnglishFile)) {
                    chosen = TSettingsFile::Englisch;
                    choice = *f;
                }
            }
        } else {
            // An archive the settings name but that is gone is named, so
            // that the player knows which file was looked for.
            ui.ShowMessage(p.empty() ? st.SS.Datei : st.SS.Datei + "\n\n\"" + p + "\"");
            if (auto f = ui.OpenFile(TOpenDialog::DataFile)) {
                chosen = TSettingsFile::Hauptdatei;
                choice = *f;
            }
            // Cancelled: Datei keeps the archive loaded last (empty at start-up).
        }
        if (chosen >= 0) {
            if (StoreSetting(st, ui, chosen, choice)) {
                DateiPfad(st, ui, hooks);
            } else {
                l[std::size_t(chosen)] = choice;
                again = true;
            }
        }
    } while (again);

    if (hooks.SetPathLabel) hooks.SetPathLabel(PathLabel(st, ui));
}

std::string PathLabel(const TProgramState& st, TUi& ui) {
    std::string stamp = DateStamp(GetFileLastAccessTime(st.Datei), st.Locale.ShortDateFormat, st.Locale.LongTimeFormat);
    std::string text = ui.ShortenPath("Label4", st.Datei, 400);
    if (!st.Ordner.empty()) text += "\r\n+ " + ui.ShortenPath("Label4", st.Ordner, 400);
    if (IsOptimizedCopy(st.Einstellungen(), stamp)) text += "\r\n" + std::string(OptimierteKopie);
    return text;
}

void ForgetMainArchive(TProgramState& st, TUi& ui) {
    // Not stored (protected settings): the next DateiPfad asks all the same.
    st.AskForArchive = !StoreSetting(st, ui, TSettingsFile::Hauptdatei, "");
}

void SaveQyx(TProgramState& st, TUi& ui, bool qyx) { StoreSetting(st, ui, TSettingsFile::QyxZeile, BoolToStr(qyx)); }

}  // namespace mr
