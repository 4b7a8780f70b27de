#pragma once
// Evaluating an object at chosen settings without touching the shown
// units: the same set-up (ObjectFestlegen) and display assembly (Objecte)
// as the window's unit 1, on a scratch session that reads the database of
// a session, with the figures as the result. Tables of many objects
// (against all, rosters) are built from it.

#include <optional>
#include <string>

#include "eval/Figures.h"
#include "model/Values.h"
#include "state/Ui.h"
#include "view/Session.h"
#include "view/View.h"

namespace mr {

// The settings of one evaluation, as a user would choose them for unit 1.
struct TEvalSettings {
    std::string Unit;      // object name, any letter case
    std::string Horde;     // the horde merged into the unit; empty: the unit alone
    int Level = 0;         // 1 for the first level item; 0 as the set-up chooses (the first);
                           // past the last level: the last
    int Stance = 1;        // 0 Offensiv, 1 Normal, 2 Deffensiv
    TStringList Upgrades;  // check-list items ticked besides those the set-up ticks;
                           // names not in the list and items a level grants are left alone
};

// A scratch unit beside a session. Construct it after the session's load;
// it keeps that database alive (shared) and takes the session's language,
// faction and options at construction. One bench serves one thread.
class TFigureBench {
public:
    explicit TFigureBench(const TSession& s);
    TFigureBench(const TFigureBench&) = delete;
    TFigureBench& operator=(const TFigureBench&) = delete;

    // The figures of the object at the settings, or nothing when the unit
    // or the horde is not in the database (the ui is told, as the window
    // tells it) or no database is loaded.
    std::optional<TFigures> Evaluate(const TEvalSettings& e, TUi& ui);
    // The same with a ui that stays silent.
    std::optional<TFigures> Evaluate(const TEvalSettings& e);

private:
    TSession Scratch;
    TView View;
};

// One evaluation on a bench of its own: for a single object; a table of
// many keeps one bench.
std::optional<TFigures> EvaluateFigures(const TSession& s, const TEvalSettings& e, TUi& ui);

// The data has an object of exactly that name (any letter case).
bool IsObjectName(const TDatabase& Db, const std::string& name);

}  // namespace mr
