// Builds the user guide "Tessaro.pdf" from its Markdown text: the real main window is started
// offscreen on the sample history, each page is photographed, and the text with the pictures is
// printed to PDF. Run by the build, so the pictures always show the window as it is.
//
//   tessaro-guide GUIDE.md SAMPLE.csv OUT.pdf
#include "MainWindow.h"
#include "SampleWindow.h"
#include "model/TipSheet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>
#include <utility>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: tessaro-guide GUIDE.md SAMPLE.csv OUT.pdf\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Brandels Lotto");

    QTemporaryDir data;
    if (!data.isValid()) {
        std::fprintf(stderr, "tessaro-guide: no temporary folder\n");
        return 1;
    }
    const std::string home = QDir(data.path()).absolutePath().toStdString() + "/";
    const tessaro::Status imported = tessaro::tools::importSample(home, argv[2]);
    if (!imported) {
        std::fprintf(stderr, "tessaro-guide: %s\n", imported.message().c_str());
        return 1;
    }

    tessaro::StartupOptions options;
    options.dataFolder = home;
    tessaro::ui::MainWindow window(options);
    window.show();
    tessaro::tools::settle();
    const struct {
        tessaro::Page page;
        const char* file;
    } shots[] = {{tessaro::Page::TipSheet, "lottotipp.png"},
                 {tessaro::Page::Conditions, "berechnung.png"},
                 {tessaro::Page::Chart, "diagramm.png"},
                 {tessaro::Page::History, "datenbank.png"}};
    std::vector<std::pair<QString, QImage>> pictures;
    for (const auto& shot : shots) {
        window.switchToPage(shot.page);
        window.renderAll();
        tessaro::tools::settle();
        const QImage picture = window.grab().toImage();
        if (picture.isNull()) {
            std::fprintf(stderr, "tessaro-guide: no picture of %s\n", shot.file);
            return 1;
        }
        pictures.emplace_back(shot.file, picture);
    }
    window.close();

    QTextDocument guide;
    guide.setDefaultFont(QFont("Liberation Sans", 10));
    std::string markdown;
    if (const tessaro::Status read = tessaro::readTextFile(argv[1], markdown); !read) {
        std::fprintf(stderr, "tessaro-guide: %s\n", read.message().c_str());
        return 1;
    }
    guide.setMarkdown(QString::fromStdString(markdown));
    // After the text: setting the text clears the document's resources.
    for (const auto& [name, picture] : pictures) {
        guide.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    }

    QPdfWriter pdf(QString::fromLocal8Bit(argv[3]));
    pdf.setTitle("Tessaro – Benutzerhandbuch");
    pdf.setCreator("Tessaro");
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setResolution(96); // the screenshots keep their on-screen size

    // Page by page on the document itself: printing a copy would lose the pictures.
    QPainter painter(&pdf);
    const QRectF page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    guide.setPageSize(page.size());
    for (int i = 0; i < guide.pageCount(); ++i) {
        if (i > 0) {
            pdf.newPage();
        }
        const QRectF shown(0, i * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -shown.top());
        guide.drawContents(&painter, shown);
        painter.restore();
    }
    painter.end();
    return QFile::exists(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
