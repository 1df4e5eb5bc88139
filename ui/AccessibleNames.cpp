#include "AccessibleNames.h"

#include "base/OwnText.h"
#include "model/TipSheet.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <vector>

namespace tessaro::ui {

namespace {

/// Marks a name as set here, so a later call may set it anew (after a language change).
constexpr const char* kDerivedName = "derivedAccessibleName";

bool namedElsewhere(const QWidget* w) {
    return !w->accessibleName().isEmpty() && !w->property(kDerivedName).toBool();
}

void setDerivedName(QWidget* w, const QString& name) {
    const QString simplified = name.simplified();
    if (simplified.isEmpty() || w->accessibleName() == simplified) {
        return;
    }
    w->setAccessibleName(simplified);
    w->setProperty(kDerivedName, true);
}

bool isField(const QWidget* w) {
    return qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
           qobject_cast<const QLineEdit*>(w) != nullptr ||
           qobject_cast<const QComboBox*>(w) != nullptr;
}

/// True when the two widgets of one parent share a line: the middle of one lies within the
/// other.
bool sameLine(const QRect& a, const QRect& b) {
    const auto within = [](const QRect& r, int y) { return y >= r.top() && y <= r.bottom(); };
    return within(b, a.center().y()) || within(a, b.center().y());
}

/// Gaps of three or more blanks in a label leave room for the fields placed over it.
const QRegularExpression kGap(QStringLiteral("\\s{3,}"));

std::vector<QWidget*> siblingsOf(const QWidget* w) {
    std::vector<QWidget*> siblings;
    for (QObject* o : w->parentWidget()->children()) {
        if (o->isWidgetType()) {
            siblings.push_back(static_cast<QWidget*>(o));
        }
    }
    return siblings;
}

/// Controls that nothing on the screen names.
QString unlabelledName(const QWidget* w) {
    if (w->objectName() == QStringLiteral("DateTimePicker2")) {
        return QString::fromStdString(ownText("Diagramm ab Datum"));
    }
    return {};
}

/// A field's name from its line: the nearest label ending left of it (its buddy), the part of
/// a label with gaps it sits in, or the check box or radio button before it. The icon buttons
/// without a hint open the chart of the condition on their line.
void nameField(QWidget* field, const std::vector<QWidget*>& siblings) {
    const bool chartButton = qobject_cast<QAbstractButton*>(field) != nullptr;
    for (QWidget* s : siblings) {
        if (const auto* label = qobject_cast<QLabel*>(s); label && label->buddy() == field) {
            return; // Qt names it by its buddy label
        }
    }
    const QRect at = field->geometry();
    QLabel* left = nullptr;
    QWidget* box = nullptr;
    int leftGap = INT_MAX;
    int boxGap = INT_MAX;
    for (QWidget* s : siblings) {
        if (s == field || !sameLine(at, s->geometry())) {
            continue;
        }
        const QRect r = s->geometry();
        if (auto* label = qobject_cast<QLabel*>(s)) {
            if (r.right() <= at.left() + 2 && at.left() - r.right() < leftGap &&
                label->buddy() == nullptr && !label->text().trimmed().isEmpty()) {
                left = label;
                leftGap = at.left() - r.right();
            } else if (r.left() < at.left() && r.right() > at.right()) {
                // A field placed in a gap of the label: the label's part before the gap.
                const QStringList parts = label->text().split(kGap, Qt::SkipEmptyParts);
                int before = 0;
                for (QWidget* other : siblings) {
                    if (isField(other) && other != field && sameLine(at, other->geometry()) &&
                        other->geometry().left() > r.left() &&
                        other->geometry().left() < at.left()) {
                        ++before;
                    }
                }
                if (before < parts.size()) {
                    setDerivedName(field, parts[before]);
                    return;
                }
            }
        } else if (qobject_cast<QAbstractButton*>(s) != nullptr && r.right() <= at.left() + 2 &&
                   at.left() - r.right() < boxGap &&
                   !static_cast<QAbstractButton*>(s)->text().trimmed().isEmpty()) {
            box = s;
            boxGap = at.left() - r.right();
        }
    }
    const QString line = left != nullptr && leftGap <= boxGap ? left->text()
                         : box != nullptr ? static_cast<QAbstractButton*>(box)->text().remove('&')
                                          : QString();
    if (chartButton) {
        if (!line.isEmpty()) {
            setDerivedName(field,
                           QString::fromStdString(ownText("Diagramm: %1", {line.toStdString()})));
        }
    } else if (left != nullptr && leftGap <= boxGap) {
        left->setBuddy(field);
    } else if (!line.isEmpty()) {
        setDerivedName(field, line);
    } else if (!field->toolTip().isEmpty()) {
        setDerivedName(field, field->toolTip());
    } else if (const QString name = unlabelledName(field); !name.isEmpty()) {
        setDerivedName(field, name);
    }
}

const QRegularExpression kWord(QStringLiteral("[\\p{L}\\p{N}]"));

/// A button that shows a symbol, an arrow or an icon instead of a caption. (A button whose
/// caption is still empty gets it later and is named by it.)
bool showsNoWord(const QAbstractButton* button) {
    if (!button->text().isEmpty()) {
        return !button->text().contains(kWord);
    }
    const auto* tool = qobject_cast<const QToolButton*>(button);
    return !button->icon().isNull() || (tool != nullptr && tool->arrowType() != Qt::NoArrow);
}

} // namespace

void nameControls(QWidget* window) {
    QSet<QWidget*> done;
    // The tip sheet: its slots and row buttons by row and position.
    if (auto* sheet = window->findChild<QWidget*>(QStringLiteral("Lottotipp"))) {
        for (int r = 1; r <= kRows; ++r) {
            const std::string row = std::to_string(r);
            for (int p = 1; p <= kSlots; ++p) {
                const QString name = QStringLiteral("Edit%1").arg(editNumber(r, p));
                if (auto* slot = sheet->findChild<QLineEdit*>(name);
                    slot && !namedElsewhere(slot)) {
                    done.insert(slot);
                    setDerivedName(slot, QString::fromStdString(ownText("Tipp %1, Zahl %2",
                                                                        {row, std::to_string(p)})));
                }
            }
            const QString edit = QStringLiteral("Tipp%1Edit").arg(r);
            if (auto* b = sheet->findChild<QAbstractButton*>(edit); b && !namedElsewhere(b)) {
                done.insert(b);
                setDerivedName(b, QString::fromStdString(ownText("Tipp %1 bearbeiten", {row})));
            }
        }
    }

    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->window() != window || w->objectName().startsWith(QStringLiteral("qt_")) ||
            namedElsewhere(w) || done.contains(w)) {
            continue;
        }
        if (isField(w) && w->parentWidget() != nullptr &&
            qobject_cast<QAbstractSpinBox*>(w->parentWidget()) == nullptr) {
            nameField(w, siblingsOf(w));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && showsNoWord(button)) {
            if (!button->toolTip().isEmpty()) {
                setDerivedName(button, button->toolTip());
            } else if (button->parentWidget() != nullptr) {
                nameField(button, siblingsOf(button));
            }
        }
    }
}

} // namespace tessaro::ui
