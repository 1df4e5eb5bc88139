// A plain, deliberately slow generation run for the differential test: the whole "Tipps
// berechnen" click with its statistics, pool, acceptance checks, ticket check, evaluation and
// navigator steps, written step by step over plain data. It shares no code with the program.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tessaro::plain {

/// How the number selection window is closed when the run shows the pool in it.
enum class ListAnswer { Ok, Retry, Abort };

struct PlainInput {
    std::string drawFile;              ///< the draw file's bytes
    std::map<std::string, int> values; ///< settings by store name ("Chekcbox8", "UpDown4");
                                       ///< a missing name keeps its first-start value
    uint32_t seed = 0;                 ///< random state before the click
    double end = 0;                    ///< end date picker ("Datenbank" page)
    double start = 0;                  ///< start date picker (chart page)
    double today = 0;                  ///< the clock; the end of the date window at start-up
    std::array<bool, 12> locked{};
    std::array<std::array<std::string, 6>, 12> slots{}; ///< slot texts before the click
    int stopAtPump = -1; ///< the stop click arrives in this message pump (1-based); -1 never
    ListAnswer listAnswer = ListAnswer::Ok;
    std::vector<int> unticked;          ///< with Retry: the user unticks these numbers
    std::map<int, std::string> weights; ///< with Retry: and types these weights
    std::string drawPath; ///< the historical analyses read the draw file from here each pass
    std::optional<std::string> answer; ///< the analyses' input dialog; none: cancelled
    std::vector<bool> yesNo;           ///< the similarity questions' answers; No past the end
};

struct PlainPoint {
    int x = 0;
    int y = 0;
    bool defaultColour = true; ///< the series' own colour; else r, g, b
    int r = 0;
    int g = 0;
    int b = 0;
};

struct PlainOutput {
    std::array<std::array<std::string, 6>, 12> slots{};
    std::array<std::string, 12> crossSums{};
    std::array<std::string, 12> hits{};
    std::vector<std::string> statusTexts; ///< every text of status panel 1, in order
    std::string status;                   ///< status panel 1 at the end
    std::string caption;                  ///< caption of the "Tipps &berechnen" button
    uint32_t randomState = 0;
    int runCounter = 0;
    std::array<int, 9> Zahl{}; ///< [1..8]
    double Datum1 = 0;
    double dfb = 0;
    double aktDatum = 0;
    double endPicker = 0;
    int Position = 0;
    std::array<int, 9> Treffer{}; ///< [1..8]
    int Gewinn = 0;
    bool Zusatz = false;
    std::array<std::array<int, 2>, 7> Statistik{}; ///< [hits][0 no bonus, 1 bonus]
    std::vector<PlainPoint> chart;                 ///< the chart's bars at the end
    bool chartAutomatic = true;
    int chartMinimum = 0;
    int chartMaximum = 0;
    std::map<std::string, int> values; ///< the settings after the run
};

/// One click on "Tipps &berechnen" (and, at the given pump, a second click that stops it).
PlainOutput plainGenerationRun(const PlainInput& input);

} // namespace tessaro::plain
