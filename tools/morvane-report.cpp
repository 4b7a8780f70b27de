// morvane-report MAIN.big [ENGLISH.big] --unit NAME [--horde NAME] [--level N] [--stance 0|1|2]
//     [--upgrade NAME]... [--ability SLOT]... [--unit2 NAME [--horde2 NAME] ...] [--lang de|en] [--qyx]
//     [--matchup] [--against-all]
//
// Shows one unit, or two side by side, as the window does (the same
// handlers, step by step) and prints every pane under its control name,
// then the upgrade check list, the chosen level, the ability buttons and
// the object buttons; with --matchup the matchup of the two units, with
// --against-all unit 1 against every unit, horde and hero. Messages of the window go to standard error. Run it
// in the program's working directory: its "Einstellungen" are used.

#include <iostream>
#include <string>
#include <vector>

#include "state/Arguments.h"
#include "view/Report.h"

int main(int argc, char** argv) {
    std::vector<std::string> args = mr::Utf8Arguments(argc, argv);
    args.erase(args.begin());  // the program's name
    mr::TReportOptions o;
    try {
        o = mr::ParseReportArgs(args);
    } catch (const mr::TReportUsage& e) {
        std::cerr << "morvane-report: " << e.what() << "\n\n" << mr::ReportUsage;
        return 1;
    }
    return mr::RunReport(o, std::cout, std::cerr);
}
