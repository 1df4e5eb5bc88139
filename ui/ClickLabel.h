// A label that reports a left click, for the row labels that lock a tip row and the link
// labels that open an address.
#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace tessaro::ui {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            Q_EMIT clicked();
        }
        QLabel::mouseReleaseEvent(event);
    }
};

} // namespace tessaro::ui
