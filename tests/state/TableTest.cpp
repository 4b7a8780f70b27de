// The table writers: CSV quoting as spreadsheets read it, tab-separated
// rows that stay one line, and JSON that reads back to the same figures.

#include "state/Table.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

namespace mr {
namespace {

// A comma, a quote, a line break or a blank at the edge puts the field in quotes, and quotes
// inside are doubled. Inner blanks alone do not, so "Varn Swordsman" stays bare.
TEST(Table, CsvQuotesWhatASpreadsheetWouldSplit) {
    const struct {
        const char* Text;
        const char* Field;
    } cases[] = {
        {"Varn Swordsman", "Varn Swordsman"},
        {"", ""},
        {"Ilva, the Seer", "\"Ilva, the Seer\""},
        {"The \"Marshal\"", "\"The \"\"Marshal\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r\nlf", "\"cr\r\nlf\""},
        {" padded ", "\" padded \""},
        {"Schwertkämpfer €", "Schwertkämpfer €"},  // UTF-8 passes as it is
    };
    for (const auto& c : cases) EXPECT_EQ(CsvField(c.Text), c.Field) << c.Text;
}

// One table for the CSV, TSV and JSON tests, so the same cells can be compared across formats. It
// holds a comma with quotes, a line break, a tab, a fraction without end, a cell with no value and
// a lone minus sign.
TTable Sample() {
    TTable t;
    t.Columns = {"name", "health", "note"};
    t.Rows.push_back({std::string("Grask, \"the\" Warlord"), 1200.0, std::string("line\none")});
    t.Rows.push_back({std::string("Raider"), 2.0 / 3.0, TCell()});
    t.Rows.push_back({std::string("Tab\there"), 0.35, std::string("-")});
    return t;
}

TEST(Table, CsvAndTsvRecords) {
    std::ostringstream csv, tsv;
    WriteCsv(csv, Sample());
    // Numbers show at most two decimals here: 2/3 gives 0.67 and 1200.0 gives 1200. The cell with
    // no value leaves its field empty but keeps the comma before it, so the column count holds.
    EXPECT_EQ(csv.str(),
              "name,health,note\r\n"
              "\"Grask, \"\"the\"\" Warlord\",1200,\"line\none\"\r\n"
              "Raider,0.67,\r\n"
              "Tab\there,0.35,'-\r\n");
    WriteTsv(tsv, Sample());
    // A tab or line break inside a cell would split the row, so each becomes a blank. Quotes stay
    // single, and rows end in a bare line feed instead of CSV's CR LF.
    EXPECT_EQ(tsv.str(),
              "name\thealth\tnote\n"
              "Grask, \"the\" Warlord\t1200\tline one\n"
              "Raider\t0.67\t\n"
              "Tab here\t0.35\t'-\n");
}

TEST(Table, JsonReadsBackToTheShownFigures) {
    const nlohmann::json back = nlohmann::json::parse(TableJson(Sample()).dump());
    ASSERT_TRUE(back.is_array());
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0]["name"], "Grask, \"the\" Warlord");
    EXPECT_TRUE(back[0]["health"].is_number());
    EXPECT_EQ(back[0]["health"].get<double>(), 1200);
    EXPECT_EQ(back[0]["note"], "line\none");
    // JSON carries the rounded figure, not 0.666..., so it agrees with the CSV and TSV output.
    EXPECT_EQ(back[1]["health"].get<double>(), 0.67);
    EXPECT_TRUE(back[1]["note"].is_null());
    EXPECT_EQ(back[2]["health"].dump(), "0.35");
    TTable empty;
    empty.Columns = {"faction"};
    empty.Rows.push_back({std::string()});
    EXPECT_TRUE(TableJson(empty)[0]["faction"].is_null());  // an empty text is no value
}

// A text a spreadsheet would run as a formula shows as text; control bytes
// go; numbers are never touched.
TEST(Table, TextCellsAreSafeToOpen) {
    // The leading character decides: =, +, -, @, tab or carriage return gets an apostrophe in
    // front. An equals sign further in, as in "Ilva = Seer", changes nothing, and a line feed
    // survives the removal of control bytes.
    const struct {
        const char* Text;
        const char* Shown;
    } cases[] = {
        {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
        {"+1", "'+1"},
        {"-2", "'-2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tindented", "'\tindented"},
        {"\rreturn", "'\rreturn"},
        {"Ilva = Seer", "Ilva = Seer"},
        {"bell\a and\x1B escape\x7F", "bell and escape"},
        {"two\nlines", "two\nlines"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SheetText(c.Text), c.Shown) << c.Text;

    TTable t;
    t.Columns = {"name", "damage"};
    // The text "=1+1" gets the apostrophe, while the number -12.5 keeps its bare minus sign.
    t.Rows.push_back({std::string("=1+1"), -12.5});
    t.Rows.push_back({std::string("Grask; the Warlord"), 2.0 / 3.0});
    EXPECT_EQ(CsvText(t), "name,damage\r\n'=1+1,-12.5\r\nGrask; the Warlord,0.67\r\n");
    EXPECT_EQ(TsvText(t), "name\tdamage\n'=1+1\t-12.5\nGrask; the Warlord\t0.67\n");
    TSheetOptions german;
    // ExcelDe separates fields with semicolons and writes a decimal comma. The name holding a
    // semicolon therefore needs quotes here but not above, and -12,5 needs none.
    german.ExcelDe = german.Bom = true;
    EXPECT_EQ(CsvText(t, german), "\xEF\xBB\xBFname;damage\r\n'=1+1;-12,5\r\n\"Grask; the Warlord\";0,67\r\n");
    TSheetOptions bom;
    bom.Bom = true;
    // rfind from position 0 tests only the start of the text: the byte order mark comes first, and
    // without ExcelDe the commas stay.
    EXPECT_EQ(CsvText(t, bom).rfind("\xEF\xBB\xBFname,damage\r\n", 0), 0u);
}

}  // namespace
}  // namespace mr
