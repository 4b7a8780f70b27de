#pragma once
// The help: a scrollable window with the help text of the interface
// language (the core reads it with the window's texts).

#include <QDialog>

class QTextBrowser;

class THelpWindow : public QDialog {
    Q_OBJECT
public:
    THelpWindow(QWidget* parent, const QString& title, const QString& text);
    QTextBrowser* Text;
};
