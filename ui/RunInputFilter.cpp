#include "RunInputFilter.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QMouseEvent>

namespace tessaro::ui {

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}

} // namespace

bool RunInputFilter::allowed(const QObject* target) const {
    for (const QObject* o = target; o != nullptr; o = o->parent()) {
        if (m_allowed.contains(o->objectName())) {
            return true;
        }
    }
    return false;
}

bool RunInputFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!isUserInput(event->type()) || allowed(watched)) {
        return false;
    }
    // The menu bar passes only clicks on an allowed item.
    if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QAction* item = bar->actionAt(mouse->position().toPoint());
            return item == nullptr || !allowed(item);
        }
    }
    return true;
}

} // namespace tessaro::ui
