#include "QtHost.h"

#include "base/OwnText.h"

#include "Binding.h"
#include "Forms.h"
#include "MainWindow.h"
#include "NumberSelectionDialog.h"
#include "ReportWindow.h"
#include "RunInputFilter.h"
#include "base/DataFolder.h"
#include "model/Files.h"
#include "model/StoredOptions.h"
#include "model/View.h"

#include <QApplication>
#include <QAudioDevice>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSoundEffect>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaro::ui {

namespace {

/// About 25 pumps a second: the window repaints and a stop click acts within 0.1 s, while a
/// generation run does not pay for a pump on each of its attempts.
constexpr qint64 kPumpIntervalMs = 40;

/// A message of more lines is a list: shown scrollable, with a button that copies it.
constexpr qsizetype kLongMessageLines = 4;

/// Dialogs take the default extension without its dot.
QString fileSuffix(const std::string& extension) {
    QString s = qs(extension);
    return s.startsWith('.') ? s.mid(1) : s;
}

} // namespace

QString qtFileFilter(const std::string& filter) {
    const QStringList parts = qs(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        filters << parts[i] + " (" + patterns + ")";
    }
    return filters.join(";;");
}

QString resolveSoundFile(const std::string& name, const std::string& home) {
    if (name.empty()) {
        return {};
    }
    if (QFileInfo(qs(name)).isAbsolute()) {
        return QFileInfo(qs(name)).isFile() ? qs(name) : QString();
    }
    const auto found = findShipped(home, name);
    return found ? qs(*found) : QString();
}

int inputDialogWidth(const QFontMetrics& metrics, const QString& caption, const QString& prompt) {
    // The title bar also holds the window buttons; the prompt has the dialog's margins.
    const int forTitle = metrics.horizontalAdvance(caption) + 160;
    const int forPrompt = metrics.horizontalAdvance(prompt) + 60;
    return std::max({kMinInputDialogWidth, forTitle, forPrompt});
}

QtHost::QtHost() = default;
QtHost::~QtHost() = default;

QWidget* QtHost::dialogParent() const {
    return m_window;
}

