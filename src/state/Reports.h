#pragma once
// Messages about the program's own files that are shown once a session: a
// file or folder the user protected refuses every save, and saying so on
// every click would only be in the way; the program goes on working.

#include <filesystem>
#include <string>

#include "state/Errors.h"
#include "state/ProgramState.h"
#include "state/Ui.h"

namespace mr {

// Shows the text unless one of the same key (by default the text itself)
// was shown before in this session.
void ReportOnce(TProgramState& st, TUi& ui, const std::string& text, const std::string& key = {});
// A file error once per file and kind of problem, whatever the language.
std::string ReportKey(const TFileError& e);
void ReportOnce(TProgramState& st, TUi& ui, const TFileError& e);

// The message that an invalid settings file was kept under another name
// before a valid one replaced it.
std::string SettingsKeptText(const std::filesystem::path& file, const std::filesystem::path& kept, bool deutsch);

// Changes one line of the settings file (TSettingsFile::SetLine). A kept
// invalid file and a refusal by the user's protection are reported once;
// other errors are thrown. True when the line was stored.
bool StoreSetting(TProgramState& st, TUi& ui, int index, const std::string& text);

}  // namespace mr
