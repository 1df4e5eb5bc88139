// The main window's state as a plain model, in named parts: where the files are, the stored
// options, the generator's settings, the date window, the current draw and its check, the tip
// sheet, what the window shows, the texts of the language and the state of the long runs. The
// handlers (checkSheet, evaluateChosenDraw, ...) are free functions over it; the window binds its
// widgets to the parts and re-renders after each operation.
#pragma once

#include "analysis/GenerationSettings.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/Host.h"
#include "model/RunState.h"
#include "model/SheetHistory.h"
#include "model/StoredOptions.h"
#include "model/TipSheet.h"
#include "model/View.h"
#include "model/Wording.h"

#include <string>

namespace tessaro {

struct MainState {
    explicit MainState(Host& host);

    Host* host; ///< never null

    Files files;
    StoredOptions options;
    GenerationSettings settings;
    DateWindow window;
    CurrentDraw draw;
    TipSheet sheet;
    SheetHistory sheetHistory; ///< what "Rückgängig" brings back
    View view;
    Wording wording;
    RunState run;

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
