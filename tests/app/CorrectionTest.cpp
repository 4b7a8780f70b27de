// The correction panel as a user works it: "Fehler" opens it, the entries
// of a chosen ability stand in its panes, a description is corrected, a
// reason typed with a tab, and the save writes both files.

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "AppFixture.h"
#include "state/TextFile.h"

namespace {

using mr::test::TTestForm;

class CorrectionTest : public mr::test::TWindowTest {};

void Type(QWidget* w, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

void TypeText(QWidget* w, const QString& text) {
    for (QChar c : text) Type(w, c == '\t' ? Qt::Key_Tab : Qt::Key_unknown, QString(c));
}

TEST_F(CorrectionTest, CorrectADescriptionAndSaveIt) {
    ASSERT_TRUE(StartOnDemo());
    TTestForm& f = *Form;
    f.Button54->click();
    EXPECT_TRUE(f.Panel1->isVisible());
    // The entries of the chosen ability, as the ability panel writes them.
    f.Run([](mr::TSession&, mr::TView& v, mr::TUi&) {
        v.Memo16.Lines = {"CONTROLBAR:VarnRally", "\"Sammeln\"", "END"};
        v.Memo17.Lines = {"CONTROLBAR:TooltipVarnRally", "\"Sammelt die Truppen.\"", "END"};
        v.Memo18.Lines = {"CONTROLBAR:VarnRally", "\"Sammeln\"", "END"};
    });
    EXPECT_EQ(f.Memo17->toPlainText(), QStringLiteral("CONTROLBAR:TooltipVarnRally\n\"Sammelt die Truppen.\"\nEND"));
    f.Memo17->setPlainText(QStringLiteral("CONTROLBAR:TooltipVarnRally\n\"Sammelt alle Truppen.\"\nEND"));
    f.Memo19->setFocus();
    TypeText(f.Memo19, QStringLiteral("Fehlt\tganz"));
    EXPECT_EQ(f.Memo19->toPlainText(), QStringLiteral("Fehlt\tganz"));

    f.Messages.clear();
    f.Button56->click();
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_EQ(f.Messages[0], f.Session.State.SS.StringsSpeichern);
    EXPECT_FALSE(f.Panel1->isVisible());
    const auto folder = Dir / "Einstellungen" / "Strings";
    EXPECT_EQ(mr::LoadLines(folder / "Strings1German.txt"),
              (mr::TStringList{"CONTROLBAR:VarnRally", "\"Sammeln\"", "END", "CONTROLBAR:TooltipVarnRally",
                               "\"Sammelt alle Truppen.\"", "END"}));
    EXPECT_EQ(mr::LoadLines(folder / "Strings2German.txt"),
              (mr::TStringList{"CONTROLBAR:VarnRally", "Fehlt\tganz", ""}));

    // Closing empties the entries and keeps the reasons.
    f.Button54->click();
    f.Button55->click();
    EXPECT_TRUE(f.Memo16->toPlainText().isEmpty());
    EXPECT_TRUE(f.Memo18->toPlainText().isEmpty());
    EXPECT_EQ(f.Memo19->toPlainText(), QStringLiteral("Fehlt\tganz"));
}

}  // namespace
