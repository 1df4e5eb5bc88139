// The window the plain generation run works in: its state, the fields the run leaves behind,
// and the steps (ticket check, evaluation, navigator, statistics, pool, acceptance, the run,
// the historical analyses) spread over PlainWindow.cpp, PlainStatistics.cpp, PlainPool.cpp,
// PlainGenerator.cpp and PlainAnalyses.cpp. Internal to the plain run; tests use
// PlainGenerator.h and PlainAnalyses.h.
#pragma once

#include "PlainAnalyses.h"
#include "PlainGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tessaro::plain::detail {

// Default option values, overridden in the constructor by the input's values. Every name passed to
// v or on must be a key here or in the input, because map::at throws std::out_of_range for a
// missing name.
inline const std::map<std::string, int> kDesign = {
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
inline std::string message(int n) {
    // Numbers not listed return an empty string.
    switch (n) {
    case 0:
        return "Zahlenverteilung";
    case 1:
        return "Ziehungen";
    case 4:
        return "Bei wievielen Zahlen Übereinstellung stoppen?";
    case 6:
        return "Ein Treffer gefunden am :";
    case 7:
        return "Weiter?";
    case 8:
        return "Ziehung gefunden";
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
    case 30:
        return "Ihre Glückszahl";
    case 31:
        return "Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!";
    case 33:
        return "Aktuelle Einstellung brachten für Sa. bzw. Mi.";
    case 34:
        return "Fehler bei Eingabe der Zufallszahl";
    case 39:
        return "Ziehungsergebnis vergleichen";
    case 40:
        return "Treffer von Ziehungen in der Datenbank";
    case 41:
        return "Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen";
    case 42:
        return "Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen";
    case 43:
        return "Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen";
    default:
        return "";
    }
}

constexpr double kEarliestPickerDate = 34657; // 1994-11-19
// Highest index of m_pool, which has 501 slots, 0..500.
constexpr int kTopSlot = 500;

// date is a count of days, with day 0 as 30 December 1899, as shortDate reads it. zahl[0] is
// unused.
struct Record {
    double date = 0;
    std::array<int, 9> zahl{}; // [1..6] numbers, [7] bonus, [8] Superzahl digit
};

/// A record no writer of the program stores: a date that is no whole day of 1899-12-31 ..
/// 9999-12-31, a number or bonus outside 1..49, a number twice, the bonus among the numbers, a
/// digit above 9 (bytes 15..28).
inline bool damaged(const std::string& bytes, size_t at, double date) {
    // The date must be whole and between 1 and 2958465. Bytes 8..14 must each be 1..49 with no
    // value twice, which also keeps the bonus out of the numbers. The caller must provide at least
    // 29 bytes from at.
    if (!(date >= 1 && date <= 2958465) || date != static_cast<double>(static_cast<long>(date))) {
        return true;
    }
    std::array<int, 50> count{};
    for (size_t i = 8; i <= 14; ++i) {
        const int n = static_cast<unsigned char>(bytes[at + i]);
        if (n < 1 || n > 49 || ++count[static_cast<size_t>(n)] > 1) {
            return true;
        }
    }
    for (size_t i = 15; i <= 28; ++i) {
        if (static_cast<unsigned char>(bytes[at + i]) > 9) {
            return true;
        }
    }
    return false;
}

/// Decodes the whole 32-byte records of the file; a shorter tail is no record. Every reader
/// leaves damaged records out.
inline std::vector<Record> readRecords(const std::string& bytes) {
    std::vector<Record> records;
    // Only whole 32-byte blocks are read. A 70-byte file gives records at offsets 0 and 32, and
    // the last 6 bytes are ignored.
    for (size_t k = 0; (k + 1) * 32 <= bytes.size(); ++k) {
        const size_t at = k * 32;
        uint64_t bits = 0;
        for (size_t b = 0; b < 8; ++b) {
            // Bytes 0..7 are assembled least significant first, independent of host byte order.
            // The memcpy then reinterprets the 64 bits as a double.
            bits |= uint64_t{static_cast<unsigned char>(bytes[at + b])} << (8 * b);
        }
        Record r;
        std::memcpy(&r.date, &bits, sizeof r.date);
        if (damaged(bytes, at, r.date)) {
            continue;
        }
        for (size_t i = 1; i <= 8; ++i) {
            // zahl[1..8] come from bytes 8..15, so zahl[8] is byte 15, the first byte checked as a
            // digit.
            r.zahl[i] = static_cast<unsigned char>(bytes[at + 7 + i]);
        }
        records.push_back(r);
    }
    return records;
}

/// A decimal integer with an optional sign, nothing else.
inline std::optional<int> toInteger(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // At most 9 digits keeps the value below 10^9, inside int. An empty text or a lone sign fails,
    // and leading zeros are accepted ("007" gives 7).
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
inline int nearest(double x) {
    const double f = std::floor(x);
    const double rest = x - f;
    double r = f;
    // For example, 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0, because fmod(-1, 2) is -1 and so the
    // odd floor moves up.
    if (rest > 0.5) {
        r = f + 1;
    } else if (rest == 0.5) {
        r = std::fmod(f, 2.0) == 0 ? f : f + 1;
    }
    return static_cast<int>(r);
}

/// The date as "dd.mm.yyyy"; day 0 is 30 December 1899.
inline std::string shortDate(double date) {
    // Days since 1 March of year 0 of the proleptic Gregorian calendar.
    const long days = static_cast<long>(std::floor(date)) + 693899;
    // Counts in 400-year eras of 146097 days. For negative day counts, the subtraction makes the
    // division round down.
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months are counted from March, so a month index below 10 is March..December, and January and
    // February belong to the next year.
    const long mp = (5 * dayOfYear + 2) / 153;
    const long day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[64];
    std::snprintf(text, sizeof text, "%02ld.%02ld.%04ld", day, month, year);
    return text;
}

/// UTF-8 text of Latin-1 characters as Windows-1252 bytes (they share U+00A0..U+00FF).
inline std::string windows1252(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[++i]);
            // A lead byte C2 or C3 with its continuation gives one byte 0x80..0xFF. For example,
            // C3 9C gives 0xDC. Every other byte, including a lone lead byte at the end, is copied
            // unchanged.
            out += static_cast<char>(((c & 0x03) << 6) | (next & 0x3F));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

/// 1 Sunday .. 7 Saturday; day 0 was a Saturday.
inline int weekday(double date) {
    const long day = static_cast<long>(std::floor(date));
    // Day 0 gives (0 + 13) % 7 + 1 = 7, and day 1 gives 1. The + 7 keeps negative days in range:
    // day -1 gives 6.
    return static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;
}

inline bool isPrime(int n) {
    // Lists the primes up to 47, which covers 1..49.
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
    // m_in is kept by reference, so the input must outlive the window. Slots go through setSlot,
    // so invalid entries start empty.
    explicit Window(const PlainInput& in)
        : m_in(in), m_drawFile(in.drawFile), m_values(kDesign), m_random(in.seed) {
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
    void BitBtn9Click(PlainReport& report);
    void BitBtn19Click(PlainReport& report);
    PlainOutput output() const;

private:
    int v(const char* name) const { return m_values.at(name); }
    bool on(const char* name) const { return m_values.at(name) != 0; }

    void setStatus(const std::string& text) {
        m_status = text;
        m_statusTexts.push_back(text);
    }
    // Dates before kEarliestPickerDate leave the picker unchanged.
    void setPicker1(double date) {
        if (date >= kEarliestPickerDate) {
            m_picker1 = date;
        }
    }
    /// Slot validation: empty or the canonical form of 1..49.
    void setSlot(size_t r, size_t p, const std::string& text) {
        const std::optional<int> n = toInteger(text);
        // For example, "07" is stored as "7", while "50", "abc" and "" are stored as empty.
        m_slots[r][p] = n && *n >= 1 && *n <= 49 ? std::to_string(*n) : "";
    }
    uint32_t random(uint32_t n) {
        // A linear congruential step modulo 2^32. The result is floor(state * n / 2^32), which
        // lies in 0..n-1 for n > 0 and is 0 for n = 0.
        m_random = m_random * 134775813u + 1u;
        return static_cast<uint32_t>((uint64_t{m_random} * n) >> 32);
    }

    bool weekdayPasses(double date) const {
        const int d = weekday(date);
        const bool weekend = d == 7 || d == 1;
        const bool wednesday = d == 4;
        // Both options admit every weekday, not only Saturday, Sunday and Wednesday. With neither
        // option on, no draw passes.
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
        // Only Saturday, Sunday and Wednesday can be rejected; every other weekday always passes.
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
    void SpeedButton7Click();
    void SpeedButton11Click();
    /// The draw file read again from the analyses' path (the input's bytes without one).
    void rereadDrawFile() {
        if (m_in.drawPath.empty()) {
            return;
        }
        // If the file cannot be opened, the draw bytes stay empty.
        m_drawFile.clear();
        if (std::FILE* file = std::fopen(m_in.drawPath.c_str(), "rb")) {
            char buffer[4096];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
                m_drawFile.append(buffer, n);
            }
            std::fclose(file);
        }
    }

    void clearChart() { m_chart.clear(); }
    // The bar of number n is chart entry n-1, so the chart must hold at least n entries.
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
        // Writes happen only while m_count is at most 500; later numbers are dropped.
        if (m_count <= kTopSlot) {
            m_pool[static_cast<size_t>(m_count)] = n;
            ++m_count;
        }
    }
    void showRange(int low, int high, bool oneBlank) {
        // The oneBlank choice only changes the spacing before "Max:". The current pool count is
        // appended.
        setStatus("Min: " + std::to_string(low) + (oneBlank ? " Max: " : "  Max: ") +
                  std::to_string(high) + "  " + std::to_string(m_count));
    }
    void emptyDrawNumbers(const Row& draw8);

    bool accept(const Row& c, int crossSum, int row);
    /// 0 when the candidate passes, else the number of the test that rejects it (1..14).
    int rejectingTest(const Row& c, int crossSum, int row);
    /// The give-up note: the test that rejected the most candidates of the run.
    std::string mostRejecting() const;
    static std::string grouped(long long n);
    int hitsIn(const Row& c, const Record& r);
    bool dreierodervierer(const Row& c, int N, int M);
    bool Secheroderfuenfer(const Row& c);

    const PlainInput& m_in;
    std::string m_drawFile;
    std::map<std::string, int> m_values;
    uint32_t m_random;
    // m_picker1 is the end date of the analysed range, and m_picker2 is the start date.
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
    // Indexed by hits 0..6, then by bonus (0 without, 1 with). Filled by Komplettcheck.
    std::array<std::array<int, 2>, 7> Statistik{};

private:
    // When false, Komplettcheck only clears Statistik.
    bool m_sortieren = true;
    std::array<std::array<std::string, 6>, 12> m_slots{};
    std::array<bool, 12> m_locked{};
    std::array<std::string, 12> m_crossLabel{};
    std::array<std::string, 12> m_hitsLabel{};
    std::string m_caption = "Tipps &berechnen";
    std::string m_status;
    std::vector<std::string> m_statusTexts;
    int m_pumps = 0;
    std::array<long long, 15> m_rejectedBy{}; ///< candidates rejected, by test number
    int m_runCounter = 0;
    int m_LaufMax = 0;

    std::vector<PlainPoint> m_chart;
    // When true, axisMin and axisMax take the extremes of the bars; otherwise they return
    // m_minimum and m_maximum, set by fixRange.
    bool m_automatic = true;
    int m_minimum = 0;
    int m_maximum = 0;

    // Slots 0..500. m_count is the next append position until buildPool compacts the pool. m_last
    // is the last occupied index, and -1 means none.
    std::array<int, 501> m_pool{};
    int m_count = 0;
    int m_last = -1;

    std::array<Row, 3> m_recent{};  // last, second-last, third-last draw, values [1..8]
    std::array<Row, 13> m_stored{}; // rows written by the run, [1..12]
};

} // namespace tessaro::plain::detail
