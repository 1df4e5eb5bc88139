#include "Scaling.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLayout>
#include <QRadioButton>
#include <QStyle>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace tessaro::ui {

namespace {

constexpr const char* kDesignGeometry = "designGeometry";
constexpr const char* kDesignFont = "designFont";
constexpr const char* kDesignIconSize = "designIconSize";
constexpr const char* kDesignFixedWidth = "designFixedWidth";
constexpr const char* kDesignFixedHeight = "designFixedHeight";
constexpr const char* kFillsParent = "fillsParent";

int scaled(int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
}

/// Widgets placed by a layout, or internal parts of a compound widget (named "qt_..."), get
/// their geometry from their parent; only their font is scaled.
bool placedByParent(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return widget->isWindow() || parent == nullptr || parent->layout() != nullptr ||
           widget->objectName().startsWith("qt_");
}

} // namespace

void Scaling::rescale(int height) {
    if (height == m_scaledHeight || m_scaledHeight <= 0 || height <= 0) {
        return;
    }
    m_factor *= static_cast<double>(height) / m_scaledHeight;
    m_scaledHeight = height;
    QList<QWidget*> widgets = m_root->findChildren<QWidget*>();
    // Dialogs kept by a page are windows of their own and keep their size.
    widgets.removeIf([this](const QWidget* w) { return w->window() != m_root->window(); });
    widgets.prepend(m_root);
    for (QWidget* frame : m_frame) {
        widgets.append(frame);
        // The frame's menus are windows of their own, but their text is the menu bar's.
        widgets.append(frame->findChildren<QWidget*>());
    }
    // Every design state is taken before anything changes: a widget that inherits its font
    // would otherwise take its already scaled parent's font as its design.
    for (QWidget* w : widgets) {
        remember(w);
    }
    for (QWidget* w : widgets) {
        apply(w);
    }
}

void Scaling::remember(QWidget* widget) {
    // The first scaling meets every widget at its design state; widgets created later are
    // built at design coordinates too.
    if (!widget->property(kDesignFont).isValid()) {
        widget->setProperty(kDesignFont, widget->font());
        widget->setProperty(kDesignGeometry, widget->geometry());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            widget->setProperty(kDesignIconSize, button->iconSize());
        }
        if (widget->minimumWidth() == widget->maximumWidth()) {
            widget->setProperty(kDesignFixedWidth, widget->minimumWidth());
        }
        if (widget->minimumHeight() == widget->maximumHeight()) {
            widget->setProperty(kDesignFixedHeight, widget->minimumHeight());
        }
    }
}

void Scaling::apply(QWidget* widget) const {
    QFont font = widget->property(kDesignFont).value<QFont>();
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * m_factor));
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), m_factor)));
    }
    widget->setFont(font);
    // Icons and the tick and radio indicators grow and shrink with the text.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        const QSize icon = widget->property(kDesignIconSize).toSize();
        button->setIconSize(QSize(scaled(icon.width(), m_factor), scaled(icon.height(), m_factor)));
    }
    if (qobject_cast<QCheckBox*>(widget) != nullptr ||
        qobject_cast<QRadioButton*>(widget) != nullptr) {
        const int design =
            widget->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, nullptr);
        const int side = std::max(6, scaled(design, m_factor));
        const char* kind =
            qobject_cast<QCheckBox*>(widget) != nullptr ? "QCheckBox" : "QRadioButton";
        widget->setStyleSheet(
            QString("%1::indicator { width: %2px; height: %2px; }").arg(kind).arg(side));
    }
    if (const QVariant fixed = widget->property(kDesignFixedWidth); fixed.isValid()) {
        widget->setFixedWidth(scaled(fixed.toInt(), m_factor)); // a status panel
    }
    if (const QVariant fixed = widget->property(kDesignFixedHeight); fixed.isValid()) {
        widget->setFixedHeight(scaled(fixed.toInt(), m_factor)); // the message line
    }
    if (widget != m_root && !placedByParent(widget)) {
        const QRect design = widget->property(kDesignGeometry).toRect();
        widget->setGeometry(scaled(design.x(), m_factor), scaled(design.y(), m_factor),
                            scaled(design.width(), m_factor), scaled(design.height(), m_factor));
        if (widget->property(kFillsParent).toBool()) {
            fill(widget);
        }
    }
}

void Scaling::fillParent(QWidget* widget) {
    widget->setProperty(kFillsParent, true);
    fill(widget);
}

void Scaling::fill(QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr) {
        return;
    }
    const QPoint at = widget->pos();
    widget->resize(std::max(1, parent->width() - at.x()), std::max(1, parent->height() - at.y()));
}

QRect Scaling::designGeometry(const QWidget* widget) {
    const QVariant design = widget->property(kDesignGeometry);
    return design.isValid() ? design.toRect() : widget->geometry();
}

QFont Scaling::designFont(const QWidget* widget) {
    const QVariant design = widget->property(kDesignFont);
    return design.isValid() ? design.value<QFont>() : widget->font();
}

void Scaling::moveInDesign(QWidget* widget, const QRect& design) {
    if (!widget->property(kDesignGeometry).isValid()) {
        widget->setGeometry(design); // not scaled yet: design and geometry are one
        return;
    }
    const QRect old = widget->property(kDesignGeometry).toRect();
    const double fx = old.width() > 0 ? static_cast<double>(widget->width()) / old.width() : 1.0;
    const double fy = old.height() > 0 ? static_cast<double>(widget->height()) / old.height() : 1.0;
    widget->setProperty(kDesignGeometry, design);
    widget->setGeometry(scaled(design.x(), fx), scaled(design.y(), fy), scaled(design.width(), fx),
                        scaled(design.height(), fy));
}

} // namespace tessaro::ui
