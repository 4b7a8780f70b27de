#pragma once
// The object finder's queries and the listings that pair units with hordes,
// list factions, heroes and build plots. They work on a prepared index of
// the database, so that a keystroke only scans: the names lowered fully and
// the display texts lowered A to Z are made once per load and per switch of
// the string texts' language, never per keystroke.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Forward.h"
#include "model/Values.h"

namespace mr {

// The lists a name field can search: the whole object list and the
// category lists of the load.
enum class TFinderList : std::uint8_t { ObjectList, Standard, Horden, Structure, Einheiten, Helden, Eggs, Sonstiges };
inline constexpr int FinderListCount = 8;

// The list a category box selects (its item index), for a unit field (E
// true) or a horde field: index 0 is "Standard" for a unit field and the
// hordes for a horde field. An index outside 0 to 7 (no item chosen, or a
// language file with more items) counts as index 0.
TFinderList FinderListOf(int CategoryIndex, bool E);

// One list prepared for searching: for every entry, in the list's order,
// its object, its result line, its name in the finder's full lowering, its
// name in the A-Z lowering (completion) and its display text in the A-Z
// lowering. The three texts lie one after another in one buffer each, so a
// search is one scan over contiguous memory.
class TFinderListIndex {
public:
    std::size_t Size() const { return Objects.size(); }
    const TObjecte* Object(std::size_t i) const { return Objects[i]; }
    const std::string& Line(std::size_t i) const { return Lines[i]; }
    std::string_view NameFull(std::size_t i) const { return Names.Entry(i); }
    std::string_view NameAZ(std::size_t i) const { return NamesAZ.Entry(i); }
    std::string_view Text(std::size_t i) const { return Texts.Entry(i); }
    bool HasText(std::size_t i) const { return !Texts.Entry(i).empty(); }

    // Texts one after another, each followed by a zero byte; Starts holds
    // every entry's start and, last, the end of the buffer.
    struct TColumn {
        std::string Bytes;
        std::vector<std::uint32_t> Starts{0};
        void Add(std::string_view s);
        std::string_view Entry(std::size_t i) const {
            return std::string_view(Bytes).substr(Starts[i], Starts[i + 1] - Starts[i] - 1);
        }
    };

    std::vector<const TObjecte*> Objects;
    TStringList Lines;
    TColumn Names, NamesAZ, Texts;
};

// What the finder searches, apart from the database: every object of the
// lists once (its name and display text) and each list as the positions of
// its objects. The web page gets it from the module that holds the data and
// answers a keystroke from its own index made of it.
struct TFinderSource {
    TStringList Names, Texts;
    std::array<std::vector<std::uint32_t>, FinderListCount> Lists;
    std::vector<const TObjecte*> Objects;  // beside Names; empty apart from the database
};
TFinderSource FinderSource(const TDatabase& Db);

// The prepared lists of one database. An index made without a database has
// every list empty; one made from a source without objects has no objects
// (Object() is null), which the name searches and completion do not need.
class TFinderIndex {
public:
    TFinderIndex() = default;
    explicit TFinderIndex(const TDatabase& Db);
    // Throws std::out_of_range for a position past the source's objects.
    explicit TFinderIndex(const TFinderSource& Source);
    const TFinderListIndex& List(TFinderList l) const { return Lists[std::size_t(l)]; }

private:
    std::array<TFinderListIndex, FinderListCount> Lists;
};

// The result line of an object: its name, " (", its display text, ")".
std::string ResultLine(const TObjecte& O);

// The finder's result lines for the text T in a list, every match once:
// object names that start with T, then names that hold it later, then
// display texts that hold it (starts of the text before later matches),
// each group sorted without regard to letter case. Mode 0 searches names
// and display texts, mode 1 only names, mode 2 only display texts; a mode
// outside 0 to 2 counts as mode 0. With the category box at index 0
// (CategoryZero) only objects with a display text count as name matches.
// Beyond Limit lines the rest is only counted (More), so that a short text
// on a large modification stays quick to list.
inline constexpr std::size_t FinderShownLines = 400;
struct TFinderLines {
    TStringList Lines;
    std::size_t More = 0;  // matches not listed
};
TFinderLines ObjectEAnzeigen(const TFinderListIndex& OL, std::string_view T, int Mode, bool CategoryZero,
                             std::size_t Limit = FinderShownLines);
// The line a result list ends with when matches were left out starts with
// an ellipsis, which no object name does: clicking it takes no name.
inline constexpr std::string_view MoreLinePrefix = "\u2026";
inline bool IsMoreLine(std::string_view Line) { return Line.starts_with(MoreLinePrefix); }

// The completion of a typed name: the first entry whose name starts with
// the text (A-Z lowering on both sides). Nothing when the text is empty,
// when no entry starts with it, or when that first entry is the name itself.
struct TCompletion {
    std::string Text;   // the typed text in the user's letter case, then the rest of the name
    int SelStart = 0;   // in characters: the typed part
    int SelLength = 0;  // the added part
};
std::optional<TCompletion> EditAutoComplete(const TFinderListIndex& Items, std::string_view Text);

// --- Listings of unit and horde pairing ---

// The unit of the first object whose name equals the horde name (full
// lowering): one line, empty for an object that is not a horde; no line
// when no object has that name.
TStringList EinheitSuchen(const TFinderListIndex& ObjectList, std::string_view Horde);
// The names of every horde made of the unit (full lowering), in list order.
TStringList HordeSuchen(const TFinderListIndex& ObjectList, std::string_view Unit);

// The line of faction I: name, " (", display text, ")", a tab, 133 blanks
// (they push the index out of view) and I.
std::string FactionLine(const TPlayerTemplate& P, int I);
// The faction index of a line that holds a tab: the text after the first
// tab, trimmed, as an integer. Throws std::invalid_argument naming the text
// when it is not one.
int FactionIndex(std::string_view Line);
// Every playable faction's line, in list order.
TStringList Armeen(const TDatabase& Db);
// The heroes a faction can build: name, " (", display text, ")".
TStringList HeldenLines(const TPlayerTemplate& P);

// The build plots that the database has, each as its display name, a
// blank and the interface text of its kind (fortress, outpost, settlement).
TStringList Siedlungen(const TDatabase& Db, const std::string& Festung, const std::string& Vorposten,
                       const std::string& Siedlung);

}  // namespace mr
