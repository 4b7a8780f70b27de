#pragma once
// The plain view state of the controls that the evaluation reads and
// writes: a check list is its items (text, ticked, enabled), a memo pane is
// its lines. The window copies them to and from its widgets.

#include <string>
#include <vector>

#include "model/Values.h"

namespace mr {

struct TCheckListItem {
    std::string Text;
    bool Checked = false;
    bool Enabled = true;
    bool operator==(const TCheckListItem&) const = default;
};

using TCheckList = std::vector<TCheckListItem>;

// The lines of a read-only text pane, top to bottom.
using TMemo = TStringList;

// The hidden check list that never holds an item: it stands for "nothing
// ticked" where a check list is asked for.
inline const TCheckList& EmptyCheckList() {
    static const TCheckList empty;
    return empty;
}

}  // namespace mr
