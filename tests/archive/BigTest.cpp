/*
 * Reads archives built by PackBig and checks the directory, the split of entries into lines, the
 * lookup by name and the problems reported for damaged input. The BigReader tests work on images
 * in memory; several of them overwrite header or directory fields with SetBigEndian to get one
 * precise fault. The BigFile tests write the image into a temporary folder and open it with
 * BigLesen, where the bytes of an entry are read from the file on demand, can be released, and are
 * read again when next asked for. Both ways have to give the same names, bytes and lines.
 */
#include "archive/Big.h"
#include "archive/LineStream.h"
#include "bigwriter/BigWriter.h"
#include "model/FsPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace mr {
namespace {

std::vector<std::string> Names(const TBig& big) {
    std::vector<std::string> r;
    for (const auto& ini : big.Inis) r.push_back(ini.Name);
    return r;
}

// Copies the lines into strings of their own, so the result stays valid after the entry is
// released, and a failed comparison shows their text.
std::vector<std::string> Lines(const TLines& lines) { return {lines.begin(), lines.end()}; }

// Overwrites four bytes in place, the highest first: 65 becomes 00 00 00 41. The image is not
// enlarged, so at + 3 must lie inside it.
void SetBigEndian(std::vector<char>& image, std::size_t at, std::uint32_t v) {
    image[at] = char(v >> 24);
    image[at + 1] = char(v >> 16);
    image[at + 2] = char(v >> 8);
    image[at + 3] = char(v);
}

// Reads the data offset from bytes 12 to 15 of the header; the image must hold at least 16 bytes.
// The step through unsigned char matters where char is signed: a byte 0x90 would otherwise widen
// to 0xFFFFFF90 and set all the bits above it.
std::int32_t Anfang(const std::vector<char>& image) {
    auto u = [&](int k) { return std::uint32_t(static_cast<unsigned char>(image[12 + k])); };
    return std::int32_t((u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3));
}

TEST(BigReader, ReadsTheDirectoryWithNamesTrimmedAndLettersAToZLowered) {
    const auto image = PackBig({{"Data\\INI\\Weapon.ini", "Weapon Sword\r\nEnd\r\n"},
                                {"  data\\Lotr.STR \t", "x"},
                                {"data\\\xC4xte.INI", "y"}},
                               TBigOrder::AsGiven);
    TBig big;
    TLoadProblems problems;
    ASSERT_EQ(BigFromMemory(image, big, &problems), TBigStatus::Ok);
    // The byte \xC4 comes back unchanged between lowered letters: only A to Z are lowered,
    // whatever the code page of the name.
    EXPECT_EQ(Names(big), (std::vector<std::string>{"data\\ini\\weapon.ini", "data\\lotr.str", "data\\\xC4xte.ini"}));
    EXPECT_EQ(big.Anzahl, 3);
    EXPECT_EQ(big.Anfang, Anfang(image));
    // For the archive this field is the index of the last byte, one less than the size. For an
    // entry it is the length of the data: "Weapon Sword", CR LF, "End", CR LF make 12 + 2 + 3 + 2
    // = 19.
    EXPECT_EQ(big.Dateispeicher, std::int32_t(image.size()) - 1);
    EXPECT_EQ(big.Inis[0].Dateispeicher, 19);
    EXPECT_EQ(Lines(BinToSL(big.Inis[0])), (std::vector<std::string>{"Weapon Sword", "End"}));
    EXPECT_TRUE(problems.Items.empty());
}

TEST(BigReader, TheDirectoryEndsAtAnfangMinusNine) {
    const std::vector<TBigEntry> entries = {{"data\\a.ini", "A"}, {"data\\lotr.str", "STR"}};
    const auto image = PackBig(entries);
    struct Case {
        const char* what;
        int anfangShift;  // moves the header's data offset
        std::vector<std::string> names;
        std::size_t problems;
    };
    // Entries start at 16 and take 8 bytes, the name and a zero byte: 19 for the first and 22 for
    // the second, so the last zero byte is at 56 and Anfang is 65. Shifted by -4, the directory
    // ends at 61 - 9 = 52; the second name starts at 43, so ten of its bytes remain, "data\lotr.".
    // Shifted by 3, it ends at 59, and the bytes 57 to 59 are too few for an entry.
    const Case cases[] = {
        // The last zero byte sits exactly at Anfang - 9.
        {"as written", 0, {"data\\a.ini", "data\\lotr.str"}, 0},
        // The last name runs into Anfang - 9 and is cut there: reported,
        // since the entry is no longer found under its name.
        {"name cut", -4, {"data\\a.ini", "data\\lotr."}, 1},
        // Three bytes past the last name start an entry without its offset
        // and size: left out and reported.
        {"partial entry", 3, {"data\\a.ini", "data\\lotr.str"}, 1},
    };
    for (const auto& c : cases) {
        auto patched = image;
        SetBigEndian(patched, 12, std::uint32_t(Anfang(image) + c.anfangShift));
        TBig big;
        TLoadProblems problems;
        ASSERT_EQ(BigFromMemory(patched, big, &problems), TBigStatus::Ok) << c.what;
        EXPECT_EQ(Names(big), c.names) << c.what;
        EXPECT_EQ(problems.Items.size(), c.problems) << c.what;
        // Data offsets are absolute, so the cut entry still reads its data.
        EXPECT_EQ(Lines(BinToSL(big.Inis[1])), std::vector<std::string>{"STR"}) << c.what;
    }
}

TEST(BigReader, TheFirstNameByteNeverEndsTheName) {
    auto image = PackBig({{"xb", "1"}, {"c", "2"}}, TBigOrder::AsGiven);
    // The first entry starts at 16 and its name follows 8 bytes of offset and size. Were the zero
    // byte taken as the end of the name, the next entry would be read from the "b" on, and "c"
    // would be lost.
    image[16 + 8] = '\0';  // the name "xb" becomes "\0b"
    TBig big;
    ASSERT_EQ(BigFromMemory(image, big), TBigStatus::Ok);
    EXPECT_EQ(Names(big), (std::vector<std::string>{"b", "c"}));
}

TEST(BigReader, SplitsAtCrLfLfAndCrAlike) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A line end closes the line before it, so a text that finishes with one gets no extra empty
    // line, while a last line without an end still counts. Only CR directly followed by LF is a
    // pair: "\r\r\n\n" is CR, CR LF, LF and gives three lines, and "\n\r" gives two.
    const Case cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\r\r\n\n", {"", "", ""}},
        {"\n\r", {"", ""}},
        {"tab\there \x01", {"tab\there \x01"}},
        {"", {}},
        // Line ends before, at and after the sixteenth byte of a line.
        {"0123456789abcde\r\n0123456789abcdef\n0123456789abcdefg\rx",
         {"0123456789abcde", "0123456789abcdef", "0123456789abcdefg", "x"}},
        // Many short lines: several line ends in sixteen bytes, and a CR LF
        // at every place against the sixteen-byte steps.
        {"a\nbb\r\nc\r\n\rd\na\nbb\r\nc\r\n\rd\na\nbb\r\nc\r\n\rd\na\nbb\r\nc\r\n\rd\r",
         {"a", "bb", "c", "", "d", "a", "bb", "c", "", "d", "a", "bb", "c", "", "d", "a", "bb", "c", "", "d"}},
        {"x\r\r\n\n\r\n\r\n\n\n\r\r\n\r\n\r\r\r\n\nz", {"x", "", "", "", "", "", "", "", "", "", "", "", "", "", "z"}},
    };
    std::vector<TBigEntry> entries;
    // Counting from 10 keeps the numbers at two digits, so the sorted order of the names is the
    // order of the cases and entry i belongs to case i. Counted from 0, "e10" would sort before
    // "e2" as soon as there were eleven cases.
    for (std::size_t i = 0; i < std::size(cases); ++i) entries.push_back({"e" + std::to_string(10 + i), cases[i].text});
    TBig big;
    ASSERT_EQ(BigFromMemory(PackBig(entries), big), TBigStatus::Ok);
    ASSERT_EQ(big.Inis.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Lines(BinToSL(big.Inis[i])), cases[i].lines) << "case " << i;
        EXPECT_EQ(&BinToSL(big.Inis[i]), &big.Inis[i].SL);  // the entry owns its lines
    }
}

