/*
 * Turns hit-class measurements into report text. Each ChanceTest's distance from chance, in
 * standard errors, decides whether its cell gets a mark and what the verdict says. percentText
 * formats shares, and chanceOfHits gives the exact chance of each hit count for six numbers drawn
 * from 49. chanceVerdict counts the judged classes, the departing ones and the one furthest off,
 * then picks one of four sentences. reportText joins the heading, the tab-separated table, the
 * notes and the verdict with LF, and saveReport hands that text to writeTextFile.
 */
#include "model/AnalysisReport.h"

#include "base/OwnText.h"
#include "base/TextFile.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace tessaro {

namespace {

// Multiplies k factors (n-k+i)/i in turn. Each partial product is itself a binomial coefficient,
// so it stays a whole number up to rounding. Example binomial(6,2): 1*5/1 = 5, then 5*6/2 = 15.
double binomial(int n, int k) {
    // A k outside 0..n counts no ways.
    if (k < 0 || k > n) {
        return 0;
    }
    double result = 1;
    for (int i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i;
    }
    return result;
}

/// How far off chance a class is, in standard errors; a difference without error is infinitely
/// far.
double distance(const ChanceTest& test) {
    // Example: a difference of 0.003 with standard error 0.001 is 3 errors away, so it departs.
    if (test.standardError > 0) {
        return std::abs(test.difference) / test.standardError;
    }
    return test.difference != 0 ? std::numeric_limits<double>::infinity() : 0;
}

} // namespace

// An unjudged class never departs, however large its difference. With an error of 0, any nonzero
// difference is infinitely far and so departs.
bool ChanceTest::departs() const {
    return judged && distance(*this) > 2;
}

std::string percentText(double fraction, bool withSign) {
    double percent = 100 * fraction;
    // 0.0005 is half the last printed digit, so anything below it would print as zero anyway.
    if (std::abs(percent) < 0.0005) {
        percent = 0; // no "-0,000"
    }
    char text[48];
    // Example: fraction 0.0012 with sign gives 0.12 percent, printed "+0.120", then "+0,120"
    // before withPercentSign.
    std::snprintf(text, sizeof text, withSign ? "%+.3f" : "%.3f", percent);
    std::string number = text;
    // The only '.' that %f writes is the decimal point, which becomes the German comma.
    for (char& c : number) {
        if (c == '.') {
            c = ',';
        }
    }
    return withPercentSign(number);
}

std::string markedCell(std::string cell, const ChanceTest& test) {
    if (test.departs()) {
        cell += " *";
    }
    return cell;
}

std::string markNote() {
    return ownText("* mehr als zwei Standardfehler vom Zufall entfernt");
}

// Counts the ways to take `hits` of the six given numbers and the rest from the 43 others, over
// all six-number draws. Example: hits = 6 gives 1 * 1 / binomial(49, 6).
double chanceOfHits(int hits) {
    if (hits < 0 || hits > 6) {
        return 0;
    }
    return binomial(6, hits) * binomial(43, 6 - hits) / binomial(49, 6);
}

std::string chanceVerdict(const std::vector<ChanceTest>& classes, int64_t compared) {
    int judged = 0;
    int departing = 0;
    const ChanceTest* strongest = nullptr;
    // Unjudged classes are skipped entirely, so they count neither in the class total nor as
    // departing.
    for (const ChanceTest& c : classes) {
        if (!c.judged) {
            continue;
        }
        ++judged;
        if (c.departs()) {
            ++departing;
            // On a tie the earlier class stays, since only a strictly larger distance replaces it.
            if (strongest == nullptr || distance(c) > distance(*strongest)) {
                strongest = &c;
            }
        }
    }
    // No comparisons, or no judged class, gives the "too little compared" sentence before any
    // departure is reported.
    if (compared == 0 || judged == 0) {
        return ownText("Zu wenig verglichen für ein Urteil über den Zufall.");
    }
    const std::string classCount = std::to_string(judged);
    if (strongest == nullptr) {
        return ownText("Kein Unterschied zum Zufall: keine der %1 Trefferklassen weicht um mehr "
                       "als zwei Standardfehler ab.",
                       {classCount});
    }
    const std::string difference = percentText(strongest->difference, true);
    const std::string error = percentText(strongest->standardError);
    // With exactly one departing class the sentence names it alone; with more it gives the count
    // and names the furthest.
    if (departing == 1) {
        return ownText("Auffällig: 1 von %1 Trefferklassen weicht um mehr als zwei "
                       "Standardfehler vom Zufall ab, %2 (%3, Standardfehler %4); bei %1 Klassen "
                       "kommt das auch durch reinen Zufall oft vor.",
                       {classCount, strongest->name, difference, error});
    }
    return ownText("Auffällig: %1 von %2 Trefferklassen weichen um mehr als zwei Standardfehler "
                   "vom Zufall ab, am deutlichsten %3 (%4, Standardfehler %5); bei %2 Klassen "
                   "kommt das auch durch reinen Zufall oft vor.",
                   {std::to_string(departing), classCount, strongest->name, difference, error});
}

std::string reportText(const AnalysisReport& report) {
    std::string text = report.heading + "\n\n";
    // Joins cells with tabs and ends every line, the last included, with LF. The header row goes
    // first, then the rows, a blank line, the notes and the verdict.
    auto line = [&text](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            text += (i > 0 ? "\t" : "") + cells[i];
        }
        text += '\n';
    };
    line(report.table.columns);
    for (const auto& row : report.table.rows) {
        line(row);
    }
    text += '\n';
    for (const std::string& note : report.notes) {
        text += note + '\n';
    }
    text += report.verdict + '\n';
    return text;
}

Status saveReport(const AnalysisReport& report, const std::string& path) {
    return writeTextFile(path, reportText(report));
}

} // namespace tessaro
