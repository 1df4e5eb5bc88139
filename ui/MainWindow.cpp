#include "MainWindow.h"

#include "AccessibleNames.h"
#include "BerechnungPage.h"
#include "Binding.h"
#include "CurlUpdateClient.h"
#include "DatenbankPage.h"
#include "DiagrammPage.h"
#include "EditMenu.h"
#include "Forms.h"
#include "InternetPage.h"
#include "LanguageTree.h"
#include "LottotippPage.h"
#include "NumberSelectionDialog.h"
#include "PumpedUpdateClient.h"
#include "model/BackTest.h"
#include "model/DrawFileHealth.h"
#include "model/GenerationRun.h"
#include "model/Language.h"
#include "model/OnlineUpdate.h"
#include "model/RunState.h"
#include "model/ShownTexts.h"
#include "model/StoredOptions.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tessaro::ui {

namespace {

constexpr int kDesignClientWidth = 563;
constexpr int kDesignClientHeight = 482;
constexpr int kLeftStatusPanelWidth = 150;
constexpr int kMessageLines = 2;

/// The text as it fits into a label of so many lines; cut with "…" when it does not.
QString fittedText(const QLabel* label, const QString& text, int lines) {
    const QFontMetrics metrics(label->font());
    const int width = std::max(1, label->contentsRect().width());
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text);
    if (needed.height() <= metrics.lineSpacing() * lines) {
        return text;
    }
    // Word wrapping loses part of each line; a little less than the full area always fits.
    return metrics.elidedText(text, Qt::ElideRight, width * lines - width / 4);
}

// The language menu's handlers by Sprache.
using LanguageHandler = void (*)(MainState&, UiTexts&);
constexpr LanguageHandler kLanguageHandlers[] = {chooseGerman,  chooseEnglish, chooseFrench,
                                                 chooseSpanish, chooseTurkish, chooseRussian,
                                                 chooseDutch,   chooseCzech,   choosePolish};

} // namespace

MainWindow::MainWindow(StartupOptions options, std::unique_ptr<QtHost> host)
    : m_options(std::move(options)), m_host(host ? std::move(host) : std::make_unique<QtHost>()),
      m_state(*m_host), m_scaling(nullptr) {
    m_host->bind(this);
    setObjectName("TForm1");
    setWindowTitle("Brandels Tessaro Griechenland"); // literal: the product's name
    setFont(QFont("Arial", 8));

    buildPages();
    buildMenu();
    buildStatusBar();
    // The message line comes on top of the design, so the pages keep their room.
    const int extra = menuBar()->sizeHint().height() + m_messageLine->height() + 2;
    resize(kDesignClientWidth, kDesignClientHeight + extra);
    // Below some 80 % of the design the text becomes unreadable and the last tip row is cut.
    setMinimumSize(kDesignClientWidth * 4 / 5, kDesignClientHeight * 4 / 5 + extra);
    m_scaling = Scaling(m_pageControl, {menuBar(), m_messageLine, statusBar()});

    // The secondary windows are created once, after the main window, and kept for the run.
    m_drawEntryDialog = new DrawEntryDialog(this);
    m_selectionDialog = new NumberSelectionDialog(this);
    m_printPositionsDialog = new PrintPositionsDialog(this);

    // Qt's own texts (standard buttons, file dialogs, calendars) speak German from the start.
    m_qtLanguage.apply(*languageOf(0),
                       {this, m_drawEntryDialog, m_selectionDialog, m_printPositionsDialog});
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

void MainWindow::buildPages() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    m_pageControl = new QTabWidget(central);
    m_pageControl->setObjectName("PageControl1");
    column->addWidget(m_pageControl, 1);
    // Results of operations, in full and kept while the mouse moves; hints go to the status bar.
    m_messageLine = new QLabel(central);
    m_messageLine->setObjectName("MessageLine");
    m_messageLine->setWordWrap(true);
    m_messageLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_messageLine->setFrameShape(QFrame::Panel);
    m_messageLine->setFrameShadow(QFrame::Sunken);
    m_messageLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_messageLine->setFixedHeight(m_messageLine->fontMetrics().lineSpacing() * kMessageLines + 6);
    column->addWidget(m_messageLine);
    setCentralWidget(central);

    auto add = [this](ModelPage* page, const QString& caption) {
        m_pages.push_back(page);
        return m_pageControl->addTab(page, caption);
    };
    auto* tipSheetPage = new LottotippPage(*this, m_selection, m_pageControl);
    auto* berechnung = new BerechnungPage(*this, m_pageControl);
    auto* diagramm = new DiagrammPage(*this, m_pageControl);
    auto* datenbank = new DatenbankPage(*this, m_pageControl);
    auto* internet = new InternetPage(*this, m_pageControl);
    add(tipSheetPage, "Lottotipp");
    add(berechnung, "Berechnung");
    add(diagramm, "Diagramm");
    add(datenbank, "Datenbank");
    add(internet, "Internet-Optionen");
    m_pageOf = {{Page::TipSheet, tipSheetPage},
                {Page::Conditions, berechnung},
                {Page::Chart, diagramm},
                {Page::History, datenbank},
                {Page::Internet, internet}};

    // Pages whose tabs are hidden and never shown.
    const int super6 =
        add(new DrawDigitsPage(*this, "Super6", "Label77", &View::super6Caption, m_pageControl),
            "Super6");
    const int spiel77 =
        add(new DrawDigitsPage(*this, "Spiel77", "Label79", &View::spiel77Caption, m_pageControl),
            "Spiel 77");
    m_pageControl->setTabVisible(super6, false);
    m_pageControl->setTabVisible(spiel77, false);
}

