// Everything the core asks of the world outside it: dialogs, sound, the desktop shell, status
// texts, message pumping, the clock. The window implements it with Qt; tests script it. The
// defaults are those of a silent, windowless run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tessaro {

enum class Page { Lottotipp, Berechnung, Diagramm, Datenbank, InternetOptionen };

/// How a modal window was closed.
enum class ModalResult { Ok, Retry, Abort, Cancel };

struct NumberSelection; // the number selection window's state (generator)

class Host {
public:
    virtual ~Host() = default;

    /// Plain message box.
    virtual void showMessage(const std::string& text) { (void)text; }
    /// Yes/No question; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& caption) {
        (void)text;
        (void)caption;
        return false;
    }
    /// One-line input box; nullopt when cancelled (callers then use the proposal).
    virtual std::optional<std::string>
    inputQuery(const std::string& caption, const std::string& prompt, const std::string& proposal) {
        (void)caption;
        (void)prompt;
        return proposal;
    }
    /// Save / open dialog; nullopt when cancelled.
    virtual std::optional<std::string> chooseSaveFile(const std::string& proposedName,
                                                      const std::string& filter,
                                                      const std::string& defaultExt) {
        (void)proposedName;
        (void)filter;
        (void)defaultExt;
        return std::nullopt;
    }
    virtual std::optional<std::string> chooseOpenFile(const std::string& filter,
                                                      const std::string& defaultExt) {
        (void)filter;
        (void)defaultExt;
        return std::nullopt;
    }
    /// Shows the number selection window modally (list or tip-form mode).
    virtual ModalResult showNumberSelection(NumberSelection& selection) {
        (void)selection;
        return ModalResult::Ok;
    }

    /// Plays a sound file asynchronously; a missing file or device is ignored.
    virtual void playSound(const std::string& fileName) { (void)fileName; }
    /// Opens a file or address with the desktop's default program.
    virtual void openWithShell(const std::string& target) { (void)target; }

    /// A status panel (0 or 1) has a new text.
    virtual void statusChanged(int panel, const std::string& text) {
        (void)panel;
        (void)text;
    }
    /// Lets the window handle pending events (long runs call it; it must be cheap).
    virtual void processEvents() {}
    /// The window should show the model's current state now.
    virtual void repaint() {}
    virtual void setBusy(bool busy) { (void)busy; }
    virtual void showPage(Page page) { (void)page; }

    /// Today as a day number (whole day).
    virtual double today();
    /// Seed for the random generator: low 32 bits of a high-resolution clock.
    virtual uint32_t clockSeed();
};

} // namespace tessaro
