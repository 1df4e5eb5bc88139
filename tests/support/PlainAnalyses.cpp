// The plain window's parameter back-test and similarity analysis.
#include "PlainWindow.h"
#include "model/DateWindow.h"

namespace tessaro::plain {

namespace detail {

void Window::BitBtn9Click(PlainReport& report) {
    const int listBox = v("Chekcbox20");
    m_values["Chekcbox20"] = 0; // the generator must not stop to show its number list
    double current = m_picker1;
    rereadDrawFile();
    SpeedButton5Click();

    const std::string proposal = std::to_string(random(99999));
    const std::optional<int> seed = toInteger(m_in.answer.value_or(proposal));
    if (!seed) {
        report.error = message(34);
        m_values["Chekcbox20"] = listBox;
        return;
    }
    setStatus(message(31) + " " + std::to_string(*seed));

    // [hits][Saturday, Saturday with bonus, Wednesday, Wednesday with bonus]
    std::array<std::array<int, 4>, 7> totals{};
    int passes = 0;
    Gewinn = 4;
    double previous = m_in.today;
    while (current != previous) {
        previous = current;
        rereadDrawFile();
        m_random = static_cast<uint32_t>(*seed);
        if (!on("Chekcbox31") || Gewinn > 0) {
            Label28Click();
        }
        setPicker1(m_picker1 + (on("Chekcbox16") && on("Chekcbox17") ? 3 : 6));
        SpeedButton5Click();
        ++passes;
        Gewinn = 0;
        const int day = weekday(m_picker1);
        const size_t column = day == 7 || day == 1 ? 0 : 2;
        for (size_t k = 0; k <= 6; ++k) {
            totals[k][column] += Statistik[k][0];
            totals[k][column + 1] += Statistik[k][1];
            if (k >= 3) {
                Gewinn += Statistik[k][0] + Statistik[k][1];
            }
        }
        current = m_picker1;
        // Without a draw for the chosen date to move onto, the next advance would not end.
        if (m_drawFile.size() < 32 || m_picker1 != Datum1) {
            break;
        }
    }
    m_values["Chekcbox20"] = listBox;

    std::string text = message(33);
    auto line = [&](int k, const char* what, size_t column) {
        const auto& t = totals[static_cast<size_t>(k)];
        text += "\r\n" + std::to_string(k) + what + "\t=>\t" + std::to_string(t[column]) +
                "\t=>\t" + std::to_string(t[column + 2]);
    };
    for (int k = 0; k <= 6; ++k) {
        line(k, "x", 0);
        if (k <= 5) {
            line(k, "x + Bonus", 1);
        }
    }
    text += "\r\n\r\n" + std::to_string(passes) + " " + message(1);
    report.text = windows1252(text);
    report.passes = passes;
    report.reported = true;
}

void Window::BitBtn19Click(PlainReport& report) {
    rereadDrawFile();
    SpeedButton5Click();
    double limit = m_picker1 + 10;
    const std::string answer = m_in.answer.value_or("6");
    const std::optional<int> threshold = toInteger(answer);
    if (!threshold) {
        report.error = "'" + answer + "' ist kein gültiger Integerwert";
        return;
    }
    // earlier draws, next draw, after next, third ahead; by hits 0..6
    std::array<std::array<int, 7>, 4> tables{};
    auto add = [&tables](size_t table, int hits) {
        ++tables[table][static_cast<size_t>(std::clamp(hits, 0, 6))];
    };
    size_t answered = 0;
    dfb = m_picker1;
    while (limit > Datum1) {
        SpeedButton11Click();
        for (size_t p = 1; p <= 6; ++p) {
            setSlot(0, p - 1, std::to_string(Zahl[p]));
        }
        setStatus(shortDate(Datum1));
        ++report.passes;
        Gewinn = 0;
        clearChart();
        dfb = m_picker1;

        rereadDrawFile();
        const std::vector<Record> records = readRecords(m_drawFile);
        for (const Record& r : records) {
            if (r.date < aktDatum || r.date >= dfb) {
                continue;
            }
            showRecord(r);
            Zettelcheck(m_slots[0]);
            add(0, Gewinn);
            if (Gewinn >= *threshold) {
                report.questions.push_back(message(6) + shortDate(r.date) + "  " + message(7));
                const bool yes = answered < m_in.yesNo.size() && m_in.yesNo[answered];
                ++answered;
                if (!yes) {
                    return;
                }
            }
        }
        if (!records.empty()) {
            limit = records.back().date;
        }

        const double d0 = m_picker1;
        SpeedButton7Click();
        const double d1 = m_picker1;
        if (d1 > d0) {
            add(1, Gewinn);
            SpeedButton7Click();
            if (m_picker1 > d1) {
                add(2, Gewinn);
                const double d2 = m_picker1;
                SpeedButton7Click();
                if (m_picker1 > d2) {
                    add(3, Gewinn);
                    SpeedButton6Click();
                }
                SpeedButton6Click();
            }
        }
        setPicker1(d1);
        // A forward step that cannot advance (the newest draw's weekday is switched off) would
        // repeat this pass for ever.
        if (!(d1 > d0)) {
            break;
        }
    }

    for (size_t t = 0; t < tables.size(); ++t) {
        if (t > 0) {
            report.lines.emplace_back(" ");
        }
        report.lines.push_back(message(40 + static_cast<int>(t)));
        for (size_t k = 0; k <= 6; ++k) {
            report.lines.push_back(std::to_string(k) + "x    =>" + std::to_string(tables[t][k]));
        }
    }
    report.reported = true;
}

} // namespace detail

PlainReport plainBackTest(const PlainInput& input) {
    detail::Window w(input);
    PlainReport report;
    w.BitBtn9Click(report);
    report.window = w.output();
    return report;
}

PlainReport plainSimilarity(const PlainInput& input) {
    detail::Window w(input);
    PlainReport report;
    w.BitBtn19Click(report);
    report.window = w.output();
    return report;
}

} // namespace tessaro::plain
