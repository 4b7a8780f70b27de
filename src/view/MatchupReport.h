#pragma once
// The matchup of the shown units and unit 1 against everyone as text
// sections of the report command, from the figures of the last display, in
// the language of the session's texts.

#include "model/Values.h"
#include "view/Session.h"

namespace mr {

// "[Matchup]", the table of unit 1 against unit 2 as tab-separated rows
// (what, unit 1, unit 2), then the outcome in one sentence.
TStringList MatchupSection(const TSession& s, char separator);

// "[AgainstAll]", then unit 1 against every unit, horde and hero as
// tab-separated rows under a header, best matchup first.
TStringList AgainstAllSection(const TSession& s, char separator, unsigned threads = 0);

}  // namespace mr
