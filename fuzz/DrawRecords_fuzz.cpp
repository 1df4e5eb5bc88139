// libFuzzer target for the draw file's records: any bytes decode into records that encode back
// to the same bytes; the health check lists exactly the records the quick soundness test
// refuses, each with what is wrong, and as many missing draw days as it counts; the health check
// and the repair take any records; what the repair keeps is healthy, in date order, each
// distinct sound record of the input once, and repairing it again changes nothing.
#include "base/Date.h"
#include "history/DrawCheck.h"
#include "history/DrawRecord.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace {

/// Records looked at per input. Every finding of the health check and every step of the repair
/// shows within a few records (a copy, a doubled date, one out of order, a gap, a damaged one);
/// longer inputs only repeat them at a higher cost per run.
constexpr size_t kMaxRecords = 32;
/// Missing draw days walked one by one at most.
constexpr size_t kMaxWalkedDays = 512;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessaro;
    size = std::min(size, kMaxRecords * kDrawRecordSize);
    using Bytes = std::array<uint8_t, kDrawRecordSize>;
    std::vector<DrawRecord> records;
    records.reserve(size / kDrawRecordSize);
    std::set<Bytes> sound; // the distinct sound records of the input
    for (size_t at = 0; at + kDrawRecordSize <= size; at += kDrawRecordSize) {
        const DrawRecord r = decodeRecord(data + at);
        Bytes back;
        encodeRecord(r, back.data());
        if (std::memcmp(back.data(), data + at, kDrawRecordSize) != 0) {
            std::abort();
        }
        records.push_back(r);
        if (isSoundRecord(r)) {
            // The quick test agrees with the damage text (the other way round below).
            if (!recordDamage(r).empty()) {
                std::abort();
            }
            sound.insert(back);
        }
    }
    // Every other record is damaged, listed once in file order with what is wrong.
    const DrawFileHealth health = checkDraws(records);
    size_t unsound = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (isSoundRecord(records[i])) {
            continue;
        }
        if (unsound >= health.damaged.size() || health.damaged[unsound].index != i ||
            health.damaged[unsound].what.empty()) {
            std::abort();
        }
        ++unsound;
    }
    if (unsound != health.damaged.size()) {
        std::abort();
    }
    // The missing days are counted from their runs; walked, they are as many Wednesdays and
    // Saturdays in strictly rising order (walked only when few: a far-off date spans millions).
    if (health.missingDrawDays.size() <= kMaxWalkedDays) {
        size_t walked = 0;
        DayNumber before = -1;
        for (const DayNumber day : health.missingDrawDays) {
            if (day <= before || (dayOfWeek(day) != 4 && dayOfWeek(day) != 7)) {
                std::abort();
            }
            before = day;
            ++walked;
        }
        if (walked != health.missingDrawDays.size()) {
            std::abort();
        }
    }
    // Described with a few missing days and the count of the rest.
    (void)describeHealth(health, 3);
    const std::vector<DrawRecord> repaired = repairedDraws(records);
    if (!checkDraws(repaired).healthy()) {
        std::abort();
    }
    if (!std::is_sorted(repaired.begin(), repaired.end(),
                        [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; })) {
        std::abort();
    }
    for (const DrawRecord& r : repaired) {
        Bytes bytes;
        encodeRecord(r, bytes.data());
        if (!sound.contains(bytes)) {
            std::abort();
        }
    }
    // Nothing sound is lost: each distinct sound record is kept once.
    if (repaired.size() != sound.size() || repairedDraws(repaired) != repaired) {
        std::abort();
    }
    return 0;
}
