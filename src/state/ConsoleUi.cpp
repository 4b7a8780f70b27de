/*
 * Answers for a user who is not there: each text goes to the optional stream with the refusal
 * given, and callers get false or -1, which is no index into the answers.
 */
#include "state/ConsoleUi.h"

#include <ostream>

#include "model/Text.h"

namespace mr {

void TConsoleUi::ShowMessage(const std::string& text) {
    if (Err != nullptr) *Err << text << "\n";
}

bool TConsoleUi::AskYesNo(const std::string& text) {
    if (Err != nullptr) *Err << text << " -> No\n";
    return false;
}

int TConsoleUi::Ask(const std::string& text, const std::vector<std::string>&) {
    if (Err != nullptr) *Err << text << " -> none\n";
    return -1;
}

int TConsoleUi::TextWidth(const std::string&, const std::string& text) { return 7 * int(CodePoints(text)); }

}  // namespace mr