TEST(BigReader, RejectsABrokenHeaderWithoutReading) {
    const auto good = PackBig({{"data\\a.ini", "A"}});
    struct Case {
        const char* what;
        std::vector<char> image;
        TBigStatus status;
    };
    // The conversion to 32 bits wraps, so -40 is stored as 0xFFFFFFD8, which is negative again
    // when read as a signed number.
    auto withAnfang = [&](std::int64_t anfang) {
        auto img = good;
        SetBigEndian(img, 12, std::uint32_t(anfang));
        return img;
    };
    // The header takes 16 bytes, so 15 is the longest file that is still too short. With Anfang 24
    // the directory would end at 24 - 9 = 15, before the first entry at 16.
    const Case cases[] = {
        {"empty file", {}, TBigStatus::TooShort},
        {"15 bytes", std::vector<char>(good.begin(), good.begin() + 15), TBigStatus::TooShort},
        {"Anfang 24", withAnfang(24), TBigStatus::BadStart},
        {"Anfang negative", withAnfang(-40), TBigStatus::BadStart},
        {"Anfang past the end", withAnfang(std::int64_t(good.size()) + 1), TBigStatus::BadStart},
        {"no entries", PackBig({}), TBigStatus::BadStart},
    };
    for (const auto& c : cases) {
        TBig big;
        // A refused image must also clear the old directory, or a caller would go on with entries
        // of the previous archive.
        big.Inis.emplace_back();  // what an earlier archive left
        TLoadProblems problems;
        EXPECT_EQ(BigFromMemory(c.image, big, &problems, "mod.big"), c.status) << c.what;
        EXPECT_TRUE(big.Inis.empty()) << c.what;
        EXPECT_TRUE(big.BA.empty()) << c.what;
        ASSERT_EQ(problems.Items.size(), 1u) << c.what;
        EXPECT_EQ(problems.Items[0].Entry, "mod.big");
    }
    // Anfang may lie exactly at the end when the data is empty.
    TBig big;
    // The only entry has no data, so nothing follows Anfang. Together with the case one past the
    // end above, this fixes the limit at the size itself.
    EXPECT_EQ(BigFromMemory(PackBig({{"data\\empty.ini", ""}}), big), TBigStatus::Ok);
    ASSERT_EQ(big.Inis.size(), 1u);
    EXPECT_TRUE(BinToSL(big.Inis[0]).empty());
}

