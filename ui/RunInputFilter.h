// While a long operation pumps the event loop, the window must not act on anything but its stop
// controls, the page tabs (looking at another page changes nothing) and closing: a click
// elsewhere (a navigator arrow, a spinner) would change what the running operation reads or
// start a second one. This filter swallows user input aimed anywhere else during a pump.
#pragma once

#include <QObject>
#include <QStringList>

namespace tessaro::ui {

class RunInputFilter : public QObject {
public:
    /// Input reaching a widget (or action) of one of these object names, or a child of it,
    /// passes, and so does input on a tab bar; every other mouse, key, wheel and shortcut
    /// event is dropped.
    explicit RunInputFilter(QStringList allowed, QObject* parent = nullptr)
        : QObject(parent), m_allowed(std::move(allowed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool allowed(const QObject* target) const;

    QStringList m_allowed;
};

} // namespace tessaro::ui
