// The plain run's acceptance checks and the run itself.
#include "PlainWindow.h"

namespace tessaro::plain {

namespace detail {

int Window::hitsIn(const Row& c, const Record& r) {
    Datum1 = r.date;
    Zahl = r.zahl;
    std::array<std::string, 6> tip;
    for (size_t k = 1; k <= 6; ++k) {
        tip[k - 1] = std::to_string(c[k]);
    }
    Zettelcheck(tip);
    int hits = Gewinn;
    if (on("Chekcbox35")) {
        bool bonus = false;
        for (size_t k = 1; k <= 6; ++k) {
            bonus = bonus || c[k] == r.zahl[7];
        }
        hits += bonus ? 1 : 0;
    }
    return hits;
}

bool Window::dreierodervierer(const Row& c, int N, int M) {
    clearChart();
    dfb = m_picker1;
    const double windowStart = dfb - (M / 2.0) * 7;
    for (const Record& r : readRecords(m_drawFile)) {
        if (r.date > windowStart && r.date <= dfb && weekdayPasses(r.date) && hitsIn(c, r) >= N) {
            return false;
        }
    }
    return true;
}

bool Window::Secheroderfuenfer(const Row& c) {
    const int limit = v("UpDown6");
    aktDatum = m_picker2;
    clearChart();
    for (const Record& r : readRecords(m_drawFile)) {
        if (r.date > aktDatum && r.date <= dfb && weekdayPasses(r.date) && hitsIn(c, r) >= limit) {
            return false;
        }
    }
    return true;
}

int Window::rejectingTest(const Row& c, int crossSum, int row) {
    auto overlap = [](const Row& a, const Row& b) {
        int o = 0;
        for (size_t i = 1; i <= 6; ++i) {
            for (size_t j = 1; j <= 6; ++j) {
                o += a[i] == b[j] ? 1 : 0;
            }
        }
        return o;
    };
    if (row > 1) {
        int largest = 0;
        int smallest = 6;
        for (size_t b = 1; b < static_cast<size_t>(row); ++b) {
            const int o = overlap(c, m_stored[b]);
            largest = std::max(largest, o);
            smallest = std::min(smallest, o);
            if (on("Chekcbox27") && (o > v("UpDown3") || o < v("UpDown9"))) {
                return 1;
            }
        }
        if (on("Chekcbox3") && smallest > v("UpDown3")) {
            return 1;
        }
        if (on("Chekcbox24") && largest < v("UpDown9")) {
            return 1;
        }
    }
    if (on("Chekcbox8")) {
        bool pair = false;
        for (size_t k = 1; k <= 5; ++k) {
            pair = pair || c[k] + 1 == c[k + 1];
        }
        if (!pair) {
            return 2;
        }
    }
    if (on("Chekcbox18")) {
        for (size_t k = 1; k <= 4; ++k) {
            if (c[k] + 1 == c[k + 1] && c[k + 1] + 1 == c[k + 2]) {
                return 3;
            }
        }
    }
    if (crossSum < v("UpDown1") || crossSum > v("UpDown2")) {
        return 4;
    }
    const size_t F = on("Chekcbox35") ? 7 : 6;
    auto matches = [&](const Row& draw8) {
        int m = 0;
        for (size_t i = 1; i <= 6; ++i) {
            for (size_t j = 1; j <= F; ++j) {
                m += c[i] == draw8[j] ? 1 : 0;
            }
        }
        return m;
    };
    if (matches(m_recent[0]) > v("UpDown4") && v("UpDown4") > 0 && on("Chekcbox4")) {
        return 5;
    }
    if (on("Chekcbox5") && v("UpDown5") > 0 && matches(m_recent[1]) > v("UpDown5")) {
        return 6;
    }
    if (on("Chekcbox23") && v("UpDown11") > 0 && matches(m_recent[2]) > v("UpDown11")) {
        return 7;
    }
    int even = 0;
    int primes = 0;
    for (size_t k = 1; k <= 6; ++k) {
        even += c[k] % 2 == 0 ? 1 : 0;
        primes += isPrime(c[k]) ? 1 : 0;
    }
    if (on("Chekcbox25") && even < v("UpDown15")) {
        return 8;
    }
    if (on("Chekcbox26") && 6 - even < v("UpDown16")) {
        return 9;
    }
    if (!on("Chekcbox28")) {
        return 0;
    }
    if (!dreierodervierer(c, v("UpDown17"), v("UpDown18"))) {
        return 11;
    }
    if (on("Chekcbox34") && !dreierodervierer(c, v("UpDown20"), v("UpDown21"))) {
        return 12;
    }
    if (on("Chekcbox9") && !Secheroderfuenfer(c)) {
        return 13;
    }
    if (on("Chekcbox22") && primes < v("UpDown10")) {
        return 14;
    }
    return 0;
}

bool Window::accept(const Row& c, int crossSum, int row) {
    const int test = rejectingTest(c, crossSum, row);
    ++m_rejectedBy[static_cast<size_t>(test)];
    return test == 0;
}

// ---- the run ----

std::string Window::grouped(long long n) {
    std::string digits = std::to_string(n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<size_t>(i), ".");
    }
    return digits;
}

std::string Window::mostRejecting() const {
    size_t most = 1;
    for (size_t t = 2; t < m_rejectedBy.size(); ++t) {
        if (m_rejectedBy[t] > m_rejectedBy[most]) {
            most = t;
        }
    }
    if (m_rejectedBy[most] == 0 || m_runCounter == 0) {
        return "";
    }
    const std::string p = std::to_string(m_rejectedBy[most] * 100 / m_runCounter) + " %";
    const std::string tail = p + " der Versuche";
    auto recent = [&](const char* hits, const char* draws) {
        return "„keine " + std::to_string(v(hits)) + " Richtigen in den letzten " +
               std::to_string(v(draws)) + " Ziehungen“ verwarf " + tail;
    };
    switch (most) {
    case 1:
        return "die Grenzen für Übereinstimmungen mit anderen Tipps verwarfen " + tail;
    case 2:
        return "die erzwungene Paarbildung verwarf " + tail;
    case 3:
        return "das Verbot von Dreier- und Viererfolgen verwarf " + tail;
    case 4:
        return "die Quersummen-Grenzen verwarfen " + tail;
    case 5:
        return "die Grenze für Zahlen der letzten Ziehung verwarf " + tail;
    case 6:
        return "die Grenze für Zahlen der vorletzten Ziehung verwarf " + tail;
    case 7:
        return "die Grenze für Zahlen der vorvorletzten Ziehung verwarf " + tail;
    case 8:
        return "die Mindestzahl gerader Zahlen verwarf " + tail;
    case 9:
        return "die Mindestzahl ungerader Zahlen verwarf " + tail;
    case 11:
        return recent("UpDown17", "UpDown18");
    case 12:
        return recent("UpDown20", "UpDown21");
    case 13:
        return "„noch keine Ziehung mit " + std::to_string(v("UpDown6")) + " Richtigen“ verwarf " +
               tail;
    default:
        return "die Mindestzahl von Primzahlen verwarf " + tail;
    }
}

void Window::Label28Click() {
    if (m_caption == message(16)) {
        m_caption.clear();
        return;
    }
    const std::string caption = m_caption;
    m_caption = message(16);

    m_sortieren = false;
    m_LaufMax = v("UpDown7") * 1000;
    const bool saved8 = on("Chekcbox8");
    const int saved4 = v("UpDown4");
    const int saved5 = v("UpDown5");
    const int saved6 = v("UpDown6");
    const double chosen = m_picker1;

    SpeedButton5Click();
    m_recent[0] = Zahl;
    SpeedButton6Click();
    m_recent[1] = Zahl;
    SpeedButton6Click();
    m_recent[2] = Zahl;
    setPicker1(chosen);
    SpeedButton5Click();

    SpeedButton11Click();
    for (Row& s : m_stored) {
        s.fill(0);
    }
    if (!buildPool()) {
        m_caption = caption;
        m_sortieren = true;
        return;
    }
    setStatus(message(23));
    m_runCounter = 0;
    m_rejectedBy.fill(0);

    std::array<bool, 50> present{};
    int distinct = 0;
    for (int s = 0; s <= m_last; ++s) {
        const int value = m_pool[static_cast<size_t>(s)];
        if (value != 0 && !present[static_cast<size_t>(value)]) {
            present[static_cast<size_t>(value)] = true;
            ++distinct;
        }
    }
    // Too few numbers for a row: the run ends as if the limit had been reached.
    const bool tooSmall = distinct < 6;
    auto limitReached = [&] { return tooSmall || m_runCounter >= m_LaufMax; };
    bool relaxed[4] = {false, false, false, false};

    for (int r = 1; r <= 12; ++r) {
        const size_t ri = static_cast<size_t>(r - 1);
        Row c{};
        int position = 1;
        if (m_locked[ri]) {
            for (size_t p = 1; p <= 6; ++p) {
                c[p] = toInteger(m_slots[ri][p - 1]).value_or(0);
            }
        } else {
            const bool computed = r == 1 || (!limitReached() && r <= v("UpDown8"));
            while (computed && position < 7 && !limitReached() && m_caption == message(16)) {
                ++m_pumps;
                if (m_pumps == m_in.stopAtPump) {
                    Label28Click();
                }
                ++m_runCounter;
                if (!relaxed[0] && 2 * m_runCounter == m_LaufMax) {
                    relaxed[0] = true;
                    m_values["Chekcbox8"] = 0;
                }
                if (r >= 3 && !relaxed[1] && m_runCounter == m_LaufMax - 20000) {
                    relaxed[1] = true;
                    m_values["UpDown6"] = 6;
                }
                if (r >= 3 && !relaxed[2] && m_runCounter == m_LaufMax - 10000) {
                    relaxed[2] = true;
                    m_values["UpDown5"] = 2;
                    m_values["UpDown4"] = 1;
                }
                if (r >= 3 && !relaxed[3] && m_runCounter == m_LaufMax - 5000) {
                    relaxed[3] = true;
                    m_values["UpDown5"] = 3;
                    m_values["UpDown4"] = 2;
                }
                while (c[6] == 0) {
                    const int value = m_pool[random(static_cast<uint32_t>(m_last + 1))];
                    c[static_cast<size_t>(position)] = value;
                    bool repeated = false;
                    for (int e = 1; e < position; ++e) {
                        repeated = repeated || c[static_cast<size_t>(e)] == value;
                    }
                    if (value == 0 || repeated) {
                        c[static_cast<size_t>(position)] = 0;
                    } else {
                        ++position;
                    }
                }
                const int crossSum = c[1] + c[2] + c[3] + c[4] + c[5] + c[6];
                for (size_t i = 1; i <= 6; ++i) {
                    for (size_t j = i; j <= 6; ++j) {
                        if (c[i] > c[j]) {
                            std::swap(c[i], c[j]);
                        }
                    }
                }
                std::string text = std::to_string(r) + "." + message(24) + ":  ";
                for (size_t k = 1; k <= 6; ++k) {
                    text += std::to_string(c[k]);
                    if (k == 1) {
                        text += " ";
                    } else if (k < 6) {
                        text += "  ";
                    }
                }
                text += r == 3 ? "    QS: " : (r == 2 || r == 4) ? "   QS: " : "  QS: ";
                setStatus(text + std::to_string(crossSum));
                if (!accept(c, crossSum, r)) {
                    c.fill(0);
                    position = 1;
                }
            }
            if (limitReached()) {
                c.fill(0);
            }
            for (size_t i = 1; i <= 6; ++i) {
                for (size_t j = i; j <= 6; ++j) {
                    if (c[i] > c[j]) {
                        std::swap(c[i], c[j]);
                    }
                }
            }
            m_crossLabel[ri] = std::to_string(c[1] + c[2] + c[3] + c[4] + c[5] + c[6]);
        }
        for (size_t p = 1; p <= 6; ++p) {
            setSlot(ri, p - 1, std::to_string(c[p]));
        }
        m_stored[static_cast<size_t>(r)] = c;
    }

    m_sortieren = true;
    m_values["Chekcbox8"] = saved8 ? 1 : 0;
    m_values["UpDown4"] = saved4;
    m_values["UpDown5"] = saved5;
    m_values["UpDown6"] = saved6;
    if (m_caption.empty()) {
        setStatus("Tippberechnung abgebrochen nach " + grouped(m_runCounter) + " Versuchen");
    } else if (limitReached()) {
        const std::string reason = tooSmall ? "der Zahlenvorrat hat weniger als sechs "
                                              "verschiedene Zahlen"
                                            : mostRejecting();
        setStatus(message(25) + (reason.empty() ? "" : " – " + reason));
    } else {
        setStatus(message(26));
    }
    m_caption = caption;
    SpeedButton5Click();
    Komplettcheck();
}

PlainOutput Window::output() const {
    PlainOutput o;
    o.slots = m_slots;
    o.crossSums = m_crossLabel;
    o.hits = m_hitsLabel;
    o.statusTexts = m_statusTexts;
    o.status = m_status;
    o.caption = m_caption;
    o.randomState = m_random;
    o.runCounter = m_runCounter;
    o.Zahl = Zahl;
    o.Datum1 = Datum1;
    o.dfb = dfb;
    o.aktDatum = aktDatum;
    o.endPicker = m_picker1;
    o.Position = Position;
    o.Treffer = Treffer;
    o.Gewinn = Gewinn;
    o.Zusatz = Zusatz;
    o.Statistik = Statistik;
    o.chart = m_chart;
    o.chartAutomatic = m_automatic;
    o.chartMinimum = m_minimum;
    o.chartMaximum = m_maximum;
    o.values = m_values;
    return o;
}

} // namespace detail

PlainOutput plainGenerationRun(const PlainInput& input) {
    detail::Window w(input);
    w.Label28Click();
    return w.output();
}

} // namespace tessaro::plain
