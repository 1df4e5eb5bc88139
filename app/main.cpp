// Process start of the desktop program: the application and its title, the command line, the
// main window (which creates the secondary windows after itself), and the message loop.
#include "MainWindow.h"
#include "model/Startup.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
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

    tessaro::ui::MainWindow window(options);
    window.show();
    return QApplication::exec();
}
