// The commands that change the draw history by the same operations as the window: the online
// update from the update server, the manual entry of a draw and the deletion of a date.
#include "CliContext.h"
#include "Json.h"

#include "CurlUpdateClient.h"
#include "base/Date.h"
#include "formats/Csv.h"
#include "model/DrawEntry.h"
#include "model/OnlineUpdate.h"

#include <iostream>
#include <memory>

namespace tessaro::cli {

namespace {

struct UpdateOptions {
    std::string server;
    std::string proxy; ///< HOST:PORT
    bool json = false;
};

const char* kUpdateHelp =
    "Fetch the missing draws from the update server, day by day from the day after the latest "
    "stored draw up to today, and append them";

std::string statusText(const UpdateRequest& r) {
    if (r.statusCode == 0) {
        return "transfer failed";
    }
    if (r.statusCode == 500) {
        return "500 noch nicht da";
    }
    return std::to_string(r.statusCode);
}

void runUpdate(CliContext& ctx, const UpdateOptions& options) {
    auto state = ctx.makeState(FolderAccess::Write);
    state->options.updateServer = options.server;
    if (!options.proxy.empty()) {
        const auto colon = options.proxy.rfind(':');
        if (colon == std::string::npos) {
            throw CommandError{"--proxy expects HOST:PORT, got \"" + options.proxy + "\""};
        }
        state->options.proxyHost = options.proxy.substr(0, colon);
        state->options.proxyPort = options.proxy.substr(colon + 1);
    }
    if (state->options.updateServer.empty()) {
        throw CommandError{"no update server: give --server URL (e.g. http://127.0.0.1:8080)"};
    }
    if (!state->files.drawFile().exists()) {
        (void)state->files.drawFile().createEmpty();
    }
    CurlUpdateClient client(CurlUpdateOptions{.server = state->options.updateServer});
    UpdateReport report;
    runOnlineUpdate(*state, client, &report);

    if (options.json) {
        Json requests = Json::array();
        for (const UpdateRequest& r : report.requests) {
            requests.push(Json::object(
                {{"date", formatIso(r.date)}, {"status", r.statusCode}, {"appended", r.appended}}));
        }
        const Json out =
            Json::object({{"requests", requests},
                          {"appended", report.appended},
                          {"error", report.error.empty() ? Json() : Json(report.error)}});
        std::cout << out.dump() << "\n";
    } else {
        for (const UpdateRequest& r : report.requests) {
            std::cout << formatIso(r.date) << "  " << statusText(r) << "  appended " << r.appended
                      << "\n";
        }
        std::cout << report.requests.size() << " days requested, " << report.appended
                  << " draws appended" << (report.error.empty() ? "" : ", ended on an error")
                  << "\n";
    }
    if (!report.error.empty()) {
        // The message itself went to standard error through the host.
        throw CommandError{"the update ended on an error"};
    }
}

void runEnter(CliContext& ctx, const std::string& dateText, const std::vector<int>& values) {
    if (values.size() != 7 && values.size() != 8) {
        throw CommandError{"enter expects DATE and seven numbers: six numbers and the bonus "
                           "(and the Superzahl as an eighth)"};
    }
    auto state = ctx.makeState(FolderAccess::Write);
    const DayNumber date = parseDateOption("DATE", dateText);
    DrawEntryForm form;
    form.date = date;
    for (size_t i = 0; i < 6; ++i) {
        form.numbers[i] = values[i];
    }
    form.bonus = values[6];
    ctx.host.entry = form;
    if (values.size() == 8) {
        ctx.host.entrySuperzahl = values[7];
    }
    // The picker chooses the anchor: the stored draw of the date, else the latest draw. The
    // command's date may lie before the window's earliest selectable date.
    state->window.chosenDatePicker.minDate = 0;
    (void)state->window.chosenDatePicker.set(date);
    EntryResult result;
    if (Status s = onEnterDraw(*state, &result); !s) {
        throw CommandError{s.message()};
    }
    const char* what = result.change == EntryChange::Appended   ? "appended"
                       : result.change == EntryChange::Inserted ? "inserted"
                                                                : "corrected";
    std::cout << what << ": " << drawCsvLine(result.record, true) << "\n";
    if (result.replaced > 1) {
        std::cout << "replaced " << result.replaced << " records of " << formatIso(date) << "\n";
    }
    if (result.droppedWednesdays > 0) {
        std::cout << droppedWednesdaysNotice(result.droppedWednesdays) << "\n";
    }
    if (!result.backupPath.empty()) {
        std::cout << "the old file is kept as \"" << result.backupPath << "\"\n";
    }
}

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
    std::cout << "deleted " << removed << (removed == 1 ? " record" : " records") << " of "
              << dateText << "\n";
    if (!backup.empty()) {
        std::cout << "the old file is kept as \"" << backup << "\"\n";
    }
}

} // namespace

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
