// The object finder in the window, offscreen, on the demo archives: real
// key and mouse events into the name field and its result list, as a
// person types and clicks.

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QSet>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTabWidget>

#include <functional>

#include "AppFixture.h"
#include "app/RosterWindow.h"
#include "model/Command.h"
#include "model/Database.h"
#include "model/Objecte.h"
#include "search/Finder.h"

namespace {

namespace fs = std::filesystem;

void Key(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Types letters and digits, as the keyboard sends them.
void Type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        const QChar u = c.toUpper();
        const int key = u.isLetter() ? Qt::Key_A + (u.unicode() - 'A') : Qt::Key_0 + (u.unicode() - '0');
        Key(w, key, QString(c));
    }
}
void Backspace(QWidget* w) { Key(w, Qt::Key_Backspace, QStringLiteral("\b")); }
void Delete(QWidget* w) { Key(w, Qt::Key_Delete, QStringLiteral("\x7f")); }
void Enter(QWidget* w) { Key(w, Qt::Key_Return, QStringLiteral("\r")); }

void Mouse(QWidget* w, QEvent::Type type, QPoint at) {
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
QPoint RowCenter(QListWidget* l, int row) { return l->visualItemRect(l->item(row)).center(); }
void ClickRow(QListWidget* l, int row) {
    const QPoint at = RowCenter(l, row);
    Mouse(l->viewport(), QEvent::MouseButtonPress, at);
    Mouse(l->viewport(), QEvent::MouseButtonRelease, at);
}
void DoubleClickRow(QListWidget* l, int row) {
    const QPoint at = RowCenter(l, row);
    ClickRow(l, row);
    Mouse(l->viewport(), QEvent::MouseButtonDblClick, at);
    Mouse(l->viewport(), QEvent::MouseButtonRelease, at);
}

QStringList Lines(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

class FinderWindowTest : public mr::test::TWindowTest {
protected:
    void SetUp() override {
        TWindowTest::SetUp();
        ASSERT_TRUE(StartOnDemo()) << (Form->Errors.empty() ? "" : Form->Errors[0]);
        Form->Messages.clear();
        Form->Edit1->setFocus();
    }
};

TEST_F(FinderWindowTest, TypingListsAndCompletesInPlace) {
    mr::test::TTestForm& f = *Form;
    Type(f.Edit1, QStringLiteral("varnsw"));
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("varnswordsman"));
    EXPECT_EQ(f.Edit1->selectedText(), QStringLiteral("ordsman"));
    EXPECT_EQ(Lines(f.ListBox1), QStringList{QStringLiteral("varnswordsman (Schwertkämpfer von Varn)")});

    // Backspace takes the completed part away and does not complete again.
    Backspace(f.Edit1);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("varnsw"));
    EXPECT_FALSE(f.Edit1->hasSelectedText());
    EXPECT_EQ(f.ListBox1->count(), 1);

    // The next letter completes again; Delete removes the selected part,
    // and with the last key's flags the name completes once more.
    Type(f.Edit1, QStringLiteral("O"));
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("varnswOrdsman"));
    EXPECT_EQ(f.Edit1->selectedText(), QStringLiteral("rdsman"));
    Delete(f.Edit1);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("varnswOrdsman"));
    EXPECT_EQ(f.Edit1->selectedText(), QStringLiteral("rdsman"));

    // A letter that fits no name keeps the text as typed and empties the list.
    Type(f.Edit1, QStringLiteral("q"));
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("varnswOq"));
    EXPECT_EQ(f.ListBox1->count(), 0);
    EXPECT_TRUE(f.Errors.empty());
}

TEST_F(FinderWindowTest, EnterClickAndDoubleClickOnAResult) {
    mr::test::TTestForm& f = *Form;
    Type(f.Edit1, QStringLiteral("varn"));
    const QStringList shown = Lines(f.ListBox1);
    ASSERT_GE(shown.size(), 3);
    EXPECT_FALSE(f.Session.State.Analyse);
    Enter(f.Edit1);
    EXPECT_TRUE(f.Session.State.Analyse);

    // A click takes the object name into the field and keeps the list.
    ClickRow(f.ListBox1, 1);
    const QString name = shown[1].section(QChar(' '), 0, 0);
    EXPECT_EQ(f.Edit1->text(), name);
    EXPECT_EQ(Lines(f.ListBox1), shown);
    EXPECT_FALSE(f.Session.State.Analyse);  // the field changed

    // A second click on the line already selected takes it again.
    f.Edit1->setText(QStringLiteral("other"));
    ASSERT_EQ(f.ListBox1->currentRow(), 1);
    ClickRow(f.ListBox1, 1);
    EXPECT_EQ(f.Edit1->text(), name);

    // A line chosen with the keyboard counts as a click.
    f.ListBox1->setFocus();
    const int row = f.ListBox1->currentRow();
    Key(f.ListBox1, Qt::Key_Down, QString());
    ASSERT_EQ(f.ListBox1->currentRow(), row + 1);
    EXPECT_EQ(f.Edit1->text(), shown[row + 1].section(QChar(' '), 0, 0));

    DoubleClickRow(f.ListBox1, 0);
    EXPECT_EQ(f.Edit1->text(), Lines(f.ListBox1)[0].section(QChar(' '), 0, 0));
    EXPECT_TRUE(f.Session.State.Analyse);
    EXPECT_TRUE(f.Errors.empty());
}

