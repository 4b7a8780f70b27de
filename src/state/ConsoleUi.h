#pragma once
// The interface of the programs without a window (the command-line tools,
// the figures of the matchup and roster, the benchmarks): no dialog, no
// question answered Yes, text measured as 7 pixels per character.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "state/Ui.h"

namespace mr {

class TConsoleUi : public TUi {
public:
    // Messages and questions go to err, with the answer given; nothing is
    // written without a stream.
    explicit TConsoleUi(std::ostream* err = nullptr) : Err(err) {}
    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    int Ask(const std::string& text, const std::vector<std::string>& answers) override;
    std::optional<std::string> OpenFile(TOpenDialog) override { return std::nullopt; }
    int TextWidth(const std::string& control, const std::string& text) override;
    std::string ShortenPath(const std::string&, const std::string& path, int) override { return path; }
    void Progress(int, int) override {}

private:
    std::ostream* Err;
};

}  // namespace mr
