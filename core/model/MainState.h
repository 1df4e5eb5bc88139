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
    std::string files.dataFolder;                    ///< data folder, with a trailing '/'
    std::string files.drawFileName = "ZahlenGR.dat"; ///< draw file name
    std::string files.hitSoundName = "yippee.wav";   ///< sound for three or more hits; empty: none
    DrawFile files.drawFile() const { return DrawFile(files.dataFolder + files.drawFileName); }

    // Date window
    DatePicker window.chosenDatePicker; ///< "Datenbank" end date (chosen draw)
    DatePicker window.chartStartPicker; ///< chart start date
    DayNumber window.windowStart = 0;   ///< start date copied by the last reader
    DayNumber window.windowEnd = 0;     ///< end date copied by the last reader

    // Current draw
    DayNumber draw.date = 0;
    DrawNumbers draw.numbers{}; ///< [1..6] numbers, [7] bonus, [8] Superzahl digit; [0] unused
    int32_t draw.index = 0;     ///< 0-based index of the current draw's record
    std::string draw.spiel77Number;
    std::string draw.super6Number;
    std::string view.currentDrawCaption;     ///< draw caption ("Datenbank" page)
    std::string view.navigatorCaption;       ///< navigator caption
    std::string view.currentCrossSumCaption; ///< "QS: ..." cross-sum label
    std::string view.bonusCaption;   ///< "ZZ: ..." the current draw's bonus, in the navigator bar
    std::string view.super6Caption;  ///< Super 6 caption (hidden page)
    std::string view.spiel77Caption; ///< Spiel 77 caption (hidden page)
    bool draw.historyEmpty =
        false; ///< the last evaluation found no draw: the navigator says how to get some
    size_t draw.damagedSkipped = 0; ///< damaged records the last operation's snapshot left out

    // Check results
    std::array<uint8_t, 9> draw.positionHits{}; ///< [1..6] 0 none, 1 main hit, 2 bonus hit
    uint8_t draw.mainHits = 0;
    bool draw.bonusHit = false;
    std::array<std::array<int32_t, 2>, 7> draw.hitCounts{}; ///< [hits][0 no bonus, 1 bonus]
    bool draw.sheetLive = false;

    // Lot number and its games (label hidden in this edition)
    std::string options.lotNumber;
    int options.playsSpiel77 = 0;
    int options.playsSuper6 = 0;
    std::string view.lotLabel;
    bool view.lotLabelRed = false;

    // Language menu: 0 German, 1 English, 2 French, 3 Spanish, 4 Turkish, 5 Russian, 6 Dutch,
    // 7 Czech, 8 Polish
    int options.languageIndex = 0;
    WeekdayNames wording.weekdayNames = WeekdayNames::german(); ///< "DDD"/"DDDD" in the language

    // "Internet-Optionen" page: the update's proxy (empty host: direct connection), the update
    // server's address, the prices and the hidden link option
    std::string options.proxyHost;
    std::string options.proxyPort = "80";
    std::string options.updateServer; ///< "Internetquelle für Lottozahlenabruf"; empty: no update
    std::string options.priceTwo = "0,50";
    std::string options.priceOne = "1,00";
    bool options.linkPageEnabled = false; ///< "Linkseite aktivieren" (hidden)

    // Values the program only keeps between runs
    int options.superzahlOption = 0;    ///< "Superzahl Option" (hidden page)
    int options.lotteryGamesOption = 3; ///< "Super6 und Spiel77 Option" (hidden page)
    int options.newSlip = 0;
    int options.slipTop = 39;
    int options.slipLeft = 47;
    int options.country = 1;
    int options.luckyNumberUsed = 0;
    PrintPositions options.printPositions; ///< the print-position window PrintPositionsDialog
    std::string options.lastFileFolder;    ///< where the last file dialog was left; "" at first

    // Online update ("&Datenbank aktualisieren", the navigator's round button, "&Aktualisieren")
    bool run.updateRunning = false;     ///< both update buttons are disabled while it is true
    bool run.updateStopVisible = false; ///< the stop button; hiding it ends the update's day loop

    // Tip sheet and generator
    TipSheet sheet;
    SheetHistory sheetHistory; ///< what "Rückgängig" brings back
    GenerationSettings settings;
    RandomGenerator run.random;
    int32_t run.maxRuns = 100000;
    std::string view.calcCaption = "Tipps &berechnen"; ///< caption of the "Tipps &berechnen" button
    int32_t run.runCounter = 0; ///< attempts made by the last (or the running) generation run
    bool run.runActive = false; ///< a generation run is in progress
    bool run.runStopRequested = false; ///< the button was clicked while the run was in progress
    bool run.analysisActive = false;   ///< a back-test or similarity analysis is running
    bool run.analysisStopRequested = false; ///< "Stoppen" or Escape during such an analysis

    // Chart (Series2 of Chart1) and the series switches
    StatChart view.chart;
    bool view.otherSeriesActive = false;
    bool view.statisticSeriesActive = true;
    bool view.valueMarks = true;

    // Window-level texts
    MessageTable wording.messages;
    std::array<std::string, 2> view.status; ///< status bar panels 0 and 1
    /// The message line: the latest result or progress of an operation, in full. Every text of
    /// status panel 1 lands here too; hover hints never do.
    std::string view.message;
    Page view.visiblePage = Page::TipSheet;

    /// Takes a row's check result as the current one (positionHits, mainHits, bonusHit).
    void draw.applyHits(const TicketHits& hits) {
        draw.positionHits = hits.positionHits;
        draw.mainHits = hits.mainHits;
        draw.bonusHit = hits.bonusHit;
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
