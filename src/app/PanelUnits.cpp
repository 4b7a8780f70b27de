// The unit pages (name fields, result lists, category and mode boxes, the
// finder's buttons) and the upgrade pages (stance, level, upgrade list).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "app/Controls.h"
#include "app/Form1.h"

using namespace mrapp;

// Creates the unit pages and the upgrade pages and hands their controls to the form's fields. For
// the unit pages, two UnitPage records list the addresses of the fields and the object names; one
// loop then creates the same layout twice and writes each control through its address. Button9 and
// the hint settings come after that loop, since they add to or use what it made. The upgrade pages
// need no record: a second loop picks names and fields by its index.
void TForm1::CreateUnitPages() {
    QWidget* c = Client;
    // Unit pages: the same layout on both.
    PageControl3 = Place<QTabWidget>(c, "PageControl3", 24, 125, 408, 731);
    TabSheet9 = AddPage(PageControl3, "TabSheet9", QStringLiteral("Einheit 1"));
    TabSheet10 = AddPage(PageControl3, "TabSheet10", QStringLiteral("Einheit 2"));
    // Hides the tab of page 2 but not its creation: the loop below fills both pages, so the fields
    // for unit 2 are set even while the tab is out of sight.
    PageControl3->setTabVisible(1, false);
    // Holds pointers to the form's pointer fields, because the controls do not exist yet when the
    // records are built. Writing through *u.editUnit sets Edit1 or Edit3 itself, not a copy.
    struct UnitPage {
        QComboBox **unitCat, **unitMode, **hordeCat, **hordeMode;
        QPushButton **einheitSuchen, **verlauf, **voelker, **bauplaetze, **hordeSuchen;
        QLabel **labelUnit, **labelHorde;
        QCheckBox** horde;
        QLineEdit **editUnit, **editHorde;
        QListWidget **listUnit, **listHorde;
        // Follows the order of the members above: 0 to 3 the combo boxes, 4 to 8 the buttons, 9
        // and 10 the labels, 11 the check box, 12 and 13 the edits, 14 and 15 the lists. The loop
        // uses these indices as bare numbers, so a reordering has to be made there too.
        const char* names[16];
    };
    // Filled by position. Two swapped entries of the same type still compile and would put a
    // control in the wrong field, so addresses and names have to be changed together, in both
    // records.
    const UnitPage pages[2] = {
        {&ComboBox2, &ComboBox7, &ComboBox3, &ComboBox8, &Button5, &Button2, &Button3, &Button10, &Button6, &Label1,
         &Label2, &CheckBox11, &Edit1, &Edit2, &ListBox1, &ListBox2,
         {"ComboBox2", "ComboBox7", "ComboBox3", "ComboBox8", "Button5", "Button2", "Button3", "Button10", "Button6",
          "Label1", "Label2", "CheckBox11", "Edit1", "Edit2", "ListBox1", "ListBox2"}},
        {&ComboBox4, &ComboBox9, &ComboBox5, &ComboBox10, &Button8, &Button28, &Button29, &Button31, &Button11,
         &Label5, &Label6, &CheckBox15, &Edit3, &Edit4, &ListBox3, &ListBox4,
         {"ComboBox4", "ComboBox9", "ComboBox5", "ComboBox10", "Button8", "Button28", "Button29", "Button31",
          "Button11", "Label5", "Label6", "CheckBox15", "Edit3", "Edit4", "ListBox3", "ListBox4"}},
    };
    // For i = 1 the unit's edit takes names[12], "Edit3", is placed on TabSheet10 at (0, 59) and
    // is stored in Edit3. Coordinates are relative to the page, whose rows are 400 wide, for
    // instance 228 + 172 for a pair of combo boxes.
    for (int i = 0; i < 2; ++i) {
        const UnitPage& u = pages[i];
        QWidget* page = i == 0 ? TabSheet9 : TabSheet10;
        *u.unitCat = Place<QComboBox>(page, u.names[0], 0, 0, 228, 23);
        *u.unitMode = Place<QComboBox>(page, u.names[1], 228, 0, 172, 23);
        *u.einheitSuchen = PlaceButton(page, u.names[4], QStringLiteral("Einheit Suchen"), 228, 27, 172, 23);
        *u.labelUnit = PlaceAuto<QLabel>(page, u.names[9], 0, 37, QStringLiteral("Objectname der Einheit"));
        *u.editUnit = Place<QLineEdit>(page, u.names[12], 0, 59, 400, 23);
        *u.listUnit = Place<QListWidget>(page, u.names[14], 0, 83, 400, 246);
        *u.verlauf = PlaceButton(page, u.names[5], QString::fromLatin1(u.names[5]), 0, 339, 94, 23);
        *u.voelker = PlaceButton(page, u.names[6], QString::fromLatin1(u.names[6]), 102, 339, 94, 23);
        *u.bauplaetze = PlaceButton(page, u.names[7], QString::fromLatin1(u.names[7]), 306, 339, 94, 23);
        (*u.bauplaetze)->setEnabled(false);
        *u.hordeCat = Place<QComboBox>(page, u.names[2], 0, 379, 228, 23);
        *u.hordeMode = Place<QComboBox>(page, u.names[3], 228, 379, 172, 23);
        *u.hordeSuchen = PlaceButton(page, u.names[8], QStringLiteral("Horde Suchen"), 228, 407, 172, 23);
        *u.labelHorde = PlaceAuto<QLabel>(page, u.names[10], 0, 413, QStringLiteral("Objectname der Horde"));
        *u.horde = PlaceAuto<QCheckBox>(page, u.names[11], 140, 413, QStringLiteral("Horde"));
        *u.editHorde = Place<QLineEdit>(page, u.names[13], 0, 435, 400, 23);
        (*u.editHorde)->setEnabled(false);
        *u.listHorde = Place<QListWidget>(page, u.names[15], 0, 459, 400, 246);
    }
    // Only page 1 has this button, so it stays out of the records. From 204 to 298 it sits between
    // its neighbours with 8 pixels on either side.
    Button9 = PlaceButton(TabSheet9, "Button9", QStringLiteral("Button9"), 204, 339, 94, 23);
    Button9->setEnabled(false);
    // Only the "Einheit Suchen" buttons show their hint; the "Horde Suchen" ones keep it unshown.
    Button6->setProperty("ShowHint", false);
    // A dynamic property, looked up by its name: a misspelling would raise no error, just create
    // another property.
    Button11->setProperty("ShowHint", false);

    // Upgrade pages.
    PageControl4 = Place<QTabWidget>(c, "PageControl4", 440, 8, 184, 487);
    TabSheet11 = AddPage(PageControl4, "TabSheet11", QStringLiteral("Einheit 1"));
    TabSheet12 = AddPage(PageControl4, "TabSheet12", QStringLiteral("Einheit 2"));
    // As with the unit pages, the second page is complete but its tab stays hidden.
    PageControl4->setTabVisible(1, false);
    for (int i = 0; i < 2; ++i) {
        QWidget* page = i == 0 ? TabSheet11 : TabSheet12;
        auto* stance = Place<QComboBox>(page, i == 0 ? "ComboBox6" : "ComboBox11", 0, 0, 176, 23);
        stance->addItems({QStringLiteral("Stance: Offensiv"), QStringLiteral("Stance: Normal"),
                          QStringLiteral("Stance: Deffensiv")});
        stance->setMaxVisibleItems(3);
        // Entry 1 is "Stance: Normal", so inserting a stance before it would change the default.
        stance->setCurrentIndex(1);
        auto* level = Place<QComboBox>(page, i == 0 ? "ComboBox1" : "ComboBox12", 0, 29, 176, 23);
        level->addItem(QStringLiteral("Level 1"));
        // Undoes the selection Qt makes when the first entry goes into an empty combo box; until a
        // level is chosen, currentIndex() is -1.
        level->setCurrentIndex(-1);
        level->setMaxVisibleItems(10);
        auto* upgrades = PlaceCheckList(page, i == 0 ? "CheckListBox1" : "CheckListBox2", 0, 69, 176, 388);
        // The list given as parent takes the item in at its end and deletes it later, so the raw
        // new needs no matching delete.
        auto* item = new QListWidgetItem(QStringLiteral("Upgrades"), upgrades);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The check box appears only once a check state is set; the flag alone just lets the user
        // toggle it.
        item->setCheckState(Qt::Unchecked);
        (i == 0 ? ComboBox6 : ComboBox11) = stance;
        (i == 0 ? ComboBox1 : ComboBox12) = level;
        (i == 0 ? CheckListBox1 : CheckListBox2) = upgrades;
    }
}
