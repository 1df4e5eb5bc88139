// tessaro-screens LAND SAMPLE.csv OUTDIR [CODE ...]: photographs every page of the window (and
// the entry and number selection windows) in each language, on the sample history, as
// OUTDIR/<code>-<page>.png, and lists the texts that do not fit their control. A look at a new
// translation before it ships.
#include "MainWindow.h"
#include "NumberSelectionDialog.h"
#include "SampleWindow.h"
#include "model/Language.h"
#include "model/SettingsStore.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

/// The width a control's text needs beside its indicator or inside its frame.
int neededWidth(const QWidget* w, const QString& text) {
    const QFontMetrics fm(w->font());
    int width = fm.horizontalAdvance(QString(text).remove('&'));
    if (qobject_cast<const QCheckBox*>(w) != nullptr || qobject_cast<const QRadioButton*>(w)) {
        width += w->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                 w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + 2;
    } else if (qobject_cast<const QAbstractButton*>(w) != nullptr) {
        width += 8;
    }
    return width;
}

/// Lists the visible controls of a window whose single-line text is wider than they are, each
/// once per language.
int reportClipped(const QString& code, QWidget* window, QSet<QString>& reported) {
    int clipped = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible() || reported.contains(w->objectName())) {
            continue;
        }
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && button->icon().isNull()) {
            text = button->text();
        }
        if (text.isEmpty() || text.contains('\n') || w->objectName().startsWith("qt_")) {
            continue;
        }
        const int need = neededWidth(w, text);
        if (need > w->width()) {
            ++clipped;
            reported.insert(w->objectName());
            std::printf("%s %s/%s: \"%s\" needs %d px, has %d\n", qPrintable(code),
                        qPrintable(window->objectName()), qPrintable(w->objectName()),
                        qPrintable(text), need, w->width());
        }
    }
    return clipped;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "Aufruf: tessaro-screens LAND SAMPLE.csv AUSGABEORDNER [CODE ...]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
    int clipped = 0;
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
            clipped += reportClipped(QString::fromStdString(code), &window, reported);
        }
        if (auto* entry = window.findChild<QDialog*>("TForm3")) {
            entry->show();
            tessaro::tools::settle();
            entry->grab().save(prefix + "eingabe.png");
            clipped += reportClipped(QString::fromStdString(code), entry, reported);
            entry->hide();
        }
        auto& selection = window.numberSelectionDialog();
        selection.show();
        tessaro::tools::settle();
        selection.grab().save(prefix + "zahlenwahl.png");
        clipped += reportClipped(QString::fromStdString(code), &selection, reported);
        selection.hide();
        window.close();
    }
    std::printf("%d texts do not fit\n", clipped);
    return 0;
}
