#pragma once
// The notice at the end of a load that could not read everything: the
// load's message, then the list of what it could not read, grouped by
// kind, in a window of its own that does not block the main window,
// scrolls and saves the whole list to a text file. The lines and texts come
// from the core (view/LoadReport.h).

#include <QDialog>

#include "view/Session.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TProblemsDialog : public QDialog {
    Q_OBJECT
public:
    TProblemsDialog(QWidget* parent, const mr::TSession& session);

    QLabel* Notice;  // the load's message
    QPlainTextEdit* List;
    QPushButton *Save, *Close;

    // Writes the whole list to a file; false when it could not be written.
    bool SaveTo(const QString& file);

private:
    std::vector<std::string> Lines;
    const mr::TWindowTexts& Texts;
    bool Deutsch;  // the language of a failed save's message
};
