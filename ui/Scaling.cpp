#include "Scaling.h"

#include <QLayout>
#include <QVariant>

#include <cmath>

namespace tessaro::ui {

namespace {

constexpr const char* kDesignGeometry = "designGeometry";
constexpr const char* kDesignFont = "designFont";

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

void Scaling::FormResize(int height) {
    if (height == m_Groesse || m_Groesse <= 0 || height <= 0) {
        return;
    }
    m_factor *= static_cast<double>(height) / m_Groesse;
    m_Groesse = height;
    QList<QWidget*> widgets = m_root->findChildren<QWidget*>();
    // Dialogs kept by a page are windows of their own and keep their size.
    widgets.removeIf([this](const QWidget* w) { return w->window() != m_root->window(); });
    widgets.prepend(m_root);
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
    if (widget != m_root && !placedByParent(widget)) {
        const QRect design = widget->property(kDesignGeometry).toRect();
        widget->setGeometry(scaled(design.x(), m_factor), scaled(design.y(), m_factor),
                            scaled(design.width(), m_factor), scaled(design.height(), m_factor));
    }
}

} // namespace tessaro::ui
