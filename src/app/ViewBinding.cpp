/*
 * Copies the state of the named controls between the Qt widgets and the core's mr::TView, in both
 * directions. The constructor finds the widgets by name, PullAll fills a view from them, and Shown
 * keeps what was last read or written. Pull then takes over what the user changed, into the view
 * and Shown alike, and Push writes only where the view differs from Shown. So PullAll has to come
 * first, and a Pull has to come before the view is changed, or Push compares with an outdated
 * state. The buttons of the two scroll boxes are not matched by name but built anew from their
 * lists.
 */
#include "app/ViewBinding.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>

#include <string_view>
#include <type_traits>

#include "app/Controls.h"
#include "app/PaneTabs.h"

using mrapp::Q;

namespace {

std::string S(const QString& s) { return s.toStdString(); }

// Memo1 to Memo15: the panes of the two units.
bool IsReportPane(std::string_view name) {
    // "Memo7" and "Memo15" pass; "Memo16" fails because '6' is above '5', so the correction
    // panel's panes stay out.
    if (!name.starts_with("Memo")) return false;
    const std::string_view n = name.substr(4);
    return n.size() == 1 || (n.size() == 2 && n[0] == '1' && n[1] <= '5');
}

// The page control a page lies in, and the page's index there.
QTabWidget* TabsOf(QWidget* page, int* index) {
    // QTabWidget keeps its pages in an inner stack, so the direct parent of a page is not the tab
    // control and the search has to climb.
    for (QWidget* p = page->parentWidget(); p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
            *index = tabs->indexOf(page);
            // For a widget deeper inside a page, indexOf gives -1. Callers therefore test the
            // index as well as the pointer to tell a page from its contents.
            return tabs;
        }
    return nullptr;
}

void PullCommon(QWidget* w, mr::TControlView& c) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        c.Caption = S(b->text());
    else if (auto* l = qobject_cast<QLabel*>(w))
        c.Caption = S(l->text());
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        c.Caption = S(g->title());
    c.Hint = S(w->property("Hint").toString());
    // A widget without the property counts as showing its hint; only an explicit false turns it
    // off.
    const QVariant show = w->property("ShowHint");
    c.ShowHint = !show.isValid() || show.toBool();
    int i = -1;
    // A page's title and visibility belong to its tab. The page widget itself is also hidden
    // whenever another tab is in front, so its own state would mislead.
    if (QTabWidget* tabs = TabsOf(w, &i); tabs && i >= 0) {
        c.Caption = S(tabs->tabText(i));
        c.Visible = tabs->isTabVisible(i);
    } else {
        // isHidden tells only whether this widget was hidden itself; isVisible would also be false
        // while a parent is not on screen.
        c.Visible = !w->isHidden();
    }
    c.Enabled = w->isEnabled();
}

// Writes a field only where c differs from was, so was must still hold the old state when this
// runs.
void PushCommon(QWidget* w, const mr::TControlView& c, const mr::TControlView& was) {
    int i = -1;
    QTabWidget* tabs = TabsOf(w, &i);
    const bool page = tabs && i >= 0;
    if (c.Caption != was.Caption) {
        const QString text = mrapp::Shown(c.Caption);
        if (page)
            tabs->setTabText(i, text);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(text);
            if (qobject_cast<QCheckBox*>(w)) b->adjustSize();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(text);
            l->adjustSize();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(text);
        }
    }
    if (c.Hint != was.Hint || c.ShowHint != was.ShowHint) {
        // The property keeps the hint as the core wrote it, so PullCommon reads back the same
        // text; only the tooltip gets the form made for display.
        w->setProperty("Hint", Q(c.Hint));
        w->setProperty("ShowHint", c.ShowHint);
        w->setToolTip(c.ShowHint ? mrapp::Shown(c.Hint) : QString());
    }
    if (c.Visible != was.Visible) {
        if (page)
            tabs->setTabVisible(i, c.Visible);
        else
            w->setVisible(c.Visible);
    }
    if (c.Enabled != was.Enabled) w->setEnabled(c.Enabled);
}

QStringList ToQ(const std::vector<std::string>& lines) {
    QStringList r;
    r.reserve(qsizetype(lines.size()));
    for (const auto& l : lines) r << Q(l);
    return r;
}

