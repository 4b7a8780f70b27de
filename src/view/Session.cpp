/*
 * Keeps the database, what is derived from it and the working units in step. Both ways of taking a
 * database first drop the units, then the context and the finder lists, and only then swap the
 * database, because the former point into the latter. Context and lists are made again on first
 * use.
 */
#include "view/Session.h"

#include <atomic>
#include <stdexcept>

namespace mr {

namespace {
// One count for every session: a version never comes back with a new session.
std::atomic<unsigned> FinderChangeCount{0};
}  // namespace

void TSession::ReplaceDatabase(std::unique_ptr<TDatabase> db, TLoadProblems problems) {
    DropUnits();
    Eval.reset();
    FinderIndex.reset();
    FinderChanges = ++FinderChangeCount;
    Database = std::move(db);
    Problems = std::move(problems);
}

void TSession::ShareDatabase(const TSession& from) { ShareDatabase(from.Database); }

void TSession::ShareDatabase(std::shared_ptr<TDatabase> db) {
    DropUnits();
    Eval.reset();
    FinderIndex.reset();
    FinderChanges = ++FinderChangeCount;
    Database = std::move(db);
    Problems = {};
}

TEvalContext& TSession::Context() {
    if (!Database) throw std::logic_error("No data has been loaded yet");
    if (!Eval) Eval = std::make_unique<TEvalContext>(*Database, State.SS, State.Qyx, State.Locale.DecimalSeparator);
    // Copied on every call, since the context outlives changes to the state.
    Eval->Qyx = State.Qyx;
    return *Eval;
}

const TFinderIndex& TSession::Finder() {
    // The first call after a load raises the version again (say 5 to 6), so a version read before
    // it is already out of date.
    if (!FinderIndex) PrepareFinder();
    return *FinderIndex;
}

void TSession::PrepareFinder() {
    FinderChanges = ++FinderChangeCount;
    FinderIndex = Database ? std::make_unique<TFinderIndex>(*Database) : std::make_unique<TFinderIndex>();
}

TArena& TSession::UnitArena(bool eins) {
    std::unique_ptr<TArena>& a = eins ? Unit1 : Unit2;
    if (!a) a = std::make_unique<TArena>();
    return *a;
}

TObjecte* TSession::NewUnit(bool eins) {
    std::unique_ptr<TArena>& a = eins ? Unit1 : Unit2;
    (eins ? Object1 : Object2) = nullptr;
    // The object pointer is nulled before this, as the assignment destroys the old arena and the
    // object's storage with it.
    a = std::make_unique<TArena>();
    TObjecte* o = a->Neu<TObjecte>(*a);
    (eins ? Object1 : Object2) = o;
    return o;
}

void TSession::DropUnits() {
    Object1 = Object2 = nullptr;
    Figures1 = Figures2 = {};
    Unit1.reset();
    Unit2.reset();
    // A reload forgets which units were shown: both are set up anew.
    State.Eingabe1 = State.Eingabe2 = "qwertz";
}

}  // namespace mr
