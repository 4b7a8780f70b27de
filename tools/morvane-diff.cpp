// morvane-diff OLD.big NEW.big [OLD_ENGLISH.big NEW_ENGLISH.big] [--lang de|en] [--format text|csv|json]
//     [--bom] [--excel-de] [--output FILE] [--all]
//
// What changed between two versions of a modification, as a draft of patch
// notes: objects added and removed, and for every object in both each value
// of the roster that changed, old -> new with the difference, by category
// and name. Unchanged objects are not printed. The exit code is 0 whether
// or not something changed.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Output.h"
#include "state/Arguments.h"
#include "state/Console.h"
#include "state/Errors.h"
#include "view/Roster.h"

int main(int argc, char** argv) {
    using namespace mr;
    const std::vector<std::string> args = Utf8Arguments(argc, argv);
    CLI::App app{"", "morvane-diff"};
    cli::Describe(app,
                  "Compares the rosters of two versions of a modification: objects added and removed, and "
                  "every value that changed. Exit code 0 whether or not something changed.");
    std::string olds, news, oldEnglish, newEnglish, lang = "de", format = "text";
    app.add_option("OLD.big", olds, "The old version's main archive")->required();
    app.add_option("NEW.big", news, "The new version's main archive")->required();
    CLI::Option* oe = app.add_option("OLD_ENGLISH.big", oldEnglish, "The old version's English string table");
    CLI::Option* ne = app.add_option("NEW_ENGLISH.big", newEnglish, "The new version's English string table");
    oe->needs(ne);
    std::string oldOver, newOver;
    app.add_option("--old-over", oldOver, "A working folder of INI files over the old version's main archive");
    app.add_option("--over", newOver,
                   "A working folder of INI files over the new version's main archive (to compare a modder's "
                   "working folder against the released archive, name that archive as OLD and NEW)");
    app.add_option("--lang", lang, "Language of the in-game names and categories: de (the default) or en")
        ->check(CLI::IsMember({"de", "en"}));
    app.add_option("--format", format,
                   "text (the default): a block per category; csv or json: one row per changed value")
        ->check(CLI::IsMember({"text", "csv", "json"}));
    std::string output;
    app.add_option("--output", output,
                   "Write to this file instead of standard output; it is replaced only once the diff is whole");
    TSheetOptions sheet;
    cli::AddSheetOptions(app, sheet, "csv");
    bool all = false;
    app.add_flag("--all", all,
                 "Compare also the named units, hordes, heroes and buildings that no faction's build tree reaches");
    if (const int rc = cli::Parse(app, args); rc >= 0) return rc;
    sheet.Bom = sheet.Bom || sheet.ExcelDe;
    const bool deutsch = lang == "de";
    const std::vector<std::string> inputs = {olds, news, oldEnglish, newEnglish, oldOver, newOver};
    if (const int rc = cli::CheckArchives("morvane-diff", inputs); rc >= 0) return rc;
    if (const int rc = cli::CheckOutputPath("morvane-diff", output, inputs, deutsch); rc >= 0) return rc;
    return cli::Run("morvane-diff", deutsch, [&] {
        const std::filesystem::path root = ToolRoot(args[0]);
        TToolUi ui(std::cerr);
        // One version after the other: only one database is held at a time.
        auto roster = [&](const std::string& main, const std::string& english, const std::string& over,
                          const char* which) {
            TSession s;
            LoadForTool(s, main, english, deutsch, root, ui, over);
            TProgressLine progress(std::string("morvane-diff: roster of the ") + which + " version");
            return RosterTable(BuildRoster(s, std::ref(progress), 0, all), s.Texts);
        };
        const TTable before = roster(olds, oldEnglish, oldOver, "old");
        const TTable after = roster(news, newEnglish, newOver, "new");
        const std::vector<TRosterDiffEntry> diff = DiffRosters(before, after);
        cli::Emit(output, format == "text" ? DiffText(diff) : cli::TableText(DiffTable(diff), format, sheet));
        return 0;
    });
}
