// One snapshot of the draw history for one user operation: the draw file is read once when the
// operation starts and the records are handed down to everything the operation runs, so no
// step sees a different file than the step before it.
#pragma once

#include "base/Status.h"
#include "history/DrawFile.h"
#include "history/DrawRecord.h"

#include <span>
#include <vector>

namespace tessaro {

class History {
public:
    History() = default;
    explicit History(std::vector<DrawRecord> records) : m_records(std::move(records)) {}

    /// Reads every whole record of the file; on an error the snapshot stays empty.
    static Status load(const DrawFile& file, History& history);

    std::span<const DrawRecord> records() const { return m_records; }
    size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    const DrawRecord& operator[](size_t i) const { return m_records[i]; }

private:
    std::vector<DrawRecord> m_records;
};

} // namespace tessaro
