#include "PlainGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace tessaro::plain {

namespace {

const std::map<std::string, int> kDesign = {
    {"Chekcbox1", 0},  {"Chekcbox2", 0},  {"Chekcbox3", 1},  {"Chekcbox4", 1},  {"Chekcbox5", 1},
    {"Chekcbox6", 0},  {"Chekcbox7", 0},  {"Chekcbox8", 0},  {"Chekcbox9", 1},  {"Chekcbox10", 1},
    {"Chekcbox11", 0}, {"Chekcbox12", 0}, {"Chekcbox13", 0}, {"Chekcbox14", 1}, {"Chekcbox15", 0},
    {"Chekcbox16", 1}, {"Chekcbox17", 1}, {"Chekcbox18", 1}, {"Chekcbox19", 0}, {"Chekcbox20", 0},
    {"Chekcbox22", 0}, {"Chekcbox23", 1}, {"Chekcbox24", 1}, {"Chekcbox25", 0}, {"Chekcbox26", 0},
    {"Chekcbox27", 0}, {"Chekcbox28", 1}, {"Chekcbox29", 0}, {"Chekcbox30", 0}, {"Chekcbox31", 0},
    {"Chekcbox32", 0}, {"Chekcbox33", 0}, {"Chekcbox34", 1}, {"Chekcbox35", 1}, {"UpDown1", 50},
    {"UpDown2", 250},  {"UpDown3", 2},    {"UpDown4", 0},    {"UpDown5", 1},    {"UpDown6", 5},
    {"UpDown7", 50},   {"UpDown8", 12},   {"UpDown9", 0},    {"UpDown10", 2},   {"UpDown11", 2},
    {"UpDown12", 30},  {"UpDown13", 30},  {"UpDown14", 20},  {"UpDown15", 2},   {"UpDown16", 2},
    {"UpDown17", 3},   {"UpDown18", 10},  {"UpDown19", 1},   {"UpDown20", 4},   {"UpDown21", 100},
};

/// The message table lines the run reads.
std::string message(int n) {
    switch (n) {
    case 0:
        return "Zahlenverteilung";
    case 16:
        return "Stoppen";
    case 17:
        return "Berechnung der ";
    case 18:
        return "Paarbildung";
    case 19:
        return "Dreiergruppenbildung";
    case 20:
        return "Vierergruppenbildung";
    case 21:
        return "aussehenden Zahlen";
    case 22:
        return "benachbarten Zahlen der letzten Ziehung";
    case 23:
        return "Beginn der Tippberechnung";
    case 24:
        return "Tipp";
    case 25:
        return "Ändern Sie die Parameter um 12 Tipps zuberechnen";
    case 26:
        return "Tipps wurden neu berechnet";
    default:
        return "";
    }
}

constexpr double kEarliestPickerDate = 34657; // 1994-11-19
constexpr int kTopSlot = 500;

struct Record {
    double date = 0;
    std::array<int, 9> zahl{}; // [1..6] numbers, [7] bonus, [8] Superzahl digit
};

/// Decodes the whole 32-byte records of the file; a shorter tail is no record.
std::vector<Record> readRecords(const std::string& bytes) {
    std::vector<Record> records;
    for (size_t k = 0; (k + 1) * 32 <= bytes.size(); ++k) {
        const size_t at = k * 32;
        uint64_t bits = 0;
        for (size_t b = 0; b < 8; ++b) {
            bits |= uint64_t{static_cast<unsigned char>(bytes[at + b])} << (8 * b);
        }
        Record r;
        std::memcpy(&r.date, &bits, sizeof r.date);
        for (size_t i = 1; i <= 8; ++i) {
            r.zahl[i] = static_cast<unsigned char>(bytes[at + 7 + i]);
        }
        records.push_back(r);
    }
    return records;
}

/// A decimal integer with an optional sign, nothing else.
std::optional<int> toInteger(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size() || text.size() - i > 9) {
        return std::nullopt;
    }
    int value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

/// Nearest integer, halves to the even neighbour.
int nearest(double x) {
    const double f = std::floor(x);
    const double rest = x - f;
    double r = f;
    if (rest > 0.5) {
        r = f + 1;
    } else if (rest == 0.5) {
        r = std::fmod(f, 2.0) == 0 ? f : f + 1;
    }
    return static_cast<int>(r);
}

/// 1 Sunday .. 7 Saturday; day 0 was a Saturday.
int weekday(double date) {
    const long day = static_cast<long>(std::floor(date));
    return static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;
}

bool isPrime(int n) {
    for (int p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47}) {
        if (n == p) {
            return true;
        }
    }
    return false;
}

