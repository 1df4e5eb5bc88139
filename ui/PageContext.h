// What a page of the main window gets from the window: the model, a way to run a core
// operation (busy cursor, error message box, re-render of every page), and the top window.
#pragma once

#include "base/Status.h"
#include "model/MainState.h"

#include <QWidget>

#include <functional>

namespace tessaro::ui {

class PageContext {
public:
    virtual ~PageContext() = default;
    virtual MainState& state() = 0;
    /// Runs a core operation with the busy cursor, shows a failed Status in a message box and
    /// re-renders every page afterwards.
    virtual void run(const std::function<Status()>& operation) = 0;
    /// Re-renders every page from the model.
    virtual void renderAll() = 0;
    virtual QWidget* topWindow() = 0;
    /// Runs the online update without freezing the window (no-op where there is no window).
    virtual void startUpdate() {}
    /// The stop button of the update.
    virtual void stopUpdate() {}
};

/// A page (or tab) of the main window: builds its widgets at design coordinates and renders
/// the model into them.
class ModelPage : public QWidget {
public:
    using QWidget::QWidget;
    virtual void render() = 0;
};

} // namespace tessaro::ui
