// The windows' labelled elements as the core's language handlers see them: a flat list in walk
// order (windows in creation order, inside each its components depth first, a container before
// what it holds) that is exported from the widgets and applied back after a language changed it.
// Also the Qt side of a language: Qt's own texts (standard buttons, file dialogs) and the
// calendars follow it.
#pragma once

#include "model/Language.h"

#include <QPointer>
#include <QString>
#include <QTranslator>
#include <QWidget>

#include <memory>
#include <vector>

class QObject;

namespace tessaro::ui {

/// A window the language walks, with the name its entries carry ("Form1", "Form3", ...).
struct LanguageWindow {
    QString owner;
    QWidget* window = nullptr;
};

class LanguageTree {
public:
    /// Walks the windows; components that would take part but have no name get a stable one
    /// first (kind + number), so every element has an entry of its own.
    explicit LanguageTree(std::vector<LanguageWindow> windows);

    /// The elements and the generator's two option groups as they are now.
    const UiTexts& texts() const { return m_texts; }
    UiTexts& texts() { return m_texts; }
    /// Writes what differs from the export back into the widgets; everything with all set
    /// (after Qt has put back its own texts, say those of a dialog's standard buttons).
    void apply(bool all = false) const;

    /// Copies captions, hints and character sets from one window to a window of the same
    /// kind (a fresh entry window takes the language of the one created at start).
    static void copyTexts(QWidget* from, QWidget* to);

private:
    struct Target {
        QPointer<QObject> object;
        ElementKind kind;
        UiElement exported;
    };
    struct Group {
        QPointer<QWidget> box;
        OptionGroupItems exported;
    };
    std::vector<Target> m_targets;
    std::vector<Group> m_groups;
    UiTexts m_texts;
};

/// Qt's own texts and the calendars in the language: loads Qt's translation of the language
/// from the system's translations and makes its locale the default and the windows' locale.
class QtLanguage {
public:
    void apply(const Language& language, const std::vector<QWidget*>& windows);

private:
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace tessaro::ui
