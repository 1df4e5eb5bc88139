// tessaro-screens LAND SAMPLE.csv OUTDIR [CODE ...]: photographs every page of the window (and
// the entry and number selection windows) in each language, on the sample history, as
// OUTDIR/<code>-<page>.png, and lists what is wrong with the layout: texts that do not fit their
// control, controls over another control's words, accelerators on the same letter. A look at a
// new translation before it ships; exits 1 when it found anything.
#include "LayoutFindings.h"
#include "MainWindow.h"
#include "NumberSelectionDialog.h"
#include "SampleWindow.h"
#include "model/Files.h"
#include "model/Language.h"
#include "model/SettingsStore.h"
#include "model/TipSheet.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

/// Lists what is wrong with the layout of a window as shown now, each finding once per
/// language.
int reportFindings(const QString& code, QWidget* window, QSet<QString>& reported) {
    int count = 0;
    const QStringList found = tessaro::tools::clippedTexts(window) +
                              tessaro::tools::coveredTexts(window) +
                              tessaro::tools::acceleratorClashes(window);
    for (const QString& finding : found) {
        if (!reported.contains(finding)) {
            reported.insert(finding);
            ++count;
            std::printf("%s %s\n", qPrintable(code), qPrintable(finding));
        }
    }
    return count;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "Aufruf: tessaro-screens LAND SAMPLE.csv AUSGABEORDNER [CODE ...]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen"); // a platform given stays: a real display
    }
    QApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(out);
    std::vector<std::string> codes;
    for (int i = 4; i < argc; ++i) {
        codes.emplace_back(argv[i]);
    }
    if (codes.empty()) {
        for (const tessaro::Language& l : tessaro::languagesInMenuOrder()) {
            codes.emplace_back(l.code);
        }
    }

    QTemporaryDir data;
    const std::string home = QDir(data.path()).absolutePath().toStdString() + "/";
    if (const tessaro::Status s = tessaro::tools::importSample(home, argv[2]); !s) {
        std::fprintf(stderr, "tessaro-screens: %s\n", s.message().c_str());
        return 1;
    }
    QDir().mkpath(QString::fromStdString(home + "land"));
    for (const QFileInfo& f : QDir(QString::fromLocal8Bit(argv[1])).entryInfoList(QDir::Files)) {
        QFile::copy(f.absoluteFilePath(), QString::fromStdString(home + "land/") + f.fileName());
    }

    tessaro::StartupOptions options;
    options.dataFolder = home;
    int findings = 0;
    for (const std::string& code : codes) {
        const tessaro::Language* language = tessaro::languageOfCode(code);
        if (language == nullptr) {
            std::fprintf(stderr, "tessaro-screens: unknown language %s\n", code.c_str());
            return 2;
        }
        // A start with the language stored, as a user who chose it sees the window.
        tessaro::MemorySettingsStore store;
        store.writeInteger("Sprache", language->storedValue);
        tessaro::ui::MainWindow window(options);
        window.setSettingsStore(&store);
        window.show();
        tessaro::tools::settle();
        const QString prefix = out + "/" + QString::fromStdString(code) + "-";
        QSet<QString> reported;
        auto* inner = window.findChild<QTabWidget*>("PageControl2");
        const struct {
            tessaro::Page page;
            int innerTab;
            const char* name;
        } shots[] = {{tessaro::Page::TipSheet, -1, "lottotipp"},
                     {tessaro::Page::Conditions, 0, "statistisch"},
                     {tessaro::Page::Conditions, 1, "optimierung"},
                     {tessaro::Page::Conditions, 2, "mathematisch"},
                     {tessaro::Page::Conditions, 3, "allgemein"},
                     {tessaro::Page::Chart, -1, "diagramm"},
                     {tessaro::Page::History, -1, "datenbank"},
                     {tessaro::Page::Internet, -1, "internet"}};
        for (const auto& shot : shots) {
            window.switchToPage(shot.page);
            if (shot.innerTab >= 0) {
                inner->setCurrentIndex(shot.innerTab);
            }
            window.renderAll();
            tessaro::tools::settle();
            window.grab().save(prefix + shot.name + ".png");
            findings += reportFindings(QString::fromStdString(code), &window, reported);
            // A larger window scales fonts and places apart: look again at a few sizes.
            const QSize design = window.size();
            for (const double factor : {1.3, 1.6, 1.9}) {
                window.resize((design.toSizeF() * factor).toSize());
                tessaro::tools::settle();
                findings += reportFindings(QString::fromStdString(code), &window, reported);
            }
            window.resize(design);
            tessaro::tools::settle();
        }
        if (auto* entry = window.findChild<QDialog*>("TForm3")) {
            entry->show();
            tessaro::tools::settle();
            entry->grab().save(prefix + "eingabe.png");
            findings += reportFindings(QString::fromStdString(code), entry, reported);
            entry->hide();
        }
        auto& selection = window.numberSelectionDialog();
        selection.show();
        tessaro::tools::settle();
        selection.grab().save(prefix + "zahlenwahl.png");
        findings += reportFindings(QString::fromStdString(code), &selection, reported);
        selection.hide();
        window.close();
    }
    std::printf("%d findings\n", findings);
    return findings == 0 ? 0 : 1;
}
