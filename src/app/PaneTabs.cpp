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
        // Where each field starts: after the widest field before it.
        std::vector<qreal> starts{0};
        for (std::size_t j = 0;; ++j) {
            qreal w = -1;
            for (const TFields& f : fields)
                if (j < f.Tabs.size()) {
                    const qreal x = starts[j] + fm.horizontalAdvance(f.Texts[int(j)]);
                    if (x - starts[j] <= widest) w = std::max(w, x);
                }
            if (w < 0) break;
            starts.push_back(w + gap);
        }
        for (std::size_t k = 0; k < run.size(); ++k) {
            const TFields& f = fields[k];
            QList<QTextOption::Tab> tabs;
            qreal x = 0;
            for (std::size_t j = 0; j < f.Tabs.size(); ++j) {
                x += fm.horizontalAdvance(f.Texts[int(j)]);
                qreal target = j + 1 < starts.size() ? starts[j + 1] : x + gap;
                if (target <= x + f.Tabs[j]) target = x + gap;  // a label too wide to be measured
                // The leading tabs of a run end just after the field, each one
                // a point further; the last one reaches the column.
                for (int t = 1; t < f.Tabs[j]; ++t) tabs << QTextOption::Tab(x + t, QTextOption::LeftTab);
                tabs << QTextOption::Tab(target, QTextOption::LeftTab);
                x = target;
            }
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
