// morvane-table MAIN.big [ENGLISH.big] [--lang de|en] [--format csv|json|tsv] [--output FILE]
//
// The roster of a modification: every unit, horde, hero and building with
// its figures at the first and the last level, as the window's balance
// table has it, to a file or standard output for spreadsheets and scripts.

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Output.h"
#include "model/FsPath.h"
#include "state/Arguments.h"
#include "state/Console.h"
#include "state/Errors.h"
#include "state/TextFile.h"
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
    app.add_option("--output", output, "Write to this file instead of standard output");
    if (const int rc = cli::Parse(app, args); rc >= 0) return rc;

    for (const std::string& f : {main, english, over})
        if (!f.empty() && !SourceExists(f)) {
            std::cerr << "morvane-table: the archive \"" << f << "\" does not exist\n";
            return 2;
        }
    return cli::Run("morvane-table", [&] {
        TToolUi ui(std::cerr);
        TSession s;
        LoadForTool(s, main, english, lang == "de", ToolRoot(args[0]), ui, over);
        TProgressLine progress("morvane-table: roster");
        const TTable table = RosterTable(BuildRoster(s, std::ref(progress)), lang == "de");
        std::ofstream file;
        if (!output.empty()) {
            file.open(FsPath(output), std::ios::binary);
            if (!file) throw TFileError(output, "cannot be written");
        }
        std::ostream& out = output.empty() ? std::cout : file;
        cli::WriteTable(out, table, format);
        out.flush();
        if (!out) throw TFileError(output.empty() ? "standard output" : output, "cannot be written");
        return 0;
    });
}
