#include "state/ConsoleUi.h"

#include <ostream>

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

int TConsoleUi::TextWidth(const std::string&, const std::string& text) {
    // Every byte but a continuation byte starts a character.
    int n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 7 * n;
}

}  // namespace mr
