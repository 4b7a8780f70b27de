#pragma once
// The session: everything that lives from the start of the program to its
// end besides the window. It owns the program state, the database of the
// last completed load with what that load could not read, the evaluation
// context beside that database, and the working copies of the two shown
// units, which point into the database.

#include <functional>
#include <map>
#include <memory>

#include "eval/EvalContext.h"
#include "eval/Figures.h"
#include "ini/Analysieren.h"
#include "model/Arena.h"
#include "model/Database.h"
#include "model/LoadProblems.h"
#include "model/Objecte.h"
#include "search/Finder.h"
#include "state/ProgramState.h"
#include "state/Ui.h"
#include "view/Texts.h"

namespace mr {

class TSession {
public:
    TSession() = default;
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;
    ~TSession() { DropUnits(); }

    TProgramState State;

    // The window's own texts in the interface language.
    TWindowTexts Texts;

    // A load is under way (it may run beside the window): the controls
    // that need its database wait for it.
    bool Loading = false;

    // The message that ended the last load; with load problems it heads
    // their list.
    std::string LoadNotice;

    // The names the last set-up of unit 1 and unit 2 did not find.
    TStringList Missing1, Missing2;
    // What else the last set-up of each unit has to tell on the status line
    // (a horde not made of the unit, the horde it was paired with).
    TStringList Notes1, Notes2;
    // The hordes a unit was paired with when it was first evaluated (0:
    // unit 1): a player builds the unit in its horde. Unit is the name the
    // field held, Horde the horde ticked for it (empty when several were
    // listed instead), Note what the status line says while both stand.
    struct TPairing {
        std::string Unit, Horde, Note;
    };
    TPairing Pairing[2];

    // Per unit (0: unit 1), the bonus list each clicked ability slot switches
    // on: its button shows pressed while the list is on. Emptied when the
    // unit is set up anew.
    std::map<int, const TModifierList*> SwitchedOn[2];

    // Where a load comes from: empty for the archives of the program state
    // (Analysieren); a test puts a load of its own here.
    std::function<TLoadResult(const TProgramState&, TUi&)> Load;

    // The database of the last completed load (null before the first) and
    // the values and entries it could not read.
    // A read-only session hands out only a read-only database.
    const std::shared_ptr<TDatabase>& Db() { return Database; }
    std::shared_ptr<const TDatabase> Db() const { return Database; }
    const TLoadProblems& LoadProblems() const { return Problems; }

    // Takes a new database. The working units and the evaluation context
    // point into the old one, so they go first; the next evaluation sets
    // both units up anew.
    void ReplaceDatabase(std::unique_ptr<TDatabase> db, TLoadProblems problems);
    // Takes the database of another session to evaluate objects beside it
    // (its own units, context and state); the database is only read.
    void ShareDatabase(const TSession& from);
    // The same for a database held apart (the data before a reload).
    void ShareDatabase(std::shared_ptr<TDatabase> db);

    // The evaluation context of the current database, made on first use and
    // kept as long as that database: a working unit may keep a default
    // record the context owns. Throws std::logic_error before the first load.
    TEvalContext& Context();

    // The finder's prepared lists of the current database (all empty before
    // the first load), made on first use after a load.
    const TFinderIndex& Finder();
    // Prepares them anew: the display texts changed their language.
    void PrepareFinder();
    // Changes with every change of those lists (a load, a new preparation),
    // in this session or another one, so that a copy of them kept elsewhere
    // knows when it is out of date.
    unsigned FinderVersion() const { return FinderChanges; }

    // The working copies of unit 1 and unit 2; null until set up.
    TObjecte* Object1 = nullptr;
    TObjecte* Object2 = nullptr;
    // Their figures as the last display of each filled them.
    TFigures Figures1, Figures2;
    // Frees the working unit (unit 1: eins) and gives it a new empty object,
    // whose records live until its next set-up or a reload.
    TObjecte* NewUnit(bool eins);
    // The arena of a working unit, for the records its set-up creates.
    TArena& UnitArena(bool eins);
    // Drops both working units, so that the next evaluation sets them up.
    void DropUnits();

private:
    // Declared in the order they may be destroyed in reverse: the units
    // point into the context and the database, the context into the database.
    std::shared_ptr<TDatabase> Database;
    TLoadProblems Problems;
    std::unique_ptr<TEvalContext> Eval;
    std::unique_ptr<TFinderIndex> FinderIndex;
    unsigned FinderChanges = 0;
    std::unique_ptr<TArena> Unit1, Unit2;
};

}  // namespace mr