TEST(BigReader, SkipsEntriesWhoseDataLiesOutsideTheArchive) {
    const auto good = PackBig({{"data\\a.ini", "A"}, {"data\\b.ini", "B"}, {"data\\c.ini", "C"}});
    // Directory entries start at 16 and take 8 + 10 + 1 bytes each.
    const std::size_t second = 16 + 19;
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t value;
    };
    // An entry stores its offset first and its size four bytes later. Each case breaks one of the
    // two fields of "data\b.ini": 0xFFFFFFF0 is -16 as a signed number, and 0x7FFFFFFF is the
    // largest signed value, so adding a positive offset to it in 32 bits would overflow and could
    // slip past a check against the end.
    const Case cases[] = {
        {"size past the end", second + 4, std::uint32_t(good.size())},
        {"offset past the end", second, std::uint32_t(good.size())},
        {"negative offset", second, 0xFFFFFFF0u},
        {"negative size", second + 4, 0x80000000u},
        {"offset + size overflow", second + 4, 0x7FFFFFFFu},
    };
    for (const auto& c : cases) {
        auto image = good;
        SetBigEndian(image, c.at, c.value);
        TBig big;
        TLoadProblems problems;
        ASSERT_EQ(BigFromMemory(image, big, &problems), TBigStatus::Ok) << c.what;
        EXPECT_EQ(Names(big), (std::vector<std::string>{"data\\a.ini", "data\\c.ini"})) << c.what;
        ASSERT_EQ(problems.Items.size(), 1u) << c.what;
        EXPECT_EQ(problems.Items[0].Entry, "data\\b.ini") << c.what;
        // The entry left out takes no place in Inis: "data\c.ini" moves up to index 1 and still
        // finds its own data.
        EXPECT_EQ(Lines(BinToSL(big.Inis[1])), std::vector<std::string>{"C"}) << c.what;
    }
}

// Gives each test a folder named after it, so that the archives of one test are not seen by
// another, and removes it afterwards.
class BigFile : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("mr_big_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Takes the name as UTF-8 and returns the full path as UTF-8, the form in which the tests hand
    // it to BigLesen. The way through u8string keeps Windows from reading the bytes in its ANSI
    // code page.
    std::string Write(const std::string& name, const std::vector<char>& image) {
        WriteFile(dir / std::filesystem::path(std::u8string(name.begin(), name.end())), image);
        const std::u8string u = (dir / std::filesystem::path(std::u8string(name.begin(), name.end()))).u8string();
        return std::string(u.begin(), u.end());
    }
};

