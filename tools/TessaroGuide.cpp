// Builds the user guide "Tessaro.pdf" from its Markdown text: the real main window is started
// offscreen on the sample history, each page is photographed, and the text with the pictures is
// printed to PDF. Run by the build, so the pictures always show the window as it is.
//
//   tessaro-guide GUIDE.md SAMPLE.csv OUT.pdf
#include "MainWindow.h"
#include "formats/Csv.h"
#include "history/DrawFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPageSize>
#include <QPdfWriter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::string readAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void settle() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: tessaro-guide GUIDE.md SAMPLE.csv OUT.pdf\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Brandels Lotto");

    QTemporaryDir data;
    QTemporaryDir pictures;
    if (!data.isValid() || !pictures.isValid()) {
        std::fprintf(stderr, "tessaro-guide: no temporary folder\n");
        return 1;
    }
    const std::string home = QDir(data.path()).absolutePath().toStdString() + "/";
    tessaro::ImportReport report;
    const tessaro::Status imported =
        tessaro::importDrawCsv(tessaro::DrawFile(home + "ZahlenGR.dat"), readAll(argv[2]),
                               home + "ZahlenGR.dat~", report);
    if (!imported) {
        std::fprintf(stderr, "tessaro-guide: %s\n", imported.message().c_str());
        return 1;
    }

    tessaro::StartupOptions options;
    options.dataFolder = home;
    tessaro::ui::MainWindow window(options);
    window.show();
    settle();
    const struct {
        tessaro::Page page;
        const char* file;
    } shots[] = {{tessaro::Page::Lottotipp, "lottotipp.png"},
                 {tessaro::Page::Berechnung, "berechnung.png"},
                 {tessaro::Page::Diagramm, "diagramm.png"},
                 {tessaro::Page::Datenbank, "datenbank.png"}};
    for (const auto& shot : shots) {
        window.switchToPage(shot.page);
        window.renderAll();
        settle();
        if (!window.grab().save(QDir(pictures.path()).filePath(shot.file))) {
            std::fprintf(stderr, "tessaro-guide: cannot save %s\n", shot.file);
            return 1;
        }
    }
    window.close();

    QTextDocument guide;
    guide.setBaseUrl(QUrl::fromLocalFile(QDir(pictures.path()).absolutePath() + "/"));
    guide.setDefaultFont(QFont("Liberation Sans", 10));
    guide.setMarkdown(QString::fromStdString(readAll(argv[1])));

    QPdfWriter pdf(QString::fromLocal8Bit(argv[3]));
    pdf.setTitle("Tessaro – Benutzerhandbuch");
    pdf.setCreator("Tessaro");
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setResolution(96); // the screenshots keep their on-screen size
    guide.print(&pdf);
    return QFile::exists(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
