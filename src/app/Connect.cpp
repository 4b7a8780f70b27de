#include "app/Connect.h"

#include <QLocale>

#include "app/Form1.h"
#include "ini/Analysieren.h"
#include "ini/StringTexts.h"
#include "model/Numbers.h"

void ConnectCore(TForm1& form) {
    // Every shown number uses the decimal separator of the user's locale.
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 0x80) mr::SetDecimalSeparator(char(point[0].unicode()));

    form.LoadArchives = [&form](mr::TLoadTimes& times) {
        mr::TLoadResult r = mr::Analysieren(form.State, form);
        // Only a load that completed replaces the shown database.
        form.Db = std::move(r.Db);
        form.LoadProblems = std::move(r.Problems);
        times.NOW3 = r.Times.NOW3;
    };
    form.SwapStringTexts = [&form](bool deutsch) {
        if (form.Db) mr::SwapStringTexts(*form.Db, deutsch);
    };
}
