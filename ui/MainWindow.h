// The main window TForm1 "Brandels Tessaro Griechenland": the page control with its pages, the
// main menu and the two-panel status bar. It owns the model and the secondary windows, runs the
// start-up sequence when first shown, scales its content with the window height, and renders
// the model into every page after each operation.
#pragma once

#include "LanguageTree.h"
#include "PageContext.h"
#include "QtHost.h"
#include "Scaling.h"
#include "formats/UpdateClient.h"
#include "model/NumberSelection.h"
#include "model/Settings.h"
#include "model/Startup.h"

#include <QMainWindow>

#include <array>
#include <map>
#include <memory>
#include <vector>

class QActionGroup;
class QLabel;
class QPushButton;
class QTabWidget;

namespace tessaro::ui {

class EditMenu;
class NumberSelectionDialog;
class DrawEntryDialog;
class PrintPositionsDialog;

class MainWindow : public QMainWindow, public PageContext {
    Q_OBJECT
public:
    /// host: the window's Host; a plain QtHost when none is given (tests pass a scripted one).
    explicit MainWindow(StartupOptions options, std::unique_ptr<QtHost> host = nullptr);
    ~MainWindow() override;

    /// Steps of the start-up sequence provided by other units (update, language).
    void setStartupHooks(StartupHooks hooks) { m_hooks = std::move(hooks); }
    /// The store the window restores its controls from at start-up and writes them all to when
    /// it closes; without one nothing is kept between runs.
    void setSettingsStore(SettingsStore* store) { m_settings = store; }

    // PageContext
    MainState& state() override { return m_state; }
    void run(const std::function<Status()>& operation) override;
    void renderAll() override;
    QWidget* topWindow() override { return this; }
    void startUpdate() override;
    void stopUpdate() override;

    /// Escape: stops whatever runs (the update, an analysis, a generation run).
    void stopRunning();
    void switchToPage(Page page);
    void showStatusPanel(int panel, const QString& text);
    /// The message line under the pages: results stay there, whatever the mouse points at.
    void showMessageLine(const QString& text);
    NumberSelectionDialog& numberSelectionDialog() { return *m_selectionDialog; }
    /// The windows a language walks, in the order they were created.
    std::vector<LanguageWindow> languageWindows();
    /// True once the start-up sequence has run to its end, the update included.
    bool startupFinished() const { return m_startupFinished; }
    /// The height the page content was last scaled for.
    int scaledHeight() const { return m_scaling.scaledHeight(); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    /// Closing during a generation run asks the run to stop, so no hidden run goes on; then
    /// every setting is stored.
    void closeEvent(QCloseEvent* event) override;
    /// Shows the hint of the control under the mouse in status panel 1 (the model's texts and
    /// the message line stay as they are).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPages();
    void buildMenu();
    void buildStatusBar();
    void startUp();
    /// Runs a language handler over the windows' elements and applies what it changed.
    void applyLanguage(void (*handler)(MainState&, UiTexts&));
    void storeOnClose();

    StartupOptions m_options;
    StartupHooks m_hooks;
    SettingsStore* m_settings = nullptr;
    WindowSize m_storedSize;
    std::unique_ptr<QtHost> m_host; // before m_state, which keeps a reference to it
    MainState m_state;
    NumberSelection m_selection; ///< the number selection state of the row edit buttons
    bool m_started = false;
    bool m_startupFinished = false;
    bool m_storeAfterRun = false; ///< closed during a run: store when it has ended
    WindowSize m_closingSize;     ///< the window's size when it was closed

    QTabWidget* m_pageControl = nullptr;
    std::map<Page, QWidget*> m_pageOf;
    std::vector<ModelPage*> m_pages;
    std::array<QLabel*, 2> m_statusPanels{};
    QLabel* m_messageLine = nullptr;
    QPushButton* m_drawFileCheck = nullptr;
    QActionGroup* m_languages = nullptr;
    QtLanguage m_qtLanguage;
    QAction* m_updateItem = nullptr;
    std::unique_ptr<EditMenu> m_editMenu;
    QAction* m_stopRunning = nullptr; ///< Escape while something runs
    /// The update's HTTP client, kept for the run (cookies, connection) while the server
    /// address stays the same.
    std::unique_ptr<UpdateClient> m_updateClient;
    std::string m_updateServer;
    UpdateClient* m_runningUpdate = nullptr; ///< the client of the update in progress
    Scaling m_scaling;

    DrawEntryDialog* m_drawEntryDialog =
        nullptr; ///< created at start; each entry opens a fresh one of its own
    NumberSelectionDialog* m_selectionDialog = nullptr;
    PrintPositionsDialog* m_printPositionsDialog = nullptr;
};

} // namespace tessaro::ui
