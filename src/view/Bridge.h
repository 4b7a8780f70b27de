#pragma once
// The web page's way into the program: requests and answers as JSON over
// the same session, view and handlers as the window. The page writes no
// rule of its own; it shows the view the handlers wrote and sends back what
// the user did. web/BRIDGE.md describes every request and answer.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/Ui.h"
#include "view/Roster.h"
#include "view/Session.h"
#include "view/View.h"

namespace mr {

// The view as JSON: one object per control of MR_VIEW_CONTROLS, keyed by
// its name, and the object buttons as "ButtonList1" / "ButtonList2".
nlohmann::json ViewJson(const TView& v);
// Only the controls (and button lists) that differ between two views, each
// with all its properties as the later view has them.
nlohmann::json ViewChanges(const TView& before, const TView& after);
// Takes what the user changed ({NAME: {property: value}}) into the view.
// Throws std::invalid_argument for an unknown control or property, or a
// value of the wrong kind, before anything is changed.
void SetControls(TView& v, const nlohmann::json& controls);

// The widths of texts in the page's fonts, as the page measured them.
struct TFontWidths {
    std::map<char32_t, double> Chars;
    double Default = 7;
};

// What the handlers ask of the user while the page drives them: messages
// are kept for the answer, widths come from the page's tables, and a
// question that the page must answer later is never asked here (the
// handlers that ask are run in two halves); one asked all the same gets
// the answer of a closed dialog.
class TBridgeUi : public TUi {
public:
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    bool AskYesNo(const std::string&) override { return false; }
    int Ask(const std::string&, const std::vector<std::string>&) override { return -1; }
    std::optional<std::string> OpenFile(TOpenDialog) override { return std::nullopt; }
    int TextWidth(const std::string& control, const std::string& text) override;
    std::string ShortenPath(const std::string& control, const std::string& path, int width) override;
    void Progress(int position, int max) override;

    std::vector<std::string> Messages;
    std::map<std::string, TFontWidths, std::less<>> Fonts;
    std::map<std::string, std::string, std::less<>> ControlFonts;  // control -> font
    std::string DefaultFont;
    // Called with the load's progress (the module hands it to the page).
    void (*OnProgress)(int position, int max) = nullptr;
};

class TBridge {
public:
    // Root: the working folder whose "Einstellungen" the session uses.
    explicit TBridge(std::filesystem::path root);
    ~TBridge();

    // One request as JSON text; the answer as JSON text. Never throws: a
    // request that fails answers with "error".
    std::string Call(std::string_view request);
    nlohmann::json Handle(const nlohmann::json& request);

    TBridgeUi& Ui() { return BridgeUi; }
    // How often the roster was built since the start: a roster asked for
    // again with the same data, language and options is the one kept.
    int RosterBuilds() const { return Builds; }
    TSession& Session() { return *S; }
    TView& View() { return V; }

private:
    nlohmann::json Init(const nlohmann::json& r);
    nlohmann::json Load(const nlohmann::json& r);
    nlohmann::json Run(const nlohmann::json& r);
    nlohmann::json Answer(const nlohmann::json& r);
    nlohmann::json Widths(const nlohmann::json& r);
    nlohmann::json Matchup();
    nlohmann::json AgainstAll();
    nlohmann::json Roster(const nlohmann::json& r);
    void ForgetRosters();
    nlohmann::json Texts();
    nlohmann::json FinderLists(const nlohmann::json& r);
    nlohmann::json FinderSet(const nlohmann::json& r);
    nlohmann::json Find(const nlohmann::json& r);
    // Runs f on the session and view and answers with what it changed.
    template <class F>
    nlohmann::json Step(F&& f);

    struct TPending {
        int Id = 0;
        int List = 0, Index = 0;
    };

    std::filesystem::path Root;
    std::unique_ptr<TSession> S;
    TView V;
    TBridgeUi BridgeUi;
    std::optional<TPending> Pending;
    int NextId = 1;
    // The rosters built for this load (the players' rows and all rows),
    // each with what it was built from; LastRoster is the one of the last
    // answer, whose row indices RosterRowClick takes (-1: none).
    struct TRosterKept {
        const TDatabase* Db = nullptr;
        bool Deutsch = true, Qyx = false;
        std::vector<TRosterRow> Rows;
        nlohmann::json Answer;
    };
    std::optional<TRosterKept> Kept[2];
    int LastRoster = -1;
    int Builds = 0;
    std::string Out;
    // The finder lists the page's own module got from the module that
    // holds the data (finderSet), and the text of the line that counts the rest.
    std::unique_ptr<TFinderIndex> PageFinder;
    TWindowTexts PageTexts;
};

}  // namespace mr
