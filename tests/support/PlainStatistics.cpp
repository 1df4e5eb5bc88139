// The plain run's statistics: frequency, overdue numbers and the groups.
#include "PlainWindow.h"

namespace tessaro::plain::detail {

// With a fixed range this returns the stored minimum. Otherwise it returns the smallest bar, or 0
// for an empty chart.
double Window::axisMin() const {
    if (!m_automatic) {
        return m_minimum;
    }
    int low = 0;
    for (size_t k = 0; k < m_chart.size(); ++k) {
        low = k == 0 ? m_chart[k].y : std::min(low, m_chart[k].y);
    }
    return low;
}

// Same as axisMin, but with the largest bar.
double Window::axisMax() const {
    if (!m_automatic) {
        return m_maximum;
    }
    int high = 0;
    for (size_t k = 0; k < m_chart.size(); ++k) {
        high = k == 0 ? m_chart[k].y : std::max(high, m_chart[k].y);
    }
    return high;
}

/// One bar per number, red for primes, green for the others, in a fixed range.
void Window::plotNumbers(const std::array<int, 50>& counter) {
    for (int n = 1; n <= 49; ++n) {
        PlainPoint p{n, counter[static_cast<size_t>(n)], false, 0, 128, 0};
        if (isPrime(n)) {
            p.r = 255;
            p.g = 0;
        }
        m_chart.push_back(p);
    }
    // After this, axisMin and axisMax return the lowest and highest of the 49 bars until the chart
    // is rebuilt.
    fixRange(1, 49);
}

/// Fixed vertical range over the bars of x = first..last.
void Window::fixRange(int first, int last) {
    // Reads chart entries first-1..last-1, so the chart must already hold them.
    int low = bar(first);
    int high = bar(first);
    for (int n = first; n <= last; ++n) {
        low = std::min(low, bar(n));
        high = std::max(high, bar(n));
    }
    m_automatic = false;
    m_minimum = low;
    m_maximum = high;
}

// Counts the appearances of each number, bonus included, in the draws from m_picker2 to m_picker1,
// both dates inclusive, whose weekday passes the filter.
void Window::SpeedButton2Click() {
    const std::vector<Record> records = readRecords(m_drawFile);
    aktDatum = m_picker2;
    dfb = m_picker1;
    std::array<int, 50> counter{};
    clearChart();
    for (const Record& r : records) {
        if (r.date >= aktDatum && r.date <= m_picker1 && weekdayPasses(r.date)) {
            for (size_t i = 1; i <= 7; ++i) {
                if (r.zahl[i] <= 49) {
                    ++counter[static_cast<size_t>(r.zahl[i])];
                }
            }
        }
    }
    plotNumbers(counter);
}

void Window::Button5Click() {
    const std::vector<Record> records = readRecords(m_drawFile);
    aktDatum = m_picker2;
    dfb = m_picker1;
    std::array<int, 50> counter{};
    // Starts each number at 1. Every admitted draw raises all counters and then resets the numbers
    // it contains to 1. A number drawn in the last admitted draw shows 1; one drawn in the draw
    // before shows 2. The start date is exclusive here.
    counter.fill(1);
    clearChart();
    for (const Record& r : records) {
        if (r.date > aktDatum && r.date <= m_picker1 && weekdayPasses(r.date)) {
            for (int& c : counter) {
                ++c;
            }
            for (size_t i = 1; i <= 7; ++i) {
                if (r.zahl[i] <= 49) {
                    counter[static_cast<size_t>(r.zahl[i])] = 1;
                }
            }
        }
    }
    plotNumbers(counter);
}

/// Pairs (g = 2), triples (3), quadruples (4) of consecutive numbers.
void Window::groupStatistic(int g) {
    const std::vector<Record> records = readRecords(m_drawFile);
    aktDatum = m_picker2;
    if (g >= 3) {
        dfb = m_picker1;
    }
    // Runs start at n = 1..48 for pairs and 1..47 for triples and quadruples. For quadruples, 49
    // bars are plotted, so bars 48 and 49 stay 0.
    const int tested = g == 2 ? 48 : 47;
    const int plotted = g == 2 ? 48 : g == 3 ? 47 : 49;
    std::array<int, 50> counter{};
    clearChart();
    for (const Record& r : records) {
        if (!(r.date > aktDatum && r.date <= m_picker1 && weekdayPasses(r.date))) {
            continue;
        }
        Zahl = r.zahl;
        for (int n = 1; n <= tested; ++n) {
            // The unused tip places hold "0", which no number 1..49 matches.
            std::array<std::string, 6> tip{"0", "0", "0", "0", "0", "0"};
            for (int k = 0; k < g; ++k) {
                tip[static_cast<size_t>(k)] = std::to_string(n + k);
            }
            Zettelcheck(tip);
            // Gewinn counts only matches with the six main numbers, so a run counts only when
            // every member was among them.
            if (Gewinn == g) {
                ++counter[static_cast<size_t>(n)];
            }
        }
    }
    for (int n = 1; n <= plotted; ++n) {
        m_chart.push_back(PlainPoint{n, counter[static_cast<size_t>(n)], true, 0, 0, 0});
    }
    // The quadruple chart keeps an automatic axis; pairs and triples get a fixed range over their
    // bars.
    if (g == 4) {
        m_automatic = true;
    } else {
        fixRange(1, plotted);
    }
}

} // namespace tessaro::plain::detail