TEST_F(FinderWindowTest, FactionLineListsHeroesAndTheSpellbookButtonEvaluates) {
    mr::test::TTestForm& f = *Form;
    EXPECT_FALSE(f.Button9->isEnabled());
    f.Button3->click();
    ASSERT_EQ(f.ListBox1->count(), 2);
    EXPECT_TRUE(f.ListBox1->item(0)->text().startsWith(QStringLiteral("factionvarn (Königreich Varn)\t")));

    f.Edit1->setText(QStringLiteral("varn"));
    ClickRow(f.ListBox1, 0);
    EXPECT_EQ(f.Edit1->text(), QString());
    EXPECT_EQ(Lines(f.ListBox1), (QStringList{QStringLiteral("varnmarshalorren (Marschall Orren)"),
                                              QStringLiteral("varnseerilva (Seherin Ilva)")}));
    EXPECT_TRUE(f.Button9->isEnabled());
    EXPECT_TRUE(f.Button10->isEnabled());
    EXPECT_TRUE(f.Button31->isEnabled());

    f.Button9->click();
    const mr::TPlayerTemplate* varn = f.Session.Db()->PlayerTemplate[1];
    EXPECT_EQ(f.Edit1->text().toStdString(), varn->SpellBookMPName);
    EXPECT_TRUE(f.Session.State.Analyse);

    f.Button10->click();
    EXPECT_EQ(Lines(f.ListBox1), (QStringList{QStringLiteral("FestungenBuildingFoundation (Festungsbauplatz)"),
                                              QStringLiteral("ExpansionPlotFlag (Vorpostenbauplatz)"),
                                              QStringLiteral("WirtschaftPlotFlag (Siedlungsbauplatz)")}));
    EXPECT_TRUE(f.Errors.empty());
}

TEST_F(FinderWindowTest, HordeBoxAndPairingButtons) {
    mr::test::TTestForm& f = *Form;
    EXPECT_FALSE(f.Edit2->isEnabled());
    f.CheckBox11->click();
    EXPECT_TRUE(f.Edit2->isEnabled());
    EXPECT_TRUE(f.Session.State.Horde1);

    f.Button6->click();  // "Horde Suchen" with an empty unit field
    EXPECT_EQ(f.Messages, std::vector<std::string>{f.Session.State.SS.ObjectnameEinheit});
    f.Edit1->setText(QStringLiteral("VarnSwordsman"));
    f.Button6->click();
    EXPECT_EQ(Lines(f.ListBox2),
              (QStringList{QStringLiteral("varnshieldwallhorde"), QStringLiteral("varnswordsmanhorde")}));
    ClickRow(f.ListBox2, 1);
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("varnswordsmanhorde"));

    // A click into the unit field lists the horde's unit.
    const QPoint at = f.Edit1->rect().center();
    Mouse(f.Edit1, QEvent::MouseButtonPress, at);
    Mouse(f.Edit1, QEvent::MouseButtonRelease, at);
    EXPECT_EQ(Lines(f.ListBox1), QStringList{QStringLiteral("VarnSwordsman")});
}

TEST_F(FinderWindowTest, HistoryButtonReadsMissingFilesAsEmpty) {
    mr::test::TTestForm& f = *Form;
    f.Edit1->setText(QStringLiteral("varn"));
    f.Button3->click();
    ASSERT_GT(f.ListBox1->count(), 0);
    fs::remove(Dir / "Einstellungen" / "Suchverlauf1.txt");
    fs::remove(Dir / "Einstellungen" / "Suchverlauf2.txt");
    f.Button2->click();
    EXPECT_EQ(f.ListBox1->count(), 0);
    EXPECT_TRUE(f.Errors.empty());
    EXPECT_TRUE(f.Messages.empty());

    fs::create_directory(Dir / "Einstellungen" / "Suchverlauf1.txt");
    f.Button2->click();
    ASSERT_EQ(f.Errors.size(), 1u);
    EXPECT_NE(f.Errors[0].find("Suchverlauf1.txt"), std::string::npos) << f.Errors[0];
}

