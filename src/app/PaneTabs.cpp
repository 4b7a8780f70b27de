#include "app/PaneTabs.h"

#include <QFontMetricsF>
#include <QList>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <vector>

namespace mrapp {

namespace {

// A line cut at its runs of tabs: the fields and the number of tabs after
// each field but the last.
struct TFields {
    QStringList Texts;
    std::vector<int> Tabs;
};

TFields Cut(const QString& line) {
    TFields f;
    QString field;
    for (int i = 0; i < line.size();) {
        if (line[i] != QChar('\t')) {
            field += line[i++];
            continue;
        }
        int n = 0;
        while (i < line.size() && line[i] == QChar('\t')) ++i, ++n;
        f.Texts << field;
        f.Tabs.push_back(n);
        field.clear();
    }
    f.Texts << field;
    return f;
}

// Where each field of a run of lines starts: after the widest field
// before it, a gap further. A field wider than Widest is not measured.
std::vector<qreal> FieldStarts(const std::vector<TFields>& fields, const QFontMetricsF& fm, qreal gap, qreal widest) {
    std::vector<qreal> starts{0};
    for (std::size_t j = 0;; ++j) {
        qreal w = -1;
        for (const TFields& f : fields) {
            if (j >= f.Tabs.size()) continue;
            const qreal width = fm.horizontalAdvance(f.Texts[int(j)]);
            if (width <= widest) w = std::max(w, starts[j] + width);
        }
        if (w < 0) return starts;
        starts.push_back(w + gap);
    }
}

// The tab stops of one line: the leading tabs of a run end just after the
// field, each one a point further; the last one reaches the column.
QList<QTextOption::Tab> LineTabs(const TFields& f, const std::vector<qreal>& starts, const QFontMetricsF& fm,
                                 qreal gap) {
    QList<QTextOption::Tab> tabs;
    qreal x = 0;
    for (std::size_t j = 0; j < f.Tabs.size(); ++j) {
        x += fm.horizontalAdvance(f.Texts[int(j)]);
        qreal target = j + 1 < starts.size() ? starts[j + 1] : x + gap;
        if (target <= x + f.Tabs[j]) target = x + gap;  // a label too wide to be measured
        for (int t = 1; t < f.Tabs[j]; ++t) tabs << QTextOption::Tab(x + t, QTextOption::LeftTab);
        tabs << QTextOption::Tab(target, QTextOption::LeftTab);
        x = target;
    }
    return tabs;
}

}  // namespace

void AlignTabs(QTextEdit* pane) {
    QTextDocument* doc = pane->document();
    const QFontMetricsF fm(pane->font());
    const qreal gap = fm.horizontalAdvance(QStringLiteral("   "));
    // A label wider than half the pane is not measured: it would push the
    // values of its whole run out of view; its own value follows it.
    const qreal widest = std::max<qreal>(pane->viewport()->width(), 200) / 2;

    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (QTextBlock b = doc->begin(); b.isValid();) {
        // A run of lines that hold tabs.
        std::vector<QTextBlock> run;
        std::vector<TFields> fields;
        for (; b.isValid() && b.text().contains(QChar('\t')); b = b.next()) {
            run.push_back(b);
            fields.push_back(Cut(b.text()));
        }
        if (run.empty()) {
            b = b.next();
            continue;
        }
        const std::vector<qreal> starts = FieldStarts(fields, fm, gap, widest);
        for (std::size_t k = 0; k < run.size(); ++k) {
            const QList<QTextOption::Tab> tabs = LineTabs(fields[k], starts, fm, gap);
            QTextBlockFormat format = run[k].blockFormat();
            if (format.tabPositions() == tabs) continue;
            format.setTabPositions(tabs);
            cursor.setPosition(run[k].position());
            cursor.setBlockFormat(format);
        }
    }
    cursor.endEditBlock();
}

}  // namespace mrapp
