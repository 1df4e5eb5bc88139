#include "LayoutFindings.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>

#include <vector>

namespace tessaro::tools {

namespace {

QString where(const QWidget* window, const QWidget* w) {
    return window->objectName() + "/" + w->objectName();
}

/// Shown now: visible up to the window, and not one of Qt's own inner parts.
bool shown(const QWidget* w, const QWidget* window) {
    if (w->window() != window || !w->isVisible() || w->objectName().startsWith("qt_")) {
        return false;
    }
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget()) {
        // The parts of a spinner, a list or a tab bar are the control's, not controls.
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QTabBar*>(p)) {
            return false;
        }
    }
    return true;
}

/// A status bar panel that stretches: it shows what an operation reports, in full in the
/// message line, not a caption of the layout.
bool messagePanel(const QWidget* w) {
    return qobject_cast<const QStatusBar*>(w->parentWidget()) != nullptr &&
           w->minimumWidth() != w->maximumWidth();
}

/// The single-line text a control shows beside its indicator or in its frame; empty for none.
QString shownText(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap() || Qt::mightBeRichText(label->text()) || messagePanel(w)) {
            return {};
        }
        return label->buddy() != nullptr ? QString(label->text()).remove('&') : label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w);
        button && button->icon().isNull()) {
        return QString(button->text()).remove('&');
    }
    return {};
}

bool hasIndicator(const QWidget* w) {
    return qobject_cast<const QCheckBox*>(w) != nullptr ||
           qobject_cast<const QRadioButton*>(w) != nullptr;
}

int indicatorSpace(const QWidget* w) {
    return w->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
           w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
}

/// The rectangles of the words of a control's text, in the window's coordinates.
std::vector<QRect> wordRects(const QWidget* w, const QWidget* window) {
    const QString text = shownText(w);
    if (text.isEmpty() || text.contains('\n')) {
        return {};
    }
    const QFontMetrics fm(w->font());
    const int width = fm.horizontalAdvance(text);
    QRect area = w->contentsRect();
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        align = label->alignment();
    } else if (hasIndicator(w)) {
        area.setLeft(area.left() + indicatorSpace(w));
    } else {
        align = Qt::AlignCenter;
    }
    int x = area.left();
    if (align & Qt::AlignHCenter) {
        x += (area.width() - width) / 2;
    } else if (align & Qt::AlignRight) {
        x = area.right() - width;
    }
    const int top = area.top() + (area.height() - fm.height()) / 2;
    const QPoint origin = w->mapTo(window, QPoint(0, 0));
    std::vector<QRect> words;
    int i = 0;
    while (i < text.size()) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        int end = i;
        while (end < text.size() && !text[end].isSpace()) {
            ++end;
        }
        const int left = x + fm.horizontalAdvance(text.left(i));
        words.push_back(QRect(left, top, fm.horizontalAdvance(text.mid(i, end - i)), fm.height())
                            .translated(origin));
        i = end;
    }
    return words;
}

QString wordAt(const QWidget* w, int index) {
    return shownText(w).split(' ', Qt::SkipEmptyParts).value(index);
}

/// Controls that paint their whole rectangle: whatever lies under them is hidden.
bool opaque(const QWidget* w) {
    return qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
           qobject_cast<const QLineEdit*>(w) != nullptr ||
           qobject_cast<const QComboBox*>(w) != nullptr ||
           (qobject_cast<const QAbstractButton*>(w) != nullptr && !hasIndicator(w));
}

/// What a control covers: its rectangle when it paints it all, else its words and indicator.
std::vector<QRect> coveringRects(const QWidget* w, const QWidget* window) {
    if (opaque(w)) {
        return {QRect(w->mapTo(window, QPoint(0, 0)), w->size())};
    }
    std::vector<QRect> rects = wordRects(w, window);
    if (hasIndicator(w)) {
        const int side = w->style()->pixelMetric(QStyle::PM_IndicatorWidth);
        rects.push_back(
            QRect(w->mapTo(window, QPoint(0, (w->height() - side) / 2)), QSize(side, side)));
    }
    return rects;
}

/// The ancestor of w that is a direct child of root (w itself when it is one).
const QWidget* branchUnder(const QWidget* root, const QWidget* w) {
    while (w->parentWidget() != root) {
        w = w->parentWidget();
    }
    return w;
}