TEST_F(BigFile, ASecondArchiveReplacesDirectoryAndImage) {
    const auto main = Write("main.big", PackBig({{"data\\lotr.str", "MAIN"}, {"data\\ini\\weapon.ini", "W"}}));
    const auto english = Write("english.big", PackBig({{"data\\lotr.str", "ENGLISH"}}));
    TBig big;
    ASSERT_EQ(BigLesen(main, big), TBigStatus::Ok);
    EXPECT_EQ(big.Inis.size(), 2u);
    // Reads into the object that still holds two entries; the second archive must replace them and
    // not add to them.
    ASSERT_EQ(BigLesen(english, big), TBigStatus::Ok);
    ASSERT_EQ(big.Inis.size(), 1u);
    EXPECT_EQ(Lines(BinToSL(big.Inis[0])), std::vector<std::string>{"ENGLISH"});
}

TEST_F(BigFile, AFileThatCannotBeOpenedIsReported) {
    TBig big;
    TLoadProblems problems;
    EXPECT_EQ(BigLesen((dir / "missing.big").string(), big, &problems), TBigStatus::CannotOpen);
    EXPECT_EQ(BigLesen("", big, &problems), TBigStatus::CannotOpen);
    EXPECT_EQ(BigLesen((dir / "missing").string() + "/", big, &problems), TBigStatus::CannotOpen);
    EXPECT_TRUE(big.Inis.empty());
    // One list collects over all three calls, so each failed opening has added exactly one
    // problem.
    EXPECT_EQ(problems.Items.size(), 3u);
}

TEST_F(BigFile, AnArchiveOnDiskReadsAsTheSameImageInMemoryAndOutlivesItsDirectory) {
    const auto image = PackBig({{"data\\ini\\weapon.ini", "Weapon Sword\r\n  Damage = 5\r\nEnd"},
                                {"data\\empty.ini", ""},
                                {"data\\lotr.str", "LABEL\n\"Text\"\nEND\n"}});
    const auto path = Write("main.big", image);
    TBig disk, memory;
    ASSERT_EQ(BigLesen(path, disk), TBigStatus::Ok);
    ASSERT_EQ(BigFromMemory(image, memory), TBigStatus::Ok);
    ASSERT_EQ(Names(disk), Names(memory));
    // Entry after entry read into one lent buffer, which keeps the room of
    // the largest; a released entry reads its bytes afresh.
    TEntryBytes room;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < disk.Inis.size(); ++i) {
        // The buffer must be lent before the first read of the entry, and ReleaseEntry with the
        // same room hands it back for the next one.
        LendRoom(disk.Inis[i], room);
        EXPECT_EQ(EntryBytes(disk.Inis[i]), EntryBytes(memory.Inis[i])) << i;
        EXPECT_EQ(Lines(BinToSL(disk.Inis[i])), Lines(BinToSL(memory.Inis[i]))) << i;
        ReleaseEntry(disk.Inis[i], &room);
        // In directory order the entries hold 0, 31 and 17 bytes, so after the last one the room
        // must still have space for 31.
        largest = std::max(largest, EntryBytes(memory.Inis[i]).size());
        EXPECT_TRUE(disk.Inis[i].SL.empty()) << i;
        EXPECT_FALSE(disk.Inis[i].Own.Loaded()) << i;
        EXPECT_FALSE(room.Loaded()) << i;
        EXPECT_GE(room.Capacity(), largest) << i;
        // No room is lent this time, so the entry reads into a buffer of its own, and the release
        // below frees it without a room to return it to.
        EXPECT_EQ(EntryBytes(disk.Inis[i]), EntryBytes(memory.Inis[i])) << i;  // read again
        ReleaseEntry(disk.Inis[i]);
    }
    // Moving the archive keeps its lines; an entry kept alone keeps its bytes.
    const int weapon = FindEntry(disk, "data\\ini\\weapon.ini"), str = FindEntry(disk, "data\\lotr.str");
    ASSERT_GE(weapon, 0);
    ASSERT_GE(str, 0);
    // A view into the bytes of the entry. The check after the move compares addresses, not text,
    // so it would also notice lines that were copied to another place.
    const std::string_view first = BinToSL(disk.Inis[std::size_t(weapon)]).at(0);
    TBig moved = std::move(disk);
    EXPECT_EQ(moved.Inis[std::size_t(weapon)].SL.at(0).data(), first.data());
    // This entry was released in the loop above, so the copy holds no bytes yet. They are read
    // only after the archive it came from is gone, so the entry itself has to keep what it needs
    // to reach the file.
    TIni kept = moved.Inis[std::size_t(str)];
    moved = TBig{};
    EXPECT_EQ(Lines(BinToSL(kept)), (std::vector<std::string>{"LABEL", "\"Text\"", "END"}));
}

