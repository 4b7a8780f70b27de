#include "state/DateiPfad.h"

#include "state/Beschreibung.h"
#include "state/FileTime.h"
#include "state/Settings.h"
#include "state/TextFile.h"

namespace mr {

void DateiPfad(TProgramState& st, TUi& ui, const TDateiPfadHooks& hooks) {
    TSettingsFile settings(st.SettingsFile());
    TStringList l = settings.Read();
    const std::string p = l[TSettingsFile::Hauptdatei];
    const std::string p2 = l[TSettingsFile::Englisch];

    if (hooks.SetLanguageButtons) hooks.SetLanguageButtons(Beschreibung0(st));
    bool qyx = settings.Bool(l, TSettingsFile::QyxZeile);
    if (hooks.SetQyxBox) hooks.SetQyxBox(qyx);
    settings.CheckFehler(l);

    bool chosen = false;
    if (FileExists(p)) {
        st.Datei = p;
        st.Datei2 = FindEnglishArchive(p, p2);
        if (st.Datei2.empty() && ui.AskYesNo(st.SS.Datei2)) {
            if (auto f = ui.OpenFile(TOpenDialog::EnglishFile)) {
                l[TSettingsFile::Englisch] = *f;
                settings.Write(l);
                chosen = true;
            }
        }
    } else {
        ui.ShowMessage(st.SS.Datei);
        if (auto f = ui.OpenFile(TOpenDialog::DataFile)) {
            l[TSettingsFile::Hauptdatei] = *f;
            settings.Write(l);
            chosen = true;
        }
        // Cancelled: Datei keeps the archive loaded last (empty at start-up).
    }
    // The stored choice is found by reading the settings again.
    if (chosen) DateiPfad(st, ui, hooks);

    if (hooks.SetPathLabel) hooks.SetPathLabel(PathLabel(st, ui));
}

std::string PathLabel(const TProgramState& st, TUi& ui) {
    std::string stamp = DateStamp(GetFileLastAccessTime(st.Datei), st.ShortDateFormat, st.LongTimeFormat);
    std::string text = ui.ShortenPath("Label4", st.Datei, 400);
    if (IsOptimizedCopy(st.Einstellungen(), stamp)) text += "\r\n" + std::string(OptimierteKopie);
    return text;
}

void ForgetMainArchive(const TProgramState& st) {
    TSettingsFile(st.SettingsFile()).SetLine(TSettingsFile::Hauptdatei, "");
}

void SaveQyx(const TProgramState& st, bool qyx) {
    TSettingsFile(st.SettingsFile()).SetLine(TSettingsFile::QyxZeile, BoolToStr(qyx));
}

}  // namespace mr
