// Window test support: a Qt host whose dialogs answer from a script and record what was asked,
// and a main window started on a temporary data folder, optionally with draws in it.
#pragma once

#include "MainWindow.h"
#include "QtHost.h"
#include "TestSupport.h"

#include <QTest>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessaro::test {

class TestHost : public ui::QtHost {
public:
    std::deque<bool> yesNoAnswers;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> sounds;
    std::vector<std::string> opened;
    int numberSelections = 0;
    double fixedToday = dayNumber(2024, 1, 12);

    void showMessage(const std::string& text) override { messages.push_back(text); }
    bool askYesNo(const std::string& text, const std::string&) override {
        questions.push_back(text);
        if (yesNoAnswers.empty()) {
            return false;
        }
        const bool a = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return a;
    }
    std::optional<std::string> inputQuery(const std::string&, const std::string&,
                                          const std::string&) override {
        return std::nullopt;
    }
    std::deque<std::string> saveAnswers; ///< files the save dialog chooses, in order
    std::optional<std::string> chooseSaveFile(const std::string&, const std::string&,
                                              const std::string&) override {
        if (saveAnswers.empty()) {
            return std::nullopt;
        }
        std::string a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
    }
    std::optional<std::string> chooseOpenFile(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    ModalResult showNumberSelection(NumberSelection&) override {
        ++numberSelections;
        return ModalResult::Cancel;
    }
    void playSound(const std::string& name) override { sounds.push_back(name); }
    void openWithShell(const std::string& target) override { opened.push_back(target); }
    double today() override { return fixedToday; }
    uint32_t clockSeed() override { return 4711; }
};

/// A main window over a fresh data folder, shown and started.
struct StartedWindow {
    TempDir dir;
    TestHost* host = nullptr;
    std::unique_ptr<ui::MainWindow> window;

    /// store: the settings the window restores at start and writes when it closes (none: the
    /// window keeps nothing).
    explicit StartedWindow(const std::vector<DrawRecord>& draws = {},
                           std::vector<std::string> args = {}, SettingsStore* store = nullptr) {
        if (!draws.empty()) {
            writeDraws(dir.file("ZahlenGR.dat"), draws);
        }
        StartupOptions options;
        options.dataFolder = dir.home();
        options.arguments = std::move(args);
        auto h = std::make_unique<TestHost>();
        host = h.get();
        window = std::make_unique<ui::MainWindow>(options, std::move(h));
        window->setSettingsStore(store);
        window->show();
        // Focus changes (leaving a slot) only happen in the active window.
        window->activateWindow();
        // The update runs once the window shows; a start in command-line mode then closes it.
        (void)QTest::qWaitFor([this] {
            return window->startupFinished() && (!window->isVisible() || window->isActiveWindow());
        });
    }

    MainState& state() { return window->state(); }

    template <typename T> T* find(const QString& name) const { return window->findChild<T*>(name); }
};

} // namespace tessaro::test
