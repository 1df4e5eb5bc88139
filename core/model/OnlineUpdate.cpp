#include "model/OnlineUpdate.h"

#include "base/OwnText.h"
#include "base/Text.h"
#include "formats/UpdateAnswer.h"
#include "history/DrawCheck.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/Files.h"
#include "model/RunState.h"
#include "model/StoredOptions.h"
#include "model/View.h"
#include "model/Wording.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tessaro {

namespace {

/// A day's answer: the draw and at most one correction of it.
constexpr size_t kMaxAnswerLines = 2;

/// Running state of the buttons for the update's lifetime: the update buttons are disabled and
/// the stop button shown, and both come back on every way out.
class UpdateButtons {
public:
    explicit UpdateButtons(MainState& state) : m_state(state) {
        m_state.run.updateRunning = true;
        m_state.run.updateStopVisible = true;
        m_state.host->repaint();
    }
    ~UpdateButtons() {
        m_state.run.updateRunning = false;
        m_state.run.updateStopVisible = false;
        m_state.view.navigatorCaption = m_state.view.currentDrawCaption;
        m_state.host->repaint();
    }
    UpdateButtons(const UpdateButtons&) = delete;
    UpdateButtons& operator=(const UpdateButtons&) = delete;

private:
    MainState& m_state;
};

/// The status panel 0 text of an answer. The status line comes from the server: quoted.
std::string answerStatus(const UpdateResponse& response, DayNumber day) {
    if (response.statusCode == 200) {
        return ownText("Received %1 bytes", {std::to_string(response.body.size())});
    }
    if (response.statusCode == 500) {
        return ownText("%1 noch nicht da!", {formatDate(day)});
    }
    return ownText("Failed : %1 %2",
                   {std::to_string(response.statusCode), quoteInput(response.statusLine)});
}

/// The same draw: date, bonus and the six numbers in any order.
bool sameDraw(const DrawRecord& a, const DrawRecord& b) {
    if (a.date != b.date || a.bonus != b.bonus) {
        return false;
    }
    auto x = a.numbers;
    auto y = b.numbers;
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

/// The record repeats one stored before (the records of its day lie at the end).
bool alreadyStored(std::span<const DrawRecord> records, const DrawRecord& record) {
    for (auto it = records.rbegin(); it != records.rend() && !(it->date < record.date); ++it) {
        if (sameDraw(*it, record)) {
            return true;
        }
    }
    return false;
}

/// The day the update starts after: the date of the last sound record (a damaged one at the end
/// must not stop the update asking), else the picker's date.
DayNumber lastStoredDay(const MainState& state, std::span<const DrawRecord> records) {
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (isSoundRecord(*it)) {
            return it->date;
        }
    }
    return std::nearbyint(state.window.chosenDatePicker.date);
}

/// Reads one day's answer into new records (at most a draw and its correction, none that
/// repeats a stored draw) and shows each; returns why the answer is refused from some line on
/// (empty when all of it was read).
std::string readDayAnswer(MainState& state, const std::string& body, DayNumber day,
                          std::span<const DrawRecord> stored, std::vector<DrawRecord>& fresh) {
    const std::vector<std::string> lines = splitUpdateAnswer(body);
    for (size_t k = 0; k < lines.size() && k < kMaxAnswerLines; ++k) {
        const std::string& text = lines[k];
        const UpdateLine line = parseUpdateLine(text);
        DrawRecord record;
        std::string why = line.error;
        if (line.ok()) {
            record = updateRecord(line, day);
            why = recordDamage(record); // the rule every writer applies
        }
        if (!why.empty()) {
            return ownText("Unlesbare Zeile vom %1:", {formatDate(day)}) + "\n" + quoteInput(text) +
                   "\n(" + why + ")";
        }
        if (alreadyStored(stored, record) || alreadyStored(fresh, record)) {
            continue;
        }
        fresh.push_back(record);
        state.draw.date = day;
        showDrawCaption(state.view, state.wording, day, mainNumbers(record), line.bonus,
                        CaptionRule::Update);
    }
    if (lines.size() > kMaxAnswerLines) {
        return ownText("Die Antwort für den %1 hat %2 Zeilen; ein Tag hat höchstens eine Ziehung "
                       "und eine Korrektur. Die übrigen %3 Zeilen wurden nicht übernommen.",
                       {formatDate(day), std::to_string(lines.size()),
                        std::to_string(lines.size() - kMaxAnswerLines)});
    }
    return {};
}

/// The update loop; returns why it ended early (empty when it did not). Appended records are
/// added to records, so the evaluation sees the file without reading it again.
std::string runDays(MainState& state, UpdateClient& client, std::vector<DrawRecord>& records,
                    UpdateReport& report) {
    DayNumber day = lastStoredDay(state, records) + 1;
    state.window.windowStart = day;
    (void)state.window.chosenDatePicker.set(day);
    const DayNumber today = std::floor(state.today());
    const DrawFile file = state.files.drawFile();
    const DayNumber firstDay = day;
    const std::string days = std::to_string(static_cast<int64_t>(today - firstDay + 1));

    while (day <= today) {
        // The stop button is read once per day: the click arrives through the pump.
        state.host->processEvents();
        if (!state.run.updateStopVisible) {
            report.stopped = true;
            return {};
        }
        const auto port = toInt(state.options.proxyPort);
        if (!port) {
            return ownText("Der Proxy-Port \"%1\" ist keine Zahl",
                           {quoteInput(state.options.proxyPort)});
        }
        if (Status s = client.setProxy(state.options.proxyHost, *port); !s) {
            return s.message();
        }
        // Said before the request, so a server that is slow to answer shows which day waits.
        state.setMessage(ownText("Tag %1 von %2",
                                 {std::to_string(static_cast<int64_t>(day - firstDay + 1)), days}));
        state.setStatus(0, ownText("Loading"));
        const UpdateResult result = client.get(updateRequestTarget(day));
        UpdateRequest& request = report.requests.emplace_back(UpdateRequest{.date = day});
        if (!result.ok()) {
            if (!state.run.updateStopVisible) {
                // The stop button aborted the request in flight: a stop, not a failure.
                report.stopped = true;
                return {};
            }
            return ownText("Die Ziehungen konnten nicht abgerufen werden:") + "\n" + result.error;
        }
        const UpdateResponse& response = result.response;
        request.statusCode = response.statusCode;
        state.setStatus(0, answerStatus(response, day));
        state.setStatus(1, ownText("Not guarantee the accuracy of the numbers!"));
        state.setMessage(ownText("Tag %1 von %2",
                                 {std::to_string(static_cast<int64_t>(day - firstDay + 1)), days}));

        if (response.statusCode == 200) {
            std::vector<DrawRecord> fresh;
            const std::string refused = readDayAnswer(state, response.body, day, records, fresh);
            // A day is written once, with the draws read before any refused line.
            if (!fresh.empty()) {
                if (Status s = file.append(fresh); !s) {
                    return s.message();
                }
                records.insert(records.end(), fresh.begin(), fresh.end());
                request.appended += static_cast<int>(fresh.size());
                report.appended += static_cast<int>(fresh.size());
                state.window.windowStart = day;
            }
            if (!refused.empty()) {
                return refused;
            }
        }
        day += 1;
        (void)state.window.chosenDatePicker.set(day);
        state.host->repaint();
    }
    return {};
}

/// What the update brought, for the message line.
std::string updateSummary(const UpdateReport& report) {
    const std::string draws = report.appended == 0 ? ownText("Keine neuen Ziehungen")
                              : report.appended == 1
                                  ? ownText("1 neue Ziehung")
                                  : ownText("%1 neue Ziehungen", {std::to_string(report.appended)});
    if (!report.error.empty()) {
        return ownText("Aktualisierung abgebrochen: %1", {draws});
    }
    return report.stopped ? ownText("Aktualisierung gestoppt: %1", {draws}) : draws;
}

} // namespace

void runOnlineUpdate(MainState& state, UpdateClient& client, UpdateReport* reportOut) {
    UpdateReport local;
    UpdateReport& report = reportOut ? *reportOut : local;
    report = {};
    History history;
    {
        UpdateButtons buttons(state);
        client.resetCancel();

        const DrawFile file = state.files.drawFile();
        Status read = file.exists() ? Status::Ok() : file.createEmpty();
        std::vector<DrawRecord> records;
        if (read) {
            read = file.readAll(records);
        }
        if (!read) {
            report.error = read.message();
        } else if (state.options.updateServer.empty()) {
            // Without a server nothing is requested; the history stays as it is.
            state.setStatus(0, ownText("Keine Internetquelle"));
        } else {
            report.error = runDays(state, client, records, report);
        }
        history = History(std::move(records));
    }
    if (!report.error.empty()) {
        state.host->showMessage(report.error);
    }
    evaluateChosenDraw(state, history);
    // Said last, so it stays readable until the next operation.
    if (!state.options.updateServer.empty()) {
        state.setMessage(updateSummary(report));
    }
}

void requestUpdateStop(MainState& state, UpdateClient& client) {
    state.run.updateStopVisible = false;
    client.cancel();
}

} // namespace tessaro
