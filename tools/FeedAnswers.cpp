/*
 * Builds and serves the update feed's answers. A history file is loaded into a vector of draws,
 * and every draw is checked with feedRecordProblem; FeedDays then groups the draws by day into
 * answer text. handleFeedRequest only reads that map: it picks the day from the request's path and
 * Datum query and returns a status code with a body ended by CR LF.
 */
#include "FeedAnswers.h"

#include "base/Date.h"
#include "base/TextFile.h"
#include "formats/Csv.h"
#include "formats/UpdateAnswer.h"
#include "history/DrawFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tessaro {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Only ASCII A to Z are folded, by adding 32, so the extension and the query keys compare without
// regard to case and without a locale.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

/// "yyyymmdd" as a day number, or nullopt for anything else or an impossible date.
std::optional<int32_t> parseCompactDay(std::string_view text) {
    // Rejects any length other than eight and any non-digit, so signs, spaces or separators never
    // reach the digit arithmetic.
    if (text.size() != 8 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    auto digits = [&](size_t from, size_t count) {
        int value = 0;
        for (size_t i = from; i < from + count; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    // A text like 20230230 is refused unless converting it to a day number and back gives the same
    // year, month and day.
    const CivilDate date{digits(0, 4), digits(4, 2), digits(6, 2)};
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        civilDate(dayNumber(date)) != date) {
        return std::nullopt;
    }
    return static_cast<int32_t>(dayNumber(date));
}

// Every reply body ends with CR LF, like the served answer lines.
FeedReply reply(int status, std::string body) {
    return FeedReply{status, std::move(body) + std::string(kLineEnd)};
}

} // namespace

FeedDays::FeedDays(std::span<const DrawRecord> records) {
    for (const DrawRecord& record : records) {
        // Draws sharing a date append to the same text, so a day with two draws answers two lines
        // in record order.
        std::string& text = m_answers[static_cast<int32_t>(record.date)];
        text += formatUpdateLine(record);
        text += kLineEnd;
    }
}

const std::string* FeedDays::answer(int32_t day) const {
    const auto it = m_answers.find(day);
    // The pointer refers into the map and stays valid while this FeedDays lives.
    return it == m_answers.end() ? nullptr : &it->second;
}

std::string feedRecordProblem(const DrawRecord& record) {
    // Dates are floating day numbers; the range check and the whole-number test refuse NaN,
    // infinities and fractions such as 45000.5.
    if (!std::isfinite(record.date) || record.date < 1 || record.date > 2958465 ||
        std::floor(record.date) != record.date) {
        return "the date " + std::to_string(record.date) + " is not a whole day";
    }
    const auto isDigit = [](uint8_t d) { return d <= 9; };
    if (!std::all_of(record.spiel77Digits.begin(), record.spiel77Digits.end(), isDigit) ||
        !std::all_of(record.super6Digits.begin(), record.super6Digits.end(), isDigit)) {
        return "a Spiel 77 or Super 6 digit is not a digit from 0 to 9";
    }
    // A record is served exactly when the client would read its line back.
    return parseUpdateLine(formatUpdateLine(record)).error;
}

Status loadFeedDraws(const std::string& path, std::vector<DrawRecord>& draws) {
    draws.clear();
    // The extension test needs at least four characters; a shorter path, even "csv", is read as a
    // draw file.
    const bool csv = path.size() >= 4 &&
                     equalsIgnoringCase(std::string_view(path).substr(path.size() - 4), ".csv");
    if (csv) {
        std::string text;
        if (Status read = readTextFile(path, text, kMaxCsvFileBytes); !read) {
            return read;
        }
        CsvDraws parsed = parseDrawCsv(text);
        // Any bad line fails the whole load; the message names the first bad line and gives the
        // total count of bad lines.
        if (!parsed.problems.empty()) {
            const CsvProblem& first = parsed.problems.front();
            return Status::Error(path + ", line " + std::to_string(first.line) + ": " +
                                 first.reason + " (" + std::to_string(parsed.problemCount()) +
                                 " bad lines)");
        }
        draws = std::move(parsed.draws);
        // A stable sort keeps the CSV order among draws of one date, and that order becomes their
        // line order in the day's answer.
        std::stable_sort(draws.begin(), draws.end(),
                         [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; });
    } else if (Status read = DrawFile(path).readAll(draws); !read) {
        return read;
    }
    // Draws are checked after sorting, so for CSV the reported draw number counts from the
    // earliest date, not from the line in the file.
    for (size_t i = 0; i < draws.size(); ++i) {
        if (const std::string problem = feedRecordProblem(draws[i]); !problem.empty()) {
            return Status::Error(path + ", draw " + std::to_string(i + 1) + ": " + problem);
        }
    }
    return Status::Ok();
}

FeedReply handleFeedRequest(const FeedDays& days, std::string_view path, std::string_view query) {
    if (path != kUpdatePath) {
        return reply(404, "Not found: " + std::string(path));
    }
    std::optional<std::string_view> datum;
    // Pairs are split at '&' and then at the first '='. Other keys are skipped, and a bare "Datum"
    // yields an empty value that parseCompactDay later refuses with 400.
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        const size_t eq = pair.find('=');
        if (!equalsIgnoringCase(pair.substr(0, eq), "Datum")) {
            continue;
        }
        // A second Datum key, in any case, gives 400 rather than using either value.
        if (datum) {
            return reply(400, "Datum is given more than once");
        }
        datum = eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1);
    }
    if (!datum) {
        return reply(400, "The query has no Datum=yyyymmdd");
    }
    const auto day = parseCompactDay(*datum);
    if (!day) {
        return reply(400, "Datum \"" + std::string(*datum) + "\" is not a date written yyyymmdd");
    }
    // A valid date that has no draws gets 500, not 404.
    if (const std::string* answer = days.answer(*day)) {
        return FeedReply{200, *answer};
    }
    return reply(500, "No draw on " + formatDate(*day));
}

} // namespace tessaro
