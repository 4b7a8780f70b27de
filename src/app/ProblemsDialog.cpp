/*
 * Builds the list of load problems once, when the dialog is constructed, and uses those same lines
 * both for the read-only view and for the file. The save button asks for a file name and hands it
 * to SaveTo, which reports a failure itself, so the click handler only announces success.
 */
#include "app/ProblemsDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Controls.h"
#include "state/Errors.h"
#include "state/TextFile.h"
#include "view/LoadReport.h"

using mrapp::Q;

// Lines and Deutsch are fixed here, while Texts stays a reference into the session and is read
// again on each click on Save, so the session must outlive the dialog.
TProblemsDialog::TProblemsDialog(QWidget* parent, const mr::TSession& session)
    : QDialog(parent),
      Lines(mr::ProblemLines(session.Texts, session.LoadProblems())),
      Texts(session.Texts),
      Deutsch(session.State.Deutsch()) {
    setObjectName(QStringLiteral("ProblemsDialog"));
    setWindowTitle(Q(Texts("ProblemeTitel")));
    auto* lay = new QVBoxLayout(this);
    // The load's message heads the list: one notice for both.
    Notice = new QLabel(Q(session.LoadNotice), this);
    Notice->setObjectName(QStringLiteral("LoadNotice"));
    Notice->setWordWrap(true);
    Notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Without a message the label is hidden and the layout gives its space to the list.
    Notice->setVisible(!session.LoadNotice.empty());
    lay->addWidget(Notice);
    List = new QPlainTextEdit(this);
    List->setObjectName(QStringLiteral("ProblemList"));
    List->setReadOnly(true);
    List->setLineWrapMode(QPlainTextEdit::NoWrap);
    QString all;
    for (const std::string& l : Lines) all += Q(l) + QLatin1Char('\n');
    List->setPlainText(all);
    lay->addWidget(List);
    auto* buttons = new QDialogButtonBox(this);
    // ActionRole leaves the dialog open after saving.
    Save = buttons->addButton(Q(Texts("ProblemeSpeichern")), QDialogButtonBox::ActionRole);
    Save->setObjectName(QStringLiteral("ProblemSave"));
    Close = buttons->addButton(Q(Texts("Schliessen")), QDialogButtonBox::RejectRole);
    lay->addWidget(buttons);
    connect(Close, &QPushButton::clicked, this, &QDialog::reject);
    connect(Save, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getSaveFileName(this, Q(Texts("ProblemeSpeichern")),
                                                       QStringLiteral("Probleme.txt"), QStringLiteral("*.txt"));
        // An empty name means the file dialog was cancelled.
        if (f.isEmpty()) return;
        if (SaveTo(f))
            QMessageBox::information(this, windowTitle(), Q(Texts.Format("ProblemeGespeichert", {f.toStdString()})));
    });
    resize(900, 500);
}

bool TProblemsDialog::SaveTo(const QString& file) {
    try {
        // The wide string keeps umlauts in the path whatever the narrow encoding is.
        mr::SaveLines(std::filesystem::path(file.toStdWString()), Lines);
        return true;
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(mr::ErrorText(e, Deutsch)));
        return false;
    }
}
