// The update's day loop against a scripted client: which days are requested, what is appended,
// the status texts, and how every way of failing ends the loop with earlier draws kept.
#include "TestSupport.h"
#include "formats/UpdateAnswer.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/OnlineUpdate.h"
#include "model/RunState.h"
#include "model/StoredOptions.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace tessaro {
namespace {

using test::draw;
using test::ymd;

/// Answers each request from a table of days; an unknown day is 500. Records every request.
class ScriptedClient : public UpdateClient {
public:
    std::map<std::string, UpdateResult> answers; ///< by "yyyymmdd"
    std::vector<std::string> targets;
    std::function<void()> onGet; ///< runs inside each request (e.g. a stop click)
    int resets = 0;
    int cancels = 0;
    std::string proxyHost;
    int proxyPort = -1;

    void answer(DayNumber day, std::string body, int code = 200) {
        answers[formatCompact(day)] = {{code, "HTTP/1.1 " + std::to_string(code) + " X", body}, {}};
    }
    void fail(DayNumber day, std::string error) { answers[formatCompact(day)] = {{}, error}; }

    UpdateResult get(const std::string& target) override {
        targets.push_back(target);
        if (onGet) {
            onGet();
        }
        const auto it = answers.find(target.substr(target.size() - 8));
        if (it != answers.end()) {
            return it->second;
        }
        return {{500, "HTTP/1.1 500 Internal Server Error", ""}, {}};
    }
    Status setProxy(const std::string& host, int port) override {
        proxyHost = host;
        proxyPort = port;
        return Status::Ok();
    }
    void cancel() override { ++cancels; }
    void resetCancel() override { ++resets; }
};

const DayNumber kToday = ymd(2026, 12, 13);

/// A model over a fresh folder, today fixed, a server address set, and a scripted client.
struct UpdateRig {
    test::ScriptedModel m;
    ScriptedClient client;
    UpdateReport report;

    UpdateRig() {
        m.host.fixedToday = kToday;
        m.state.options.updateServer = "http://127.0.0.1:1";
        (void)m.state.window.chosenDatePicker.set(kToday);
    }
    void store(std::vector<DrawRecord> records) {
        test::writeDraws(m.state.files.drawFile().path(), records);
    }
    std::vector<DrawRecord> stored() { return test::readDraws(m.state.files.drawFile().path()); }
    void run() { runOnlineUpdate(m.state, client, &report); }
};

struct UpdateFixture : ::testing::Test, UpdateRig {};

TEST_F(UpdateFixture, LatestDrawTodaySendsNothingAndEvaluates) {
    store({draw(kToday - 7, {1, 2, 3, 4, 5, 6}, 7), draw(kToday, {8, 9, 10, 11, 12, 13}, 14)});
    run();
    EXPECT_TRUE(client.targets.empty());
    EXPECT_EQ(m.state.draw.date, kToday);
    EXPECT_FALSE(m.state.run.updateRunning);
    EXPECT_FALSE(m.state.run.updateStopVisible);
    EXPECT_TRUE(m.host.messages.empty());
}

TEST_F(UpdateFixture, RequestsEachMissingDayInOrderAndAppendsEveryLine) {
    store({draw(kToday - 3, {1, 2, 3, 4, 5, 6}, 7)});
    client.answer(kToday - 2, "");
    // Two lines for one day: two records of that date, numbers in server order, extra fields
    // ignored, CR LF accepted.
    client.answer(kToday - 1,
                  "x,3,11,19,27,35,44,8;1234567;123456;\r\n01.01.2000,44,2,9,10,11,12,13;\r\n");
    run();
    ASSERT_EQ(client.targets.size(), 3u);
    EXPECT_EQ(client.targets[0], "/zahlen/lotto_neu.asp?Programm=Quintar&Datum=20261211");
    EXPECT_EQ(client.targets[2], "/zahlen/lotto_neu.asp?Programm=Quintar&Datum=20261213");
    const auto r = stored();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1], draw(kToday - 1, {3, 11, 19, 27, 35, 44}, 8)); // digits and reserved 0
    EXPECT_EQ(r[2], draw(kToday - 1, {44, 2, 9, 10, 11, 12}, 13));
    EXPECT_EQ(report.appended, 2);
    EXPECT_EQ(client.resets, 1);
    EXPECT_EQ(client.proxyPort, 80);
    // The status texts: "Loading" before each request, the answer's text after it; today's 500.
    EXPECT_EQ(m.host.status[0], (std::vector<std::string>{"Loading", "Received 0 bytes", "Loading",
                                                          "Received 70 bytes", "Loading",
                                                          "13.12.2026 noch nicht da!"}));
    EXPECT_EQ(m.host.status[1].back(), "Not guarantee the accuracy of the numbers!");
    // The evaluation makes the latest appended draw the current one.
    EXPECT_EQ(m.state.draw.date, kToday - 1);
    EXPECT_EQ(m.state.draw.numbers[1], 44); // stored in the order the server sent them
}

