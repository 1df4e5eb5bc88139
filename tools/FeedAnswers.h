// The answers of the update feed: the draws of a history grouped by day as answer texts, and
// the handling of one update request as a plain function of its path and query.
#pragma once

#include "base/Status.h"
#include "history/DrawRecord.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// The answer text of every day that has draws: one answer line per draw, each ended by CR LF.
class FeedDays {
public:
    FeedDays() = default;
    /// The records must have passed feedRecordProblem.
    explicit FeedDays(std::span<const DrawRecord> records);

    /// The answer for the day, or null when the day has no draw.
    const std::string* answer(int32_t day) const;
    const std::map<int32_t, std::string>& all() const { return m_answers; }

private:
    std::map<int32_t, std::string> m_answers;
};

/// Why the record cannot be served (a date that is not a whole day, numbers a client would
/// refuse, digits outside 0..9); empty when it can.
std::string feedRecordProblem(const DrawRecord& record);

/// Reads the draws of a history file: CSV text in the import format when the name ends in
/// ".csv" (any case), a draw file otherwise. Every draw is checked; the first bad one fails it.
Status loadFeedDraws(const std::string& path, std::vector<DrawRecord>& draws);

struct FeedReply {
    int status = 200;
    std::string body;
};

/// Answers one GET: 200 with the day's answer lines, 500 when the day has no draw, 400 when
/// the query has no valid "Datum=yyyymmdd", 404 for any other path. The query is the raw text
/// after "?"; its keys are matched without regard to case.
FeedReply handleFeedRequest(const FeedDays& days, std::string_view path, std::string_view query);

} // namespace tessaro
