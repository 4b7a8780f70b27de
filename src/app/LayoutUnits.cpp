// The unit pages (name fields, result lists, category and mode boxes, the
// finder's buttons) and the upgrade pages (stance, level, upgrade list).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRect>
#include <QTabWidget>

#include <type_traits>
#include <variant>

#include "app/Controls.h"
#include "app/Form1.h"

using namespace mrapp;

// Creates both unit pages from one table and both upgrade pages from one loop, so the two units
// cannot drift apart in layout. A control that both unit pages need is added as one row of the
// table; it also needs its two pointer fields in the form.
void TForm1::CreateUnitPages() {
    QWidget* c = Client;
    // Unit pages: the same layout on both.
    PageControl3 = Place<QTabWidget>(c, "PageControl3", 24, 125, 408, 731);
    TabSheet9 = AddPage(PageControl3, "TabSheet9", QStringLiteral("Einheit 1"));
    TabSheet10 = AddPage(PageControl3, "TabSheet10", QStringLiteral("Einheit 2"));
    // Only the tab is hidden. The controls of page 2 are created all the same, so their pointers
    // are valid while a single unit is shown.
    PageControl3->setTabVisible(1, false);
    // The controls of a unit page: what each is, its name on page 1 and on
    // page 2, where it lies, and its caption (none for lists and fields).
    using W = TForm1;
    // One row describes a control on both pages. Unit1 and Unit2 are pointers to the form's fields
    // rather than to widgets, because the widgets do not exist yet when the table is written; the
    // loop below creates them and stores them through these pointers.
    struct TPageControl {
        std::variant<QComboBox * W::*, QPushButton * W::*, QLabel * W::*, QCheckBox * W::*, QLineEdit * W::*,
                     QListWidget * W::*>
            Unit1, Unit2;
        const char *Name1, *Name2;
        QRect Geometry;   // the size of a label or check box follows its caption
        QString Caption;  // a button without one shows its name
        // Rows that leave this out start enabled; it is given only for Button10, Button31, Edit2
        // and Edit4, which start disabled.
        bool Enabled = true;
    };
    // Positions are relative to the tab page. The order of the rows is the order of creation,
    // which Qt also uses as the default order for moving the focus with the Tab key, so moving a
    // row can change how the keyboard walks through the page.
    const TPageControl page[] = {
        {&W::ComboBox2, &W::ComboBox4, "ComboBox2", "ComboBox4", {0, 0, 228, 23}, {}},
        {&W::ComboBox7, &W::ComboBox9, "ComboBox7", "ComboBox9", {228, 0, 172, 23}, {}},
        {&W::Button5, &W::Button8, "Button5", "Button8", {228, 27, 172, 23}, QStringLiteral("Einheit Suchen")},
        {&W::Label1, &W::Label5, "Label1", "Label5", {0, 37, 0, 0}, QStringLiteral("Objectname der Einheit")},
        {&W::Edit1, &W::Edit3, "Edit1", "Edit3", {0, 59, 400, 23}, {}},
        {&W::ListBox1, &W::ListBox3, "ListBox1", "ListBox3", {0, 83, 400, 246}, {}},
        {&W::Button2, &W::Button28, "Button2", "Button28", {0, 339, 94, 23}, {}},
        {&W::Button3, &W::Button29, "Button3", "Button29", {102, 339, 94, 23}, {}},
        {&W::Button10, &W::Button31, "Button10", "Button31", {306, 339, 94, 23}, {}, false},
        {&W::ComboBox3, &W::ComboBox5, "ComboBox3", "ComboBox5", {0, 379, 228, 23}, {}},
        {&W::ComboBox8, &W::ComboBox10, "ComboBox8", "ComboBox10", {228, 379, 172, 23}, {}},
        {&W::Button6, &W::Button11, "Button6", "Button11", {228, 407, 172, 23}, QStringLiteral("Horde Suchen")},
        {&W::Label2, &W::Label6, "Label2", "Label6", {0, 413, 0, 0}, QStringLiteral("Objectname der Horde")},
        {&W::CheckBox11, &W::CheckBox15, "CheckBox11", "CheckBox15", {140, 413, 0, 0}, QStringLiteral("Horde")},
        {&W::Edit2, &W::Edit4, "Edit2", "Edit4", {0, 435, 400, 23}, {}, false},
        {&W::ListBox2, &W::ListBox4, "ListBox2", "ListBox4", {0, 459, 400, 246}, {}},
    };
    for (const bool eins : {true, false}) {
        QWidget* tab = eins ? TabSheet9 : TabSheet10;
        for (const TPageControl& p : page) {
            const char* name = eins ? p.Name1 : p.Name2;
            // The variant's alternative decides which kind of widget is made. The lambda is
            // compiled once per alternative, and C is the widget class behind the field: for
            // &W::Edit1 it is QLineEdit.
            std::visit(
                [&](auto member) {
                    using C = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                    const QRect& g = p.Geometry;
                    C* control;
                    // The choice must be made at compile time, since each helper takes other
                    // arguments and only the branch that fits C is compiled for it. Button2 has no
                    // caption in the table, so it shows "Button2" on page 1, and its counterpart
                    // shows "Button28" on page 2.
                    if constexpr (std::is_same_v<C, QLabel> || std::is_same_v<C, QCheckBox>)
                        control = PlaceAuto<C>(tab, name, g.x(), g.y(), p.Caption);
                    else if constexpr (std::is_same_v<C, QPushButton>)
                        control = PlaceButton(tab, name, p.Caption.isEmpty() ? QString::fromLatin1(name) : p.Caption,
                                              g.x(), g.y(), g.width(), g.height());
                    else
                        control = Place<C>(tab, name, g.x(), g.y(), g.width(), g.height());
                    control->setEnabled(p.Enabled);
                    // Fills the form's field, for example ComboBox2 on the first pass and
                    // ComboBox4 on the second. Until this has run the field holds no usable
                    // pointer.
                    this->*member = control;
                },
                eins ? p.Unit1 : p.Unit2);
        }
    }
    // Stands outside the table because it exists on page 1 only, while a row always makes a
    // control on both pages. It fills the space between Button3, which ends at x 196, and
    // Button10, which begins at 306.
    Button9 = PlaceButton(TabSheet9, "Button9", QStringLiteral("Button9"), 204, 339, 94, 23);
    Button9->setEnabled(false);
    // Only the "Einheit Suchen" buttons show their hint; the "Horde Suchen" ones keep it unshown.
    Button6->setProperty("ShowHint", false);
    // The property can only be set here, after the loop has created both buttons.
    Button11->setProperty("ShowHint", false);

    // Upgrade pages.
    PageControl4 = Place<QTabWidget>(c, "PageControl4", 440, 8, 184, 487);
    TabSheet11 = AddPage(PageControl4, "TabSheet11", QStringLiteral("Einheit 1"));
    TabSheet12 = AddPage(PageControl4, "TabSheet12", QStringLiteral("Einheit 2"));
    PageControl4->setTabVisible(1, false);
    // Pass 0 fills unit 1's page and pass 1 unit 2's. The widgets are kept in local variables
    // first and assigned to the form's fields at the end of the pass.
    for (int i = 0; i < 2; ++i) {
        QWidget* page = i == 0 ? TabSheet11 : TabSheet12;
        auto* stance = Place<QComboBox>(page, i == 0 ? "ComboBox6" : "ComboBox11", 0, 0, 176, 23);
        stance->addItems(
            {QStringLiteral("Stance: Offensiv"), QStringLiteral("Stance: Normal"), QStringLiteral("Stance: Defensiv")});
        stance->setMaxVisibleItems(3);
        // Index 1 is "Stance: Normal", the middle one of the three entries, so the order of the
        // items above and this number belong together.
        stance->setCurrentIndex(1);
        auto* level = Place<QComboBox>(page, i == 0 ? "ComboBox1" : "ComboBox12", 0, 29, 176, 23);
        level->addItem(QStringLiteral("Level 1"));
        // Adding the first item to an empty combo box selects it, so the selection is cleared
        // after addItem(); the box then starts blank although it has an entry.
        level->setCurrentIndex(-1);
        level->setMaxVisibleItems(10);
        auto* upgrades = PlaceCheckList(page, i == 0 ? "CheckListBox1" : "CheckListBox2", 0, 69, 176, 388);
        // Passing the list as parent appends the item to it and gives the list ownership, so no
        // addItem() follows.
        auto* item = new QListWidgetItem(QStringLiteral("Upgrades"), upgrades);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The flag lets the user tick the entry, but Qt draws a check box only once a check state
        // has been set, so both steps are needed.
        item->setCheckState(Qt::Unchecked);
        (i == 0 ? ComboBox6 : ComboBox11) = stance;
        (i == 0 ? ComboBox1 : ComboBox12) = level;
        (i == 0 ? CheckListBox1 : CheckListBox2) = upgrades;
    }
}
