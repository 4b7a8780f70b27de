#pragma once
// The report command for modders (tools/morvane-report): loads the
// archives, shows one or two units through the window's own handlers, each
// step as a user would take it in the window, and prints the panes, the
// check lists, the level boxes and the ability buttons as text.

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "state/ConsoleUi.h"
#include "state/Ui.h"
#include "view/Session.h"
#include "view/View.h"

namespace CLI {
class App;
}

namespace mr {

// What to show of one unit.
struct TReportUnit {
    std::string Unit, Horde;     // object names; no horde: the horde box stays unticked
    int Level = 0;               // the level item, 1 for the first; 0: as the set-up chose
    int Stance = 1;              // 0 Offensiv, 1 Normal, 2 Defensiv
    TStringList Upgrades;        // check-list items to tick, in order
    std::vector<int> Abilities;  // command-set slots whose fixed buttons are clicked, in order
};

struct TReportOptions {
    std::string Main, English;  // the archives (or folders); English may be empty
    std::string Over;           // a working folder over the main archive; empty when none
    TReportUnit Unit1;
    bool Two = false;  // a second unit is shown
    TReportUnit Unit2;
    bool Deutsch = true;      // the interface language
    bool Qyx = false;         // the extra output for modders
    bool Matchup = false;     // the matchup of unit 1 against unit 2 (needs a second unit)
    bool AgainstAll = false;  // unit 1 against every unit, horde and hero
    bool Json = false;        // the output as one JSON object (ReportJson) instead of text
    // --find: only the lines the finder lists under the unit field of
    // unit 1 for this text, with that field's category and search mode.
    bool Find = false;
    std::string FindText;
    int Category = 0, Mode = 0;
    std::filesystem::path Root;  // folder under which "Einstellungen" lies; empty: the working directory
};

// A command line that cannot be used; the message says why.
class TReportUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command line of morvane-report: every option, read into o. After a
// parse, o.Two tells whether a second unit was asked for.
void AddReportOptions(CLI::App& app, TReportOptions& o);

// Reads the arguments after the program name. Throws TReportUsage.
TReportOptions ParseReportArgs(const std::vector<std::string>& args);

// Takes the steps of the options on a session that holds a loaded database:
// language and option, the name fields, the evaluation, then per unit the
// level, the stance, the upgrades and the ability buttons. Throws
// TReportUsage when an upgrade or an ability slot is not there to choose.
void ReportSteps(TSession& s, TView& v, TUi& ui, const TReportOptions& o);

// The finder's lines for o.FindText in the unit field of unit 1, with the
// category box at o.Category and the search-mode box at o.Mode, as the
// window lists them.
TStringList FinderLines(TSession& s, TView& v, TUi& ui, const TReportOptions& o);

// The view as text: every pane under its name in brackets, then per unit
// its check list, level, fixed buttons and object buttons.
TStringList ReportLines(const TView& v, bool two);

// The same as data for scripts: {"panes": {"Memo1": [lines], ...}, "units":
// [{"unit": 1, "checkList": [{"text", "checked", "enabled"}], "level": text
// or null, "abilityButtons": [{"slot", "caption", "top", "height"}],
// "objectButtons": [captions]}, unit 2 when shown]}.
nlohmann::json ReportJson(const TView& v, bool two);

// The whole command: load, steps, output. Returns the exit code (0 when
// all went well); the lines go to out, messages and errors to err. The
// message that ends the load, with its problem list, goes to load (err when
// null), so that a caller can tell it from the messages of the steps.
int RunReport(const TReportOptions& o, std::ostream& out, std::ostream& err, std::ostream* load = nullptr);

}  // namespace mr
