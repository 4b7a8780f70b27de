#pragma once
// Values of the data that could not be read. The load goes on; the list is
// reported when it finishes so that a modder can mend the files.

#include <string>
#include <string_view>
#include <vector>

#include "model/Text.h"

namespace mr {

struct TLoadProblem {
    std::string Entry;   // archive entry name
    int Line = 0;        // 1-based line number in that entry, 0 when unknown
    std::string Text;    // the line as read, cut when long (QuotedLine)
    std::string Reason;  // what was wrong
};

class TLoadProblems {
public:
    std::vector<TLoadProblem> Items;

    // Where the line currently parsed comes from; set by the line stream.
    std::string CurrentEntry;
    int CurrentLine = 0;
    std::string CurrentText;
    // When set, the current line's text is read from here instead of
    // CurrentText: the line stream points it at its view of the line, so
    // that the text is not copied once more for every line of a load.
    const std::string_view* CurrentTextSource = nullptr;

    std::string_view Text() const { return CurrentTextSource ? *CurrentTextSource : std::string_view(CurrentText); }
    // A huge line is kept cut: every message and list that shows it stays small.
    void Add(std::string reason) {
        Items.push_back({CurrentEntry, CurrentLine, QuotedLine(Text()), std::move(reason)});
    }
    void Add(std::string entry, int line, std::string_view text, std::string reason) {
        Items.push_back({std::move(entry), line, QuotedLine(text), std::move(reason)});
    }
};

}  // namespace mr
