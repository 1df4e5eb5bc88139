// The core's Host in the Qt window: message boxes, input and file dialogs, the hit sound, the
// desktop shell, the status bar, the busy cursor, page switches and the number selection
// window. Message pumping and repaints during long runs are throttled to about 25 a second.
#pragma once

#include "model/Host.h"

#include <QElapsedTimer>
#include <QString>

#include <array>
#include <memory>
#include <string>

class QFileDialog;
class QFontMetrics;
class QSoundEffect;
class QWidget;

namespace tessaro::ui {

class MainWindow;

/// "Tippdatei|*.qtf|Alle|*.*" becomes "Tippdatei (*.qtf);;Alle (*.*)".
QString qtFileFilter(const std::string& filter);

/// The sound file to play for a name: an existing absolute path, else the name in the data
/// folder, else in the program's folder; empty when none exists.
QString resolveSoundFile(const std::string& name, const std::string& home);

/// The caption of the program's message boxes.
inline const QString kMessageCaption = QStringLiteral("Brandels Lotto"); // literal: product
/// The narrowest input dialog; wider when its title or prompt needs it.
inline constexpr int kMinInputDialogWidth = 200;
/// The width that shows an input dialog's title and its prompt in full.
int inputDialogWidth(const QFontMetrics& metrics, const QString& caption, const QString& prompt);

class QtHost : public Host {
public:
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    /// The window this host serves; set once by the window before anything runs.
    void bind(MainWindow* window) { m_window = window; }

    void showMessage(const std::string& text) override;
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
    /// Shows the report in the report window beside the main window, opening it if needed.
    void showReport(const AnalysisReport& report) override;

    void playSound(const std::string& fileName) override;
    void openWithShell(const std::string& target) override;

    void statusChanged(int panel, const std::string& text) override;
    void messageChanged(const std::string& text) override;
    void processEvents() override;
    void repaint() override;
    void setBusy(bool busy) override;
    void showPage(Page page) override;

    double today() override { return systemToday(); }
    uint32_t clockSeed() override { return systemClockSeed(); }

    /// Writes the latest status texts into the status bar now.
    void flushStatus();
    /// While a worker thread does the waiting: events (input, a screen reader's questions) are
    /// handled at once, the model is shown at the pace of processEvents().
    void pumpWhileWaiting();

protected:
    QWidget* dialogParent() const;

private:
    /// The folder the file dialogs open in: where the last one was left.
    QString lastFolder() const;
    void rememberFolder(const QFileDialog& dialog);
    /// True when at least the pump interval has passed since the last pump or repaint.
    bool due(QElapsedTimer& timer) const;
    /// Handles pending events with only the stop controls open to input.
    void pumpFiltered();

    MainWindow* m_window = nullptr;
    std::array<std::string, 2> m_status; ///< latest texts, converted only when shown
    bool m_statusPending = false;
    bool m_renderPending = false;
    QElapsedTimer m_lastPump;
    QElapsedTimer m_lastRender;
    int m_busyDepth = 0;
    std::unique_ptr<QSoundEffect> m_sound;
};

} // namespace tessaro::ui