TEST_F(UpdateFixture, EmptyFileStartsTheDayAfterThePickersDate) {
    (void)m.state.window.chosenDatePicker.set(kToday - 2);
    run();
    ASSERT_EQ(client.targets.size(), 2u);
    EXPECT_TRUE(client.targets[0].ends_with("20261212"));

    // At start-up the picker shows today: tomorrow is the first day, nothing is asked.
    client.targets.clear();
    (void)m.state.window.chosenDatePicker.set(kToday);
    run();
    EXPECT_TRUE(client.targets.empty());
}

TEST_F(UpdateFixture, OtherStatusCodesAreReportedAndTheLoopGoesOn) {
    store({draw(kToday - 2, {1, 2, 3, 4, 5, 6}, 7)});
    client.answer(kToday - 1, "irrelevant", 404);
    client.answer(kToday, "x,1,2,3,4,5,6,7;", 200);
    run();
    EXPECT_EQ(m.host.status[0][1], "Failed : 404 HTTP/1.1 404 X");
    EXPECT_EQ(stored().size(), 2u);
    EXPECT_TRUE(report.error.empty());
}

TEST_F(UpdateFixture, FailuresEndTheUpdateAndKeepEarlierDraws) {
    struct Case {
        const char* what;
        std::function<void(UpdateRig&)> arrange;
        size_t requests;
        size_t draws; ///< stored afterwards
        const char* messagePart;
    };
    const Case cases[] = {
        {"transfer error mid-way",
         [](UpdateRig& f) {
             f.client.answer(kToday - 3, "x,1,2,3,4,5,6,7;");
             f.client.fail(kToday - 2, "connection refused");
         },
         2, 2, "connection refused"},
        {"line without ';' after the bonus keeps the lines before it",
         [](UpdateRig& f) {
             f.client.answer(kToday - 3,
                             "x,1,2,3,4,5,6,7;\nx,1,2,3,4,5,6,7\nx,8,9,10,11,12,13,14;");
         },
         1, 2, "x,1,2,3,4,5,6,7\n"},
        {"empty line inside the answer",
         [](UpdateRig& f) { f.client.answer(kToday - 3, "\nx,1,2,3,4,5,6,7;"); }, 1, 1,
         "Unlesbare Zeile"},
        {"number outside 1..49",
         [](UpdateRig& f) { f.client.answer(kToday - 3, "x,1,2,3,4,5,50,7;"); }, 1, 1,
         "x,1,2,3,4,5,50,7;"},
        {"repeated number", [](UpdateRig& f) { f.client.answer(kToday - 3, "x,1,2,3,4,5,5,7;"); },
         1, 1, "x,1,2,3,4,5,5,7;"},
        {"proxy port not a number", [](UpdateRig& f) { f.m.state.options.proxyPort = "8o8o"; }, 0,
         1, "8o8o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UpdateRig f;
        f.store({draw(kToday - 4, {1, 2, 3, 4, 5, 6}, 7)});
        c.arrange(f);
        f.run();
        EXPECT_EQ(f.client.targets.size(), c.requests);
        EXPECT_EQ(f.stored().size(), c.draws);
        ASSERT_EQ(f.m.host.messages.size(), 1u);
        EXPECT_NE(f.m.host.messages[0].find(c.messagePart), std::string::npos)
            << f.m.host.messages[0];
        EXPECT_FALSE(f.report.error.empty());
        // The clean-up and the evaluation run on every way out.
        EXPECT_FALSE(f.m.state.run.updateRunning);
        EXPECT_EQ(f.m.state.draw.date, f.stored().back().date);
    }
}

TEST_F(UpdateFixture, ADayKeepsADrawAndItsCorrectionButNoRepeat) {
    store({draw(kToday - 3, {1, 2, 3, 4, 5, 6}, 7)});
    // The same draw twice, the second time in another order: stored once.
    client.answer(kToday - 2, "x,1,2,3,4,5,6,7;\r\nx,6,5,4,3,2,1,7;\r\n");
    // A draw and its correction: both stored.
    client.answer(kToday - 1, "x,1,2,3,4,5,6,7;\nx,1,2,3,4,5,8,7;\n");
    run();
    EXPECT_TRUE(report.error.empty()) << report.error;
    EXPECT_EQ(stored().size(), 4u);
    EXPECT_EQ(report.appended, 3);
}

TEST_F(UpdateFixture, AnAnswerOfMoreLinesThanADayHoldsIsRefusedAfterTheFirstTwo) {
    store({draw(kToday - 3, {1, 2, 3, 4, 5, 6}, 7)});
    std::string flood;
    for (int i = 0; i < 25000; ++i) {
        flood += "x," + std::to_string(1 + i % 40) + ",42,43,44,45,46,47;\n";
    }
    client.answer(kToday - 2, flood);
    run();
    EXPECT_EQ(client.targets.size(), 1u);
    EXPECT_EQ(stored().size(), 3u);
    EXPECT_NE(report.error.find("25000 Zeilen"), std::string::npos) << report.error;
    EXPECT_NE(report.error.find("24998"), std::string::npos) << report.error;
}

TEST_F(UpdateFixture, ADamagedLastRecordDoesNotStopTheUpdateAsking) {
    // A record far in the future with a number no draw has: the update asks from the day after
    // the last sound draw all the same.
    store({draw(kToday - 2, {1, 2, 3, 4, 5, 6}, 7), draw(ymd(2099, 1, 3), {1, 2, 3, 4, 5, 50}, 7)});
    client.answer(kToday, "x,8,9,10,11,12,13,14;");
    run();
    ASSERT_EQ(client.targets.size(), 2u);
    EXPECT_TRUE(client.targets[0].ends_with(formatCompact(kToday - 1)));
    EXPECT_EQ(stored().size(), 3u);
    EXPECT_EQ(m.state.draw.date, kToday);
}

TEST_F(UpdateFixture, ServerTextInMessagesHasItsControlCharactersQuoted) {
    store({draw(kToday - 2, {1, 2, 3, 4, 5, 6}, 7)});
    client.answers[formatCompact(kToday - 1)] = {{404, "HTTP/1.1 404 \x1b[2JGone\x07", ""}, {}};
    client.answer(kToday, "x,1,2,3,4,5,\x1b]0;owned\x07,\x1b[2J;");
    run();
    ASSERT_EQ(m.host.messages.size(), 1u);
    for (const std::string& text : {m.host.messages[0], m.host.status[0][1]}) {
        EXPECT_EQ(text.find_first_of("\x1b\x07"), std::string::npos) << text;
    }
    EXPECT_NE(m.host.messages[0].find("Unlesbare Zeile"), std::string::npos);
}

TEST_F(UpdateFixture, StopEndsTheLoopBeforeTheNextDayAndAbortsTheRequest) {
    store({draw(kToday - 5, {1, 2, 3, 4, 5, 6}, 7)});
    client.answer(kToday - 4, "x,1,2,3,4,5,6,7;");
    client.onGet = [&] {
        if (client.targets.size() == 2) {
            requestUpdateStop(m.state, client); // clicked while the second request is in flight
        }
    };
    run();
    EXPECT_EQ(client.targets.size(), 2u);
    EXPECT_EQ(client.cancels, 1);
    EXPECT_EQ(stored().size(), 2u);
    EXPECT_TRUE(report.stopped);
    EXPECT_TRUE(m.host.messages.empty());

    // A stop that aborted the request in flight is a stop, not a transfer error.
    client = ScriptedClient();
    client.fail(kToday - 3, "the request was cancelled");
    client.onGet = [&] { requestUpdateStop(m.state, client); };
    run();
    EXPECT_EQ(client.targets.size(), 1u);
    EXPECT_TRUE(m.host.messages.empty());
    EXPECT_TRUE(report.stopped);
}

TEST_F(UpdateFixture, WithoutServerAddressNothingIsSent) {
    store({draw(kToday - 5, {1, 2, 3, 4, 5, 6}, 7)});
    m.state.options.updateServer.clear();
    run();
    EXPECT_TRUE(client.targets.empty());
    EXPECT_EQ(m.state.view.status[0], "Keine Internetquelle");
    EXPECT_EQ(m.state.draw.date, kToday - 5);
}

} // namespace
} // namespace tessaro
