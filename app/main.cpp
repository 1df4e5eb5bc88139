// Process start of the desktop program: the application and its title, the command line, the
// settings store, the main window (which creates the secondary windows after itself), and the
// message loop.
#include "MainWindow.h"
#include "QSettingsStore.h"
#include "model/Startup.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

namespace {

/// "tessaro D FILE.qtf" loads the tips, stores the settings and ends: it needs no display.
bool commandLineMode(int argc, char* argv[]) {
    std::vector<std::string> raw(argv + 1, argv + argc);
    tessaro::StartupOptions options;
    return tessaro::parseStartupArguments(raw, options).ok() && !options.arguments.empty() &&
           options.arguments[0] == "D";
}

} // namespace

int main(int argc, char* argv[]) {
    if (commandLineMode(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessaro");
    QApplication::setApplicationDisplayName("Brandels Lotto");

    // Qt has taken its own options out of argv; what is left belongs to the program.
    std::vector<std::string> args;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        args.push_back(arguments[i].toStdString());
    }
    tessaro::StartupOptions options;
    if (const tessaro::Status status = tessaro::parseStartupArguments(args, options); !status) {
        std::cerr << status.message() << "\n";
        return 2;
    }

    tessaro::app::QSettingsStore settings;
    tessaro::ui::MainWindow window(options);
    window.setSettingsStore(&settings);
    window.show();
    return QApplication::exec();
}