bool PaneHas(QTextEdit* m, const QString& line) { return m->toPlainText().split(QChar('\n')).contains(line); }

// A horde left ticked from the last unit invents nothing: a hero picked
// from a faction's list clears it, and a horde typed for a unit it is not
// made of is not merged; the status line says why.
TEST_F(FinderWindowTest, ALeftoverHordeLendsTheUnitNothing) {
    mr::test::TTestForm& f = *Form;
    f.CheckBox11->click();
    f.Edit2->setText(QStringLiteral("varnswordsmanhorde"));
    f.Edit1->setFocus();
    Type(f.Edit1, QStringLiteral("varnswordsman"));
    Enter(f.Edit1);
    EXPECT_TRUE(PaneHas(f.Memo1, QStringLiteral("Anzahl\t\t5")));

    f.Button3->click();
    ClickRow(f.ListBox1, 0);  // factionvarn: its heroes
    ASSERT_EQ(Lines(f.ListBox1).value(0), QStringLiteral("varnmarshalorren (Marschall Orren)"));
    ClickRow(f.ListBox1, 0);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("varnmarshalorren"));
    EXPECT_FALSE(f.CheckBox11->isChecked());
    EXPECT_EQ(f.Edit2->text(), QString());
    EXPECT_FALSE(f.Edit2->isEnabled());
    Enter(f.Edit1);
    EXPECT_FALSE(f.Memo1->toPlainText().contains(QStringLiteral("Anzahl")));
    EXPECT_TRUE(PaneHas(f.Memo1, QStringLiteral("Marschall Orren")));

    // Ticked again by hand with the swordsmen's horde: the hero stays alone.
    f.CheckBox11->click();
    f.Edit2->setText(QStringLiteral("varnswordsmanhorde"));
    Enter(f.Edit2);
    EXPECT_FALSE(f.Memo1->toPlainText().contains(QStringLiteral("Anzahl")));
    EXPECT_EQ(f.Label3->text(), QStringLiteral("varnswordsmanhorde ist keine Horde aus varnmarshalorren: "
                                               "varnmarshalorren wird allein gezeigt."));
    EXPECT_TRUE(f.Label3->isVisible());
    EXPECT_TRUE(f.Errors.empty());
}

// A unit that a player builds in one horde is shown in it, its horde box
// ticked; a double click on a unit of two hordes lists them.
TEST_F(FinderWindowTest, EnterOnAMemberUnitShowsTheHordeAPlayerBuilds) {
    mr::test::TTestForm& f = *Form;
    Type(f.Edit1, QStringLiteral("ashenhurler"));
    Enter(f.Edit1);
    EXPECT_TRUE(f.CheckBox11->isChecked());
    EXPECT_TRUE(f.Edit2->isEnabled());
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("ashenhurlerhorde"));
    EXPECT_TRUE(PaneHas(f.Memo1, QStringLiteral("Anzahl\t\t5")));
    EXPECT_TRUE(f.Label3->text().contains(QStringLiteral("ashenhurlerhorde")));

    f.Edit1->clear();
    Type(f.Edit1, QStringLiteral("varnsw"));
    ASSERT_EQ(Lines(f.ListBox1).value(0), QStringLiteral("varnswordsman (Schwertkämpfer von Varn)"));
    f.CheckBox11->click();  // cleared: the next unit is paired anew
    DoubleClickRow(f.ListBox1, 0);
    EXPECT_FALSE(f.CheckBox11->isChecked());
    EXPECT_EQ(Lines(f.ListBox2),
              (QStringList{QStringLiteral("varnshieldwallhorde"), QStringLiteral("varnswordsmanhorde")}));
    ClickRow(f.ListBox2, 1);
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("varnswordsmanhorde"));
    EXPECT_TRUE(f.Errors.empty());
}

// The keys as a keyboard sends them through the window system: posted into
// the event queue Gap milliseconds apart while the window goes on handling
// what came before (0: all at once, faster than any typist).
void TypeAtSpeed(QWidget* w, const QString& text, int gap) {
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const int key = Qt::Key_A + (c.toUpper().unicode() - 'A');
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(c)));
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(c)));
        while (t.elapsed() < qint64(gap) * (i + 1)) QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    QApplication::processEvents();
}

