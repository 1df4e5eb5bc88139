// The plain run's weighted pool.
#include "PlainWindow.h"

namespace tessaro::plain::detail {

// Zeroes every slot from 0 to m_last that holds one of the draw's six numbers or its bonus (values
// 1..7). The eighth value is left alone. The zeros are squeezed out by the compaction later in
// buildPool.
void Window::emptyDrawNumbers(const Row& draw8) {
    for (int s = 0; s <= m_last; ++s) {
        for (size_t j = 1; j <= 7; ++j) {
            if (m_pool[static_cast<size_t>(s)] == draw8[j]) {
                m_pool[static_cast<size_t>(s)] = 0;
            }
        }
    }
}

/// Builds the pool; false when the list window was closed other than with OK or "&Rechnen".
bool Window::buildPool() {
    // append writes at m_count and then advances it, so the first appended number lands in slot 0.
    m_count = 0;
    m_pool.fill(0);

    // One entry per group size. It holds the two option names that switch on its frequent and
    // rarest parts, its status message and the highest start number whose bar is read.
    struct Group {
        int g;
        const char* frequent;
        const char* rarest;
        int messageNo;
        int lastStart;
    };
    const Group groups[] = {{2, "Chekcbox1", "Chekcbox11", 18, 47},
                            {3, "Chekcbox6", "Chekcbox12", 19, 45},
                            {4, "Chekcbox7", "Chekcbox13", 20, 46}};
    for (const Group& gr : groups) {
        // Takes each start n whose bar lies in (low, high], so low itself is excluded. It appends
        // the run n..n+g-1 once per number. For example, g = 3 with the bar of 10 in range appends
        // 10, 11 and 12.
        auto appendGroups = [&](int low, int high) {
            for (int n = 1; n <= gr.lastStart; ++n) {
                const int y = bar(n);
                if (low < y && y <= high) {
                    for (int k = 0; k < gr.g; ++k) {
                        append(n + k);
                    }
                }
            }
        };
        if (on(gr.frequent)) {
            setStatus(message(17) + " " + message(gr.messageNo));
            groupStatistic(gr.g);
            // This is the top 30 % of the axis span. With min 0 and max 20, low is nearest(14) =
            // 14 and high is 20. Because low is exclusive, bars 15..20 qualify.
            const int low = nearest(axisMax() - 0.3 * (axisMax() - axisMin()));
            const int high = nearest(axisMax());
            showRange(low, high, false);
            appendGroups(low, high);
        }
        if (on(gr.rarest)) {
            // The chart for this g is built only once: here only when the frequent part did not
            // already build it.
            if (!on(gr.frequent)) {
                setStatus(message(17) + " " + message(gr.messageNo));
                groupStatistic(gr.g);
            }
            // Low is 0 and exclusive, so groups whose bar is 0 are never taken.
            const int low = 0;
            const int high = nearest(axisMin() + 0.3 * (axisMax() - axisMin()));
            showRange(low, high, gr.g == 4);
            appendGroups(low, high);
        }
    }

    // Both ends are inclusive here. Each number 1..49 whose bar is in range is appended `times`
    // times.
    auto appendShare = [&](int low, int high, int times) {
        for (int n = 1; n <= 49; ++n) {
            const int y = bar(n);
            if (low <= y && y <= high) {
                for (int t = 0; t < times; ++t) {
                    append(n);
                }
            }
        }
    };
    // Twice for the top p %, once more for the top p/2 %.
    auto topShare = [&](double p, bool firstOneBlank) {
        const int high = nearest(axisMax());
        // For example, p = 30 with min 2 and max 12 gives low 9 for the double share. The single
        // share gets nearest(10.5) = 10, since halves go to even. Bars 10..12 thus end up with
        // three copies.
        int low = nearest(axisMax() - p / 100 * (axisMax() - axisMin()));
        showRange(low, high, firstOneBlank);
        appendShare(low, high, 2);
        low = nearest(axisMax() - p / 200 * (axisMax() - axisMin()));
        showRange(low, high, false);
        appendShare(low, high, 1);
    };
    if (on("Chekcbox2")) {
        setStatus(message(17) + " " + message(0));
        // The frequency chart is built first; the block below reuses it when both options are on.
        SpeedButton2Click();
        topShare(v("UpDown12"), false);
    }
    if (on("Chekcbox14")) {
        if (!on("Chekcbox2")) {
            setStatus(message(17) + " " + message(0));
            SpeedButton2Click();
        }
        const double p = v("UpDown14");
        // This mirrors topShare at the bottom of the frequency chart. The lowest p % go in twice,
        // and the lowest p/2 % once more.
        const int low = nearest(axisMin());
        int high = nearest(axisMin() + p / 100 * (axisMax() - axisMin()));
        showRange(low, high, false);
        appendShare(low, high, 2);
        high = nearest(axisMin() + p / 200 * (axisMax() - axisMin()));
        showRange(low, high, false);
        appendShare(low, high, 1);
    }
    if (on("Chekcbox10")) {
        setStatus(message(17) + " " + message(21));
        // Button5Click builds the chart of draws since each number's last appearance, and the top
        // share of that chart is taken.
        Button5Click();
        topShare(v("UpDown13"), true);
    }
    if (on("Chekcbox19")) {
        setStatus(message(17) + " " + message(22));
        for (size_t i = 1; i <= 8; ++i) {
            // Reads values 1..8 of the last draw, which includes the eighth value. Each value's
            // neighbours go in four times apiece. A neighbour below 1 or above 49 is skipped, so
            // value 1 adds only 2 and value 49 only 48.
            const int value = m_recent[0][i];
            for (int t = 0; t < 4 && value > 1; ++t) {
                append(value - 1);
            }
            for (int t = 0; t < 4 && value < 49; ++t) {
                append(value + 1);
            }
        }
    }

    // Base numbers behind an empty slot; what does not fit into the 501 slots is dropped.
    if (!on("Chekcbox15")) {
        for (int i = 0; i < 50; ++i) {
            const int s = m_count + 1 + i;
            if (s <= kTopSlot) {
                // The fiftieth base entry is 1 again, so 1 appears twice among the base numbers.
                m_pool[static_cast<size_t>(s)] = i < 49 ? i + 1 : 1;
            }
        }
        m_last = std::min(m_count + 50, kTopSlot);
    } else {
        // Slot m_count was never appended to and stays zero; the compaction below removes it.
        m_last = std::min(m_count, kTopSlot);
    }

    // A recent draw's numbers are dropped only when its count field is 0 and its option is on.
    if (v("UpDown4") == 0 && on("Chekcbox4")) {
        emptyDrawNumbers(m_recent[0]);
    }
    if (v("UpDown5") == 0 && on("Chekcbox5")) {
        emptyDrawNumbers(m_recent[1]);
    }
    if (v("UpDown11") == 0 && on("Chekcbox23")) {
        emptyDrawNumbers(m_recent[2]);
    }
    if (on("Chekcbox29")) {
        for (int s = 0; s <= m_last; ++s) {
            // Every entry below 13 goes, existing zeros included.
            if (m_pool[static_cast<size_t>(s)] < 13) {
                m_pool[static_cast<size_t>(s)] = 0;
            }
        }
    }
    if (on("Chekcbox30")) {
        // Only the first slot holding each of 1..31 is cleared, so just one copy of each such
        // number is removed.
        for (int q = 1; q <= 31; ++q) {
            for (int s = 0; s <= m_last; ++s) {
                if (m_pool[static_cast<size_t>(s)] == q) {
                    m_pool[static_cast<size_t>(s)] = 0;
                    break;
                }
            }
        }
    }

    // A zero slot takes the value of the last slot, and the range shrinks. s does not advance, so
    // a zero moved in is tested again. Entry order is not kept. If every slot is zero, m_last ends
    // at -1.
    int s = 0;
    while (s <= m_last) {
        if (m_pool[static_cast<size_t>(s)] == 0) {
            m_pool[static_cast<size_t>(s)] = m_pool[static_cast<size_t>(m_last)];
            m_pool[static_cast<size_t>(m_last)] = 0;
            --m_last;
        } else {
            ++s;
        }
    }
    // From here on, m_count is the index of the last entry, not the number of entries.
    m_count = m_last;

    if (on("Chekcbox20")) {
        std::array<bool, 50> ticked{};
        std::array<std::string, 50> weight{};
        for (int n = 1; n <= 49; ++n) {
            int held = 0;
            // Counts each number over slots 1..m_last.
            for (int k = 1; k <= m_last; ++k) {
                held += m_pool[static_cast<size_t>(k)] == n ? 1 : 0;
            }
            ticked[static_cast<size_t>(n)] = held > 0;
            weight[static_cast<size_t>(n)] = std::to_string(held);
        }
        // Aborting the list leaves the compacted pool as it is and makes the run stop.
        if (m_in.listAnswer == ListAnswer::Abort) {
            return false;
        }
        if (m_in.listAnswer == ListAnswer::Retry) {
            // What the user does in the window before "&Rechnen".
            for (const int n : m_in.unticked) {
                ticked[static_cast<size_t>(n)] = false;
            }
            for (const auto& [n, w] : m_in.weights) {
                weight[static_cast<size_t>(n)] = w;
            }

            m_count = 0;
            m_pool.fill(0);
            for (size_t n = 1; n <= 49; ++n) {
                if (!ticked[n]) {
                    continue;
                }
                // An unreadable or zero weight counts as 1. The loop writes w + 1 copies, so
                // weight "3" gives 4 copies. A negative weight gives none. Filling starts at slot
                // 1 and stops at slot 500.
                int w = toInteger(weight[n]).value_or(0);
                if (w == 0) {
                    w = 1;
                }
                for (int t = 0; t <= w && m_count < kTopSlot; ++t) {
                    ++m_count;
                    m_pool[static_cast<size_t>(m_count)] = static_cast<int>(n);
                }
            }
            m_last = m_count;
        }
    }
    return true;
}

} // namespace tessaro::plain::detail
