#include "history/History.h"

namespace tessaro {

Status History::load(const DrawFile& file, History& history) {
    history.m_records.clear();
    std::vector<DrawRecord> records;
    if (Status s = file.readAll(records); !s) {
        return s;
    }
    history.m_records = std::move(records);
    return Status::Ok();
}

} // namespace tessaro
