// The table writers: CSV quoting as spreadsheets read it, tab-separated
// rows that stay one line, and JSON that reads back to the same figures.

#include "state/Table.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

namespace mr {
namespace {

TEST(Table, CsvQuotesWhatASpreadsheetWouldSplit) {
    // A comma, a quote, a line break or a blank at the edge puts the field in quotes, and quotes
    // inside are doubled. Blanks between words do not, nor does empty text.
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

// One table for all three writers. The first row has a comma, quotes and a line break, the second
// a number to be rounded and an empty cell, the third a tab.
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
    // Records end in CRLF, while the LF inside the quoted note stays. Two thirds is written as
    // 0.67, 1200 gets no decimals, and a tab needs no quotes.
    EXPECT_EQ(csv.str(),
              "name,health,note\r\n"
              "\"Grask, \"\"the\"\" Warlord\",1200,\"line\none\"\r\n"
              "Raider,0.67,\r\n"
              "Tab\there,0.35,-\r\n");
    WriteTsv(tsv, Sample());
    // There is no quoting here: a tab or line break inside a cell becomes a blank, and quotes pass
    // unchanged. Rows end in LF.
    EXPECT_EQ(tsv.str(),
              "name\thealth\tnote\n"
              "Grask, \"the\" Warlord\t1200\tline one\n"
              "Raider\t0.67\t\n"
              "Tab here\t0.35\t-\n");
}

TEST(Table, JsonReadsBackToTheShownFigures) {
    // Going through dump and parse tests the written text, not just the object in memory.
    const nlohmann::json back = nlohmann::json::parse(TableJson(Sample()).dump());
    ASSERT_TRUE(back.is_array());
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0]["name"], "Grask, \"the\" Warlord");
    EXPECT_TRUE(back[0]["health"].is_number());
    EXPECT_EQ(back[0]["health"].get<double>(), 1200);
    EXPECT_EQ(back[0]["note"], "line\none");
    EXPECT_EQ(back[1]["health"].get<double>(), 0.67);
    EXPECT_TRUE(back[1]["note"].is_null());
    // Compared as text, so that 0.35 is not followed by a tail of stray digits.
    EXPECT_EQ(back[2]["health"].dump(), "0.35");
}

}  // namespace
}  // namespace mr
