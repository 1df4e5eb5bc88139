/*
 * Builds a navigator arrow button whose click steps the draw back or forward, and binds a
 * statistic's button to run it; both run through the window via the onClick template.
 */
#include "Binding.h"

#include "model/Navigator.h"
#include "model/StatisticRun.h"

namespace tessaro::ui {

QToolButton* stepButton(QWidget* parent, PageContext& context, const QString& name, bool back,
                        const QRect& geometry) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(back ? Qt::LeftArrow : Qt::RightArrow);
    button->setGeometry(geometry);
    button->setToolTip(back ? "vorhergehende Ziehung anzeigen" : "nächste Ziehung anzeigen");
    if (back) {
        onClick(button, context, stepBack);
    } else {
        onClick(button, context, stepForward);
    }
    return button;
}

void onClick(QAbstractButton* button, PageContext& context, StatisticKind kind) {
    // The kind is captured by value, so each click shows the statistic chosen at binding time,
    // using the state that runHandler passes.
    onClick(button, context, [kind](MainState& state) { return showStatistic(state, kind); });
}

} // namespace tessaro::ui