TEST_F(BigFile, AnArchiveCutShortAfterItsDirectoryWasReadGivesTheBytesLeft) {
    // The given order puts "data\b.ini" last, so cutting the end of the file shortens its data and
    // leaves "AAAA" whole.
    const auto path =
        Write("main.big", PackBig({{"data\\a.ini", "AAAA"}, {"data\\b.ini", "One\r\nTwo\r\n"}}, TBigOrder::AsGiven));
    TBig big;
    ASSERT_EQ(BigLesen(path, big), TBigStatus::Ok);
    ASSERT_EQ(big.Inis.size(), 2u);
    const auto size = std::filesystem::file_size(FsPath(path));
    std::filesystem::resize_file(FsPath(path), size - 5);  // "Two\r\n" of the last entry is gone
    EXPECT_EQ(EntryBytes(big.Inis[0]), "AAAA");
    EXPECT_EQ(Lines(BinToSL(big.Inis[1])), std::vector<std::string>{"One"});
    // Without the release the entry would keep the bytes it has already read, and the next cut
    // would not show.
    ReleaseEntry(big.Inis[1]);
    // The file now ends where the data of the entry begins, so 0 of its 10 bytes are left.
    std::filesystem::resize_file(FsPath(path), std::uintmax_t(big.Inis[1].Offset));
    EXPECT_EQ(EntryBytes(big.Inis[1]), "");
    EXPECT_TRUE(BinToSL(big.Inis[1]).empty());
    ReleaseEntry(big.Inis[1]);
    // The load reads what is left and says so.
    TLoadProblems problems;
    TLineStream L(big, &problems);
    // Selects the entry without data: Next gives no line and the problem is recorded. The stream
    // stays usable, as the switch to entry 0 shows.
    L.Hilf1(1);
    EXPECT_FALSE(L.Next());
    L.Hilf1(0);
    ASSERT_TRUE(L.Next());
    EXPECT_EQ(L.A, "AAAA");
    ASSERT_EQ(problems.Items.size(), 1u);
    EXPECT_EQ(problems.Items[0].Entry, "data\\b.ini");
    EXPECT_NE(problems.Items[0].English().find("only 0 of 10 bytes could be read"), std::string::npos);
}

TEST_F(BigFile, AShortOrEmptyFileIsRefusedAsTooShort) {
    const auto good = PackBig({{"data\\a.ini", "A"}});
    for (std::size_t n : {std::size_t(0), std::size_t(1), std::size_t(15)}) {
        const auto path = Write("short.big", std::vector<char>(good.begin(), good.begin() + std::ptrdiff_t(n)));
        TBig big;
        TLoadProblems problems;
        EXPECT_EQ(BigLesen(path, big, &problems), TBigStatus::TooShort) << n;
        EXPECT_TRUE(big.Inis.empty()) << n;
        ASSERT_EQ(problems.Items.size(), 1u) << n;
        EXPECT_EQ(problems.Items[0].Entry, path) << n;
    }
}

#ifndef _WIN32
TEST_F(BigFile, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
#if defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "node's file system of the WebAssembly build makes no named pipes";
#endif
    // Opening a pipe for reading would block until something writes to it.
    const auto pipe = dir / "archive.big";
    // Nothing ever opens the other end, so a reader that waited would hang the whole test run
    // instead of failing this test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    TBig big;
    TLoadProblems problems;
    EXPECT_EQ(BigLesen(pipe.string(), big, &problems), TBigStatus::CannotOpen);
    EXPECT_EQ(problems.Items.size(), 1u);
}
#endif

TEST_F(BigFile, ReadsAPathWithUmlauts) {
    const auto path = Write("M\xC3\xBChle.big", PackBig({{"data\\a.ini", "A"}}));
    TBig big;
    ASSERT_EQ(BigLesen(path, big), TBigStatus::Ok);
    EXPECT_EQ(Names(big), std::vector<std::string>{"data\\a.ini"});
}

