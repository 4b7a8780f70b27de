#pragma once
// A scripted stand-in for the window: records what the core shows and asks,
// answers questions and file dialogs from queues, measures text as 7 pixels
// per byte.

#include <deque>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "state/Beschreibung.h"
#include "state/Ui.h"
#include "state/TextFile.h"

namespace mr::test {

class TFakeUi : public TUi {
public:
    std::vector<std::string> Messages, Questions;
    std::vector<std::string> Errors;  // the error dialogs of failed handlers
    std::vector<TOpenDialog> Dialogs;
    std::deque<bool> Answers;                      // Yes/No; No when empty
    std::deque<int> Choices;                       // answers of Ask by index; none (-1) when empty
    std::deque<std::optional<std::string>> Files;  // dialog results; cancel when empty
    std::vector<std::pair<int, int>> ProgressSteps;

    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    bool AskYesNo(const std::string& text) override {
        Questions.push_back(text);
        if (Answers.empty()) return false;
        bool a = Answers.front();
        Answers.pop_front();
        return a;
    }
    int Ask(const std::string& text, const std::vector<std::string>&) override {
        Questions.push_back(text);
        if (Choices.empty()) return -1;
        const int c = Choices.front();
        Choices.pop_front();
        return c;
    }
    std::optional<std::string> OpenFile(TOpenDialog d) override {
        Dialogs.push_back(d);
        if (Files.empty()) return std::nullopt;
        auto f = Files.front();
        Files.pop_front();
        return f;
    }
    int TextWidth(const std::string&, const std::string& text) override { return 7 * int(text.size()); }
    std::string ShortenPath(const std::string&, const std::string& path, int width) override {
        return ShortenPathToWidth(path, width, [](const std::string& s) { return 7 * int(s.size()); });
    }
    void Progress(int position, int max) override { ProgressSteps.emplace_back(position, max); }
};

// A fresh folder below the system's temporary folder, removed at the end.
class TTempDir {
public:
    TTempDir() {
        std::random_device rd;
        Path = std::filesystem::temp_directory_path() / ("mr_state_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(Path);
    }
    ~TTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
    std::filesystem::path operator/(const std::string& s) const { return Path / FsPath(s); }
    // Creates a file (and its folders) with the given bytes.
    std::filesystem::path Touch(const std::string& rel, const std::string& bytes = "") const;
    std::filesystem::path Path;
};

inline std::filesystem::path TTempDir::Touch(const std::string& rel, const std::string& bytes) const {
    auto p = *this / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
}

// A copy of the shipped installation files below dir/Einstellungen.
inline void CopyInstallation(const std::filesystem::path& dir) {
    std::filesystem::copy(std::filesystem::path(MR_SOURCE_DIR) / "data" / "Einstellungen", dir / "Einstellungen",
                          std::filesystem::copy_options::recursive);
}

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace mr::test
