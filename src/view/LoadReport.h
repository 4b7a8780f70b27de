#pragma once
// What the window tells about a finished load: the load message with its
// three times, and the values and entries the data could not read, grouped
// by kind, for the problem dialog and the text file it saves.

#include <chrono>
#include <string>
#include <vector>

#include "model/LoadProblems.h"
#include "model/Values.h"
#include "state/ProgramState.h"
#include "view/Texts.h"

namespace mr {

// A duration in seconds with two decimals and the given decimal point ("0,31").
std::string SecondsText(std::chrono::system_clock::duration d, char point);

// "Laden 0,31 s: Archive 0,25 s, Namen 0,06 s": the whole load, reading
// both archives, resolving every name. German texts use a decimal comma,
// English ones a decimal point.
std::string LoadTimesText(const TWindowTexts& texts, const TLoadTimes& times, bool deutsch);

// The load message: the times, how many entries came from a working folder
// over the archive (when one lies over it), then, when the data had values
// that could not be read, how many and that the list follows.
std::string LoadMessage(const TWindowTexts& texts, const TLoadTimes& times, const TLoadProblems& problems, bool deutsch,
                        std::size_t fromFolder = 0);

// The kinds of problems, in the order the list shows them; each is the key
// of its heading in the window texts.
enum class TProblemKind { UndefinedConstant, NotANumber, Macro, DivisionByZero, Include, Archive, Other };
TProblemKind KindOf(const TLoadProblem& p);
const char* KindKey(TProblemKind k);

// The reason in the interface language: the text of its kind from the
// language's problem texts (Probleme.txt), the built-in English one where
// the texts lack it.
std::string ReasonText(const TWindowTexts& texts, const TReason& r);

struct TProblemGroup {
    TProblemKind Kind;
    std::vector<const TLoadProblem*> Items;  // in the order of the load
};
// Only kinds that occur, in the order of TProblemKind.
std::vector<TProblemGroup> GroupProblems(const TLoadProblems& problems);

// The whole list as lines: per kind a heading with its count, then one line
// per reason of an entry, the reason first ("36 × reason — entry, lines 3,
// 5, 9, 12, 20 …: "the first such line"", without a count when it occurs
// once), a blank line between kinds.
TStringList ProblemLines(const TWindowTexts& texts, const TLoadProblems& problems);

}  // namespace mr