void PushCheckList(QListWidget* l, const mr::TCheckListBoxView& c) {
    // With an unchanged count the existing items are reused, so ticking one upgrade does not clear
    // the list and lose its current row.
    if (int(c.Items.size()) != l->count()) {
        l->clear();
        // An item built with the list as parent appends itself and is owned by the list.
        for (std::size_t k = 0; k < c.Items.size(); ++k) new QListWidgetItem(l);
    }
    const QFontMetrics fm(l->font());
    for (std::size_t k = 0; k < c.Items.size(); ++k) {
        QListWidgetItem* it = l->item(int(k));
        // The in-game name where the upgrade has one, its object name as tooltip.
        const bool label = k < c.Labels.size() && !c.Labels[k].empty();
        const QString text = Q(label ? c.Labels[k] : c.Items[k].Text);
        it->setText(text);
        it->setToolTip(Q(c.Items[k].Text));
        // The flags are built from nothing each time, so a line that is no longer enabled loses
        // ItemIsEnabled and cannot be ticked.
        Qt::ItemFlags f = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
        if (c.Items[k].Enabled) f |= Qt::ItemIsEnabled;
        it->setFlags(f);
        it->setCheckState(c.Items[k].Checked ? Qt::Checked : Qt::Unchecked);
        // The list's content is as wide as its scroll width: that sets the scroll range.
        const int width = c.ScrollWidth > 0 ? c.ScrollWidth : fm.horizontalAdvance(text) + 30;
        // Without a scroll width, a text 100 pixels wide gives a row of 130; with a ScrollWidth of
        // 250 each row is 250 wide, whatever its text.
        it->setSizeHint(QSize(width, 17));
    }
}

void PushPane(QTextEdit* m, const std::vector<std::string>& lines, bool aligned) {
    m->setPlainText(JoinLines(lines));
    // The unit's panes line their values up; the correction panel's texts
    // are the user's and keep plain tabs.
    if (aligned) mrapp::AlignTabs(m);
    m->moveCursor(QTextCursor::Start);  // the caret at the start
}

}  // namespace

// Puts a newline between lines and none after the last: "a" and "b" become "a\nb".
QString JoinLines(const std::vector<std::string>& lines) { return ToQ(lines).join(QChar('\n')); }

std::vector<std::string> SplitLines(const QString& text) {
    std::vector<std::string> r;
    // Splitting an empty text would give one empty line; an empty pane has to count as no lines. A
    // text ending in a newline does keep its empty last line.
    if (text.isEmpty()) return r;
    for (const QString& l : text.split(QChar('\n'))) r.push_back(S(l));
    return r;
}

TViewBinding::TViewBinding(QWidget* client) {
    for (const std::string& name : mr::TView::ControlNames()) {
        // findChild does not look at the client itself, hence the separate test of its name. Names
        // without a widget are collected, and the other methods pass over them.
        QWidget* w = client->objectName() == Q(name) ? client : client->findChild<QWidget*>(Q(name));
        if (w)
            Widgets[name] = w;
        else
            MissingNames.push_back(name);
    }
}

QWidget* TViewBinding::Widget(const std::string& name) const {
    auto it = Widgets.find(name);
    return it == Widgets.end() ? nullptr : it->second;
}

void TViewBinding::PullAll(mr::TView& view) {
    view.ForEach([&](const char* name, auto& c) {
        QWidget* w = Widget(name);
        if (!w) return;
        PullCommon(w, c);
        using T = std::decay_t<decltype(c)>;
        // The casts below are unchecked: the widget found under a name must be of the Qt class
        // that its view type stands for.
        if constexpr (std::is_same_v<T, mr::TProgressView>) {
            auto* p = static_cast<QProgressBar*>(w);
            c.Position = p->value();
            c.Max = p->maximum();
        } else if constexpr (std::is_same_v<T, mr::TListBoxView>) {
            auto* l = static_cast<QListWidget*>(w);
            c.Lines.clear();
            for (int k = 0; k < l->count(); ++k) c.Lines.push_back(S(l->item(k)->text()));
        } else if constexpr (std::is_same_v<T, mr::TComboBoxView>) {
            auto* b = static_cast<QComboBox*>(w);
            c.Items.clear();
            for (int k = 0; k < b->count(); ++k) c.Items.push_back(S(b->itemText(k)));
        } else if constexpr (std::is_same_v<T, mr::TCheckListBoxView>) {
            auto* l = static_cast<QListWidget*>(w);
            c.Items.clear();
            for (int k = 0; k < l->count(); ++k) {
                QListWidgetItem* it = l->item(k);
                c.Items.push_back(
                    {S(it->text()), it->checkState() == Qt::Checked, bool(it->flags() & Qt::ItemIsEnabled)});
            }
        } else if constexpr (std::is_same_v<T, mr::TMemoView>) {
            c.Lines = SplitLines(static_cast<QTextEdit*>(w)->toPlainText());
        }
    });
    // Runs after the items are filled, because Pull reads ticks only for as many lines as c.Items
    // holds.
    Pull(view);
    Shown = view;
}

