// Small helpers the pages use to bind widgets to the model: text and date conversions and
// connecting a control to a core handler run through the window (busy cursor, errors, render).
#pragma once

#include "PageContext.h"
#include "analysis/StatChart.h"
#include "base/Date.h"

#include <QAbstractButton>
#include <QColor>
#include <QDate>
#include <QString>
#include <QToolButton>

#include <cmath>
#include <string>
#include <type_traits>

namespace tessaro {
enum class StatisticKind;
} // namespace tessaro

namespace tessaro::ui {

inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

inline QColor qcolor(const Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

/// Day numbers count from 1899-12-30.
inline QDate toQDate(DayNumber day) {
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(day)));
}
inline DayNumber toDayNumber(const QDate& date) {
    return static_cast<DayNumber>(QDate(1899, 12, 30).daysTo(date));
}

/// Runs a core handler through the window; handlers without a Status always succeed.
template <typename Handler> void runHandler(PageContext& context, Handler handler) {
    context.run([&context, handler] {
        if constexpr (std::is_same_v<std::invoke_result_t<Handler, MainState&>, Status>) {
            return handler(context.state());
        } else {
            handler(context.state());
            return Status::Ok();
        }
    });
}

/// A click on the button runs the core handler.
template <typename Handler>
void onClick(QAbstractButton* button, PageContext& context, Handler handler) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [&context, handler] { runHandler(context, handler); });
}

/// The same for a handler that may fail; it also picks the one-operation form of a handler
/// name that has a second form over a history snapshot.
inline void onClick(QAbstractButton* button, PageContext& context, Status (*handler)(MainState&)) {
    onClick<Status (*)(MainState&)>(button, context, handler);
}

/// A click on a statistic's button runs it over a snapshot of its own.
void onClick(QAbstractButton* button, PageContext& context, StatisticKind kind);

/// A navigator arrow: steps the current draw back (stepBack) or forward
/// (stepForward).
QToolButton* stepButton(QWidget* parent, PageContext& context, const QString& name, bool back,
                        const QRect& geometry);

} // namespace tessaro::ui
