#pragma once
// Small helpers that place the window's controls at their designed
// positions in the client area.

#include <QAbstractItemView>
#include <QListWidget>
#include <QTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <string>

namespace mrapp {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// Line breaks of the interface texts are CR LF or a lone CR.
inline QString Shown(const std::string& s) {
    QString t = Q(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    return t;
}

template <class W>
W* Place(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* c = new W(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(x, y, w, h);
    return c;
}

// A control sized to its text (labels, check boxes).
template <class W>
W* PlaceAuto(QWidget* parent, const char* name, int x, int y, const QString& text) {
    auto* c = new W(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->move(x, y);
    c->adjustSize();
    return c;
}

inline QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
    auto* b = Place<QPushButton>(parent, name, x, y, w, h);
    b->setText(text);
    return b;
}

// A text pane without line wrap; scroll bars when needed.
inline QTextEdit* PlaceMemo(QWidget* parent, const char* name, int x, int y, int w, int h, bool readOnly) {
    auto* m = Place<QTextEdit>(parent, name, x, y, w, h);
    m->setLineWrapMode(QTextEdit::NoWrap);
    m->setAcceptRichText(false);  // a pane holds plain text; a pasted text stays plain
    m->setReadOnly(readOnly);
    return m;
}

// A page of a page control; the page's panes fill it.
inline QWidget* AddPage(QTabWidget* tabs, const char* name, const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    tabs->addTab(page, caption);
    return page;
}

inline QTextEdit* FillPage(QWidget* page, const char* memo, bool readOnly) {
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(2, 2, 2, 2);
    auto* m = PlaceMemo(page, memo, 0, 0, 10, 10, readOnly);
    lay->addWidget(m);
    return m;
}

inline QListWidget* PlaceCheckList(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* l = Place<QListWidget>(parent, name, x, y, w, h);
    l->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setProperty("CheckList", true);
    return l;
}

}  // namespace mrapp
