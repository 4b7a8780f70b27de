/*
 * Lists the units, hordes, heroes and structures of a loaded database with their figures at the
 * first and the last level, puts a chosen row into the window, and compares two such lists.
 * BuildRoster picks the objects and evaluates them on several threads; RosterTable turns the rows
 * into cells by walking the column list of RosterColumns, with the attack figures taken from
 * RosterAttack. DiffRosters works on finished tables, matching their rows by object name, and its
 * sorted entries go to DiffText or DiffTable. A session needs its database first, as LoadForTool
 * sets it up: without one BuildRoster returns no rows.
 */
#include "view/Roster.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "model/Command.h"
#include "model/Database.h"
#include "model/Numbers.h"
#include "model/Objecte.h"
#include "ini/Analysieren.h"
#include "ini/StringTexts.h"
#include "model/Text.h"
#include "eval/Matchup.h"
#include "view/Auswerten.h"
#include "view/Evaluate.h"
#include "view/Finder.h"
#include "view/Handlers.h"
#include "model/Compat.h"

namespace mr {

// Gets the attack figures by running the matchup against a made-up target. Infantry is tried
// first; only when nothing hits it is the same target tried as a structure, and StructuresOnly
// records that. When neither is hit, the result keeps its defaults with Computed unset, which the
// cell helpers turn into empty cells.
TRosterAttack RosterAttack(const TFigures& F) {
    TRosterAttack a;
    TFigures target;  // no armor: full damage of every type
    target.KindOf = "INFANTRY";
    TMatchupSide side = MatchupSide(F, target);
    if (side.Hits.empty()) {
        target.KindOf = "STRUCTURE";
        side = MatchupSide(F, target);
        a.StructuresOnly = !side.Hits.empty();
    }
    if (side.Hits.empty()) return a;
    a.Computed = true;
    // The matchup side names its weapon but the duration and range are read from the weapon list,
    // so the weapon is looked up again by slot and name together. The first match counts.
    for (const TWeaponFigure& w : Weapons(F))
        if (w.Slot == side.WeaponSlot && w.Name == side.WeaponName) {
            a.AttackDuration = w.AttackDuration;
            a.Range = w.Range;
            break;
        }
    std::string slot = side.WeaponSlot;
    // Raises a to z only, so a slot "primary" with a weapon "Bow" reads "PRIMARY Bow". Without a
    // slot the weapon name stands alone.
    for (char& c : slot)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    a.Weapon = slot.empty() ? side.WeaponName : slot + " " + side.WeaponName;
    const TMatchupHit* main = nullptr;
    // The strongest hit that is not marked Dot names the main damage type. The comparison is
    // strict, so of two equal hits the earlier one wins; when all hits are Dot, main stays null
    // and the type is left unset.
    for (const TMatchupHit& h : side.Hits)
        if (!h.Dot && (main == nullptr || h.Damage > main->Damage)) main = &h;
    if (main != nullptr) a.MainDamageType = main->DamageType;
    a.DamagePerAttack = side.DamagePerAttack;
    a.DamageRatePerMember = side.DpsPerMember;
    a.DamageRateTotal = side.Dps;
    return a;
}

namespace {

bool Listed(TCategory c) {
    return c == TCategory::Unit || c == TCategory::Horde || c == TCategory::Hero || c == TCategory::Structure;
}

// The factions whose build tree reaches the object, "; " between them; two
// factions of one name are named once, each name of the list compared
// whole ("Men" is no repeat of "Men of the West").
std::string Factions(const TObjecte& o) {
    std::string r;
    for (const TPlayerTemplate* p : o.PlayableBy) {
        // The Lotr text is preferred; a faction where it is missing or empty goes by its internal
        // name instead.
        const std::string_view name =
            p->Lotr != nullptr && !p->Lotr->Wert.empty() ? std::string_view(p->Lotr->Wert) : std::string_view(p->Name);
        bool repeat = false;
        // Steps through the names already in r. With "Men; Elves" the first turn compares
        // characters 0 to 2 and moves from to 5; the second finds no separator, so end is the
        // length 10, and from becomes 12, which ends the loop. An empty r skips the loop.
        for (std::size_t from = 0; from < r.size() && !repeat;) {
            const std::size_t end = std::min(r.find("; ", from), r.size());
            repeat = std::string_view(r).substr(from, end - from) == name;
            from = end + 2;
        }
        if (repeat) continue;
        if (!r.empty()) r += "; ";
        r += name;
    }
    return r;
}

// The row's figures at its first and last level; false when neither the
// pair nor the object alone can be evaluated.
bool EvaluateRow(TFigureBench& bench, TRosterRow& r) {
    // The row is changed in place: when the pair fails and the horde alone is tried, Unit and
    // Horde are rewritten too, so that a later RosterRowClick selects what was really evaluated.
    TEvalSettings e;
    e.Unit = r.Unit;
    e.Horde = r.Horde;
    e.Level = 1;
    std::optional<TFigures> first = bench.Evaluate(e);
    if (!first && !r.Horde.empty()) {  // a horde whose member unit the data lacks: the horde alone
        r.Unit = r.Object;
        r.Horde.clear();
        e.Unit = r.Unit;
        e.Horde.clear();
        first = bench.Evaluate(e);
    }
    if (!first) return false;
    e.Level = 1 << 20;  // past the last level: the last
    std::optional<TFigures> last = bench.Evaluate(e);
    if (!last) return false;
    // Moved only after both levels succeeded, so a row never carries the figures of just one
    // level.
    r.First = std::move(*first);
    r.Last = std::move(*last);
    r.InGameName = r.First.InGameName;
    return true;
}

}  // namespace

// Works in three steps: collect the candidate rows on the calling thread, evaluate them in
// parallel, then drop those that could not be evaluated. The rows keep the order of the object
// list. The vector must not change size while threads run, since they write into its elements.
std::vector<TRosterRow> BuildRoster(const TSession& s, const TRosterProgress& progress, unsigned threads, bool all) {
    std::vector<TRosterRow> rows;
    if (!s.Db()) return rows;
    const TDatabase& Db = *s.Db();
    for (std::size_t i = 1; i < Db.ObjectList.size(); ++i) {
        const TObjecte* o = Db.ObjectList[i];
        const TCategory c = FieldCategory(*o, Db);
        if (!Listed(c)) continue;
        // What a faction's build tree reaches; with all, also whatever else
        // a player could meet by its in-game name.
        const bool named = o->Lotr1 != nullptr && !o->Lotr1->Wert.empty();
        if (!o->Playable && !(all && named)) continue;
        TRosterRow r;
        r.Object = o->Name;
        r.Category = c;
        r.Faction = Factions(*o);
        r.Unit = o->Name;
        // A horde is evaluated as a pair, its member unit in Unit and itself in Horde. A horde
        // that names no member keeps its own name in Unit and an empty Horde, like a single
        // object.
        if (c == TCategory::Horde && !o->Einheit.empty()) {
            r.Unit = LowerAZ(o->Einheit);
            r.Horde = o->Name;
        }
        rows.push_back(std::move(r));
    }

    // Every thread evaluates on a bench of its own and takes the next row
    // still open; each row is written by one thread only, so the result does
    // not depend on the number of threads.
    std::vector<char> ok(rows.size(), 0);
    // next hands out row indexes and done counts finished rows. They differ while threads are
    // busy: with 4 threads, next can be at 10 when done is still 6.
    std::atomic<std::size_t> next{0}, done{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&](bool reports) {
        try {
            TFigureBench bench(s);
            // The increment is atomic, so no index is given out twice. Each thread pushes next one
            // further past the end before it stops, which is harmless because the index is checked
            // before use.
            for (std::size_t i; (i = next++) < rows.size();) {
                // Different threads write neighbouring flags at the same time. That works because
                // each char is an object of its own; a vector<bool> packs its flags into shared
                // words and would make these writes a data race.
                ok[i] = EvaluateRow(bench, rows[i]) ? 1 : 0;
                ++done;
                // Only the calling thread gets here with reports set, so the callback need not be
                // thread-safe. The count includes rows finished by the other threads and can
                // therefore jump by more than one.
                if (reports && progress) progress(done, rows.size());
            }
        } catch (...) {
            // An exception that left a thread function would end the program, so it is caught here
            // and carried to the calling thread. The lock guards failure against two threads
            // failing together; the first to get the lock is kept.
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure) failure = std::current_exception();
            next = rows.size();  // the others stop after their current row
        }
    };
    unsigned n = WorkThreads(threads);
    // No more threads than rows: 8 threads for 3 rows become 3, the caller and two from the pool.
    // The inner max keeps the limit at 1 when there are no rows.
    n = unsigned(std::min<std::size_t>(n, std::max<std::size_t>(rows.size(), 1)));
    std::vector<std::thread> pool;
    for (unsigned k = 1; k < n; ++k) pool.emplace_back(work, false);
    work(true);  // the calling thread works too and reports the progress
    // All threads must be joined before failure and ok are read without a lock, and before the
    // pool is destroyed, since destroying a joinable thread ends the program.
    for (std::thread& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
    // The caller's last report may have come while other threads were still on their rows, so the
    // full count is reported once more. After a failure this is not reached.
    if (progress) progress(rows.size(), rows.size());

    std::vector<TRosterRow> kept;
    kept.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (ok[i]) kept.push_back(std::move(rows[i]));
    return kept;
}

namespace {

// The damage types that any armor of the roster names, in name order.
std::vector<std::string> ArmorTypes(const std::vector<TRosterRow>& rows) {
    std::vector<std::string> types;
    for (const TRosterRow& r : rows)
        for (const TFigures* f : {&r.First, &r.Last})
            for (const TArmorShare& a : f->Armor) types.push_back(a.DamageType);
    // Sorting must come before unique, which removes only neighbouring repeats.
    std::sort(types.begin(), types.end());
    types.erase(std::unique(types.begin(), types.end()), types.end());
    return types;
}

// An empty text becomes an empty cell rather than a cell that holds a text of no length.
TCell Text(const std::string& s) { return s.empty() ? TCell() : TCell(s); }

// A figure of the attack, empty where the roster cannot compute it.
TCell Attack(const TRosterAttack& a, double x) { return a.Computed ? TCell(x) : TCell(); }
// Figures that depend on time also need a positive attack duration; with 0 the cell stays empty
// while the damage per attack is still shown.
TCell Rate(const TRosterAttack& a, double x) { return a.Computed && a.AttackDuration > 0 ? TCell(x) : TCell(); }

// Why figures of a level are empty, or what they are against.
void AddNotes(std::vector<std::string>& notes, const TFigures& F, const TTextTable& texts) {
    // Adds a note once. Note passes the same list for both levels, so a remark that holds for the
    // first and the last level appears a single time.
    auto add = [&](const std::string& n) {
        if (std::find(notes.begin(), notes.end(), n) == notes.end()) notes.push_back(n);
    };
    for (const std::string& n : F.Notes) add(n);
    const TRosterAttack a = RosterAttack(F);
    if (a.StructuresOnly) add(texts("TabelleNurGebaeude"));
    if (a.Computed && !(a.AttackDuration > 0)) add(texts("GreiftNieAn"));
    // The general reason below is given only when there is no attack to show and the evaluation
    // left no note of its own.
    if (a.Computed || !F.Notes.empty()) return;
    TFigures target;
    // Asks the matchup again, against a target without a kind set, to tell a weapon that cannot
    // hit such a target from having no weapon to show.
    const bool filtered = MatchupSide(F, target).CannotHit;
    add(texts(filtered ? "TabelleAndereZiele" : "TabelleKeineWaffe"));
}

TCell Note(const TRosterRow& r, const TTextTable& texts) {
    std::vector<std::string> notes;
    AddNotes(notes, r.First, texts);
    AddNotes(notes, r.Last, texts);
    std::string text;
    for (const std::string& n : notes) text += (text.empty() ? "" : "; ") + n;
    return Text(text);
}

using TPart = TRosterColumn::TPart;

}  // namespace

namespace {

using TRowCell = TCell (*)(const TRosterRow&, const TTextTable&);
using TLevelCell = TCell (*)(const TFigures&, const TRosterAttack&);

// A row column fills RowCell and leaves LevelCell null; LevelColumn does the reverse. Calling the
// wrong one would go through a null pointer, so RosterTable chooses by Part and by position.
TRosterColumn RowColumn(std::string_view name, TRowCell cell) {
    return {name, TPart::Row, true, false, "", cell, nullptr};
}
TRosterColumn LevelColumn(std::string_view name, bool shown, bool lastShown, std::string_view unit, TLevelCell cell) {
    return {name, TPart::Level, shown, lastShown, unit, nullptr, cell};
}

}  // namespace

const std::vector<TRosterColumn>& RosterColumns() {
    using F = const TFigures&;
    using T = const TTextTable&;
    using A = const TRosterAttack&;
    // The order here is the order in the table. The level and armor entries must stay in one
    // unbroken block: RosterTable ends the figures at the first row column after them, and a level
    // column behind that would be asked for its null RowCell. The "armor_" entry is a prefix that
    // RosterTable expands to one column per damage type.
    static const std::vector<TRosterColumn> columns = {
        RowColumn("object", [](const TRosterRow& r, T) { return TCell(r.Object); }),
        RowColumn("in_game_name", [](const TRosterRow& r, T) { return TCell(r.InGameName); }),
        RowColumn("category", [](const TRosterRow& r, T texts) { return TCell(CategoryName(r.Category, texts)); }),
        RowColumn("faction", [](const TRosterRow& r, T) { return TCell(r.Faction); }),
        LevelColumn("members", true, false, "", [](F f, A) { return TCell(double(f.Members)); }),
        LevelColumn("cost", true, false, "", [](F f, A) { return TCell(f.Cost); }),
        LevelColumn("build_time", true, false, "s", [](F f, A) { return TCell(f.BuildTime); }),
        LevelColumn("command_points", true, false, "", [](F f, A) { return TCell(f.CommandPoints); }),
        LevelColumn("health", true, true, "", [](F f, A) { return TCell(f.Health); }),
        LevelColumn("armor", true, false, "", [](F f, A) { return Text(f.HasArmor ? f.ArmorName : ""); }),
        {"armor_", TPart::Armor, false, false, "%", nullptr, nullptr},
        LevelColumn("speed", true, false, "", [](F f, A) { return TCell(f.Speed); }),
        LevelColumn("weapon", false, false, "", [](F, A a) { return Text(a.Weapon); }),
        LevelColumn("main_damage_type", true, false, "", [](F, A a) { return Text(a.MainDamageType); }),
        LevelColumn("damage", true, false, "", [](F, A a) { return Attack(a, a.DamagePerAttack); }),
        LevelColumn("attack_duration", true, false, "ms", [](F, A a) { return Rate(a, a.AttackDuration); }),
        LevelColumn("range", true, false, "", [](F, A a) { return Attack(a, a.Range); }),
        LevelColumn("damage_rate_member", true, false, "per s", [](F, A a) { return Rate(a, a.DamageRatePerMember); }),
        LevelColumn("damage_rate_total", true, true, "per s", [](F, A a) { return Rate(a, a.DamageRateTotal); }),
        RowColumn("note", Note),
    };
    return columns;
}

// Takes a finished column name, with or without "_last", and finds its entry in the list. Unknown
// names give false.
bool RosterColumnShownAtFirst(std::string_view column) {
    const std::vector<TRosterColumn>& columns = RosterColumns();
    for (const TRosterColumn& c : columns) {
        if (c.Part == TPart::Armor) continue;
        if (column == c.Name) return c.ShownAtFirst;
        // The 5 is the length of "_last". The length test keeps shorter names from matching:
        // "damage_rate_total_last" starts with "damage" and ends with "_last", but its 22
        // characters are not 6 + 5.
        if (c.Part == TPart::Level && column.size() == c.Name.size() + 5 && column.starts_with(c.Name) &&
            column.ends_with("_last"))
            return c.LastShownAtFirst;
    }
    // Armor prefixes are tried after all full names, so that "armor_last" is found as the
    // last-level column of "armor" and not as a damage type called "last".
    for (const TRosterColumn& c : columns)
        if (c.Part == TPart::Armor && column.starts_with(c.Name))
            return column.ends_with("_last") ? c.LastShownAtFirst : c.ShownAtFirst;
    return false;
}

// The headings and each row are built by two separate walks over the same column ranges. Both must
// take the ranges in the same order, or values end up under the wrong heading.
TTable RosterTable(const std::vector<TRosterRow>& rows, const TTextTable& texts) {
    TTable t;
    const std::vector<std::string> types = ArmorTypes(rows);
    const std::vector<TRosterColumn>& columns = RosterColumns();
    // The row's columns before the figures, the figures twice, the row's columns after them.
    const auto firstFigure =
        std::find_if(columns.begin(), columns.end(), [](const TRosterColumn& c) { return c.Part != TPart::Row; });
    const auto afterFigures =
        std::find_if(firstFigure, columns.end(), [](const TRosterColumn& c) { return c.Part == TPart::Row; });
    auto names = [&](auto from, auto to, const std::string& suffix) {
        for (auto c = from; c != to; ++c) {
            // One heading per damage type, so a type "X" gives "armor_X" in the first block and
            // "armor_X_last" in the second.
            if (c->Part == TPart::Armor)
                for (const std::string& type : types) t.Columns.push_back(std::string(c->Name) + type + suffix);
            else
                t.Columns.push_back(std::string(c->Name) + suffix);
        }
    };
    names(columns.begin(), firstFigure, "");
    names(firstFigure, afterFigures, "");
    names(firstFigure, afterFigures, "_last");
    names(afterFigures, columns.end(), "");
    t.Rows.reserve(rows.size());
    for (const TRosterRow& r : rows) {
        std::vector<TCell> row;
        row.reserve(t.Columns.size());
        auto rowCells = [&](auto from, auto to) {
            for (auto c = from; c != to; ++c) row.push_back(c->RowCell(r, texts));
        };
        auto levelCells = [&](const TFigures& F) {
            // Computed once per level and handed to all attack columns, since it runs the matchup.
            const TRosterAttack attack = RosterAttack(F);
            for (auto c = firstFigure; c != afterFigures; ++c) {
                // Goes through the types of the whole roster, not those of this unit's armor, so
                // every row gets the same number of cells. A share of 0.25 is written as 25.
                if (c->Part == TPart::Armor)
                    for (const std::string& type : types)
                        row.push_back(ArmorShareOf(F, type) * 100);  // percent of the damage taken
                else
                    row.push_back(c->LevelCell(F, attack));
            }
        };
        rowCells(columns.begin(), firstFigure);
        levelCells(r.First);
        levelCells(r.Last);
        rowCells(afterFigures, columns.end());
        t.Rows.push_back(std::move(row));
    }
    return t;
}

// Puts the row into the window as the first unit (eins) or the second, through the same handlers
// the controls use, and then has it evaluated.
void RosterRowClick(TSession& s, TView& v, TUi& ui, const TRosterRow& r, bool eins) {
    TCheckBoxView& box = eins ? v.CheckBox11 : v.CheckBox15;
    const bool horde = !r.Horde.empty();
    // The change handler runs only when the tick really changes, as it would for a user's click.
    if (box.Checked != horde) {
        box.Checked = horde;
        if (eins)
            CheckBox11Change(s, v, ui);
        else
            CheckBox15Change(s, v, ui);
    }
    SetEditText(s, v, ui, eins ? 2 : 4, r.Horde);
    SetEditText(s, v, ui, eins ? 1 : 3, r.Unit);
    // The row's settings, not the ones the window had: stance Normal; the
    // set-up below starts at the first level without upgrades.
    (eins ? v.ComboBox6 : v.ComboBox11).ItemIndex = 1;
    // Clicking a row for the second unit while that unit is hidden has to show it first. If that
    // already evaluated, returning here avoids a second evaluation; otherwise Button1Click below
    // does it.
    if (!eins && !v.CheckBox14.Checked) {
        v.CheckBox14.Checked = true;
        CheckBox14Change(s, v, ui);  // shows the second unit; evaluates both when a unit is on screen
        if (s.State.Analyse) return;
    }
    Button1Click(s, v, ui);
}

// Fills the session for use without the window. The order matters: the language decides the folder
// of the window texts, those texts are applied to SS, and SS is then handed to the load.
void LoadForTool(TSession& s, const std::string& main, const std::string& english, bool deutsch,
                 const std::filesystem::path& root, TUi& ui, const std::string& over) {
    TProgramState& st = s.State;
    st.Root = root;
    st.Datei = main;
    st.Datei2 = english;
    st.Ordner = over;
    st.Sprache = deutsch ? "Deutsch" : "Englisch";
    if (deutsch)
        st.SS.Deutsch();
    else
        st.SS.Englisch();
    s.Texts = LoadWindowTexts(st.Einstellungen() / "Beschreibung" / st.Sprache);
    st.SS.Apply(s.Texts);
    TLoadResult r = Analysieren(TLoadRequest{main, english, root, '.', over}, st.SS, ui);
    s.ReplaceDatabase(std::move(r.Db), std::move(r.Problems));
    // Needs the database just placed in the session, so it must follow ReplaceDatabase. Geladen is
    // set last, once the steps before it have finished without an exception.
    SwapStringTexts(*s.Db(), deutsch);
    st.Geladen = true;
}

// --- Diff ---

namespace {

std::size_t Column(const TTable& t, const std::string& name) {
    const auto i = std::find(t.Columns.begin(), t.Columns.end(), name);
    return std::size_t(i - t.Columns.begin());  // Columns.size() when the table has none
}

// Gives an empty cell for a column past the end of the row, so tables with different columns or
// short rows can be compared. The static cell lets callers keep the returned reference. The row
// itself must exist.
const TCell& Cell(const TTable& t, std::size_t row, std::size_t column) {
    static const TCell none;
    return column < t.Rows[row].size() ? t.Rows[row][column] : none;
}

std::string Text(const TTable& t, std::size_t row, const std::string& column) {
    return CellText(Cell(t, row, Column(t, column)));
}

// Object name -> row, the name lowered as the database lowers it (A to Z
// only): names that differ in the case of another letter are two objects.
std::map<std::string, std::size_t> ByObject(const TTable& t) {
    std::map<std::string, std::size_t> r;
    const std::size_t c = Column(t, "object");
    // emplace does not overwrite, so when an object occurs twice in a table its first row is the
    // one compared.
    for (std::size_t i = 0; i < t.Rows.size(); ++i) r.emplace(LowerAZ(CellText(Cell(t, i, c))), i);
    return r;
}

}  // namespace

// Compares over the columns of both tables, the old ones first. A column that one table lacks
// reads as empty there, so a value in the other counts as a change. Added and removed objects get
// an entry without changes.
std::vector<TRosterDiffEntry> DiffRosters(const TTable& old, const TTable& now) {
    std::vector<std::string> columns = old.Columns;
    for (const std::string& c : now.Columns)
        if (std::find(columns.begin(), columns.end(), c) == columns.end()) columns.push_back(c);
    const auto before = ByObject(old), after = ByObject(now);
    std::vector<TRosterDiffEntry> r;
    auto entry = [](TRosterDiffEntry::TKind kind, const TTable& t, std::size_t row) {
        TRosterDiffEntry e;
        e.Kind = kind;
        e.Category = Text(t, row, "category");
        e.Object = Text(t, row, "object");
        e.InGameName = Text(t, row, "in_game_name");
        return e;
    };
    for (const auto& [key, row] : after) {
        const auto o = before.find(key);
        if (o == before.end()) {
            r.push_back(entry(TRosterDiffEntry::TKind::Added, now, row));
            continue;
        }
        TRosterDiffEntry e = entry(TRosterDiffEntry::TKind::Changed, now, row);
        for (const std::string& c : columns) {
            // The object name is the key and was matched without regard to the case of A to Z, so
            // a name that changed only in that way is not reported.
            if (c == "object") continue;
            const TCell& a = Cell(old, o->second, Column(old, c));
            const TCell& b = Cell(now, row, Column(now, c));
            if (CellText(a) != CellText(b)) e.Changes.push_back({c, a, b});  // equal as shown is unchanged
        }
        // An object whose cells all read the same leaves no entry.
        if (!e.Changes.empty()) r.push_back(std::move(e));
    }
    for (const auto& [key, row] : before)
        if (!after.count(key)) r.push_back(entry(TRosterDiffEntry::TKind::Removed, old, row));
    // Sorting by category first puts the entries of a category next to each other, which DiffText
    // relies on for its headings. Entries that compare equal keep their order, those of the new
    // table before the removed ones.
    std::stable_sort(r.begin(), r.end(), [](const TRosterDiffEntry& a, const TRosterDiffEntry& b) {
        if (a.Category != b.Category) return a.Category < b.Category;
        return LowerFull(a.Object) < LowerFull(b.Object);
    });
    return r;
}

namespace {

const char* KindName(TRosterDiffEntry::TKind k) {
    switch (k) {
        case TRosterDiffEntry::TKind::Added:
            return "added";
        case TRosterDiffEntry::TKind::Removed:
            return "removed";
        case TRosterDiffEntry::TKind::Changed:
            break;
    }
    return "changed";
}

// new - old where both are numbers.
TCell Difference(const TRosterChange& c) {
    // An empty or text cell on either side gives no number here, and the difference stays empty.
    // Both numbers go through Runden before they are subtracted.
    const double* a = std::get_if<double>(&c.Old);
    const double* b = std::get_if<double>(&c.New);
    if (a == nullptr || b == nullptr) return {};
    const double d = Runden(*b) - Runden(*a);
    if (!std::isfinite(d)) return {};  // beyond what a number holds: no difference to show
    return d;
}

std::string Shown(const TCell& c) {
    const std::string s = CellText(c);
    return s.empty() ? "-" : s;
}

}  // namespace

// Writes one line per object and an indented line per changed column, such as "  cost: 300 -> 350
// (+50)".
std::string DiffText(const std::vector<TRosterDiffEntry>& diff) {
    std::string r;
    const std::string* category = nullptr;
    for (const TRosterDiffEntry& e : diff) {
        // A heading is written whenever the category differs from the entry before, so unsorted
        // entries would repeat headings. The pointer refers into diff and starts as null, so that
        // even an empty first category gets its heading.
        if (category == nullptr || *category != e.Category) {
            if (category != nullptr) r += "\n";
            r += "[" + e.Category + "]\n";
            category = &e.Category;
        }
        r += e.Object;
        if (!e.InGameName.empty()) r += " (" + e.InGameName + ")";
        r += std::string(": ") + KindName(e.Kind) + "\n";
        for (const TRosterChange& c : e.Changes) {
            r += "  " + c.Column + ": " + Shown(c.Old) + " -> " + Shown(c.New);
            // Only a positive difference needs a sign added; a negative number brings its own.
            if (const TCell d = Difference(c); std::holds_alternative<double>(d))
                r += " (" + std::string(std::get<double>(d) > 0 ? "+" : "") + CellText(d) + ")";
            r += "\n";
        }
    }
    return r;
}

// The same entries as a flat table: one row per changed column, with the four naming cells
// repeated in each.
TTable DiffTable(const std::vector<TRosterDiffEntry>& diff) {
    TTable t;
    t.Columns = {"change", "category", "object", "in_game_name", "column", "old", "new", "difference"};
    for (const TRosterDiffEntry& e : diff) {
        const std::vector<TCell> name = {std::string(KindName(e.Kind)), e.Category, e.Object, e.InGameName};
        // Added and removed objects have no changes but must still appear, so they get one row
        // whose last four cells are padded empty to match the eight headings.
        if (e.Changes.empty()) {
            std::vector<TCell> row = name;
            row.resize(t.Columns.size());
            t.Rows.push_back(std::move(row));
        }
        for (const TRosterChange& c : e.Changes) {
            std::vector<TCell> row = name;
            row.insert(row.end(), {c.Column, c.Old, c.New, Difference(c)});
            t.Rows.push_back(std::move(row));
        }
    }
    return t;
}

}  // namespace mr
