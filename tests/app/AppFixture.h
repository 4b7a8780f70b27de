#pragma once
// What every window test needs: one QApplication for the test program
// (offscreen unless a platform is set), the window with its dialogs
// answered by the scripted interface, and a fresh working folder holding a
// copy of the shipped installation files, made the current folder.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>

#include "../fixtures/Demo.h"
#include "../state/FakeUi.h"
#include "app/Form1.h"

namespace mr::test {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_app";
        static char* argv[] = {name, nullptr};
        App = new QApplication(argc, argv);
    }
    void TearDown() override { delete App; }
    QApplication* App = nullptr;
};
[[maybe_unused]] inline auto* const QtEnv = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// The window with its dialogs answered by the test's scripted interface.
class TTestForm : public TForm1 {
public:
    TFakeUi Fake;
    std::vector<std::string>&Messages = Fake.Messages, &Errors = Fake.Errors, &Questions = Fake.Questions;
    std::vector<TOpenDialog>& Dialogs = Fake.Dialogs;
    std::deque<std::optional<std::string>>& Files = Fake.Files;
    // Called whenever a message opens: lets a test see the window as it
    // stands behind the message.
    std::function<void()> OnMessage;
    void ShowMessage(const std::string& t) override {
        BeforeDialog();
        if (OnMessage) OnMessage();
        Fake.ShowMessage(t);
    }
    bool AskYesNo(const std::string& t) override {
        BeforeDialog();
        return Fake.AskYesNo(t);
    }
    int Ask(const std::string& t, const std::vector<std::string>& answers) override {
        BeforeDialog();
        return Fake.Ask(t, answers);
    }
    std::optional<std::string> OpenFile(TOpenDialog d) override {
        BeforeDialog();
        return Fake.OpenFile(d);
    }
    void ShowError(const std::string& t) override { Fake.Errors.push_back(t); }
};

inline bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

inline void Touch(const std::filesystem::path& p, const std::string& bytes = "") {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

class TWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        std::random_device rd;
        Dir = fs::temp_directory_path() / ("mr_app_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(Dir);
        CopyInstallation(Dir);
        Old = fs::current_path();
        fs::current_path(Dir);
    }
    void TearDown() override {
        Form.reset();
        std::filesystem::current_path(Old);
        std::error_code ec;
        std::filesystem::remove_all(Dir, ec);
    }
    // A window with the real load, on the bundled demo archives; true once
    // the load has finished.
    bool StartOnDemo() {
        std::filesystem::create_directories(Dir / "Demo");
        PackDemo(Dir / "Demo", false);
        Form = std::make_unique<TTestForm>();
        Form->show();
        return WaitFor([this] { return Form->Button1->isEnabled(); }, 20000);
    }

    std::filesystem::path Dir, Old;
    std::unique_ptr<TTestForm> Form;
};

}  // namespace mr::test
