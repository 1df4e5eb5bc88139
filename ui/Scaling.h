// The resize rule of the main window: when the window height changes, everything on the page
// control is scaled by new height / scaledHeight (positions, sizes and fonts), and scaledHeight
// becomes the new height; the menu, the message line and the status bar around it grow and shrink
// with it. Each widget's design geometry and font are remembered, so scaling down and back up again
// returns to the design exactly instead of accumulating rounding errors.
#pragma once

#include <QList>
#include <QWidget>

#include <utility>

namespace tessaro::ui {

class Scaling {
public:
    /// Scales root's font and everything below it; root's own geometry belongs to its parent.
    /// The frame widgets (menu bar, message line, status bar) have their fonts and fixed sizes
    /// scaled, and so do their menus.
    explicit Scaling(QWidget* root, QList<QWidget*> frame = {})
        : m_root(root), m_frame(std::move(frame)) {}

    /// The height the content was last scaled for.
    int scaledHeight() const { return m_scaledHeight; }
    /// Takes a height as the reference without scaling (start of the start-up sequence).
    void setScaledHeight(int height) { m_scaledHeight = height; }
    /// The content's size relative to its design.
    double factor() const { return m_factor; }

    /// rescale: scales the content when the height differs from scaledHeight.
    void rescale(int height);

    /// A widget's design geometry and font: what it was built with, whatever the scale now.
    static QRect designGeometry(const QWidget* widget);
    static QFont designFont(const QWidget* widget);
    /// Moves a widget to another design geometry, placed at the scale its parent shows now.
    static void moveInDesign(QWidget* widget, const QRect& design);
    /// The widget keeps its scaled place but reaches to its parent's right and bottom edges,
    /// whatever the width of the window (the chart). The parent calls fill when it is resized.
    static void fillParent(QWidget* widget);
    static void fill(QWidget* widget);

private:
    static void remember(QWidget* widget);
    void apply(QWidget* widget) const;

    QWidget* m_root;
    QList<QWidget*> m_frame;
    int m_scaledHeight = 0;
    double m_factor = 1.0;
};

} // namespace tessaro::ui
