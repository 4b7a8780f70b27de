#pragma once
// The readers of one INI line: each looks for its keyword at the start of
// the line (same letter case), checks the separator and fills its target;
// a line without the keyword leaves the target as it was. A parser calls
// them for every line of a block, so the last matching line wins.
//
// Every reader takes the unchanged line A0 of the line stream (UTF-8, no
// comment, tabs as blanks, trimmed at both ends).

#include <cstddef>
#include <string>
#include <string_view>

#include "model/Forward.h"
#include "model/Numbers.h"
#include "model/Triggers.h"
#include "model/Values.h"

namespace mr {

// What Zeile1 made of a line.
enum class TReadResult {
    NoMatch,  // the line does not set this value
    Read,     // the value was set
    Invalid,  // the line sets the value, but its text is no number: the
              // value keeps what it held and the problem is recorded
};

// The readers proper, for a line that may carry the keyword; the parsers
// call the forms below, which turn most lines away at their first letter
// without a call (a parser hands each line of a block to all its readers).
namespace readers {
TReadResult Zeile1(std::string_view A, TDouble& O, const TNumberContext& K);
TReadResult Zeile1(std::string_view A, TDouble*& O, TArena& Arena, const TNumberContext& K);
const std::string& Zeile2(std::string_view A, std::string_view Begriff, std::string* Ergebnis);
const std::string& Zeile2N(std::string_view A, std::string_view Begriff, std::string* Ergebnis);
const std::string& Zeile2A(std::string_view A, std::string_view Begriff, std::string* Ergebnis);
const std::string& Zeile2B(std::string_view A, std::string_view Begriff, std::string_view Begriff2,
                           std::string* Ergebnis);
const std::string& Zeile2C(std::string_view A, std::string_view Begriff, std::string* Ergebnis);
const std::string& Zeile2D(std::string_view A, std::string_view Begriff, std::string* Ergebnis);
TStringList& Zeile3N(std::string_view A, std::string_view Begriff, TStringList& Ergebnis);
TStringList& AppendLowered(std::string_view A, std::string_view Begriff, TStringList& Ergebnis);
void ReadWords(std::string_view A, std::string_view Begriff, TStringList& List);
bool Zeile4(std::string_view A, std::string_view Begriff, bool* Ergebnis);
}  // namespace readers

// Whether the line can begin with the keyword at all.
inline bool MayCarry(std::string_view A, std::string_view Begriff) {
    return !A.empty() && !Begriff.empty() && A[0] == Begriff[0];
}

// Keyword O.Wort, O.Vorzeichen, then a value text for Zahl0 into O.Wert.
inline TReadResult Zeile1(std::string_view A, TDouble& O, const TNumberContext& K) {
    return !A.empty() && A[0] == *O.Wort.c_str() ? readers::Zeile1(A, O, K) : TReadResult::NoMatch;
}

// Zeile1 for a value that a record may still share with the others of its
// load (TDouble::Geteilt): a line that sets it first gives the record a
// value of its own, a copy of the shared start value, in Arena.
inline TReadResult Zeile1(std::string_view A, TDouble*& O, TArena& Arena, const TNumberContext& K) {
    return !A.empty() && A[0] == *O->Wort.c_str() ? readers::Zeile1(A, O, Arena, K) : TReadResult::NoMatch;
}

// Keyword, "=", value: the value lowered (A to Z).
inline const std::string& Zeile2(std::string_view A, std::string_view Begriff, std::string* Ergebnis) {
    return MayCarry(A, Begriff) ? readers::Zeile2(A, Begriff, Ergebnis) : *Ergebnis;
}
// The same, the value as written.
inline const std::string& Zeile2N(std::string_view A, std::string_view Begriff, std::string* Ergebnis) {
    return MayCarry(A, Begriff) ? readers::Zeile2N(A, Begriff, Ergebnis) : *Ergebnis;
}
// Keyword directly followed by a blank (no "="): the rest, lowered.
inline const std::string& Zeile2A(std::string_view A, std::string_view Begriff, std::string* Ergebnis) {
    return MayCarry(A, Begriff) ? readers::Zeile2A(A, Begriff, Ergebnis) : *Ergebnis;
}
// The value of Begriff read by Zeile2A with Begriff2 (a module tag).
inline const std::string& Zeile2B(std::string_view A, std::string_view Begriff, std::string_view Begriff2,
                                  std::string* Ergebnis) {
    return MayCarry(A, Begriff) ? readers::Zeile2B(A, Begriff, Begriff2, Ergebnis) : *Ergebnis;
}
// The first word of the value, lowered.
inline const std::string& Zeile2C(std::string_view A, std::string_view Begriff, std::string* Ergebnis) {
    return MayCarry(A, Begriff) ? readers::Zeile2C(A, Begriff, Ergebnis) : *Ergebnis;
}
// The value after its first word, lowered (the whole value when one word).
inline const std::string& Zeile2D(std::string_view A, std::string_view Begriff, std::string* Ergebnis) {
    return MayCarry(A, Begriff) ? readers::Zeile2D(A, Begriff, Ergebnis) : *Ergebnis;
}
// Zeile2, then the held text lowered also when the line does not match.
const std::string& Zeile2K(std::string_view A, std::string_view Begriff, std::string* Ergebnis);
// The value of Begriff begins with Begriff2 (letter case counts).
bool Zeile2Bool(std::string_view A, std::string_view Begriff, std::string_view Begriff2);

// Appends the words of the value as written.
inline TStringList& Zeile3N(std::string_view A, std::string_view Begriff, TStringList& Ergebnis) {
    return MayCarry(A, Begriff) ? readers::Zeile3N(A, Begriff, Ergebnis) : Ergebnis;
}
// Zeile3N, then every entry of the list lowered (also when the line does
// not match).
TStringList& Zeile3(std::string_view A, std::string_view Begriff, TStringList& Ergebnis);
// Zeile3 for a list that only ever receives lowered words (the trigger
// lists, the word lists of the parsers): only the words of this line are
// lowered, so a list of n words costs n lowerings however many lines a
// block has, where Zeile3 walks the whole list again for every line.
inline TStringList& AppendLowered(std::string_view A, std::string_view Begriff, TStringList& Ergebnis) {
    return MayCarry(A, Begriff) ? readers::AppendLowered(A, Begriff, Ergebnis) : Ergebnis;
}
// Words lowered by Zeile3 and AppendLowered on this thread so far; a load
// returns its own share (TLoadResult::WordsLowered), which shows that a
// list is not lowered again for every line.
std::size_t WordsLowered();
// The lines of a display text split at the string table's line-break mark \n.
TStringList Zeile3S(std::string_view A);
// AppendLowered, called only for a line that starts with the keyword.
inline void ReadWords(std::string_view A, std::string_view Begriff, TStringList& List) {
    if (MayCarry(A, Begriff)) readers::ReadWords(A, Begriff, List);
}

// The words of a flag list of the game applied to the list held so far:
// "+X" adds X, "-X" removes it, "NONE" empties the list, and a plain first
// word starts a new list (later plain words add). Words compare in any
// letter case; added words are kept as written, or lowered with Lower.
void ApplyFlagWords(std::string_view Value, TStringList& List, bool Lower);
// Keyword, "=", a flag list applied to List by ApplyFlagWords; whether the
// line carries the keyword.
bool ReadFlagList(std::string_view A, std::string_view Begriff, TStringList& List, bool Lower);
// The same for a flag list kept as one text, its words as written and
// separated by one blank (an object's KindOf).
bool ReadFlagText(std::string_view A, std::string_view Begriff, std::string& Text);

// "Yes" sets, "No" clears; any other value leaves the flag.
inline bool Zeile4(std::string_view A, std::string_view Begriff, bool* Ergebnis) {
    return MayCarry(A, Begriff) ? readers::Zeile4(A, Begriff, Ergebnis) : *Ergebnis;
}

// The upgrade conditions of a behaviour, nugget or creation entry.
TTriggers& Trigger(std::string_view A0, TTriggers& Triggers);
// The same without "Upgrade", which on a command button names what it buys.
TTriggers& Trigger2(std::string_view A0, TTriggers& Triggers);

}  // namespace mr
