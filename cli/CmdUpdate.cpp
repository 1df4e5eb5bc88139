// The commands that change the draw history by the same operations as the window: the online
// update from the update server, the manual entry of a draw and the deletion of a date.
#include "CliContext.h"
#include "Json.h"

#include "CurlUpdateClient.h"
#include "base/Date.h"
#include "base/OwnText.h"
#include "formats/Csv.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/DrawEntry.h"
#include "model/Files.h"
#include "model/OnlineUpdate.h"
#include "model/StoredOptions.h"

#include <iostream>
#include <memory>

namespace tessaro::cli {

namespace {

// Filled by the parser while it reads the update command's options, and read by runUpdate once the
// callback runs. The proxy is split at its last colon.
struct UpdateOptions {
    std::string server;
    std::string proxy; ///< HOST:PORT
    bool json = false;
};

// literal: --help text, English like the parser's own help
const char* kUpdateHelp =
    "Fetch the missing draws from the update server, day by day from the day after the latest "
    "stored draw up to today, and append them";

// A status of 0 gets the "transfer failed" text and 500 gets its own "not there yet" text. Any
// other code is printed as its number, e.g. 404 prints "404".
std::string statusText(const UpdateRequest& r) {
    if (r.statusCode == 0) {
        return ownText("Übertragung fehlgeschlagen");
    }
    if (r.statusCode == 500) {
        return ownText("500 noch nicht da");
    }
    return std::to_string(r.statusCode);
}

// Shared by enter and delete, which both report the backup file their change left behind.
std::string keptAsText(const std::string& backupPath) {
    return ownText("die alte Datei bleibt als \"%1\" erhalten", {backupPath});
}

// The server is taken from --server unconditionally and overwrites the stored setting, so without
// --server the check below always fails.
void runUpdate(CliContext& ctx, const UpdateOptions& options) {
    auto state = ctx.makeState(FolderAccess::Write);
    state->options.updateServer = options.server;
    if (!options.proxy.empty()) {
        // Splitting at the last colon lets the host part contain colons. "proxy.local:3128" gives
        // host "proxy.local" and port "3128", while "[::1]:8080" gives "[::1]" and "8080". The
        // port is not checked, so "host:" leaves it empty.
        const auto colon = options.proxy.rfind(':');
        if (colon == std::string::npos) {
            throw CommandError{
                ownText("--proxy erwartet HOST:PORT, erhalten: \"%1\"", {options.proxy})};
        }
        state->options.proxyHost = options.proxy.substr(0, colon);
        state->options.proxyPort = options.proxy.substr(colon + 1);
    }
    if (state->options.updateServer.empty()) {
        throw CommandError{ownText(
            "kein Aktualisierungsserver: --server URL angeben (z. B. http://127.0.0.1:8080)")};
    }
    // A missing draw file is created empty, so the update starts from a file it can append to. The
    // result of the creation is ignored.
    if (!state->files.drawFile().exists()) {
        (void)state->files.drawFile().createEmpty();
    }
    // The client is given only the server. The proxy host and port stay in state->options, which
    // runOnlineUpdate receives along with the client.
    CurlUpdateClient client(CurlUpdateOptions{.server = state->options.updateServer});
    UpdateReport report;
    // Fills one UpdateRequest per day queried, with its date, HTTP status and draws appended, plus
    // the total appended and any error text.
    runOnlineUpdate(*state, client, &report);

    if (options.json) {
        Json requests = Json::array();
        for (const UpdateRequest& r : report.requests) {
            requests.push(Json::object(
                {{"date", formatIso(r.date)}, {"status", r.statusCode}, {"appended", r.appended}}));
        }
        // "error" is null when the report's error text is empty, otherwise that text.
        const Json out =
            Json::object({{"requests", requests},
                          {"appended", report.appended},
                          {"error", report.error.empty() ? Json() : Json(report.error)}});
        std::cout << out.dump() << "\n";
    } else {
        for (const UpdateRequest& r : report.requests) {
            std::cout << formatIso(r.date) << "  " << statusText(r) << "  "
                      << ownText("Ziehungen angehängt: %1", {std::to_string(r.appended)}) << "\n";
        }
        std::cout << ownText(
                         "{%1|%1 Tag|%1 Tage} abgefragt, {%2|%2 Ziehung|%2 Ziehungen} angehängt",
                         {std::to_string(report.requests.size()), std::to_string(report.appended)})
                  << (report.error.empty() ? "" : ownText(", mit einem Fehler beendet")) << "\n";
    }
    // The lines above are printed first, so the days that did succeed are reported before the
    // failure turns into main's error message and exit code.
    if (!report.error.empty()) {
        // The message itself went to standard error through the host.
        throw CommandError{ownText("die Aktualisierung endete mit einem Fehler")};
    }
}

// The count is checked before the data folder is opened, so a wrong number of values touches
// nothing.
void runEnter(CliContext& ctx, const std::string& dateText, const std::vector<int>& values) {
    if (values.size() != 7 && values.size() != 8) {
        throw CommandError{ownText("enter erwartet DATUM und sieben Zahlen: sechs Zahlen und die "
                                   "Zusatzzahl (und als achte die Superzahl)")};
    }
    auto state = ctx.makeState(FolderAccess::Write);
    const DayNumber date = parseDateOption("DATE", dateText);
    DrawEntryForm form;
    form.date = date;
    // The values map by position. For 3 11 19 25 38 44 7 5, the six numbers are 3..44, the bonus
    // is 7 and the Superzahl is 5.
    for (size_t i = 0; i < 6; ++i) {
        form.numbers[i] = values[i];
    }
    form.bonus = values[6];
    // The entry goes to the command through ctx.host. entrySuperzahl is only set when an eighth
    // value was given.
    ctx.host.entry = form;
    if (values.size() == 8) {
        ctx.host.entrySuperzahl = values[7];
    }
    // The picker chooses the anchor: the stored draw of the date, else the latest draw. The
    // command's date may lie before the window's earliest selectable date.
    state->window.chosenDatePicker.minDate = 0;
    (void)state->window.chosenDatePicker.set(date);
    // Reports how the draw was stored, the record written, how many records of the date were
    // replaced, any dropped Wednesdays and the backup path.
    EntryResult result;
    if (Status s = onEnterDraw(*state, &result); !s) {
        throw CommandError{s.message()};
    }
    const std::string line = drawCsvLine(result.record, true);
    std::cout << (result.change == EntryChange::Appended   ? ownText("angehängt: %1", {line})
                  : result.change == EntryChange::Inserted ? ownText("eingefügt: %1", {line})
                                                           : ownText("korrigiert: %1", {line}))
              << "\n";
    // A single replacement is already shown by the "corrected" line. The count is added only when
    // several records of that date were replaced.
    if (result.replaced > 1) {
        std::cout << ownText("%1 Einträge vom %2 ersetzt",
                             {std::to_string(result.replaced), formatIso(date)})
                  << "\n";
    }
    if (result.droppedWednesdays > 0) {
        std::cout << droppedWednesdaysNotice(result.droppedWednesdays) << "\n";
    }
    if (!result.backupPath.empty()) {
        std::cout << keptAsText(result.backupPath) << "\n";
    }
}

// The date is set both as the current draw and in the picker, and deleteCurrentDraw works from
// that state.
void runDelete(CliContext& ctx, const std::string& dateText) {
    auto state = ctx.makeState(FolderAccess::Write);
    state->draw.date = parseDateOption("DATE", dateText);
    state->window.chosenDatePicker.minDate = 0;
    (void)state->window.chosenDatePicker.set(state->draw.date);
    size_t removed = 0;
    std::string backup;
    if (Status s = deleteCurrentDraw(*state, &removed, &backup); !s) {
        throw CommandError{s.message()};
    }
    // The date is echoed as the user typed it, not reformatted through formatIso as in enter.
    std::cout << ownText("{%1|%1 Eintrag|%1 Einträge} vom %2 gelöscht",
                         {std::to_string(removed), dateText})
              << "\n";
    if (!backup.empty()) {
        std::cout << keptAsText(backup) << "\n";
    }
}

} // namespace

// The option targets live in shared_ptrs that the callbacks capture, so they outlive this function
// until the parser writes into them. ctx is captured by reference and must outlive the parse.
void registerUpdateCommands(Command program, CliContext& ctx) {
    auto options = std::make_shared<UpdateOptions>();
    Command update = program.subcommand("update", kUpdateHelp);
    update.option("--server", options->server, "Update server address, e.g. http://127.0.0.1:8080");
    update.option("--proxy", options->proxy, "HTTP proxy as HOST:PORT");
    update.flag("--json", options->json,
                "Print {\"requests\":[{\"date\",\"status\",\"appended\"}],\"appended\",\"error\"}");
    update.callback([&ctx, options] { runUpdate(ctx, *options); });

    Command enter = program.subcommand(
        "enter", "Enter a draw by hand: corrects the stored draws of DATE, or inserts the draw "
                 "(numbers sorted) in date order");
    auto date = std::make_shared<std::string>();
    auto values = std::make_shared<std::vector<int>>();
    // Names without a leading dash are positional in CLI11. DATE takes the first value, and the
    // NUMBERS vector takes all the values after it.
    enter.option("DATE", *date, "Draw date YYYY-MM-DD").required();
    enter
        .option("NUMBERS", *values,
                "Six different numbers and the bonus, each 1..49, and optionally the "
                "Superzahl 0..9")
        .required();
    enter.callback([&ctx, date, values] { runEnter(ctx, *date, *values); });

    Command del = program.subcommand("delete", "Delete every stored draw of DATE");
    auto delDate = std::make_shared<std::string>();
    del.option("DATE", *delDate, "Draw date YYYY-MM-DD").required();
    del.callback([&ctx, delDate] { runDelete(ctx, *delDate); });
}

} // namespace tessaro::cli
