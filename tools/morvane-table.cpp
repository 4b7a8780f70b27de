// morvane-table MAIN.big [ENGLISH.big] [--lang de|en] [--format csv|json|tsv] [--bom] [--excel-de]
//     [--output FILE] [--all]
//
// The roster of a modification: every unit, horde, hero and building that a
// player can field (with --all, also the other named ones) with its figures at the first and the last level, as the
// window's balance table has it, to a file or standard output for spreadsheets and scripts.

#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Output.h"
#include "model/FsPath.h"
#include "state/Arguments.h"
#include "state/Console.h"
#include "state/Errors.h"
#include "view/Roster.h"

int main(int argc, char** argv) {
    using namespace mr;
    const std::vector<std::string> args = Utf8Arguments(argc, argv);
    CLI::App app{"", "morvane-table"};
    cli::Describe(app,
                  "Writes the roster of a modification: every unit, horde, hero and building with its "
                  "figures at the first and the last level.");
    std::string main, english, lang = "de", format = "csv", output;
    app.add_option("MAIN.big", main, "The modification's main archive")->required();
    app.add_option("ENGLISH.big", english, "The archive with the English string table");
    std::string over;
    app.add_option("--over", over,
                   "A working folder of INI files over the main archive: its files replace the archive's entries of "
                   "the same name and add new ones");
    app.add_option("--lang", lang, "Language of the in-game names and categories: de (the default) or en")
        ->check(CLI::IsMember({"de", "en"}));
    app.add_option("--format", format, "csv (the default, RFC 4180), tsv (tab-separated) or json (an array of objects)")
        ->check(CLI::IsMember({"csv", "tsv", "json"}));
    app.add_option("--output", output,
                   "Write to this file instead of standard output; it is replaced only once the table is whole");
    TSheetOptions sheet;
    cli::AddSheetOptions(app, sheet, "csv and tsv");
    bool all = false;
    app.add_flag("--all", all,
                 "Also the named units, hordes, heroes and buildings that no faction's build tree reaches");
    if (const int rc = cli::Parse(app, args); rc >= 0) return rc;
    sheet.Bom = sheet.Bom || sheet.ExcelDe;
    const bool de = lang == "de";
    if (const int rc = cli::CheckArchives("morvane-table", {main, english, over}); rc >= 0) return rc;
    if (const int rc = cli::CheckOutputPath("morvane-table", output, {main, english, over}, de); rc >= 0) return rc;
    return cli::Run("morvane-table", de, [&] {
        TToolUi ui(std::cerr);
        TSession s;
        LoadForTool(s, main, english, lang == "de", ToolRoot(args[0]), ui, over);
        TProgressLine progress("morvane-table: roster");
        const TTable table = RosterTable(BuildRoster(s, std::ref(progress), 0, all), s.Texts);
        cli::Emit(output, cli::TableText(table, format, sheet));
        return 0;
    });
}
