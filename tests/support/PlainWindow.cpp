// The plain run's ticket check, evaluation, navigator step and sheet clearing.
#include "PlainWindow.h"

namespace tessaro::plain::detail {

void Window::Zettelcheck(const std::array<std::string, 6>& tip) {
    // Gewinn counts tips equal to one of the six main numbers. Treffer[k] becomes 1 for such a tip
    // and 2 for a bonus match, the latter overwriting. Index 0 is unused.
    Gewinn = 0;
    Zusatz = false;
    Treffer.fill(0);
    // A tip equal to an earlier tip of the row scores nothing.
    auto repeated = [&tip](size_t k, int t) {
        for (size_t j = 1; j < k; ++j) {
            if (toInteger(tip[j - 1]) == t) {
                return true;
            }
        }
        return false;
    };
    for (size_t i = 1; i <= 6; ++i) {
        for (size_t k = 1; k <= 6; ++k) {
            const std::optional<int> t = toInteger(tip[k - 1]);
            // An unreadable tip, such as an empty slot, ends the check at once, leaving whatever
            // was counted so far.
            if (!t) {
                return;
            }
            if (*t == Zahl[i] && !repeated(k, *t)) {
                Treffer[k] = 1;
                ++Gewinn;
            }
        }
    }
    for (size_t k = 1; k <= 6; ++k) {
        const std::optional<int> t = toInteger(tip[k - 1]);
        if (!t) {
            return;
        }
        if (*t == Zahl[7] && !repeated(k, *t)) {
            Treffer[k] = 2;
            Zusatz = true;
        }
    }
}

void Window::Komplettcheck() {
    // The counters are cleared even when sorting is off, and then nothing more is done.
    for (auto& counters : Statistik) {
        counters.fill(0);
    }
    if (!m_sortieren) {
        return;
    }
    for (size_t r = 0; r < 12; ++r) {
        std::array<int, 6> n{};
        bool readable = true;
        for (size_t p = 0; p < 6 && readable; ++p) {
            const std::optional<int> t = toInteger(m_slots[r][p]);
            readable = t.has_value();
            n[p] = t.value_or(0);
        }
        // A row with any unreadable slot gets empty labels and adds nothing to Statistik.
        if (!readable) {
            m_hitsLabel[r].clear();
            m_crossLabel[r].clear();
            continue;
        }
        // The cross sum is taken before sorting; it does not depend on order.
        m_crossLabel[r] = std::to_string(n[0] + n[1] + n[2] + n[3] + n[4] + n[5]);
        std::sort(n.begin(), n.end());
        for (size_t p = 0; p < 6; ++p) {
            // The row is written back in ascending order through setSlot.
            setSlot(r, p, std::to_string(n[p]));
        }
        Zettelcheck(m_slots[r]);
        m_hitsLabel[r] = std::to_string(Gewinn) + (Zusatz ? " + B" : "");
        // A draw with a repeated main number can give a seventh hit; it counts as six.
        ++Statistik[static_cast<size_t>(std::min(Gewinn, 6))][Zusatz ? 1 : 0];
    }
}

void Window::SpeedButton5Click() {
    const std::vector<Record> records = readRecords(m_drawFile);
    // Walks the records in file order and shows each one dated on or after the target. Position
    // ends as the index of the first such record. For example, with dates 10, 20 and 30 and a
    // target of 20, the record dated 20 is shown and Position is 1.
    aktDatum = nearest(m_picker1);
    Position = 1;
    size_t read = 0; // records read so far
    if (!records.empty()) {
        read = 1;
        if (records[0].date >= aktDatum) {
            showRecord(records[0]);
        }
    }
    while (read > 0 && read < records.size() && records[read - 1].date < aktDatum) {
        ++read;
        ++Position;
        if (records[read - 1].date >= aktDatum) {
            showRecord(records[read - 1]);
        }
    }
    --Position;
    // When the walk reached the end, the last record is shown and Position is its index.
    if (read > 0 && read == records.size() && records[read - 1].date > 0) {
        showRecord(records[read - 1]);
    }
    // setPicker1 ignores dates before kEarliestPickerDate, so the picker can keep its old value.
    setPicker1(Datum1);
    Komplettcheck();
}

void Window::SpeedButton6Click() {
    const std::vector<Record> records = readRecords(m_drawFile);
    aktDatum = m_picker2;
    while (!records.empty()) {
        // Steps one record back, never below index 0 or past the last index. Each visited record
        // is shown, and stepping continues while the weekday filter rejects the draw.
        Position = std::max(Position - 1, 0);
        const size_t target = std::min(static_cast<size_t>(Position), records.size() - 1);
        Position = static_cast<int>(target);
        const Record& r = records[target];
        showRecord(r);
        setPicker1(Datum1);
        if (!navigatorRejects(r.date)) {
            break;
        }
        if (Position == 0) {
            // Only rejected draws before: the step turns round to the first admitted draw after
            // the start, and keeps the first draw when there is none.
            for (size_t i = 1; i < records.size(); ++i) {
                if (!navigatorRejects(records[i].date)) {
                    Position = static_cast<int>(i);
                    showRecord(records[i]);
                    setPicker1(Datum1);
                    break;
                }
            }
            break;
        }
    }
    Komplettcheck();
}

void Window::SpeedButton7Click() {
    const std::vector<Record> records = readRecords(m_drawFile);
    aktDatum = m_picker2;
    while (!records.empty()) {
        const size_t last = records.size() - 1;
        // Steps one record forward, stopping at the last. Each visited record is shown, and
        // stepping continues while the weekday filter rejects it.
        Position = static_cast<int>(std::min(static_cast<size_t>(Position + 1), last));
        const Record& r = records[static_cast<size_t>(Position)];
        showRecord(r);
        setPicker1(Datum1);
        if (!navigatorRejects(r.date)) {
            break;
        }
        if (static_cast<size_t>(Position) == last) {
            // Only rejected draws after: the step turns round to the last admitted draw before
            // the end, and keeps the last draw when there is none.
            for (size_t i = last; i-- > 0;) {
                if (!navigatorRejects(records[i].date)) {
                    Position = static_cast<int>(i);
                    showRecord(records[i]);
                    setPicker1(Datum1);
                    break;
                }
            }
            break;
        }
    }
    Komplettcheck();
}

void Window::SpeedButton11Click() {
    for (size_t r = 0; r < 12; ++r) {
        // Locked rows keep their numbers and labels.
        if (!m_locked[r]) {
            m_slots[r].fill("");
            m_hitsLabel[r].clear();
            m_crossLabel[r].clear();
        }
    }
    const bool remembered = m_sortieren;
    // Sorting is forced on for this one evaluation, so locked rows are sorted and their labels and
    // Statistik are recomputed. The previous setting is then restored.
    m_sortieren = true;
    Komplettcheck();
    m_sortieren = remembered;
}

} // namespace tessaro::plain::detail
