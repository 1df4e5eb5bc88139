#include "RunInputFilter.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>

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
        if (m_allowed.contains(o->objectName()) || qobject_cast<const QTabBar*>(o) != nullptr) {
            return true;
        }
    }
    return false;
}

bool RunInputFilter::eventFilter(QObject* watched, QEvent* event) {
    // The window system hands input to the top-level window first, which passes it on to the
    // widget under the pointer or with the focus: that widget is judged when it gets it.
    if (!isUserInput(event->type()) || watched->isWindowType() || allowed(watched)) {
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