using Row = std::array<int, 9>; // a row [1..6] or a draw's values [1..8]

class Window {
public:
    explicit Window(const PlainInput& in) : m_in(in), m_values(kDesign), m_random(in.seed) {
        for (const auto& [name, value] : in.values) {
            m_values[name] = value;
        }
        m_picker1 = in.end;
        m_picker2 = in.start;
        dfb = in.today;
        aktDatum = in.start;
        for (size_t r = 0; r < 12; ++r) {
            m_locked[r] = in.locked[r];
            for (size_t p = 0; p < 6; ++p) {
                setSlot(r, p, in.slots[r][p]);
            }
        }
    }

    void Label28Click();
    PlainOutput output() const;

private:
    int v(const char* name) const { return m_values.at(name); }
    bool on(const char* name) const { return m_values.at(name) != 0; }

    void setStatus(const std::string& text) {
        m_status = text;
        m_statusTexts.push_back(text);
    }
    void setPicker1(double date) {
        if (date >= kEarliestPickerDate) {
            m_picker1 = date;
        }
    }
    /// Slot validation: empty or the canonical form of 1..49.
    void setSlot(size_t r, size_t p, const std::string& text) {
        const std::optional<int> n = toInteger(text);
        m_slots[r][p] = n && *n >= 1 && *n <= 49 ? std::to_string(*n) : "";
    }
    uint32_t random(uint32_t n) {
        m_random = m_random * 134775813u + 1u;
        return static_cast<uint32_t>((uint64_t{m_random} * n) >> 32);
    }

    bool weekdayPasses(double date) const {
        const int d = weekday(date);
        const bool weekend = d == 7 || d == 1;
        const bool wednesday = d == 4;
        if (on("Chekcbox16") && on("Chekcbox17")) {
            return true;
        }
        if (on("Chekcbox16")) {
            return weekend;
        }
        if (on("Chekcbox17")) {
            return wednesday;
        }
        return false;
    }

    bool navigatorRejects(double date) const {
        const int d = weekday(date);
        return ((d == 7 || d == 1) && !on("Chekcbox16")) || (d == 4 && !on("Chekcbox17"));
    }

    void Zettelcheck(const std::array<std::string, 6>& tip);
    void Komplettcheck();
    void showRecord(const Record& r) {
        Datum1 = r.date;
        Zahl = r.zahl;
    }
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton11Click();

    void clearChart() { m_chart.clear(); }
    int bar(int n) const { return m_chart[static_cast<size_t>(n - 1)].y; }
    double axisMin() const;
    double axisMax() const;
    void fixRange(int first, int last);
    void plotNumbers(const std::array<int, 50>& counter);
    void SpeedButton2Click();
    void Button5Click();
    void groupStatistic(int g);

    bool buildPool();
    void append(int n) {
        if (m_count <= kTopSlot) {
            m_pool[static_cast<size_t>(m_count)] = n;
            ++m_count;
        }
    }
    void showRange(int low, int high, bool oneBlank) {
        setStatus("Min: " + std::to_string(low) + (oneBlank ? " Max: " : "  Max: ") +
                  std::to_string(high) + "  " + std::to_string(m_count));
    }
    void emptyDrawNumbers(const Row& draw8);

    bool accept(const Row& c, int crossSum, int row);
    int hitsIn(const Row& c, const Record& r);
    bool dreierodervierer(const Row& c, int N, int M);
    bool Secheroderfuenfer(const Row& c);

    const PlainInput& m_in;
    std::map<std::string, int> m_values;
    uint32_t m_random;
    double m_picker1 = 0;
    double m_picker2 = 0;

public:
    double aktDatum = 0;
    double dfb = 0;
    double Datum1 = 0;
    int Position = 0;
    std::array<int, 9> Zahl{};
    std::array<int, 9> Treffer{};
    int Gewinn = 0;
    bool Zusatz = false;

private:
    bool m_sortieren = true;
    std::array<std::array<std::string, 6>, 12> m_slots{};
    std::array<bool, 12> m_locked{};
    std::array<std::string, 12> m_crossLabel{};
    std::array<std::string, 12> m_hitsLabel{};
    std::string m_caption = "Tipps &berechnen";
    std::string m_status;
    std::vector<std::string> m_statusTexts;
    int m_pumps = 0;
    int m_runCounter = 0;
    int m_LaufMax = 0;

    std::vector<PlainPoint> m_chart;
    bool m_automatic = true;
    int m_minimum = 0;
    int m_maximum = 0;