void QtHost::showMessage(const std::string& text) {
    const QString message = qs(text);
    if (message.count('\n') < kLongMessageLines) {
        QMessageBox box(QMessageBox::NoIcon, kMessageCaption, message, QMessageBox::Ok,
                        dialogParent());
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
        box.exec();
        return;
    }
    // A list (the finds of a search): its first line over the rest, scrollable and copyable.
    QDialog dialog(dialogParent());
    dialog.setObjectName("MessageList");
    dialog.setWindowTitle(kMessageCaption);
    auto* layout = new QVBoxLayout(&dialog);
    const qsizetype firstBreak = message.indexOf('\n');
    auto* heading = new QLabel(message.left(firstBreak), &dialog);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    auto* list = new QPlainTextEdit(message.mid(firstBreak + 1), &dialog);
    list->setReadOnly(true);
    list->setAccessibleName(heading->text());
    list->setMinimumSize(360, 240);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QPushButton* copy = buttons->addButton(qs(ownText("Kopieren")), QDialogButtonBox::ActionRole);
    QObject::connect(copy, &QPushButton::clicked, &dialog,
                     [message] { QGuiApplication::clipboard()->setText(message); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.exec();
}

bool QtHost::askYesNo(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::Question, qs(caption), qs(text),
                    QMessageBox::Yes | QMessageBox::No, dialogParent());
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtHost::inputQuery(const std::string& caption, const std::string& prompt,
                                              const std::string& proposal) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(qs(caption));
    // A title bar cuts a long question; the dialog shows it in full above the prompt.
    dialog.setLabelText(caption.empty() || caption == prompt
                            ? qs(prompt)
                            : "<b>" + qs(caption).toHtmlEscaped() + "</b><br>" +
                                  qs(prompt).toHtmlEscaped());
    dialog.setTextValue(qs(proposal));
    dialog.setMinimumWidth(inputDialogWidth(dialog.fontMetrics(), qs(caption), qs(prompt)));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

QString QtHost::lastFolder() const {
    return qs(m_window->state().options.lastFileFolder);
}

void QtHost::rememberFolder(const QFileDialog& dialog) {
    // Kept with the settings, so the next run's dialogs open there too.
    m_window->state().options.lastFileFolder = dialog.directory().absolutePath().toStdString();
}

std::optional<std::string> QtHost::chooseSaveFile(const std::string& proposedName,
                                                  const std::string& filter,
                                                  const std::string& defaultExt) {
    QFileDialog dialog(dialogParent(), QString(), lastFolder(), qtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(fileSuffix(defaultExt));
    dialog.selectFile(qs(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    rememberFolder(dialog);
    return dialog.selectedFiles().constFirst().toStdString();
}

std::optional<std::string> QtHost::chooseOpenFile(const std::string& filter,
                                                  const std::string& defaultExt) {
    QFileDialog dialog(dialogParent(), QString(), lastFolder(), qtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(fileSuffix(defaultExt));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    rememberFolder(dialog);
    return dialog.selectedFiles().constFirst().toStdString();
}

ModalResult QtHost::showNumberSelection(NumberSelection& selection) {
    return m_window->numberSelectionDialog().showModal(selection, m_window->state());
}

ModalResult QtHost::showDrawEntry(DrawEntryForm& form) {
    return DrawEntryDialog::edit(dialogParent(), form);
}

void QtHost::showReport(const AnalysisReport& report) {
    auto* window = m_window->findChild<ReportWindow*>("AnalysisReport");
    if (window == nullptr) {
        window = new ReportWindow(*this, m_window);
    }
    window->showReport(report);
    window->show();
    window->raise();
    window->activateWindow();
}

void QtHost::playSound(const std::string& fileName) {
    // A missing file or audio device must never disturb the check that asked for the sound.
    const QString path = resolveSoundFile(fileName, m_window->state().files.dataFolder);
    if (path.isEmpty() || QMediaDevices::defaultAudioOutput().isNull()) {
        return;
    }
    if (!m_sound) {
        m_sound = std::make_unique<QSoundEffect>();
    }
    const QUrl url = QUrl::fromLocalFile(path);
    if (m_sound->source() != url) {
        m_sound->setSource(url);
    }
    m_sound->play();
}

void QtHost::openWithShell(const std::string& target) {
    const QString t = qs(target);
    if (!QDesktopServices::openUrl(t.contains("://") ? QUrl(t) : QUrl::fromLocalFile(t))) {
        // Nothing on this desktop opens it: the user can still find the file.
        m_window->state().setStatus(1, ownText("Nicht geöffnet: %1", {target}));
    }
}

void QtHost::statusChanged(int panel, const std::string& text) {
    if (panel < 0 || panel > 1) {
        return;
    }
    m_status[static_cast<size_t>(panel)] = text;
    if (!m_statusPending) {
        m_statusPending = true;
        // Shown when the window next handles events: at the end of the operation, or at the
        // next pump of a long run.
        QTimer::singleShot(0, m_window, [this] { flushStatus(); });
    }
}

void QtHost::messageChanged(const std::string& /*text*/) {
    // The window reads the message from the model when it flushes.
    statusChanged(1, m_status[1]);
}

void QtHost::flushStatus() {
    if (!m_statusPending) {
        return;
    }
    m_statusPending = false;
    m_window->showStatusPanel(0, qs(m_status[0]));
    m_window->showStatusPanel(1, qs(m_status[1]));
    m_window->showMessageLine(qs(m_window->state().view.message));
}

bool QtHost::due(QElapsedTimer& timer) const {
    return !timer.isValid() || timer.elapsed() >= kPumpIntervalMs;
}

void QtHost::processEvents() {
    if (!due(m_lastPump)) {
        return;
    }
    m_lastPump.restart();
    // Each pump shows the model as it is now: the "Stoppen" caption from the first attempt on,
    // the rows written so far, the latest status text.
    m_renderPending = false;
    m_lastRender.restart();
    m_window->renderAll();
    flushStatus();
    pumpFiltered();
}

void QtHost::pumpFiltered() {
    // Only the stop controls, the page tabs and closing the window act meanwhile.
    RunInputFilter filter(
        {"TippsBerechnen", "Berechnen1", "AnalyseStoppen", "SpeedButton8", "StopRunning"});
    QCoreApplication::instance()->installEventFilter(&filter);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&filter);
}

void QtHost::pumpWhileWaiting() {
    if (due(m_lastPump)) {
        processEvents();
    } else {
        pumpFiltered();
    }
}

void QtHost::repaint() {
    if (!due(m_lastRender)) {
        if (!m_renderPending) {
            m_renderPending = true;
            QTimer::singleShot(0, m_window, [this] {
                if (m_renderPending) {
                    m_renderPending = false;
                    m_window->renderAll();
                }
            });
        }
        return;
    }
    m_lastRender.restart();
    m_renderPending = false;
    m_window->renderAll();
    flushStatus();
    // Paints at once without handling input, so a repaint never lets a click in.
    m_window->repaint();
}

void QtHost::setBusy(bool busy) {
    if (busy) {
        if (m_busyDepth++ == 0) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
    } else if (m_busyDepth > 0 && --m_busyDepth == 0) {
        QGuiApplication::restoreOverrideCursor();
    }
}

void QtHost::showPage(Page page) {
    m_window->switchToPage(page);
}

} // namespace tessaro::ui
