#pragma once
// The interface of a benchmark: no dialog, no question answered Yes,
// text one pixel per byte.

#include <optional>
#include <string>

#include "state/Ui.h"

namespace mr {

class TSilentUi : public TUi {
public:
    void ShowMessage(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    std::optional<std::string> OpenFile(TOpenDialog) override { return std::nullopt; }
    int TextWidth(const std::string&, const std::string& text) override { return int(text.size()); }
    std::string ShortenPath(const std::string&, const std::string& path, int) override { return path; }
    void Progress(int, int) override {}
};

}  // namespace mr
