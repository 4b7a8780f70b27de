#pragma once
// The one interface through which the core talks to the GUI toolkit. The
// main window implements it; the tests fake it. Every call returns when it
// is done (a dialog is modal). The load runs on a worker thread: the window
// hands it an implementation that carries each call over to the window's
// thread and waits for it there.

#include <optional>
#include <string>
#include <vector>

namespace mr {

// The two open-file dialogs of the window.
enum class TOpenDialog {
    DataFile,     // OpenDialog1: the main archive
    EnglishFile,  // OpenDialog2: the archive with the English string table
    Folder,       // a working folder of INI files over the main archive
};

class TUi {
public:
    virtual ~TUi() = default;

    // A plain message box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // A confirmation with the buttons Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // A question with its answers as buttons, in that order; the index of
    // the answer chosen, -1 when the question is closed without one.
    virtual int Ask(const std::string& text, const std::vector<std::string>& answers) = 0;
    // An open-file dialog without filter or title; nothing when cancelled.
    virtual std::optional<std::string> OpenFile(TOpenDialog dialog) = 0;
    // Pixel width of a text in the font of the named control ("CheckListBox1").
    virtual int TextWidth(const std::string& control, const std::string& text) = 0;
    // The path fitted into a pixel width in the font of the named control;
    // the file name stays whole, leading folders give way to "...".
    virtual std::string ShortenPath(const std::string& control, const std::string& path, int width) = 0;
    // Load progress: the bar shows position of max. In the window the load
    // calls it from its worker thread and the bar is updated on the window's.
    virtual void Progress(int position, int max) = 0;
};

}  // namespace mr
