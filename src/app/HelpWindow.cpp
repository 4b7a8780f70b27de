/*
 * Shows a given text as Markdown in a scrolling dialog whose Close button rejects it.
 */
#include "app/HelpWindow.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

THelpWindow::THelpWindow(QWidget* parent, const QString& title, const QString& text) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(title);
    auto* lay = new QVBoxLayout(this);
    Text = new QTextBrowser(this);
    Text->setObjectName(QStringLiteral("HelpText"));
    // The help is plain text with "#" headings; shown as Markdown it reads well.
    Text->setMarkdown(text);
    lay->addWidget(Text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box reports it through rejected, not through
    // accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(buttons);
    resize(760, 640);
}
