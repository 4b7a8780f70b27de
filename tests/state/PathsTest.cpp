// File names as UTF-8 texts, as the settings store them and the tools take
// them: names outside any ANSI code page, and texts that are no UTF-8.

#include "state/FileTime.h"
#include "state/TextFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "FakeUi.h"
#include "state/Errors.h"

namespace mr {
namespace {

TEST(Paths, NamesOutsideAnyAnsiCodePage) {
    test::TTempDir dir;
    const std::string name =
        "\xC3\x9C"
        "bung \xD0\x9A\xD0\xB8\xD1\x80 \xE2\x82\xAC/Einstellungen.txt";  // "Übung Кир €/..."
    dir.Touch(name, "a\r\nb\r\n");
    const std::string text = PathText(dir.Path) + "/" + name;
    EXPECT_TRUE(FileExists(text));
    EXPECT_EQ(LoadLines(FsPath(text)), (TStringList{"a", "b"}));
    EXPECT_NE(GetFileLastAccessTime(text), TDateTime{});
    EXPECT_EQ(PathText(FsPath(text)), text);
}

// Off Windows any bytes make a legal name. On Windows, whose paths are
// UTF-16, the text names no file: missing, unreadable, without a date, and
// never the file whose name holds U+FFFD in place of the bad byte.
TEST(Paths, ATextThatIsNoUtf8) {
    test::TTempDir dir;
    const std::string bad = PathText(dir.Path) +
                            "/\xDC"
                            "bung.txt";  // "Übung" in Windows-1252
#ifdef _WIN32
    dir.Touch(
        "\xEF\xBF\xBD"
        "bung.txt",
        "x");
    EXPECT_FALSE(FileExists(bad));
    EXPECT_THROW(LoadLines(FsPath(bad)), TFileError);
    EXPECT_EQ(GetFileLastAccessTime(bad), TDateTime{});
    EXPECT_THROW(SaveLines(FsPath(bad) / "x.txt", {"x"}), TFileError);
#else
    std::ofstream(std::filesystem::path(bad)) << "x";
    EXPECT_TRUE(FileExists(bad));
    EXPECT_EQ(LoadLines(FsPath(bad)), TStringList{"x"});
#endif
}

}  // namespace
}  // namespace mr
