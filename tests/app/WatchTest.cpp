// The modder's loop in the window: a file of the modification's folder is
// saved on disk, and the panes show the change with the unit and the
// player's choices kept, without a message box.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "AppFixture.h"

namespace {

namespace fs = std::filesystem;
using mr::test::WaitFor;

// Runs the window on a loose, writable modification folder instead of a packed archive, and edits
// a file in it while the window is open. SetUp lays out the folders and settings, then starts the
// form and waits for its load; Save rewrites one value on disk, and the test polls the status line
// until the window has reacted.
class WatchTest : public mr::test::TWindowTest {
protected:
    void SetUp() override {
        TWindowTest::SetUp();
        fs::create_directories(Dir / "Demo");
        mr::test::PackDemo(Dir / "Demo", false);
        fs::copy(fs::path(MR_SOURCE_DIR) / "data" / "demo" / "main", Dir / "Mod", fs::copy_options::recursive);
        // Has to be on disk before the form is built below; the temporary stream closes at the end
        // of the statement, which flushes it.
        std::ofstream(Dir / "Einstellungen" / "Einstellungen.txt", std::ios::binary)
            << (Dir / "Mod").string() << "\r\nFehler=0\r\n0\r\n-1\r\n"
            << (Dir / "Demo" / "_____english_ini.big").string() << "\r\n";
        Form = std::make_unique<mr::test::TTestForm>();
        Form->show();
        ASSERT_TRUE(WaitFor([this] { return Form->Button1->isEnabled(); }, 20000));
        // Drops what the load reported, so the later check for no messages covers the save alone.
        Form->Messages.clear();
    }
    void Save(const fs::path& rel, const std::string& after, const std::string& from, const std::string& to) {
        const fs::path p = Dir / "Mod" / rel;
        std::ifstream in(p, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        // Finds the first match at or after the anchor. A missing anchor gives npos, from which
        // the inner search also fails, so the assertion catches both cases.
        const std::size_t at = text.find(from, text.find(after));
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), to);
        std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    }
};

TEST_F(WatchTest, ASaveShowsInThePanesWithTheUnitAndItsLevelKept) {
    mr::test::TTestForm& f = *Form;
    f.Edit1->setText(QStringLiteral("VarnArcher"));
    f.Button1->click();
    ASSERT_GE(f.ComboBox1->count(), 2);
    f.ComboBox1->setCurrentIndex(1);
    // Taken after the level change, so a later difference can't come from that.
    const QString before = f.Memo1->toPlainText();

    Save("data/ini/object/varn/varnunits.ini", "Object VarnArcher", "MaxHealth     = 150", "MaxHealth     = 777");
    ASSERT_TRUE(WaitFor([&] { return f.Label3->text().startsWith(QStringLiteral("1 Datei gespeichert")); }, 10000))
        << f.Label3->text().toStdString();
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("VarnArcher"));
    EXPECT_EQ(f.ComboBox1->currentIndex(), 1);
    EXPECT_NE(f.Memo1->toPlainText(), before);
    EXPECT_TRUE(f.Messages.empty());
    EXPECT_TRUE(f.Errors.empty());
    // The figures are compared beside the window, then named.
    EXPECT_TRUE(WaitFor([&] { return f.Label3->text().contains(QStringLiteral("geändert")); }, 10000))
        << f.Label3->text().toStdString();
}

}  // namespace
