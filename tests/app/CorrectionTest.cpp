// The correction panel as a user works it: "Fehler" opens it, the entries
// of a chosen ability stand in its panes, a description is corrected, a
// reason typed with a tab, and the save writes both files.

#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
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
    // A hero evaluated, one of his abilities chosen: its entries fill the panes.
    f.Edit1->setText(QStringLiteral("VarnMarshalOrren"));
    f.Button1->click();
    QPushButton* bash = nullptr;
    for (QPushButton* b : f.CBL1)
        if (b->isVisible() && b->text() == QStringLiteral("Schildsto\u00df")) bash = b;
    ASSERT_NE(bash, nullptr);
    bash->click();
    EXPECT_EQ(f.Memo16->toPlainText(), QStringLiteral("BUTTON:OrrenShieldBash\n\"Schild&sto\u00df\"\nEND"));
    EXPECT_EQ(f.Memo18->toPlainText().split(QChar('\n')).size(), 6);
    QStringList description = f.Memo17->toPlainText().split(QChar('\n'));
    ASSERT_EQ(description.size(), 3);
    EXPECT_EQ(description[0], QStringLiteral("TIP:OrrenShieldBash"));
    description[1] = QStringLiteral("\"Ein Sto\u00df mit dem Schild wirft Gegner zu Boden.\"");
    f.Memo17->setPlainText(description.join(QChar('\n')));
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
              (mr::TStringList{"BUTTON:OrrenShieldBash", "\"Schild&sto\u00df\"", "END", "TIP:OrrenShieldBash",
                               "\"Ein Sto\u00df mit dem Schild wirft Gegner zu Boden.\"", "END"}));
    EXPECT_EQ(mr::LoadLines(folder / "Strings2German.txt"),
              (mr::TStringList{"BUTTON:OrrenShieldBash", "Fehlt\tganz", ""}));

    // Closing empties the entries and keeps the reasons.
    f.Button54->click();
    f.Button55->click();
    EXPECT_TRUE(f.Memo16->toPlainText().isEmpty());
    EXPECT_TRUE(f.Memo18->toPlainText().isEmpty());
    EXPECT_EQ(f.Memo19->toPlainText(), QStringLiteral("Fehlt\tganz"));
}

}  // namespace
