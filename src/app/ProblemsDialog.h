#pragma once
// The list of what a load could not read, grouped by kind, in a window of
// its own that scrolls and saves the whole list to a text file. The lines
// and texts come from the core (view/LoadReport.h).

#include <QDialog>

#include "view/Session.h"

class QPlainTextEdit;
class QPushButton;

class TProblemsDialog : public QDialog {
    Q_OBJECT
public:
    TProblemsDialog(QWidget* parent, const mr::TSession& session);

    QPlainTextEdit* List;
    QPushButton *Save, *Close;

    // Writes the whole list to a file; false when it could not be written.
    bool SaveTo(const QString& file);

private:
    std::vector<std::string> Lines;
    const mr::TWindowTexts& Texts;
};