// Each value read goes into Shown too. If the user ticks a box and a handler sets it back to
// false, Shown must say true, or Push would see no difference and leave the box ticked.
void TViewBinding::Pull(mr::TView& view) {
    view.ForEachPair(Shown, [&](const char* name, auto& c, auto& shown) {
        QWidget* w = Widget(name);
        if (!w) return;
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, mr::TEditView>) {
            auto* e = static_cast<QLineEdit*>(w);
            c.Text = S(e->text());
            if (e->hasSelectedText()) {
                c.SelStart = e->selectionStart();
                c.SelLength = e->selectionLength();
            } else {
                // Without a selection selectionStart gives -1, so the caret position stands in,
                // with length 0; Push reverses this.
                c.SelStart = e->cursorPosition();
                c.SelLength = 0;
            }
            shown.Text = c.Text;
            shown.SelStart = c.SelStart;
            shown.SelLength = c.SelLength;
        } else if constexpr (std::is_same_v<T, mr::TListBoxView>) {
            c.ItemIndex = static_cast<QListWidget*>(w)->currentRow();
            shown.ItemIndex = c.ItemIndex;
        } else if constexpr (std::is_same_v<T, mr::TComboBoxView>) {
            c.ItemIndex = static_cast<QComboBox*>(w)->currentIndex();
            shown.ItemIndex = c.ItemIndex;
        } else if constexpr (std::is_same_v<T, mr::TCheckListBoxView>) {
            auto* l = static_cast<QListWidget*>(w);
            // Stops at the shorter of the widget's rows and the view's items; only the ticks are
            // taken, not texts or enabled states.
            for (int k = 0; k < l->count() && std::size_t(k) < c.Items.size(); ++k) {
                c.Items[std::size_t(k)].Checked = l->item(k)->checkState() == Qt::Checked;
                if (std::size_t(k) < shown.Items.size())
                    shown.Items[std::size_t(k)].Checked = c.Items[std::size_t(k)].Checked;
            }
        } else if constexpr (std::is_same_v<T, mr::TCheckBoxView>) {
            c.Checked = static_cast<QAbstractButton*>(w)->isChecked();
            shown.Checked = c.Checked;
        } else if constexpr (std::is_same_v<T, mr::TMemoView>) {
            auto* m = static_cast<QTextEdit*>(w);
            // The user cannot type into a read-only pane, so the view's lines stay as they are.
            if (!m->isReadOnly()) {
                c.Lines = SplitLines(m->toPlainText());
                shown.Lines = c.Lines;
            }
        } else if constexpr (std::is_same_v<T, mr::TPageControlView>) {
            c.PageIndex = static_cast<QTabWidget*>(w)->currentIndex();
            shown.PageIndex = c.PageIndex;
        }
    });
}

