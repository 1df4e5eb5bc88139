// The main window's state as a plain model, in named parts: where the files are, the stored
// options, the generator's settings, the date window, the current draw and its check, the tip
// sheet, what the window shows, the texts of the language and the state of the long runs. The
// handlers (checkSheet, evaluateChosenDraw, ...) are free functions over it; the window binds its
// widgets to the parts and re-renders after each operation.
//
// The parts live in one block of their own and are reached through references, so this header
// names them without their definitions: a file includes the header of each part it uses, and a
// change to one part recompiles only the files that use that part.
#pragma once

#include "model/Host.h"

#include <memory>
#include <string>

namespace tessaro {

struct Files;
struct StoredOptions;
struct GenerationSettings;
struct DateWindow;
struct CurrentDraw;
struct TipSheet;
class SheetHistory;
struct View;
struct Wording;
struct RunState;

struct MainState {
    explicit MainState(Host& host);
    ~MainState();
    MainState(const MainState&) = delete;
    MainState& operator=(const MainState&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts; ///< declared first: the references below point into it

public:
    Host* host; ///< never null

    Files& files;                 ///< model/Files.h
    StoredOptions& options;       ///< model/StoredOptions.h
    GenerationSettings& settings; ///< analysis/GenerationSettings.h
    DateWindow& window;           ///< model/DateWindow.h
    CurrentDraw& draw;            ///< model/CurrentDraw.h
    TipSheet& sheet;              ///< model/TipSheet.h
    SheetHistory& sheetHistory;   ///< model/SheetHistory.h: what "Rückgängig" brings back
    View& view;                   ///< model/View.h
    Wording& wording;             ///< model/Wording.h
    RunState& run;                ///< model/RunState.h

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
