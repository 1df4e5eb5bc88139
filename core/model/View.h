// What the window shows beside the controls bound to settings: the captions of the current draw,
// the status panels and the message line, the visible page, the chart and its series switches.
#pragma once

#include "analysis/StatChart.h"
#include "base/MessageTable.h"
#include "history/DrawRecord.h"
#include "model/DrawCaption.h"
#include "model/Host.h"

#include <array>
#include <functional>
#include <span>
#include <string>

namespace tessaro {

/// Counts the chart's statistic again over the same window: what a language switch needs to
/// write the chart's caption, legend and notice anew.
using ChartRecount = std::function<StatChart(std::span<const DrawRecord>, const MessageTable&)>;

struct View {
    std::string currentDrawCaption;     ///< draw caption ("Datenbank" page)
    std::string navigatorCaption;       ///< navigator caption
    std::string currentCrossSumCaption; ///< "QS: ..." cross-sum label
    std::string bonusCaption; ///< "ZZ: ..." the current draw's bonus, in the navigator bar
    /// What currentDrawCaption, navigatorCaption, currentCrossSumCaption and bonusCaption show.
    ShownDraw shownDraw;
    std::string super6Caption;  ///< Super 6 caption (hidden page)
    std::string spiel77Caption; ///< Spiel 77 caption (hidden page)
    std::string lotLabel;
    bool lotLabelRed = false;
    // literal: the design caption; a language replaces it (Language.cpp)
    std::string calcCaption = "Tipps &berechnen"; ///< caption of the "Tipps &berechnen" button

    std::array<std::string, 2> status; ///< status bar panels 0 and 1
    /// The message line: the latest result or progress of an operation, in full. Every text of
    /// status panel 1 lands here too; hover hints never do.
    std::string message;
    Page visiblePage = Page::TipSheet;

    // Chart (Series2 of Chart1) and the series switches
    StatChart chart;
    ChartRecount chartRecount; ///< empty: nothing to write anew
    bool otherSeriesActive = false;
    bool statisticSeriesActive = true;
    bool valueMarks = true;
};

} // namespace tessaro
