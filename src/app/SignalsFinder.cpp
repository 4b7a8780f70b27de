// The object finder's wiring: the four name fields with their result
// lists, the history buttons, the horde boxes and the buttons that pair
// units with hordes and list factions, heroes, the spellbook and build
// plots. Every handler is the core's (src/view/Finder.h).

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <array>
#include <optional>

#include "app/Form1.h"
#include "view/Finder.h"

namespace {

// The character a key press hands to the name field's key-press handler,
// as the game's tool sees it: backspace 8, Enter 13, a typed character as
// it is; the Delete key and keys that type nothing hand none.
std::optional<char32_t> KeyChar(const QKeyEvent& k) {
    switch (k.key()) {
        case Qt::Key_Backspace:
            return char32_t(8);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return char32_t(13);
        case Qt::Key_Delete:
            return std::nullopt;
        default:
            break;
    }
    const QList<uint> text = k.text().toUcs4();
    if (text.isEmpty() || text[0] == 0x7F) return std::nullopt;
    return char32_t(text[0]);
}

// Sees the events of the name fields and result lists before the widgets
// handle them: a key press reaches the core before the text changes, and
// a click into a name field pairs units with hordes. For a list it notes
// whether a key is down, so that a line chosen by the keyboard counts as a
// click, as a mouse click does, and a line the window itself selects not.
class TFinderEvents : public QObject {
public:
    explicit TFinderEvents(TForm1* form) : QObject(form), Form(form) {}

    std::array<QLineEdit*, 4> Edits{};
    std::array<QListWidget*, 4> Lists{};
    std::array<bool, 4> Keying{};

    bool eventFilter(QObject* o, QEvent* e) override {
        for (int i = 0; i < 4; ++i) {
            const int field = i + 1;
            if (o == Edits[std::size_t(i)]) {
                if (e->type() == QEvent::KeyPress) {
                    if (std::optional<char32_t> c = KeyChar(*static_cast<QKeyEvent*>(e)))
                        Form->Run([field, key = *c](mr::TSession& s, mr::TView& v, mr::TUi& ui) {
                            mr::EditKeyPress(s, v, ui, field, key);
                        });
                } else if (e->type() == QEvent::MouseButtonRelease &&
                           static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                    Form->Run([field](mr::TSession& s, mr::TView& v, mr::TUi& ui) { mr::EditClick(s, v, ui, field); });
                }
            } else if (o == Lists[std::size_t(i)]) {
                if (e->type() == QEvent::KeyPress) {
                    Keying[std::size_t(i)] = true;
                    // Enter on a highlighted line does what a double click does.
                    const int key = static_cast<QKeyEvent*>(e)->key();
                    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                        Form->Run([field](mr::TSession& s, mr::TView& v, mr::TUi& ui) {
                            mr::ListBox1DblClick(s, v, ui, field);
                        });
                        return true;
                    }
                } else if (e->type() == QEvent::KeyRelease || e->type() == QEvent::FocusOut)
                    Keying[std::size_t(i)] = false;
            }
        }
        return false;  // the widget handles the event as usual
    }

private:
    TForm1* Form;
};

}  // namespace

void TForm1::ConnectFinder() {
    auto* events = new TFinderEvents(this);
    events->Edits = {Edit1, Edit2, Edit3, Edit4};
    events->Lists = {ListBox1, ListBox2, ListBox3, ListBox4};
    for (int i = 0; i < 4; ++i) {
        const int field = i + 1;
        QLineEdit* edit = events->Edits[std::size_t(i)];
        QListWidget* list = events->Lists[std::size_t(i)];
        edit->installEventFilter(events);
        list->installEventFilter(events);
        // The window writes its own changes with the signals blocked: a
        // change seen here is the user's.
        connect(edit, &QLineEdit::textChanged, this, [this, field] {
            Run([field](mr::TSession& s, mr::TView& v, mr::TUi& ui) { mr::EditChange(s, v, ui, field); });
        });
        auto click = [this, field] {
            Run([field](mr::TSession& s, mr::TView& v, mr::TUi& ui) { mr::ListBoxClick(s, v, ui, field); });
        };
        // A click on a line, or a line chosen with the keyboard.
        connect(list, &QListWidget::itemClicked, this, click);
        connect(list, &QListWidget::currentRowChanged, this, [events, i, click](int row) {
            if (row >= 0 && events->Keying[std::size_t(i)]) click();
        });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, field] {
            Run([field](mr::TSession& s, mr::TView& v, mr::TUi& ui) { mr::ListBox1DblClick(s, v, ui, field); });
        });
    }
    // A category or search mode chosen by the user lists again at once.
    const std::pair<QComboBox*, int> boxes[] = {{ComboBox2, 1}, {ComboBox3, 2}, {ComboBox4, 3}, {ComboBox5, 4},
                                                {ComboBox7, 1}, {ComboBox8, 2}, {ComboBox9, 3}, {ComboBox10, 4}};
    for (const auto& [box, field] : boxes)
        connect(box, &QComboBox::currentIndexChanged, this, [this, field = field] {
            Run([field](mr::TSession& s, mr::TView& v, mr::TUi& ui) { mr::FinderBoxChange(s, v, ui, field); });
        });
    connect(Button2, &QPushButton::clicked, this,
            [this] { Run([](mr::TSession& s, mr::TView& v, mr::TUi& ui) { mr::Button2Click(s, v, ui, 2); }); });
    connect(Button28, &QPushButton::clicked, this,
            [this] { Run([](mr::TSession& s, mr::TView& v, mr::TUi& ui) { mr::Button2Click(s, v, ui, 28); }); });
    connect(CheckBox11, &QCheckBox::toggled, this, [this] { Run(mr::CheckBox11Change); });
    connect(CheckBox15, &QCheckBox::toggled, this, [this] { Run(mr::CheckBox15Change); });
    const std::pair<QPushButton*, void (*)(mr::TSession&, mr::TView&, mr::TUi&)> buttons[] = {
        {Button3, mr::Button3Click}, {Button29, mr::Button29Click}, {Button5, mr::Button5Click},
        {Button8, mr::Button8Click}, {Button6, mr::Button6Click},   {Button11, mr::Button11Click},
        {Button9, mr::Button9Click}, {Button10, mr::Button10Click}, {Button31, mr::Button31Click},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { Run(handler); });
}