// A name outside any ANSI code page opens as well. A text that is no UTF-8
// ("\xDC" is "Ü" in Windows-1252) names a file off Windows, where any bytes
// make a legal name; on Windows, whose paths are UTF-16, it is an archive
// that cannot be opened, with the usual problem and no exception, and never
// the file whose name holds U+FFFD in place of the bad byte.
TEST_F(BigFile, NamesOutsideAnsiAndTextsThatAreNoUtf8) {
    const auto image = PackBig({{"data\\a.ini", "A"}});
    TBig big;
    TLoadProblems problems;
    ASSERT_EQ(BigLesen(Write("\xD0\x90\xD1\x80\xD1\x85\xD0\xB8\xD0\xB2 \xE2\x82\xAC.big", image), big, &problems),
              TBigStatus::Ok);  // "Архив €.big"
    EXPECT_EQ(Names(big), std::vector<std::string>{"data\\a.ini"});

    // The literal is split after \xDC because "b" is a hexadecimal digit and would be taken into
    // the escape.
    const std::string bad = PathText(dir) +
                            "/\xDC"
                            "bung.big";
#ifdef _WIN32
    Write(
        "\xEF\xBF\xBD"
        "bung.big",
        image);
    EXPECT_EQ(BigLesen(bad, big, &problems), TBigStatus::CannotOpen);
    EXPECT_TRUE(big.Inis.empty());
    ASSERT_EQ(problems.Items.size(), 1u);
    EXPECT_EQ(problems.Items[0].Entry, bad);
    EXPECT_EQ(problems.Items[0].English(), "the archive could not be opened");
#else
    WriteFile(std::filesystem::path(bad), image);
    EXPECT_EQ(BigLesen(bad, big, &problems), TBigStatus::Ok);
    EXPECT_EQ(Names(big), std::vector<std::string>{"data\\a.ini"});
    EXPECT_TRUE(problems.Items.empty());
#endif
}

TEST(BigReader, FindEntryBisectsTheSortedDirectory) {
    std::vector<TBigEntry> entries;
    // The names sort by bytes, not by number: f0, f1, f10, f11 and so on up to f19, then f2. So
    // the loop below takes each expected index from the directory as read and not from this
    // counter.
    for (int i = 0; i < 37; ++i) entries.push_back({"data\\ini\\f" + std::to_string(i) + ".ini", ""});
    TBig big;
    ASSERT_EQ(BigFromMemory(PackBig(entries), big), TBigStatus::Ok);
    for (std::size_t i = 0; i < big.Inis.size(); ++i) EXPECT_EQ(FindEntry(big, big.Inis[i].Name), int(i));
    EXPECT_EQ(FindEntry(big, "data\\ini\\f99.ini"), -1);
    EXPECT_EQ(FindEntry(big, "DATA\\INI\\F1.INI"), -1);  // callers pass lower case
    EXPECT_EQ(FindEntry(big, ""), -1);
    TBig empty;
    EXPECT_EQ(FindEntry(empty, "x"), -1);
}

TEST(BigReader, FindEntryWorksWhateverTheDirectoryOrder) {
    // Written by hand or by another tool: not in byte order, a name twice.
    const std::vector<TBigEntry> entries = {{"data\\ini\\weapon.ini", "W"}, {"data\\ini\\b.inc", "B1"},
                                            {"Data\\Ini\\A.inc", "A"},      {"data\\ini\\b.inc", "B2"},
                                            {"data\\ini\\c.inc", "C"},      {"data\\ini\\armor.ini", "R"}};
    TBig big;
    ASSERT_EQ(BigFromMemory(PackBig(entries, TBigOrder::AsGiven), big), TBigStatus::Ok);
    // The expected values are places in the directory as written, not places in a sorted order, so
    // they can be used directly as an index into Inis.
    EXPECT_EQ(FindEntry(big, "data\\ini\\weapon.ini"), 0);
    EXPECT_EQ(FindEntry(big, "data\\ini\\a.inc"), 2);
    EXPECT_EQ(FindEntry(big, "data\\ini\\b.inc"), 1);  // the first of the two
    EXPECT_EQ(FindEntry(big, "data\\ini\\c.inc"), 4);
    EXPECT_EQ(FindEntry(big, "data\\ini\\armor.ini"), 5);
    EXPECT_EQ(FindEntry(big, "data\\ini\\d.inc"), -1);
    EXPECT_EQ(FindEntry(big, ""), -1);
    EXPECT_EQ(FindEntry(big, "zzz"), -1);
    // A sorted directory needs no index.
    ASSERT_EQ(BigFromMemory(PackBig(entries), big), TBigStatus::Ok);
    EXPECT_TRUE(big.Lookup.empty());
}

}  // namespace
}  // namespace mr
