// libFuzzer target for the draw file's records: any bytes decode into records that encode back
// to the same bytes; the health check and the repair take any records; what the repair keeps is
// healthy, in date order, a part of the input, and repairing it again changes nothing.
#include "history/DrawCheck.h"
#include "history/DrawRecord.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessaro;
    std::vector<DrawRecord> records;
    for (size_t at = 0; at + kDrawRecordSize <= size; at += kDrawRecordSize) {
        const DrawRecord r = decodeRecord(data + at);
        uint8_t back[kDrawRecordSize];
        encodeRecord(r, back);
        if (std::memcmp(back, data + at, kDrawRecordSize) != 0) {
            std::abort();
        }
        records.push_back(r);
    }
    const DrawFileHealth health = checkDraws(records);
    if (health.damaged.size() > records.size()) {
        std::abort();
    }
    for (const RecordFinding& f : health.damaged) {
        if (f.index >= records.size() || f.what.empty() || recordDamage(records[f.index]).empty()) {
            std::abort();
        }
    }
    (void)describeHealth(health);
    const std::vector<DrawRecord> repaired = repairedDraws(records);
    if (!checkDraws(repaired).healthy()) {
        std::abort();
    }
    if (!std::is_sorted(repaired.begin(), repaired.end(),
                        [](const DrawRecord& a, const DrawRecord& b) { return a.Date < b.Date; })) {
        std::abort();
    }
    for (const DrawRecord& r : repaired) {
        if (std::find(records.begin(), records.end(), r) == records.end()) {
            std::abort();
        }
    }
    if (repairedDraws(repaired) != repaired) {
        std::abort();
    }
    return 0;
}
