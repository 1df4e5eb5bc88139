// One snapshot of the draw history for one user operation: the draw file is read once when the
// operation starts and the records are handed down to everything the operation runs, so no
// step sees a different file than the step before it. The analyses see only the sound records:
// a record the health check calls damaged is left out and counted.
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
    explicit History(std::vector<DrawRecord> records);

    /// Reads every whole record of the file; on an error the snapshot stays empty.
    static Status load(const DrawFile& file, History& history);

    /// The sound records in file order: what every analysis reads.
    std::span<const DrawRecord> records() const;
    /// Every whole record as stored, damaged ones included: what a writer carries over.
    std::span<const DrawRecord> storedRecords() const { return m_stored; }
    /// How many stored records are damaged and left out of records().
    size_t skipped() const { return m_stored.size() - records().size(); }

    size_t size() const { return records().size(); }
    bool empty() const { return records().empty(); }
    const DrawRecord& operator[](size_t i) const { return records()[i]; }

private:
    std::vector<DrawRecord> m_stored;
    std::vector<DrawRecord> m_sound; ///< filled only when some record is damaged
    bool m_allSound = true;
};

} // namespace tessaro
