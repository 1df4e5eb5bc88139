// Everything the core asks of the world outside it, as four small interfaces: dialogs, progress
// and message pumping, the desktop shell and sound, and the clock. The window implements them
// with Qt, the command-line tool with standard streams, tests with scripted doubles. Every
// function is pure virtual, so a front end cannot forget one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tessaro {

enum class Page { TipSheet, Conditions, Chart, History, Internet };

/// How a modal window was closed.
enum class ModalResult { Ok, Retry, Abort, Cancel };

struct NumberSelection; // the number selection window's state
struct DrawEntryForm;   // the draw entry window's fields
struct AnalysisReport;  // a finished analysis beside chance

/// Modal questions and messages.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    /// Plain message box.
    virtual void showMessage(const std::string& text) = 0;
    /// Yes/No question; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& caption) = 0;
    /// One-line input box; nullopt when cancelled (callers then use the proposal).
    virtual std::optional<std::string> inputQuery(const std::string& caption,
                                                  const std::string& prompt,
                                                  const std::string& proposal) = 0;
    /// Save / open dialogs; nullopt when cancelled.
    virtual std::optional<std::string> chooseSaveFile(const std::string& proposedName,
                                                      const std::string& filter,
                                                      const std::string& defaultExt) = 0;
    virtual std::optional<std::string> chooseOpenFile(const std::string& filter,
                                                      const std::string& defaultExt) = 0;
    /// Shows the number selection window modally (list or tip-form mode).
    virtual ModalResult showNumberSelection(NumberSelection& selection) = 0;
    /// Shows the draw entry window modally over the pre-filled form; Ok when confirmed.
    virtual ModalResult showDrawEntry(DrawEntryForm& form) = 0;
    /// Shows a finished analysis' report to read, save and print; the caller goes on.
    virtual void showReport(const AnalysisReport& report) = 0;
};

/// What the window shows while an operation runs, and the pump that keeps it alive.
class Progress {
public:
    virtual ~Progress() = default;
    /// A status panel (0 or 1) has a new text.
    virtual void statusChanged(int panel, const std::string& text) = 0;
    /// The message line has a new text.
    virtual void messageChanged(const std::string& text) = 0;
    /// Lets the window handle pending events (long runs call it; it must be cheap).
    virtual void processEvents() = 0;
    /// The window should show the model's current state now.
    virtual void repaint() = 0;
    virtual void setBusy(bool busy) = 0;
    virtual void showPage(Page page) = 0;
};

/// The desktop around the program.
class Shell {
public:
    virtual ~Shell() = default;
    /// Plays a sound file asynchronously; a missing file or device is ignored.
    virtual void playSound(const std::string& fileName) = 0;
    /// Opens a file or address with the desktop's default program.
    virtual void openWithShell(const std::string& target) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    /// Today as a day number (whole day).
    virtual double today() = 0;
    /// Seed for the random generator: low 32 bits of a high-resolution clock.
    virtual uint32_t clockSeed() = 0;
};

/// The whole outside world of one window or command.
class Host : public Dialogs, public Progress, public Shell, public Clock {};

/// The outside world without a window: every dialog counts as cancelled (No, no answer, no
/// file), progress, sound and the desktop do nothing, the clock is the machine's. Front ends
/// without a window derive from it, say where messages go and answer what they can.
class HeadlessHost : public Host {
public:
    bool askYesNo(const std::string& text, const std::string& caption) override;
    std::optional<std::string> inputQuery(const std::string& caption, const std::string& prompt,
                                          const std::string& proposal) override;
    std::optional<std::string> chooseSaveFile(const std::string& proposedName,
                                              const std::string& filter,
                                              const std::string& defaultExt) override;
    std::optional<std::string> chooseOpenFile(const std::string& filter,
                                              const std::string& defaultExt) override;
    ModalResult showNumberSelection(NumberSelection& selection) override;
    ModalResult showDrawEntry(DrawEntryForm& form) override;
    /// Nobody reads a report window here: front ends that print reports do so themselves.
    void showReport(const AnalysisReport&) override {}

    void statusChanged(int, const std::string&) override {}
    void messageChanged(const std::string&) override {}
    void processEvents() override {}
    void repaint() override {}
    void setBusy(bool) override {}
    void showPage(Page) override {}

    void playSound(const std::string&) override {}
    void openWithShell(const std::string&) override {}

    double today() override;
    uint32_t clockSeed() override;
};

/// The machine's clock: local today and a seed from the steady clock.
double systemToday();
uint32_t systemClockSeed();

/// Shows the busy cursor for the lifetime of the guard, also on an early return.
class BusyCursor {
public:
    explicit BusyCursor(Progress& progress) : m_progress(progress) { m_progress.setBusy(true); }
    ~BusyCursor() { m_progress.setBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Progress& m_progress;
};

} // namespace tessaro