// Every match, each once: names that start with the text, then names that
// hold it, then in-game names, in a list that scrolls.
TEST_F(FinderWindowTest, EveryMatchIsListedOnceInTheFindersOrder) {
    mr::test::TTestForm& f = *Form;
    f.ComboBox2->setCurrentIndex(1);  // all objects
    f.RadioButton6->click();          // English: "Swordsmen" is also a shield wall's in-game name
    f.Edit1->setFocus();
    Type(f.Edit1, QStringLiteral("sword"));
    EXPECT_EQ(Lines(f.ListBox1), (QStringList{QStringLiteral("varnswordsman (Varn Swordsman)"),
                                              QStringLiteral("varnswordsmanhorde (Swordsmen)"),
                                              QStringLiteral("varnshieldwallhorde (Swordsmen)")}));
    f.Edit1->clear();
    Type(f.Edit1, QStringLiteral("k"));
    const mr::TFinderLines k = mr::ObjectEAnzeigen(f.Session.Finder().List(mr::TFinderList::ObjectList), "k", 0, false);
    ASSERT_GT(k.Lines.size(), 8u);  // more than the old limit of name matches
    QStringList expected;
    for (const std::string& l : k.Lines) expected << QString::fromStdString(l);
    EXPECT_EQ(Lines(f.ListBox1), expected);
    EXPECT_EQ(QSet<QString>(expected.begin(), expected.end()).size(), expected.size());
    EXPECT_EQ(f.ListBox1->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_TRUE(f.Errors.empty());
}

// Every key reaches the field in order however fast it comes, and a
// completion never swallows the next key.
TEST_F(FinderWindowTest, FastTypingKeepsEveryLetter) {
    mr::test::TTestForm& f = *Form;
    const struct {
        QString Keys, Text, Selected;
    } cases[] = {
        // 20 letters along one name: it is completed after every key.
        {QStringLiteral("ashenwarlordgraskmou"), QStringLiteral("ashenwarlordgraskmounted"), QStringLiteral("nted")},
        // Off the name after 12 letters: the rest stays as typed.
        {QStringLiteral("varnswordsmaqqwertyzu"), QStringLiteral("varnswordsmaqqwertyzu"), QString()},
    };
    for (const int gap : {5, 0})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Keys.toStdString() + " at " + std::to_string(gap) + " ms");
            f.Edit1->clear();
            TypeAtSpeed(f.Edit1, c.Keys, gap);
            EXPECT_EQ(f.Edit1->text(), c.Text);
            EXPECT_EQ(f.Edit1->selectedText(), c.Selected);
        }
    EXPECT_TRUE(f.Errors.empty());
}

// Not a check: the picture of the finder at work for the README, written
// to the build folder.
TEST_F(FinderWindowTest, Screenshot) {
    mr::test::TTestForm& f = *Form;
    f.setWindowState(Qt::WindowNoState);
    f.resize(1920, 1080);
    Type(f.Edit1, QStringLiteral("varn"));
    QApplication::processEvents();
    QWidget* page = f.PageControl3;
    EXPECT_TRUE(page->grab().save(QString::fromUtf8(MR_BINARY_DIR) + QStringLiteral("/finder.png")));
}

}  // namespace

namespace {

// The level the bonus pane is written for ("Boni für Level 3"), 0 when it
// has no level block.
int PaneLevel(QTextEdit* m) {
    const QString head = QStringLiteral("Boni für Level ");
    for (const QString& line : m->toPlainText().split(QChar('\n')))
        if (line.startsWith(head)) return line.mid(head.size()).toInt();
    return 0;
}

// The level box against the bonus pane: the same level, one the shown
// unit has, and the box lists that unit's levels.
void ExpectBoxAndPaneAgree(mr::test::TTestForm& f, const char* when) {
    SCOPED_TRACE(when);
    const QString box = f.ComboBox1->currentText();
    EXPECT_EQ(box.isEmpty() ? 0 : box.section(QChar(' '), 1).toInt(), PaneLevel(f.Memo2)) << box.toStdString();
    ASSERT_NE(f.Session.Object1, nullptr);
    EXPECT_EQ(f.ComboBox1->count(), int(f.Session.Object1->ExperienceLevel.size()));
    EXPECT_LT(f.ComboBox1->currentIndex(), f.ComboBox1->count());
}

}  // namespace

