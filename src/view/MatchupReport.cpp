/*
 * Turns comparisons of the figures stored in the session into lists of text lines, each opened by
 * its bracketed section name. The session is only read, so an evaluation has to have filled
 * Figures1, and Figures2 for the matchup, beforehand.
 */
#include "view/MatchupReport.h"

#include "eval/Matchup.h"
#include "view/AgainstAll.h"

namespace mr {

TStringList MatchupSection(const TSession& s, char separator) {
    TStringList r{"[Matchup]"};
    const TMatchup m = Matchup(s.Figures1, s.Figures2, false);
    for (const TMatchupRow& row : MatchupRows(m, s.Figures1, s.Figures2, s.Texts, separator))
        r.push_back(row.Label + "\t" + row.Value1 + "\t" + row.Value2);
    r.push_back(MatchupOutcome(m, s.Figures1, s.Figures2, s.Texts, separator));
    return r;
}

TStringList AgainstAllSection(const TSession& s, char separator, unsigned threads) {
    TStringList r{"[AgainstAll]"};
    const TStringList lines = AgainstAllLines(AgainstAll(s, s.Figures1, threads), s.Figures1, s.Texts, separator);
    r.insert(r.end(), lines.begin(), lines.end());
    return r;
}

}  // namespace mr