void MainWindow::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");

    QAction* update = bar->addAction("&Aktualisieren");
    update->setObjectName("Aktualisieren1");
    update->setShortcut(QKeySequence("Ctrl+A"));
    connect(update, &QAction::triggered, this, [this] { startUpdate(); });
    m_updateItem = update;

    QAction* calculate = bar->addAction("Be&rechnen"); // Alt+B is the button "Tipps &berechnen"
    calculate->setObjectName("Berechnen1");
    calculate->setShortcut(QKeySequence("Ctrl+R"));
    connect(calculate, &QAction::triggered, this,
            [this] { runHandler(*this, static_cast<Status (*)(MainState&)>(onCalculate)); });

    m_editMenu = std::make_unique<EditMenu>(bar, *this);

    // Escape stops whatever runs, whichever page shows; it is free for other uses otherwise.
    m_stopRunning = new QAction(this);
    m_stopRunning->setObjectName("StopRunning");
    m_stopRunning->setShortcut(QKeySequence(Qt::Key_Escape));
    m_stopRunning->setEnabled(false);
    addAction(m_stopRunning);
    connect(m_stopRunning, &QAction::triggered, this, &MainWindow::stopRunning);

    QMenu* languages = bar->addMenu("Sprache/Language/Langue");
    languages->setObjectName("SpracheLanguageLangue1");
    m_languages = new QActionGroup(this);
    m_languages->setExclusive(true);
    for (const Language& l : languagesInMenuOrder()) {
        QAction* item = languages->addAction(QString::fromUtf8(l.caption));
        item->setObjectName(l.menuItem);
        item->setCheckable(true);
        item->setData(l.storedValue);
        m_languages->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, handler = kLanguageHandlers[l.storedValue]] {
                    applyLanguage(handler);
                    rewriteShownTexts(m_state);
                    renderAll();
                });
    }

    QMenu* help = bar->addMenu("Hilfe");
    help->setObjectName("Hilfe1");
    QAction* documentation = help->addAction("Dokumentation anzeigen");
    documentation->setObjectName("Dokumentationanzeigen1");
    connect(documentation, &QAction::triggered, this, [this] { runHandler(*this, openGuide); });

    QAction* quit = bar->addAction("S&chließen");
    quit->setObjectName("Schlieen1");
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    for (size_t i = 0; i < m_statusPanels.size(); ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName("StatusPanel" + QString::number(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        m_statusPanels[i] = panel;
    }
    m_statusPanels[0]->setFixedWidth(kLeftStatusPanelWidth);
    bar->addWidget(m_statusPanels[0]);
    bar->addWidget(m_statusPanels[1], 1);

    // Shown only when the start-up check found damage in the draw file.
    m_drawFileCheck = new QPushButton("Ziehungsdatei prüfen", bar);
    m_drawFileCheck->setObjectName("DrawFileCheckButton");
    m_drawFileCheck->setVisible(false);
    bar->addPermanentWidget(m_drawFileCheck);
    connect(m_drawFileCheck, &QPushButton::clicked, this, [this] {
        run([this] { return showDrawFileFindings(m_state); });
        m_drawFileCheck->setVisible(!drawFileHealthNote(m_state).empty());
    });
}

std::vector<LanguageWindow> MainWindow::languageWindows() {
    // The windows in the order they were created.
    return {{"Form1", this},
            {"Form3", m_drawEntryDialog},
            {"Form6", m_selectionDialog},
            {"Form8", m_printPositionsDialog}};
}

void MainWindow::applyLanguage(void (*handler)(MainState&, UiTexts&)) {
    LanguageTree tree(languageWindows());
    handler(m_state, tree.texts());
    tree.apply();
    if (const UiElement* randomItem = tree.texts().find("Form6", "BitBtn4")) {
        m_selection.randomCaption = randomItem->caption;
        m_selection.zufallDesign = randomItem->caption;
        m_selection.statusText.clear();
    }
    if (const Language* language = languageOf(m_state.options.languageIndex)) {
        m_qtLanguage.apply(*language,
                           {this, m_drawEntryDialog, m_selectionDialog, m_printPositionsDialog});
        // A new translator makes dialogs put back Qt's texts of their standard buttons; ours
        // win.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        tree.apply(true);
    }
    nameControls(this);
}

void MainWindow::run(const std::function<Status()>& operation) {
    m_host->setBusy(true);
    const Status status = operation();
    m_host->setBusy(false);
    renderAll();
    if (!status) {
        m_state.host->showMessage(status.message());
    }
    if (m_storeAfterRun && !m_state.run.runActive && !m_state.run.analysisActive) {
        m_storeAfterRun = false;
        storeOnClose();
    }
}

void MainWindow::storeOnClose() {
    m_state.options.printPositions = m_printPositionsDialog->positions();
    if (m_settings != nullptr) {
        // A store that cannot be written keeps the previous one; closing goes on quietly.
        (void)storeSettings(m_state, *m_settings, m_closingSize);
    }
}

void MainWindow::renderAll() {
    for (ModelPage* page : m_pages) {
        page->render();
    }
    m_updateItem->setEnabled(!m_state.run.updateRunning);
    m_editMenu->render();
    m_stopRunning->setEnabled(m_state.run.updateRunning || m_state.run.runActive ||
                              m_state.run.analysisActive);
    for (QAction* item : m_languages->actions()) {
        item->setChecked(item->data().toInt() == m_state.options.languageIndex);
    }
    showStatusPanel(0, qs(m_state.view.status[0]));
    showStatusPanel(1, qs(m_state.view.status[1]));
    showMessageLine(qs(m_state.view.message));
}

void MainWindow::startUpdate() {
    if (m_state.run.updateRunning) {
        return;
    }
    if (!m_updateClient || m_updateServer != m_state.options.updateServer) {
        m_updateServer = m_state.options.updateServer;
        m_updateClient =
            std::make_unique<CurlUpdateClient>(CurlUpdateOptions{.server = m_updateServer});
    }
    PumpedUpdateClient client(*m_updateClient, *m_host);
    m_runningUpdate = &client;
    runOnlineUpdate(m_state, client);
    m_runningUpdate = nullptr;
    renderAll();
}

void MainWindow::stopUpdate() {
    if (m_runningUpdate != nullptr) {
        requestUpdateStop(m_state, *m_runningUpdate);
        renderAll();
    }
}

void MainWindow::stopRunning() {
    stopUpdate();
    if (m_state.run.analysisActive) {
        requestAnalysisStop(m_state);
    } else if (m_state.run.runActive) {
        (void)onCalculate(m_state);
    }
    renderAll();
}

void MainWindow::switchToPage(Page page) {
    if (auto it = m_pageOf.find(page); it != m_pageOf.end()) {
        m_pageControl->setCurrentWidget(it->second);
    }
}

void MainWindow::showStatusPanel(int panel, const QString& text) {
    QLabel* label = m_statusPanels.at(static_cast<size_t>(panel));
    if (label->text() != text) {
        label->setText(text);
        // A panel cuts a long text; the whole of it shows on hover.
        label->setToolTip(text);
    }
}

void MainWindow::showMessageLine(const QString& text) {
    const QString shown = fittedText(m_messageLine, text, kMessageLines);
    if (m_messageLine->text() != shown) {
        m_messageLine->setText(shown);
        m_messageLine->setToolTip(shown == text ? QString() : text);
        m_messageLine->setAccessibleDescription(text);
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_started) {
        m_started = true;
        startUp();
    }
}

void MainWindow::startUp() {
    m_scaling.setScaledHeight(height());
    StartupHooks hooks = m_hooks;
    if (m_settings != nullptr) {
        const StartupHooks restore = settingsRestoreHooks(*m_settings, m_storedSize);
        hooks.restoreSettings = restore.restoreSettings;
        hooks.restoreLotNumber = restore.restoreLotNumber;
        hooks.restoreOutput = restore.restoreOutput;
        hooks.restoreConnection = restore.restoreConnection;
    }
    if (!hooks.switchLanguage) {
        hooks.switchLanguage = [this](MainState&) { applyLanguage(applyStoredLanguage); };
    }
    m_host->setBusy(true);
    if (!hooks.onlineUpdate) {
        // Whatever the update meets, it ends on its own and the start-up goes on.
        hooks.onlineUpdate = [this](MainState&) { startUpdate(); };
    }
    startupBeforeUpdate(m_state, m_options, hooks);
    showHistoryBeforeUpdate(m_state);
    // Said once: the status panel keeps the note until the next status text.
    if (const std::string note = drawFileHealthNote(m_state); !note.empty()) {
        m_state.setStatus(1, note);
        m_drawFileCheck->setVisible(true);
    }
    m_host->setBusy(false);
    m_printPositionsDialog->load(m_state.options.printPositions);
    if (m_settings != nullptr &&
        (m_storedSize.height != height() || m_storedSize.width != width())) {
        resize(m_storedSize.width, m_storedSize.height);
    }
    renderAll();
    // The window goes on the screen with the history it has; the update, which may wait for a
    // slow server, and the evaluation after it run once it is there.
    QTimer::singleShot(0, this, [this, hooks] {
        const StartupResult result = startupFromUpdate(m_state, m_options, hooks);
        m_startupFinished = true;
        renderAll();
        if (result.closeWindow) {
            close();
        }
    });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (m_started) {
        m_scaling.rescale(height());
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const bool normal =
        !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    m_closingSize = {height(), width(), normal};
    // Closing while the update waits for the server ends the update first.
    stopUpdate();
    if (m_state.run.runActive || m_state.run.analysisActive) {
        // The run or analysis ends at its next step and puts back the controls it changed; the
        // settings are stored once it has returned.
        if (m_state.run.runActive) {
            (void)onCalculate(m_state);
        }
        if (m_state.run.analysisActive) {
            requestAnalysisStop(m_state);
        }
        m_storeAfterRun = true;
    } else {
        storeOnClose();
    }
    QMainWindow::closeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Every window of the program, the dialogs included, names its controls when it shows.
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        nameControls(static_cast<QWidget*>(watched));
    }
    if (event->type() == QEvent::Enter && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (m_pageControl->isAncestorOf(widget) && !widget->toolTip().isEmpty()) {
            // Only shown: the model keeps the last result, which the next render brings back.
            showStatusPanel(1, widget->toolTip());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tessaro::ui
