// Fixture of the statistics tests: a temporary data folder with a draw file, a model over it
// with a scripted host, and helpers to set the date window and read the bars back.
#pragma once

#include "TestSupport.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/MainState.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaro::test {

class StatsTest : public ::testing::Test {
protected:
    StatsTest() { state.files.dataFolder = dir.home(); }

    void history(const std::vector<DrawRecord>& draws) {
        writeDraws(dir.file(state.files.drawFileName), draws);
    }
    /// Chart start date (exclusive or inclusive by statistic) and "Datenbank" end date.
    void window(DayNumber start, DayNumber end) {
        state.window.chartStartPicker.date = start;
        state.window.chosenDatePicker.date = end;
    }
    /// The y values of the bars in point order.
    std::vector<int> bars() const {
        std::vector<int> ys;
        for (const ChartPoint& p : state.view.chart.points) {
            ys.push_back(p.y);
        }
        return ys;
    }
    /// The y value of the bar at x; fails the test when there is none.
    int bar(int x) const {
        for (const ChartPoint& p : state.view.chart.points) {
            if (p.x == x) {
                return p.y;
            }
        }
        ADD_FAILURE() << "no bar at x = " << x;
        return -1;
    }

    TempDir dir;
    ScriptedHost host;
    MainState state{host};
};

} // namespace tessaro::test
