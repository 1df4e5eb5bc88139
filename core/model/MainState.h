// The main window's state as a plain model: data folder, date window, current draw, check
// results, the tip sheet, the settings, the chart result, the message table and the status
// texts. The handlers (checkSheet, evaluateChosenDraw, ...) are free functions over it; the
// window binds its widgets to these fields and re-renders after each operation.
#pragma once

#include "analysis/GenerationSettings.h"
#include "analysis/Hits.h"
#include "analysis/StatChart.h"
#include "base/Date.h"
#include "base/MessageTable.h"
#include "base/Random.h"
#include "history/DrawFile.h"
#include "model/Host.h"
#include "model/PrintPositions.h"
#include "model/SheetHistory.h"
#include "model/TipSheet.h"

#include <array>
#include <cstdint>
#include <string>

namespace tessaro {

/// A date picker with an earliest selectable date; earlier dates are refused.
struct DatePicker {
    DayNumber date = 0;
    DayNumber minDate = 0;
    /// Sets the date unless it lies before the earliest date; returns whether it was taken.
    bool set(DayNumber d) {
        // NaN, infinities and days after 9999-12-31 (a restored setting may hold any number)
        // are refused like dates before the earliest one.
        if (!(d >= minDate) || d >= 2958466.0) {
            return false;
        }
        date = d;
        return true;
    }
};

struct MainState {
    explicit MainState(Host& host);

    Host* host; ///< never null

    // Files
    std::string dataFolder;                    ///< data folder, with a trailing '/'
    std::string drawFileName = "ZahlenGR.dat"; ///< draw file name
    std::string hitSoundName = "yippee.wav";   ///< sound for three or more hits; empty: none
    DrawFile drawFile() const { return DrawFile(dataFolder + drawFileName); }

    // Date window
    DatePicker chosenDatePicker; ///< "Datenbank" end date (chosen draw)
    DatePicker chartStartPicker; ///< chart start date
    DayNumber windowStart = 0;   ///< start date copied by the last reader
    DayNumber windowEnd = 0;     ///< end date copied by the last reader

    // Current draw
    DayNumber currentDate = 0;
    DrawNumbers currentNumbers{}; ///< [1..6] numbers, [7] bonus, [8] Superzahl digit; [0] unused
    int32_t currentIndex = 0;     ///< 0-based index of the current draw's record
    std::string spiel77Number;
    std::string super6Number;
    std::string currentDrawCaption;     ///< draw caption ("Datenbank" page)
    std::string navigatorCaption;       ///< navigator caption
    std::string currentCrossSumCaption; ///< "QS: ..." cross-sum label
    std::string bonusCaption;   ///< "ZZ: ..." the current draw's bonus, in the navigator bar
    std::string super6Caption;  ///< Super 6 caption (hidden page)
    std::string spiel77Caption; ///< Spiel 77 caption (hidden page)
    bool historyEmpty =
        false; ///< the last evaluation found no draw: the navigator says how to get some
    size_t damagedSkipped = 0; ///< damaged records the last operation's snapshot left out

    // Check results
    std::array<uint8_t, 9> positionHits{}; ///< [1..6] 0 none, 1 main hit, 2 bonus hit
    uint8_t mainHits = 0;
    bool bonusHit = false;
    std::array<std::array<int32_t, 2>, 7> hitCounts{}; ///< [hits][0 no bonus, 1 bonus]
    bool sheetLive = false;

    // Lot number and its games (label hidden in this edition)
    std::string lotNumber;
    int playsSpiel77 = 0;
    int playsSuper6 = 0;
    std::string lotLabel;
    bool lotLabelRed = false;

    // Language menu: 0 German, 1 English, 2 French, 3 Spanish, 4 Turkish, 5 Russian, 6 Dutch,
    // 7 Czech, 8 Polish
    int languageIndex = 0;
    WeekdayNames weekdayNames = WeekdayNames::german(); ///< "DDD"/"DDDD" in the language

    // "Internet-Optionen" page: the update's proxy (empty host: direct connection), the update
    // server's address, the prices and the hidden link option
    std::string proxyHost;
    std::string proxyPort = "80";
    std::string updateServer; ///< "Internetquelle für Lottozahlenabruf"; empty: no update
    std::string priceTwo = "0,50";
    std::string priceOne = "1,00";
    bool linkPageEnabled = false; ///< "Linkseite aktivieren" (hidden)

    // Values the program only keeps between runs
    int superzahlOption = 0;    ///< "Superzahl Option" (hidden page)
    int lotteryGamesOption = 3; ///< "Super6 und Spiel77 Option" (hidden page)
    int newSlip = 0;
    int slipTop = 39;
    int slipLeft = 47;
    int country = 1;
    int luckyNumberUsed = 0;
    PrintPositions printPositions; ///< the print-position window PrintPositionsDialog
    std::string lastFileFolder;    ///< where the last file dialog was left; "" at first

    // Online update ("&Datenbank aktualisieren", the navigator's round button, "&Aktualisieren")
    bool updateRunning = false;     ///< both update buttons are disabled while it is true
    bool updateStopVisible = false; ///< the stop button; hiding it ends the update's day loop

    // Tip sheet and generator
    TipSheet sheet;
    SheetHistory sheetHistory; ///< what "Rückgängig" brings back
    GenerationSettings settings;
    RandomGenerator random;
    int32_t maxRuns = 100000;
    std::string calcCaption = "Tipps &berechnen"; ///< caption of the "Tipps &berechnen" button
    int32_t runCounter = 0;        ///< attempts made by the last (or the running) generation run
    bool runActive = false;        ///< a generation run is in progress
    bool runStopRequested = false; ///< the button was clicked while the run was in progress
    bool analysisActive = false;   ///< a back-test or similarity analysis is running
    bool analysisStopRequested = false; ///< "Stoppen" or Escape during such an analysis

    // Chart (Series2 of Chart1) and the series switches
    StatChart chart;
    bool otherSeriesActive = false;
    bool statisticSeriesActive = true;
    bool valueMarks = true;

    // Window-level texts
    MessageTable messages;
    std::array<std::string, 2> status; ///< status bar panels 0 and 1
    /// The message line: the latest result or progress of an operation, in full. Every text of
    /// status panel 1 lands here too; hover hints never do.
    std::string message;
    Page visiblePage = Page::TipSheet;

    /// Takes a row's check result as the current one (positionHits, mainHits, bonusHit).
    void applyHits(const TicketHits& hits) {
        positionHits = hits.positionHits;
        mainHits = hits.mainHits;
        bonusHit = hits.bonusHit;
    }
    /// Sets a status panel (panel 1 also sets the message line) and tells the host.
    void setStatus(int panel, std::string text);
    /// Sets the message line alone and tells the host.
    void setMessage(std::string text);
    /// Shows a page and tells the host; nothing while an analysis runs.
    void showPage(Page page);
    /// Today as the host's clock tells it.
    double today() const { return host->today(); }
};

} // namespace tessaro
