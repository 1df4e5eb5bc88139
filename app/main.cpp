// Process start of the desktop program: the application object, its title, and the windows.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Brandels Lotto");
    QWidget window;
    window.setWindowTitle("Brandels Tessaro Griechenland");
    window.show();
    return QApplication::exec();
}