void TViewBinding::Push(mr::TView& view) {
    view.ForEachPair(Shown, [&](const char* name, auto& c, auto& was) {
        QWidget* w = Widget(name);
        if (!w) return;
        using T = std::decay_t<decltype(c)>;
        // Has to come before the equality test: Pull does not read Down, so after a click the view
        // and Shown can agree while the widget has toggled.
        if constexpr (std::is_same_v<T, mr::TButtonView>) {
            // A checkable button toggles itself on a click: the view says
            // whether it stays pressed.
            if (auto* pb = qobject_cast<QPushButton*>(w); pb && pb->isCheckable() && pb->isChecked() != c.Down) {
                const QSignalBlocker block(w);
                pb->setChecked(c.Down);
            }
        }
        if (c == was) return;
        // Without this, setText or setCurrentIndex would emit the change signals and run the
        // handlers as if the user had acted.
        const QSignalBlocker block(w);
        if constexpr (std::is_same_v<T, mr::TEditView>) {
            auto* e = static_cast<QLineEdit*>(w);
            if (c.Text != was.Text) e->setText(Q(c.Text));
            // setText moves the caret to the end, so caret or selection is set after it.
            if (c.SelLength > 0)
                e->setSelection(c.SelStart, c.SelLength);
            else
                e->setCursorPosition(c.SelStart);
        } else if constexpr (std::is_same_v<T, mr::TListBoxView>) {
            auto* l = static_cast<QListWidget*>(w);
            if (c.Lines != was.Lines) {
                l->clear();
                l->addItems(ToQ(c.Lines));
            }
            // clear drops the current row, so it is set after the lines; -1 leaves none chosen.
            l->setCurrentRow(c.ItemIndex);
        } else if constexpr (std::is_same_v<T, mr::TComboBoxView>) {
            auto* b = static_cast<QComboBox*>(w);
            if (c.Items != was.Items) {
                b->clear();
                b->addItems(ToQ(c.Items));
                // The drop-down list shows long items whole.
                b->view()->setMinimumWidth(b->view()->sizeHintForColumn(0) + 8);
            }
            // Adding items to an empty combo box selects the first one, so the index comes last,
            // also when it is -1.
            b->setCurrentIndex(c.ItemIndex);
        } else if constexpr (std::is_same_v<T, mr::TCheckListBoxView>) {
            if (c.Items != was.Items || c.ScrollWidth != was.ScrollWidth || c.Labels != was.Labels)
                PushCheckList(static_cast<QListWidget*>(w), c);
        } else if constexpr (std::is_same_v<T, mr::TCheckBoxView>) {
            static_cast<QAbstractButton*>(w)->setChecked(c.Checked);
        } else if constexpr (std::is_same_v<T, mr::TMemoView>) {
            // Rewriting a pane sends its caret to the start, so unchanged lines are left alone.
            if (c.Lines != was.Lines) PushPane(static_cast<QTextEdit*>(w), c.Lines, IsReportPane(name));
        } else if constexpr (std::is_same_v<T, mr::TPageControlView>) {
            static_cast<QTabWidget*>(w)->setCurrentIndex(c.PageIndex);
        } else if constexpr (std::is_same_v<T, mr::TProgressView>) {
            auto* p = static_cast<QProgressBar*>(w);
            // The maximum goes first, as QProgressBar ignores a value out of range: going from 100
            // to 200 with position 150, the value would be lost.
            if (p->maximum() != c.Max) p->setMaximum(c.Max);
            p->setValue(c.Position);
        } else if constexpr (std::is_same_v<T, mr::TButtonView>) {
            QRect g = w->geometry();
            // A negative coordinate or size means that the widget keeps its present one.
            if (c.Left >= 0) g.moveLeft(c.Left);
            if (c.Top >= 0) g.moveTop(c.Top);
            if (c.Width >= 0) g.setWidth(c.Width);
            if (c.Height >= 0) g.setHeight(c.Height);
            if (g != w->geometry()) w->setGeometry(g);
        }
        PushCommon(w, c, was);
        // Only now may the old state go, since the steps above compare against it.
        was = c;
    });
    // The lists are compared whole: one changed button rebuilds its box.
    if (view.ButtonList1 != Shown.ButtonList1) PushRunButtons(1, view.ButtonList1);
    if (view.ButtonList2 != Shown.ButtonList2) PushRunButtons(2, view.ButtonList2);
    Shown.ButtonList1 = view.ButtonList1;
    Shown.ButtonList2 = view.ButtonList2;
}

void TViewBinding::PushRunButtons(int list, const std::vector<mr::TRunButtonView>& buttons) {
    auto* box = static_cast<QScrollArea*>(Widget(list == 1 ? "ScrollBox1" : "ScrollBox2"));
    std::vector<QPushButton*>& own = RunButtons[list - 1];
    // The clicked button may be among them: it goes once its click is over.
    for (QPushButton* b : own) b->deleteLater();
    // The old buttons are only marked for deletion, so their pointers must not be kept. This also
    // happens when the scroll box is missing.
    own.clear();
    if (!box) return;
    QWidget* inner = box->widget();
    int bottom = 0;
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const mr::TRunButtonView& r = buttons[k];
        auto* b = new QPushButton(Q(r.Caption), inner);
        b->setObjectName(QStringLiteral("ObjectButton%1").arg(k));
        b->setGeometry(r.Left, r.Top, r.Width, r.Height);
        b->setProperty("Hint", Q(r.Hint));
        b->setToolTip(mrapp::Shown(r.Hint));
        // A child added to a parent already on screen stays hidden until it is shown.
        b->show();
        // The button's position in the list is captured by value. RunButtonClicked is looked up at
        // the click, so it may be set after the buttons are built.
        QObject::connect(b, &QPushButton::clicked, b, [this, list, k] {
            if (RunButtonClicked) RunButtonClicked(list, int(k));
        });
        own.push_back(b);
        // A button wholly left of the edge adds no height: Left -200 with Width 100 counts as 0.
        bottom = std::max(bottom, r.Left + r.Width > 0 ? r.Top + r.Height : 0);
    }
    // A lowest button at Top 40 with Height 25 gives a height of 70; an empty list gives 10. The
    // width never shrinks here.
    inner->resize(std::max(inner->width(), 300), std::max(bottom + 5, 10));
}
