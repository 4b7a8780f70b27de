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

// Keyword O.Wort, O.Vorzeichen, then a value text for Zahl0 into O.Wert.
TReadResult Zeile1(std::string_view A, TDouble& O, const TNumberContext& K);

// Keyword, "=", value: the value lowered (A to Z).
const std::string& Zeile2(std::string_view A, std::string_view Begriff, std::string* Ergebnis);
// The same, the value as written.
const std::string& Zeile2N(std::string_view A, std::string_view Begriff, std::string* Ergebnis);
// Keyword directly followed by a blank (no "="): the rest, lowered.
const std::string& Zeile2A(std::string_view A, std::string_view Begriff, std::string* Ergebnis);
// The value of Begriff read by Zeile2A with Begriff2 (a module tag).
const std::string& Zeile2B(std::string_view A, std::string_view Begriff, std::string_view Begriff2,
                           std::string* Ergebnis);
// The first word of the value, lowered.
const std::string& Zeile2C(std::string_view A, std::string_view Begriff, std::string* Ergebnis);
// The value after its first word, lowered (the whole value when one word).
const std::string& Zeile2D(std::string_view A, std::string_view Begriff, std::string* Ergebnis);
// Zeile2, then the held text lowered also when the line does not match.
const std::string& Zeile2K(std::string_view A, std::string_view Begriff, std::string* Ergebnis);
// The value of Begriff begins with Begriff2 (letter case counts).
bool Zeile2Bool(std::string_view A, std::string_view Begriff, std::string_view Begriff2);

// Appends the words of the value as written.
TStringList& Zeile3N(std::string_view A, std::string_view Begriff, TStringList& Ergebnis);
// Zeile3N, then every entry of the list lowered.
TStringList& Zeile3(std::string_view A, std::string_view Begriff, TStringList& Ergebnis);
// Zeile3 for a list that only ever receives lowered words (the trigger
// lists, the word lists of the parsers): only the words of this line are
// lowered, so a list of n words costs n lowerings however many lines a
// block has, where Zeile3 walks the whole list again for every line.
TStringList& AppendLowered(std::string_view A, std::string_view Begriff, TStringList& Ergebnis);
// Words lowered by Zeile3 and AppendLowered on this thread so far; a load
// returns its own share (TLoadResult::WordsLowered), which shows that a
// list is not lowered again for every line.
std::size_t WordsLowered();
// The lines of a display text split at the string table's line-break mark \n.
TStringList Zeile3S(std::string_view A);
// AppendLowered, called only for a line that starts with the keyword.
void ReadWords(std::string_view A, std::string_view Begriff, TStringList& List);

// "Yes" sets, "No" clears; any other value leaves the flag.
bool Zeile4(std::string_view A, std::string_view Begriff, bool* Ergebnis);

// The upgrade conditions of a behaviour, nugget or creation entry.
TTriggers& Trigger(std::string_view A0, TTriggers& Triggers);
// The same without "Upgrade", which on a command button names what it buys.
TTriggers& Trigger2(std::string_view A0, TTriggers& Triggers);

}  // namespace mr
