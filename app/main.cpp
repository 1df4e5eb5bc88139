// Process start of the desktop program: the application and its title, the command line, the
// settings store, the main window (which creates the secondary windows after itself), and the
// message loop.
#include "BatchHost.h"
#include "MainWindow.h"
#include "QSettingsStore.h"
#include "base/DataFolder.h"
#include "base/FolderLock.h"
#include "history/DrawFile.h"
#include "model/BatchMode.h"
#include "model/Startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMessageBox>

#include <filesystem>

#include <iostream>
#include <string>
#include <vector>

namespace {

/// "tessaro D FILE.qtf" loads the tips, stores the settings and ends: no window, no dialog, no
/// update. Messages go to standard error; a failure ends with exit code 1.
bool commandLineMode(int argc, char* argv[], tessaro::StartupOptions& options) {
    std::vector<std::string> raw(argv + 1, argv + argc);
    return tessaro::parseStartupArguments(raw, options).ok() && !options.arguments.empty() &&
           options.arguments[0] == "D";
}

int runCommandLineMode(int argc, char* argv[], const tessaro::StartupOptions& options) {
    QCoreApplication app(argc, argv);
    tessaro::app::BatchHost host;
    tessaro::MainState state(host);
    tessaro::app::QSettingsStore settings;
    const std::string folder =
        options.dataFolder.empty() ? tessaro::defaultDataFolder() : options.dataFolder;
    const std::string tips = options.arguments.size() > 1 ? options.arguments[1] : std::string();
    if (const tessaro::Status s = tessaro::loadTipFileIntoSettings(state, settings, folder, tips);
        !s) {
        host.showMessage(s.message());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (tessaro::StartupOptions batch; commandLineMode(argc, argv, batch)) {
        return runCommandLineMode(argc, argv, batch);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessaro");
    QApplication::setApplicationVersion(TESSARO_VERSION);
    // No application display name: Qt would append it to every window title ("... — Brandels
    // Lotto"); the message boxes name it themselves (QtHost).

    QCommandLineParser parser;
    parser.setApplicationDescription("Brandels Tessaro: Lotto-Assistent 6 aus 49");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataOption(
        "data",
        "Datenordner (Vorgabe: der Programmordner, wenn beschreibbar, sonst der "
        "Datenordner des Benutzers)",
        "ordner");
    parser.addOption(dataOption);
    parser.addPositionalArgument("D", "Stapelbetrieb: \"D DATEI\" lädt die Tippdatei und endet");
    parser.addPositionalArgument("datei", "Tippdatei für den Stapelbetrieb", "[datei]");
    // Qt has taken its own options out of argv; process() ends the program on --help, --version
    // and unknown options with Qt's usual text.
    parser.process(app);

    tessaro::StartupOptions options;
    options.dataFolder = parser.value(dataOption).toStdString();
    if (parser.isSet(dataOption) && options.dataFolder.empty()) {
        std::cerr << "--data expects a folder\n";
        return 2;
    }
    for (const QString& a : parser.positionalArguments()) {
        options.arguments.push_back(a.toStdString());
    }

    // The window is a writer of the data folder from start to close: a second window, or a
    // command-line import, waits for it and then gives up with the holder's process id.
    const std::string folder =
        options.dataFolder.empty() ? tessaro::defaultDataFolder() : options.dataFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    tessaro::FolderLock lock;
    if (const tessaro::Status status = lock.acquire(folder); !status) {
        QMessageBox::critical(nullptr, "Brandels Lotto", QString::fromStdString(status.message()));
        return 1;
    }
    tessaro::removeStaleDataTemporaries(folder);

    tessaro::app::QSettingsStore settings;
    tessaro::ui::MainWindow window(options);
    window.setSettingsStore(&settings);
    window.show();
    return QApplication::exec();
}
