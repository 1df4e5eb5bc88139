#include "model/OnlineUpdate.h"

#include "base/OwnText.h"
#include "base/Text.h"
#include "formats/UpdateAnswer.h"
#include "model/CurrentDraw.h"
#include "model/Evaluation.h"

#include <cmath>

namespace tessaro {

namespace {

constexpr const char* kAccuracyNotice = "Not guarantee the accuracy of the numbers!";

/// Running state of the buttons for the update's lifetime: the update buttons are disabled and
/// the stop button shown, and both come back on every way out.
class UpdateButtons {
public:
    explicit UpdateButtons(MainState& state) : m_state(state) {
        m_state.updateRunning = true;
        m_state.SpeedButton8Visible = true;
        m_state.host->repaint();
    }
    ~UpdateButtons() {
        m_state.updateRunning = false;
        m_state.SpeedButton8Visible = false;
        m_state.Label35 = m_state.Label29;
        m_state.host->repaint();
    }
    UpdateButtons(const UpdateButtons&) = delete;
    UpdateButtons& operator=(const UpdateButtons&) = delete;

private:
    MainState& m_state;
};

/// The status panel 0 text of an answer.
std::string answerStatus(const UpdateResponse& response, DayNumber day) {
    if (response.statusCode == 200) {
        return "Received " + std::to_string(response.body.size()) + " bytes";
    }
    if (response.statusCode == 500) {
        return formatDate(day) + " noch nicht da!";
    }
    return "Failed : " + std::to_string(response.statusCode) + " " + response.statusLine;
}

/// The update loop; returns why it ended early (empty when it did not). Appended records are
/// added to records, so the evaluation sees the file without reading it again.
std::string runDays(MainState& state, UpdateClient& client, std::vector<DrawRecord>& records,
                    UpdateReport& report) {
    const DayNumber last = records.empty() ? 0 : records.back().Date;
    DayNumber day = (last > 0 ? last : std::nearbyint(state.DateTimePicker1.date)) + 1;
    state.aktDatum = day;
    (void)state.DateTimePicker1.set(day);
    const DayNumber today = std::floor(state.today());
    const DrawFile file = state.drawFile();
    const DayNumber firstDay = day;
    const std::string days = std::to_string(static_cast<int64_t>(today - firstDay + 1));

    while (day <= today) {
        // The stop button is read once per day: the click arrives through the pump.
        state.host->processEvents();
        if (!state.SpeedButton8Visible) {
            report.stopped = true;
            return {};
        }
        const auto port = toInt(state.ProxyPortEdit);
        if (!port) {
            return ownText("Der Proxy-Port \"%1\" ist keine Zahl", {state.ProxyPortEdit});
        }
        if (Status s = client.setProxy(state.ProxyHostEdit, *port); !s) {
            return s.message();
        }
        state.setStatus(0, "Loading");
        const UpdateResult result = client.get(updateRequestTarget(day));
        UpdateRequest& request = report.requests.emplace_back(UpdateRequest{.date = day});
        if (!result.ok()) {
            if (!state.SpeedButton8Visible) {
                // The stop button aborted the request in flight: a stop, not a failure.
                report.stopped = true;
                return {};
            }
            return ownText("Die Ziehungen konnten nicht abgerufen werden:") + "\n" + result.error;
        }
        const UpdateResponse& response = result.response;
        request.statusCode = response.statusCode;
        state.setStatus(0, answerStatus(response, day));
        state.setStatus(1, kAccuracyNotice);
        state.setMessage(ownText("Tag %1 von %2",
                                 {std::to_string(static_cast<int64_t>(day - firstDay + 1)), days}));

        if (response.statusCode == 200) {
            for (const std::string& text : splitUpdateAnswer(response.body)) {
                const UpdateLine line = parseUpdateLine(text);
                if (!line.ok()) {
                    return ownText("Unlesbare Zeile vom %1:", {formatDate(day)}) + "\n" + text +
                           "\n(" + line.error + ")";
                }
                const DrawRecord record = updateRecord(line, day);
                state.Datum1 = day;
                showDrawCaption(state, day, mainNumbers(record), line.bonus, CaptionRule::Update);
                if (Status s = file.append({&record, 1}); !s) {
                    return s.message();
                }
                records.push_back(record);
                ++request.appended;
                ++report.appended;
                state.aktDatum = day;
            }
        }
        day += 1;
        (void)state.DateTimePicker1.set(day);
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

void TessaroClick(MainState& state, UpdateClient& client, UpdateReport* reportOut) {
    UpdateReport local;
    UpdateReport& report = reportOut ? *reportOut : local;
    report = {};
    History history;
    {
        UpdateButtons buttons(state);
        client.resetCancel();

        const DrawFile file = state.drawFile();
        Status read = file.exists() ? Status::Ok() : file.createEmpty();
        std::vector<DrawRecord> records;
        if (read) {
            read = file.readAll(records);
        }
        if (!read) {
            report.error = read.message();
        } else if (state.URLEdit.empty()) {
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
    SpeedButton5Click(state, history);
    // Said last, so it stays readable until the next operation.
    if (!state.URLEdit.empty()) {
        state.setMessage(updateSummary(report));
    }
}

void SpeedButton8Click(MainState& state, UpdateClient& client) {
    state.SpeedButton8Visible = false;
    client.cancel();
}

} // namespace tessaro
