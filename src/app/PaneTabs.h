#pragma once
// Lines a pane's values up. The panes' texts separate a label from its
// value by one or two tabs, as the reports have them, so that eight-letter
// tab stops line them up in a fixed font; in the window's font a value
// would jump between two columns by the length of its label. Each run of
// lines that hold tabs gets tab stops of its own, measured in the pane's
// font from its longest label, so that all values of the run start in one
// column whatever number of tabs leads to them. The text stays as it is.

class QTextEdit;

namespace mrapp {

// Sets the tab stops of every line of the pane's text.
void AlignTabs(QTextEdit* pane);

}  // namespace mrapp
