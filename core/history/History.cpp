/*
 * Keeps the stored records and, only when some of them fail isSoundRecord, a filtered copy of the
 * sound ones. records() picks whichever applies, so a history that is all sound holds a single
 * vector.
 */
#include "history/History.h"

#include "history/DrawCheck.h"

#include <algorithm>
#include <iterator>

namespace tessaro {

History::History(std::vector<DrawRecord> records) : m_stored(std::move(records)) {
    m_allSound = std::all_of(m_stored.begin(), m_stored.end(), isSoundRecord);
    if (!m_allSound) {
        std::copy_if(m_stored.begin(), m_stored.end(), std::back_inserter(m_sound), isSoundRecord);
    }
}

std::span<const DrawRecord> History::records() const {
    return m_allSound ? std::span<const DrawRecord>(m_stored)
                      : std::span<const DrawRecord>(m_sound);
}

Status History::load(const DrawFile& file, History& history) {
    // Reset first, so a failed read leaves an empty snapshot rather than the previous one.
    history = History();
    std::vector<DrawRecord> records;
    if (Status s = file.readAll(records); !s) {
        return s;
    }
    history = History(std::move(records));
    return Status::Ok();
}

} // namespace tessaro
