// morvane-report MAIN.big [ENGLISH.big] --unit NAME [--horde NAME] [--level N] [--stance 0|1|2]
//     [--upgrade NAME]... [--ability SLOT]... [--unit2 NAME [--horde2 NAME] ...] [--lang de|en] [--qyx]
//     [--matchup] [--against-all]
// morvane-report MAIN.big [ENGLISH.big] --find TEXT [--category N] [--mode N] [--lang de|en]
//
// Shows one unit, or two side by side, as the window does (the same
// handlers, step by step) and prints every pane under its control name,
// then the upgrade check list, the chosen level, the ability buttons and
// the object buttons; with --matchup the matchup of the two units, with
// --against-all unit 1 against every unit, horde and hero; with --find only
// the lines the finder lists for the text, for scripts. Messages of the
// window go to standard error. The "Einstellungen" of the working folder
// are used, else the ones beside the program.

#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Output.h"
#include "state/Arguments.h"
#include "state/Console.h"
#include "view/Report.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args = mr::Utf8Arguments(argc, argv);
    CLI::App app{"", "morvane-report"};
    mr::cli::Describe(app,
                      "Shows one unit, or two side by side, as the window does and prints every pane, the "
                      "check list, the level and the ability buttons.");
    mr::TReportOptions o;
    mr::AddReportOptions(app, o);
    if (const int rc = mr::cli::Parse(app, args); rc >= 0) return rc;
    try {
        o.Root = mr::ToolRoot(args[0]);
    } catch (const std::exception& e) {
        std::cerr << "morvane-report: " << e.what() << "\n";
        return 1;
    }
    // The panes go out once the report is whole, checked: a full disk is a
    // failure, not a cut report.
    std::ostringstream out;
    const int rc = mr::RunReport(o, out, std::cerr);
    try {
        mr::cli::WriteStandardOutput(out.str());
    } catch (const std::exception& e) {
        std::cerr << "morvane-report: " << e.what() << "\n";
        return mr::cli::WorkFailed;
    }
    return rc;
}
