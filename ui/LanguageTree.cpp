/*
 * Walks Qt windows into a flat list of labelled elements (menu items, tab pages, buttons, labels,
 * group boxes, edits) with their caption, hint and a kept charset property, and writes edited
 * texts back into the widgets. kindOf decides whether an object takes part and as what, walksInto
 * decides which children are descended into, and walk combines them into one fixed order that both
 * nameUnnamed and the export use. Each exported element is stored twice, as editable text in
 * m_texts and as a Target holding a QPointer and a snapshot, so apply pairs them by index and
 * writes only what changed. QtLanguage separately swaps Qt's own translator and the default
 * locale.
 */
#include "LanguageTree.h"
#include "model/DateWindow.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <map>
#include <optional>

namespace tessaro::ui {

namespace {

// The character set an element carries; Qt draws every script without one, so it is only kept.
constexpr const char* kCharsetProperty = "charset";
// Reported for an element that never had the property set, so the export and apply agree until a
// language changes the value.
constexpr int kDefaultCharset = 1;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A tab page's parent is the QStackedWidget inside a QTabWidget; only when both hops match is the
// tab widget returned, any other parentage gives null.
QTabWidget* tabWidgetOf(const QWidget* page) {
    const auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    return stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// Radio buttons directly inside a "RadioGroup..." box are exported through the group's item list,
// not as elements of their own.
bool isOptionItem(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent != nullptr && qobject_cast<const QGroupBox*>(parent) != nullptr &&
           parent->objectName().startsWith("RadioGroup");
}

bool inStatusBar(const QWidget* w) {
    return qobject_cast<QStatusBar*>(w->parentWidget()) != nullptr;
}

/// The kind an object takes part as, or none.
std::optional<ElementKind> kindOf(QObject* o) {
    // Qt's internal helper objects carry names starting with "qt_"; walksInto skips them the same
    // way.
    if (o->objectName().startsWith("qt_")) {
        return std::nullopt;
    }
    if (auto* a = qobject_cast<QAction*>(o)) {
        const bool inMenu = qobject_cast<QMenu*>(a->parent()) != nullptr ||
                            qobject_cast<QMenuBar*>(a->parent()) != nullptr;
        // A submenu's own action stands for the menu, which is walked itself; an unnamed
        // action without text is the menu bar's own.
        const bool internal = a->objectName().isEmpty() && a->text().isEmpty();
        if (!inMenu || internal || a->isSeparator() || a->menu() != nullptr) {
            return std::nullopt;
        }
        return ElementKind::MenuItem;
    }
    if (auto* m = qobject_cast<QMenu*>(o)) {
        // The menu bar keeps an unnamed, untitled menu of its own for items that do not fit.
        if (m->objectName().isEmpty() && m->title().isEmpty()) {
            return std::nullopt;
        }
        return ElementKind::MenuItem;
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (w == nullptr) {
        return std::nullopt;
    }
    // Checked before every widget class, so a tab page counts as TabSheet whatever class it is.
    if (tabWidgetOf(w) != nullptr) {
        return ElementKind::TabSheet;
    }
    if (qobject_cast<QRadioButton*>(w) != nullptr) {
        return isOptionItem(w) ? std::nullopt : std::optional(ElementKind::RadioButton);
    }
    if (qobject_cast<QCheckBox*>(w) != nullptr) {
        return ElementKind::CheckBox;
    }
    if (qobject_cast<QToolButton*>(w) != nullptr) {
        return ElementKind::SpeedButton;
    }
    if (qobject_cast<QPushButton*>(w) != nullptr) {
        return ElementKind::Button;
    }
    if (qobject_cast<QLabel*>(w) != nullptr) {
        // Status bar panels show status texts, not captions.
        return inStatusBar(w) ? std::nullopt : std::optional(ElementKind::Label);
    }
    if (qobject_cast<QGroupBox*>(w) != nullptr) {
        return w->objectName().startsWith("RadioGroup") ? ElementKind::RadioGroup
                                                        : ElementKind::Panel;
    }
    // Date edits are spin boxes too; excluded here so the spinner check below does not turn them
    // into edits.
    if (qobject_cast<QDateTimeEdit*>(w) != nullptr) {
        return std::nullopt;
    }
    // A spinner is an edit with arrows: its number is user data, its hint is a caption.
    if (qobject_cast<QAbstractSpinBox*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr) {
        return ElementKind::Edit;
    }
    return std::nullopt;
}

/// Containers whose inner parts are Qt's own, not components; and the other windows, which
/// are walked as windows of their own.
bool walksInto(QObject* o) {
    // Spin boxes, tab bars and combo boxes hold Qt's own line edits and buttons; a dialog is
    // exported as its own window.
    return qobject_cast<QAbstractSpinBox*>(o) == nullptr && qobject_cast<QTabBar*>(o) == nullptr &&
           qobject_cast<QComboBox*>(o) == nullptr && qobject_cast<QDialog*>(o) == nullptr &&
           !o->objectName().startsWith("qt_");
}

// Depth first, each element visited before its children, so a container comes before what it
// holds.
template <typename F> void walk(QObject* o, F&& visit) {
    // A page control lists its pages in tab order.
    if (auto* tabs = qobject_cast<QTabWidget*>(o)) {
        for (int i = 0; i < tabs->count(); ++i) {
            visit(tabs->widget(i), ElementKind::TabSheet);
            // The tab widget's stack and tab bar are never walked; the early return keeps the
            // pages from being visited a second time through children().
            walk(tabs->widget(i), visit);
        }
        return;
    }
    for (QObject* child : o->children()) {
        if (const auto kind = kindOf(child)) {
            visit(child, *kind);
        }
        // Independent of the kind: an object that does not take part can still hold parts that do.
        if (walksInto(child)) {
            walk(child, visit);
        }
    }
}

QString namePrefix(ElementKind kind) {
    switch (kind) {
    case ElementKind::MenuItem:
        return "N";
    case ElementKind::Label:
        return "Label";
    case ElementKind::Panel:
        return "Panel";
    case ElementKind::Button:
        return "Button";
    case ElementKind::SpeedButton:
        return "SpeedButton";
    case ElementKind::CheckBox:
        return "CheckBox";
    case ElementKind::RadioButton:
        return "RadioButton";
    case ElementKind::TabSheet:
        return "TabSheet";
    case ElementKind::RadioGroup:
        return "RadioGroup";
    case ElementKind::Edit:
        return "Edit";
    }
    // Only reached for a value outside the enum.
    return "Element"; // literal: a name prefix
}

/// Names the unnamed elements of a window: their kind's prefix and the next number after the
/// highest one of that prefix in the window. The walk order is fixed, so the names are too.
void nameUnnamed(QWidget* window) {
    // Highest number per prefix among names already in the window; the lazy letters and anchored
    // digits split "Label35" into "Label" and 35, while "Tipp1Edit" does not match.
    std::map<QString, int> highest;
    const QRegularExpression numbered("^([A-Za-z]+?)(\\d+)$");
    // All descendants, including ones the walk skips, so a new name never repeats any existing
    // one.
    for (QObject* o : window->findChildren<QObject*>()) {
        if (const auto m = numbered.match(o->objectName()); m.hasMatch()) {
            int& h = highest[m.captured(1)];
            h = std::max(h, m.captured(2).toInt());
        }
    }
    walk(window, [&highest](QObject* o, ElementKind kind) {
        if (o->objectName().isEmpty()) {
            const QString prefix = namePrefix(kind);
            // A prefix not yet seen starts at 0, so the first unnamed label becomes "Label1"; with
            // "Label35" present it becomes "Label36".
            o->setObjectName(prefix + QString::number(++highest[prefix]));
        }
    });
}

// A tab page's caption lives in its tab widget at the page's index; edits and other objects give
// an empty caption.
QString captionOf(QObject* o, ElementKind kind) {
    if (kind == ElementKind::TabSheet) {
        auto* page = static_cast<QWidget*>(o);
        QTabWidget* tabs = tabWidgetOf(page);
        return tabs->tabText(tabs->indexOf(page));
    }
    if (auto* a = qobject_cast<QAction*>(o)) {
        return a->text();
    }
    if (auto* m = qobject_cast<QMenu*>(o)) {
        return m->title();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        return b->text();
    }
    if (auto* l = qobject_cast<QLabel*>(o)) {
        return l->text();
    }
    if (auto* g = qobject_cast<QGroupBox*>(o)) {
        return g->title();
    }
    return {};
}

// Mirrors captionOf; objects of any other type are left unchanged.
void setCaption(QObject* o, ElementKind kind, const QString& text) {
    if (kind == ElementKind::TabSheet) {
        auto* page = static_cast<QWidget*>(o);
        QTabWidget* tabs = tabWidgetOf(page);
        tabs->setTabText(tabs->indexOf(page), text);
    } else if (auto* a = qobject_cast<QAction*>(o)) {
        a->setText(text);
    } else if (auto* m = qobject_cast<QMenu*>(o)) {
        m->setTitle(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        b->setText(text);
    } else if (auto* l = qobject_cast<QLabel*>(o)) {
        l->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
        g->setTitle(text);
    }
}

// A menu item's hint is its status text; a widget's is its tooltip.
QString hintOf(QObject* o, ElementKind kind) {
    if (kind == ElementKind::TabSheet) {
        auto* page = static_cast<QWidget*>(o);
        QTabWidget* tabs = tabWidgetOf(page);
        return tabs->tabToolTip(tabs->indexOf(page));
    }
    if (auto* a = qobject_cast<QAction*>(o)) {
        return a->statusTip();
    }
    // Everything else reaching here is a widget (menus included), whose hint is its tooltip.
    return static_cast<QWidget*>(o)->toolTip();
}

void setHint(QObject* o, ElementKind kind, const QString& text) {
    if (kind == ElementKind::TabSheet) {
        auto* page = static_cast<QWidget*>(o);
        QTabWidget* tabs = tabWidgetOf(page);
        tabs->setTabToolTip(tabs->indexOf(page), text);
    } else if (auto* a = qobject_cast<QAction*>(o)) {
        a->setStatusTip(text);
    } else {
        static_cast<QWidget*>(o)->setToolTip(text);
    }
}

int charsetOf(const QObject* o) {
    const QVariant v = o->property(kCharsetProperty);
    return v.isValid() ? v.toInt() : kDefaultCharset;
}

/// The radio buttons of an option group, in order.
QList<QRadioButton*> itemsOf(QWidget* box) {
    // Only direct children count as the group's items.
    return box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

} // namespace

LanguageTree::LanguageTree(std::vector<LanguageWindow> windows) {
    for (const LanguageWindow& w : windows) {
        // Naming first makes every exported name non-empty and unique within the window.
        nameUnnamed(w.window);
        const std::string owner = w.owner.toStdString();
        walk(w.window, [&](QObject* o, ElementKind kind) {
            // Elements and targets are pushed in the same order; apply relies on the shared index.
            UiElement e{owner,
                        o->objectName().toStdString(),
                        kind,
                        kind == ElementKind::Edit ? std::string()
                                                  : captionOf(o, kind).toStdString(),
                        hintOf(o, kind).toStdString(),
                        charsetOf(o)};
            m_texts.elements.push_back(e);
            m_targets.push_back({o, kind, std::move(e)});
        });
        // The generator's option groups are the main window's.
        if (w.owner != "Form1") {
            continue;
        }
        for (const char* name : {"RadioGroup1", "RadioGroup2"}) {
            auto* box = w.window->findChild<QGroupBox*>(name);
            if (box == nullptr) {
                continue;
            }
            OptionGroupItems group{name, {}, -1};
            const QList<QRadioButton*> items = itemsOf(box);
            for (int i = 0; i < items.size(); ++i) {
                // Buttons after the first hidden one are not exported, even if visible; selected
                // stays -1 when no shown button is checked.
                if (items[i]->isHidden()) {
                    break;
                }
                group.items.push_back(items[i]->text().toStdString());
                if (items[i]->isChecked()) {
                    group.selected = i;
                }
            }
            m_texts.optionGroups.push_back(group);
            m_groups.push_back({box, std::move(group)});
        }
    }
}

// Compares against the export snapshot, not the widget's current text; the charset property is
// written only on a change, even with all set.
void LanguageTree::apply(bool all) const {
    // Bounded by both lists, so a handler that shortened the texts only leaves the rest untouched.
    for (size_t i = 0; i < m_targets.size() && i < m_texts.elements.size(); ++i) {
        const Target& t = m_targets[i];
        const UiElement& now = m_texts.elements[i];
        // The QPointer is null once its widget was deleted.
        if (t.object == nullptr) {
            continue;
        }
        if (t.kind != ElementKind::Edit && (all || now.caption != t.exported.caption)) {
            setCaption(t.object, t.kind, qs(now.caption));
        }
        if (all || now.hint != t.exported.hint) {
            setHint(t.object, t.kind, qs(now.hint));
        }
        if (now.charset != t.exported.charset) {
            t.object->setProperty(kCharsetProperty, now.charset);
        }
    }
    for (size_t g = 0; g < m_groups.size() && g < m_texts.optionGroups.size(); ++g) {
        const Group& group = m_groups[g];
        const OptionGroupItems& now = m_texts.optionGroups[g];
        if (group.box == nullptr) {
            continue;
        }
        // The generator knows as many options as the group has buttons: a longer list is cut,
        // a shorter one hides the buttons past its end.
        const QList<QRadioButton*> items = itemsOf(group.box);
        for (int i = 0; i < items.size(); ++i) {
            const bool shown = static_cast<size_t>(i) < now.items.size();
            if (shown) {
                items[i]->setText(qs(now.items[static_cast<size_t>(i)]));
            }
            items[i]->setVisible(shown);
        }
        // An auto-exclusive radio button that is checked cannot be unchecked by setChecked(false),
        // hence exclusivity is switched off around it.
        if (now.selected < 0) {
            for (QRadioButton* item : items) {
                item->setAutoExclusive(false);
                item->setChecked(false);
                item->setAutoExclusive(true);
            }
        } else if (now.selected < items.size()) {
            items[now.selected]->setChecked(true);
        }
    }
}

// Both trees use the same owner and pair elements by object name; since unnamed parts are numbered
// in walk order, windows built alike get matching names. Elements without a counterpart keep their
// texts, and option groups are not copied because the owner is not "Form1".
void LanguageTree::copyTexts(QWidget* from, QWidget* to) {
    // literal: an owner name that only pairs the two walks
    const LanguageTree source({{"Window", from}});
    LanguageTree target({{"Window", to}}); // literal: as above
    for (UiElement& e : target.m_texts.elements) {
        for (const UiElement& s : source.m_texts.elements) {
            if (s.name == e.name) {
                e.caption = s.caption;
                e.hint = s.hint;
                e.charset = s.charset;
                break;
            }
        }
    }
    // Writes only what differs from the target's own export.
    target.apply();
}

void QtLanguage::apply(const Language& language, const std::vector<QWidget*>& windows) {
    // The translation file sought is "qtbase_" plus the locale's name in Qt's translations folder.
    const QLocale locale(QString::fromLatin1(language.localeName));
    auto translator = std::make_unique<QTranslator>();
    const bool loaded =
        translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The old translator is removed before it is destroyed, since the application still refers to
    // it; if loading failed, none stays installed and Qt shows its untranslated texts.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (loaded) {
        QCoreApplication::installTranslator(translator.get());
        m_translator = std::move(translator);
    }
    // Set even when no translation loaded, so dates and calendars still follow the language.
    QLocale::setDefault(locale);
    for (QWidget* w : windows) {
        w->setLocale(locale);
    }
}

} // namespace tessaro::ui
