// morvane-diff OLD.big NEW.big [OLD_ENGLISH.big NEW_ENGLISH.big] [--lang de|en] [--format text|csv|json]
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
#include "state/TextFile.h"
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
    if (const int rc = cli::Parse(app, args); rc >= 0) return rc;

    for (const std::string& f : {olds, news, oldEnglish, newEnglish, oldOver, newOver})
        if (!f.empty() && !SourceExists(f)) {
            std::cerr << "morvane-diff: the archive \"" << f << "\" does not exist\n";
            return 2;
        }
    const bool deutsch = lang == "de";
    return cli::Run("morvane-diff", [&] {
        const std::filesystem::path root = ToolRoot(args[0]);
        TToolUi ui(std::cerr);
        // One version after the other: only one database is held at a time.
        auto roster = [&](const std::string& main, const std::string& english, const std::string& over,
                          const char* which) {
            TSession s;
            LoadForTool(s, main, english, deutsch, root, ui, over);
            TProgressLine progress(std::string("morvane-diff: roster of the ") + which + " version");
            return RosterTable(BuildRoster(s, std::ref(progress)), deutsch);
        };
        const TTable before = roster(olds, oldEnglish, oldOver, "old");
        const TTable after = roster(news, newEnglish, newOver, "new");
        const std::vector<TRosterDiffEntry> diff = DiffRosters(before, after);
        if (format == "text")
            std::cout << DiffText(diff);
        else
            cli::WriteTable(std::cout, DiffTable(diff), format);
        return 0;
    });
}