// Orren at his fifth level, then another unit by every way a player
// switches: the level box and the bonus pane show one level of the unit
// shown, also when a level is chosen before the new name was shown.
TEST_F(FinderWindowTest, TheLevelBoxAndTheBonusPaneAgreeAfterASwitchOfUnit) {
    mr::test::TTestForm& f = *Form;
    auto show = [&](const QString& name) {
        f.Edit1->setFocus();
        f.Edit1->selectAll();
        Type(f.Edit1, name);
        Enter(f.Edit1);
    };
    show(QStringLiteral("ashenwarcamp"));
    show(QStringLiteral("varnswordsman"));
    auto orrenAtFive = [&] {
        show(QStringLiteral("varnmarshalorren"));
        f.ComboBox1->setFocus();
        Key(f.ComboBox1, Qt::Key_End, QString());
        ASSERT_EQ(f.ComboBox1->currentText(), QStringLiteral("Level 5"));
        ASSERT_EQ(PaneLevel(f.Memo2), 5);
    };
    // A line picked in a list names the unit without showing it: a level
    // chosen then shows the named unit at that level, or at its highest.
    auto chooseLevel = [&](int key, const QString& unit, int level) {
        f.ComboBox1->setFocus();
        Key(f.ComboBox1, key, QString());
        EXPECT_EQ(f.Session.Object1->Name, unit.toStdString());
        EXPECT_EQ(PaneLevel(f.Memo2), level);
        ExpectBoxAndPaneAgree(f, "a level chosen after the switch");
    };
    struct TSwitch {
        const char* How;
        std::function<void()> Switch;
        QString Unit;
        int Key, Level;  // the level key pressed after the switch, and the level then shown
    };
    const TSwitch switches[] = {
        {"typed and Enter", [&] { show(QStringLiteral("varnseerilva")); }, QStringLiteral("varnseerilva"), Qt::Key_Up,
         1},
        {"a line of the finder",
         [&] {
             f.Edit1->setFocus();
             f.Edit1->selectAll();
             Type(f.Edit1, QStringLiteral("varnswo"));
             ClickRow(f.ListBox1, 0);
         },
         QStringLiteral("varnswordsman"), Qt::Key_Up, 3},  // Level 4 of the five: the swordsman's highest, 3
        {"a line of the history",
         [&] {
             f.Button2->click();
             const int row = int(Lines(f.ListBox1).indexOf(QRegularExpression(QStringLiteral("ashenwarcamp .*"))));
             ASSERT_GE(row, 0) << Lines(f.ListBox1).join(QChar('|')).toStdString();
             ClickRow(f.ListBox1, row);
         },
         QStringLiteral("ashenwarcamp"), Qt::Key_Up, 0},  // no levels
        {"a hero of the faction list",
         [&] {
             f.Button3->click();
             ClickRow(f.ListBox1, 0);  // factionvarn: its heroes
             ClickRow(f.ListBox1, 1);
         },
         QStringLiteral("varnseerilva"), Qt::Key_Up, 3},
        {"a typed name, Level 2 chosen",
         [&] {
             f.Edit1->setFocus();
             f.Edit1->selectAll();
             Type(f.Edit1, QStringLiteral("varnknight"));
             f.ComboBox1->setFocus();
             Key(f.ComboBox1, Qt::Key_Home, QString());
         },
         QStringLiteral("varnknight"), Qt::Key_Down, 2},
    };
    for (const TSwitch& s : switches) {
        SCOPED_TRACE(s.How);
        orrenAtFive();
        s.Switch();
        ExpectBoxAndPaneAgree(f, "after the switch");
        chooseLevel(s.Key, s.Unit, s.Level);
    }

    // A roster row: shown at once, at its first level.
    orrenAtFive();
    f.Client->findChild<QPushButton*>(QStringLiteral("ButtonRoster"))->click();
    auto* roster = f.findChild<TRosterWindow*>(QStringLiteral("RosterWindow"));
    ASSERT_NE(roster, nullptr);
    roster->Filter->setText(QStringLiteral("varnarcher"));
    ASSERT_GE(roster->Proxy()->rowCount(), 1);
    QTableView* table = roster->Table;
    const QPoint at = table->visualRect(roster->Proxy()->index(0, 0)).center();
    Mouse(table->viewport(), QEvent::MouseButtonPress, at);
    Mouse(table->viewport(), QEvent::MouseButtonRelease, at);
    Mouse(table->viewport(), QEvent::MouseButtonDblClick, at);
    Mouse(table->viewport(), QEvent::MouseButtonRelease, at);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("varnarcher"));
    EXPECT_EQ(PaneLevel(f.Memo2), 1);
    ExpectBoxAndPaneAgree(f, "a roster row");
    EXPECT_TRUE(f.Errors.empty());
}
