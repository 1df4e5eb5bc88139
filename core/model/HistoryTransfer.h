// Bringing a draw history in and taking it out as CSV from the window: "Importieren…" and
// "Exportieren…" on the "Datenbank" page, and loading the sample history shipped with the
// program when the history is still empty.
#pragma once

#include "base/Status.h"
#include "model/MainState.h"

#include <string>

namespace tessaro {

/// Imports a CSV file chosen in the open dialog. Every bad line is listed in one message and
/// nothing is written then; draws replace stored draws of their date. Ends with the evaluation
/// (and, into an empty history, the frequency chart).
Status onImportCsv(MainState& state);

/// Imports the CSV file at path (the sample history); same rules and ending as onImportCsv.
/// Into an empty history, it also builds the frequency chart, as start-up does.
Status importCsvFile(MainState& state, const std::string& path);

/// Writes every stored draw as CSV to a file chosen in the save dialog, replacing it atomically.
Status onExportCsv(MainState& state);

} // namespace tessaro