    std::array<int, 501> m_pool{};
    int m_count = 0;
    int m_last = -1;

    std::array<Row, 3> m_recent{};  // last, second-last, third-last draw, values [1..8]
    std::array<Row, 13> m_stored{}; // rows written by the run, [1..12]
};

// ---- ticket check, evaluation, navigator, sheet ----

void Window::Zettelcheck(const std::array<std::string, 6>& tip) {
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
        if (!readable) {
            m_hitsLabel[r].clear();
            m_crossLabel[r].clear();
            continue;
        }
        m_crossLabel[r] = std::to_string(n[0] + n[1] + n[2] + n[3] + n[4] + n[5]);
        std::sort(n.begin(), n.end());
        for (size_t p = 0; p < 6; ++p) {
            setSlot(r, p, std::to_string(n[p]));
        }
        Zettelcheck(m_slots[r]);
        m_hitsLabel[r] = std::to_string(Gewinn) + (Zusatz ? " + B" : "");
    }
}

void Window::SpeedButton5Click() {
    const std::vector<Record> records = readRecords(m_in.drawFile);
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
    if (read > 0 && read == records.size() && records[read - 1].date > 0) {
        showRecord(records[read - 1]);
    }
    setPicker1(Datum1);
    Komplettcheck();
}

void Window::SpeedButton6Click() {
    const std::vector<Record> records = readRecords(m_in.drawFile);
    aktDatum = m_picker2;
    while (!records.empty()) {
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

void Window::SpeedButton11Click() {
    for (size_t r = 0; r < 12; ++r) {
        if (!m_locked[r]) {
            m_slots[r].fill("");
            m_hitsLabel[r].clear();
            m_crossLabel[r].clear();
        }
    }
    const bool remembered = m_sortieren;
    m_sortieren = true;
    Komplettcheck();
    m_sortieren = remembered;
}

// ---- statistics ----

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
    fixRange(1, 49);
}

/// Fixed vertical range over the bars of x = first..last.
void Window::fixRange(int first, int last) {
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

void Window::SpeedButton2Click() {
    const std::vector<Record> records = readRecords(m_in.drawFile);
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
    const std::vector<Record> records = readRecords(m_in.drawFile);
    aktDatum = m_picker2;
    dfb = m_picker1;
    std::array<int, 50> counter{};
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
    const std::vector<Record> records = readRecords(m_in.drawFile);
    aktDatum = m_picker2;
    if (g >= 3) {
        dfb = m_picker1;
    }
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
            std::array<std::string, 6> tip{"0", "0", "0", "0", "0", "0"};
            for (int k = 0; k < g; ++k) {
                tip[static_cast<size_t>(k)] = std::to_string(n + k);
            }
            Zettelcheck(tip);
            if (Gewinn == g) {
                ++counter[static_cast<size_t>(n)];
            }
        }
    }
    for (int n = 1; n <= plotted; ++n) {
        m_chart.push_back(PlainPoint{n, counter[static_cast<size_t>(n)], true, 0, 0, 0});
    }
    if (g == 4) {
        m_automatic = true;
    } else {
        fixRange(1, plotted);
    }
}

