#include "history/History.h"

#include <atomic>

namespace tessaro {

namespace {
std::atomic<uint64_t> g_loads{0};
}

Status History::load(const DrawFile& file, History& history) {
    g_loads.fetch_add(1, std::memory_order_relaxed);
    history.m_records.clear();
    std::vector<DrawRecord> records;
    if (Status s = file.readAll(records); !s) {
        return s;
    }
    history.m_records = std::move(records);
    return Status::Ok();
}

uint64_t History::loads() {
    return g_loads.load(std::memory_order_relaxed);
}

} // namespace tessaro
