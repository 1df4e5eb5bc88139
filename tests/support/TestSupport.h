// Test support: a host whose dialogs answer from a script and which records what the core asked,
// temporary data folders, and small draw-file fixtures.
#pragma once

#include "base/Date.h"
#include "history/DrawFile.h"
#include "model/AnalysisReport.h"
#include "model/DrawEntry.h"
#include "model/Host.h"
#include "model/MainState.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tessaro::test {

/// A host with scripted answers. Each dialog pops the next answer of its queue; an empty queue
/// answers like a cancelled dialog (No, proposal, no file). Every call is recorded.
class ScriptedHost : public Host {
public:
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<std::string>> inputAnswers;
    std::deque<std::optional<std::string>> fileAnswers;

    std::vector<std::string> messages;  ///< texts of plain message boxes
    std::vector<std::string> questions; ///< texts of Yes/No questions
    std::vector<std::string> prompts;   ///< captions of input boxes
    std::vector<std::string> sounds;
    std::vector<std::string> opened;
    std::vector<Page> pages;
    std::vector<bool> busy; ///< each busy-cursor switch, in order
    std::vector<std::string> status[2];
    int pumps = 0;
    int repaints = 0;
    double fixedToday = dayNumber(2026, 12, 13);
    uint32_t seed = 12345;

    void showMessage(const std::string& text) override { messages.push_back(text); }
    bool askYesNo(const std::string& text, const std::string&) override {
        questions.push_back(text);
        if (yesNoAnswers.empty()) {
            return false;
        }
        bool a = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return a;
    }
    std::optional<std::string> inputQuery(const std::string& caption, const std::string&,
                                          const std::string&) override {
        prompts.push_back(caption);
        if (inputAnswers.empty()) {
            return std::nullopt;
        }
        auto a = inputAnswers.front();
        inputAnswers.pop_front();
        return a;
    }
    std::optional<std::string> chooseSaveFile(const std::string&, const std::string&,
                                              const std::string&) override {
        return popFile();
    }
    std::optional<std::string> chooseOpenFile(const std::string&, const std::string&) override {
        return popFile();
    }
    /// The number selection window: OK unless a test says otherwise.
    ModalResult showNumberSelection(NumberSelection&) override { return ModalResult::Ok; }
    /// The draw entry window: edits the form and answers; without a script it is aborted.
    std::function<ModalResult(DrawEntryForm&)> drawEntry;
    int drawEntries = 0;
    ModalResult showDrawEntry(DrawEntryForm& form) override {
        ++drawEntries;
        return drawEntry ? drawEntry(form) : ModalResult::Abort;
    }
    std::vector<AnalysisReport> reports; ///< every report shown
    void showReport(const AnalysisReport& report) override { reports.push_back(report); }
    void playSound(const std::string& name) override { sounds.push_back(name); }
    void openWithShell(const std::string& target) override { opened.push_back(target); }
    void statusChanged(int panel, const std::string& text) override {
        status[panel].push_back(text);
    }
    std::vector<std::string> messageLine; ///< texts of the message line, in order
    void messageChanged(const std::string& text) override { messageLine.push_back(text); }
    std::function<void()> pumpHook; ///< runs inside each message pump (a click arriving)
    void processEvents() override {
        ++pumps;
        if (pumpHook) {
            pumpHook();
        }
    }
    void repaint() override { ++repaints; }
    void showPage(Page page) override { pages.push_back(page); }
    void setBusy(bool b) override { busy.push_back(b); }
    double today() override { return fixedToday; }
    uint32_t clockSeed() override { return seed; }

private:
    std::optional<std::string> popFile() {
        if (fileAnswers.empty()) {
            return std::nullopt;
        }
        auto a = fileAnswers.front();
        fileAnswers.pop_front();
        return a;
    }
};

/// A fresh temporary folder, removed with its content at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tessaro-XXXXXX").string();
        m_path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    /// The folder with a trailing '/', as dataFolder holds it.
    std::string home() const { return m_path.string() + "/"; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

/// A live model (sheetLive on) over a fresh data folder, answering through a ScriptedHost.
struct ScriptedModel {
    TempDir dir;
    ScriptedHost host;
    MainState state{host};
    ScriptedModel();
};

/// A draw record for fixtures.
inline DrawRecord draw(DayNumber date, std::initializer_list<int> numbers, int bonus,
                       int superDigit = 0) {
    DrawRecord r;
    r.date = date;
    size_t i = 0;
    for (int n : numbers) {
        r.numbers[i++] = static_cast<uint8_t>(n);
    }
    r.bonus = static_cast<uint8_t>(bonus);
    r.superDigit = static_cast<uint8_t>(superDigit);
    return r;
}

inline DayNumber ymd(int y, int m, int d) {
    return dayNumber(y, m, d);
}

/// The whole content of a file as bytes ("" when it cannot be read).
inline std::string fileBytes(const std::string& path) {
    // Through rdbuf, not istreambuf_iterator: GCC's -O3 null-dereference warning trips on the
    // iterator in Release builds.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// A CSV history of the import format cut after a date: the header and every line up to and
/// including lastDate (ISO dates compare as text).
inline std::string csvUpTo(const std::string& text, const std::string& lastDate) {
    std::istringstream in(text);
    std::string out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("date") || line.substr(0, 10) <= lastDate) {
            out += line + "\n";
        }
    }
    return out;
}

/// Writes bytes as a fresh file.
inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Writes records as a fresh draw file.
inline void writeDraws(const std::string& path, const std::vector<DrawRecord>& records) {
    DrawFile f(path);
    (void)f.createEmpty();
    (void)f.append(records);
}

/// Every whole record of a draw file (empty when it cannot be read).
inline std::vector<DrawRecord> readDraws(const std::string& path) {
    std::vector<DrawRecord> records;
    (void)DrawFile(path).readAll(records);
    return records;
}

} // namespace tessaro::test