/// True when other is painted after w where they meet: at their nearest common parent, the
/// branch holding other comes later among its children.
bool paintedOver(const QWidget* other, const QWidget* w) {
    const QWidget* common = w->parentWidget();
    while (common != nullptr && !common->isAncestorOf(other)) {
        common = common->parentWidget();
    }
    if (common == nullptr) {
        return false;
    }
    const QObjectList& children = common->children();
    return children.indexOf(branchUnder(common, other)) > children.indexOf(branchUnder(common, w));
}

/// Where keyboard accelerators of one window meet: a name for the scope and the texts in it.
struct AcceleratorScope {
    QString name;
    QStringList texts;
};

void addClashes(const AcceleratorScope& scope, QStringList& found) {
    QMap<int, QString> first;
    for (const QString& text : scope.texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) {
            continue;
        }
        const int code = key[0].toCombined();
        if (first.contains(code)) {
            found << QString("%1: %2 on \"%3\" and \"%4\"")
                         .arg(scope.name, key.toString(), first[code], text);
        } else {
            first.insert(code, text);
        }
    }
}

} // namespace

QStringList clippedTexts(QWidget* window) {
    QStringList found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!shown(w, window)) {
            continue;
        }
        const QString text = shownText(w);
        if (text.isEmpty() || text.contains('\n')) {
            continue;
        }
        int need = QFontMetrics(w->font()).horizontalAdvance(text);
        if (hasIndicator(w)) {
            need += indicatorSpace(w) + 2;
        } else if (qobject_cast<QAbstractButton*>(w) != nullptr) {
            need += 8;
        }
        if (need > w->width()) {
            found << QString("%1: \"%2\" needs %3 px, has %4")
                         .arg(where(window, w), text)
                         .arg(need)
                         .arg(w->width());
        }
    }
    return found;
}

QStringList coveredTexts(QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (shown(w, window) && (opaque(w) || !shownText(w).isEmpty())) {
            controls.push_back(w);
        }
    }
    QStringList found;
    for (QWidget* w : controls) {
        const std::vector<QRect> words = wordRects(w, window);
        for (QWidget* other : controls) {
            // What a control holds is drawn over it on purpose; what holds it, under it. A control
            // that paints its rectangle counts where it is painted later; words clash either way.
            if (other == w || w->isAncestorOf(other) || other->isAncestorOf(w) ||
                (opaque(other) && !paintedOver(other, w))) {
                continue;
            }
            const std::vector<QRect> cover = coveringRects(other, window);
            // A control wholly under another is a stacked alternative, not a clipped text.
            if (opaque(other) &&
                cover.front().contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size()))) {
                continue;
            }
            for (size_t i = 0; i < words.size(); ++i) {
                const bool hit = std::any_of(cover.begin(), cover.end(), [&](const QRect& r) {
                    return r.intersects(words[i]);
                });
                if (hit) {
                    found << QString("%1: \"%2\" covered by %3")
                                 .arg(where(window, w), wordAt(w, static_cast<int>(i)),
                                      other->objectName());
                    break;
                }
            }
        }
    }
    return found;
}

QStringList acceleratorClashes(QWidget* window) {
    AcceleratorScope windowScope{window->objectName(), {}};
    std::vector<AcceleratorScope> menus;
    if (auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (QAction* a : bar->actions()) {
            if (!a->isVisible()) {
                continue;
            }
            windowScope.texts << a->text();
            if (QMenu* menu = a->menu()) {
                AcceleratorScope items{window->objectName() + " menu " + a->text(), {}};
                for (QAction* item : menu->actions()) {
                    if (item->isVisible() && !item->isSeparator()) {
                        items.texts << item->text();
                    }
                }
                menus.push_back(items);
            }
        }
    }
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* tabs = qobject_cast<QTabBar*>(w); tabs && tabs->isVisible()) {
            for (int i = 0; i < tabs->count(); ++i) {
                windowScope.texts << tabs->tabText(i);
            }
        }
        if (!shown(w, window)) {
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            windowScope.texts << button->text();
        } else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy() != nullptr) {
            windowScope.texts << label->text();
        } else if (auto* box = qobject_cast<QGroupBox*>(w); box && box->isCheckable()) {
            windowScope.texts << box->title();
        }
    }
    QStringList found;
    addClashes(windowScope, found);
    for (const AcceleratorScope& menu : menus) {
        addClashes(menu, found);
    }
    return found;
}

} // namespace tessaro::tools