// ---- pool ----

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
    m_count = 0;
    m_pool.fill(0);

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
            const int low = nearest(axisMax() - 0.3 * (axisMax() - axisMin()));
            const int high = nearest(axisMax());
            showRange(low, high, false);
            appendGroups(low, high);
        }
        if (on(gr.rarest)) {
            if (!on(gr.frequent)) {
                setStatus(message(17) + " " + message(gr.messageNo));
                groupStatistic(gr.g);
            }
            const int low = 0;
            const int high = nearest(axisMin() + 0.3 * (axisMax() - axisMin()));
            showRange(low, high, gr.g == 4);
            appendGroups(low, high);
        }
    }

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
        int low = nearest(axisMax() - p / 100 * (axisMax() - axisMin()));
        showRange(low, high, firstOneBlank);
        appendShare(low, high, 2);
        low = nearest(axisMax() - p / 200 * (axisMax() - axisMin()));
        showRange(low, high, false);
        appendShare(low, high, 1);
    };
    if (on("Chekcbox2")) {
        setStatus(message(17) + " " + message(0));
        SpeedButton2Click();
        topShare(v("UpDown12"), false);
    }
    if (on("Chekcbox14")) {
        if (!on("Chekcbox2")) {
            setStatus(message(17) + " " + message(0));
            SpeedButton2Click();
        }
        const double p = v("UpDown14");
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
        Button5Click();
        topShare(v("UpDown13"), true);
    }
    if (on("Chekcbox19")) {
        setStatus(message(17) + " " + message(22));
        for (size_t i = 1; i <= 8; ++i) {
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
                m_pool[static_cast<size_t>(s)] = i < 49 ? i + 1 : 1;
            }
        }
        m_last = std::min(m_count + 50, kTopSlot);
    } else {
        m_last = std::min(m_count, kTopSlot);
    }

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
            if (m_pool[static_cast<size_t>(s)] < 13) {
                m_pool[static_cast<size_t>(s)] = 0;
            }
        }
    }
    if (on("Chekcbox30")) {
        for (int q = 1; q <= 31; ++q) {
            for (int s = 0; s <= m_last; ++s) {
                if (m_pool[static_cast<size_t>(s)] == q) {
                    m_pool[static_cast<size_t>(s)] = 0;
                    break;
                }
            }
        }
    }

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
    m_count = m_last;

    if (on("Chekcbox20")) {
        std::array<bool, 50> ticked{};
        std::array<std::string, 50> weight{};
        for (int n = 1; n <= 49; ++n) {
            int held = 0;
            for (int k = 1; k <= m_last; ++k) {
                held += m_pool[static_cast<size_t>(k)] == n ? 1 : 0;
            }
            ticked[static_cast<size_t>(n)] = held > 0;
            weight[static_cast<size_t>(n)] = std::to_string(held);
        }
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

// ---- acceptance ----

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
    for (const Record& r : readRecords(m_in.drawFile)) {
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
    for (const Record& r : readRecords(m_in.drawFile)) {
        if (r.date > aktDatum && r.date <= dfb && weekdayPasses(r.date) && hitsIn(c, r) >= limit) {
            return false;
        }
    }
    return true;
}

bool Window::accept(const Row& c, int crossSum, int row) {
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
                return false;
            }
        }
        if (on("Chekcbox3") && smallest > v("UpDown3")) {
            return false;
        }
        if (on("Chekcbox24") && largest < v("UpDown9")) {
            return false;
        }
    }
    if (on("Chekcbox8")) {
        bool pair = false;
        for (size_t k = 1; k <= 5; ++k) {
            pair = pair || c[k] + 1 == c[k + 1];
        }
        if (!pair) {
            return false;
        }
    }
    if (on("Chekcbox18")) {
        for (size_t k = 1; k <= 4; ++k) {
            if (c[k] + 1 == c[k + 1] && c[k + 1] + 1 == c[k + 2]) {
                return false;
            }
        }
    }
    if (crossSum < v("UpDown1") || crossSum > v("UpDown2")) {
        return false;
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
        return false;
    }
    if (on("Chekcbox5") && v("UpDown5") > 0 && matches(m_recent[1]) > v("UpDown5")) {
        return false;
    }
    if (on("Chekcbox23") && v("UpDown11") > 0 && matches(m_recent[2]) > v("UpDown11")) {
        return false;
    }
    int even = 0;
    int primes = 0;
    for (size_t k = 1; k <= 6; ++k) {
        even += c[k] % 2 == 0 ? 1 : 0;
        primes += isPrime(c[k]) ? 1 : 0;
    }
    if (on("Chekcbox25") && even < v("UpDown15")) {
        return false;
    }
    if (on("Chekcbox26") && 6 - even < v("UpDown16")) {
        return false;
    }
    if (!on("Chekcbox28")) {
        return true;
    }
    if (!dreierodervierer(c, v("UpDown17"), v("UpDown18"))) {
        return false;
    }
    if (on("Chekcbox34") && !dreierodervierer(c, v("UpDown20"), v("UpDown21"))) {
        return false;
    }
    if (on("Chekcbox9") && !Secheroderfuenfer(c)) {
        return false;
    }
    if (on("Chekcbox22") && primes < v("UpDown10")) {
        return false;
    }
    return true;
}

// ---- the run ----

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
    setStatus(message(limitReached() ? 25 : 26));
    m_values["Chekcbox8"] = saved8 ? 1 : 0;
    m_values["UpDown4"] = saved4;
    m_values["UpDown5"] = saved5;
    m_values["UpDown6"] = saved6;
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
    o.chart = m_chart;
    o.chartAutomatic = m_automatic;
    o.chartMinimum = m_minimum;
    o.chartMaximum = m_maximum;
    o.values = m_values;
    return o;
}

} // namespace

PlainOutput plainGenerationRun(const PlainInput& input) {
    Window w(input);
    w.Label28Click();
    return w.output();
}

} // namespace tessaro::plain
