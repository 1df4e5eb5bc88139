/*
 * Reloads the history file when its modification time or size differs from the last attempt, and
 * hands out shared snapshots of the parsed answers so that readers keep a consistent copy.
 */
#include "FeedSource.h"

namespace tessaro {

FeedSource::FeedSource(std::string path, std::function<void(const std::string&)> report)
    : m_path(std::move(path)), m_report(std::move(report)) {}

FeedSource::Stamp FeedSource::stampNow() const {
    std::error_code ec;
    Stamp stamp;
    stamp.time = std::filesystem::last_write_time(m_path, ec);
    // When the time cannot be read, the size stays 0, so a missing file keeps one stamp and is not
    // retried on every request.
    stamp.size = ec ? 0 : std::filesystem::file_size(m_path, ec);
    return stamp;
}

Status FeedSource::readLocked(const Stamp& stamp) {
    // Remember the state even when it fails, so a broken file is reported once, not per request.
    m_seen = stamp;
    std::vector<DrawRecord> draws;
    Status status = loadFeedDraws(m_path, draws);
    if (status) {
        m_days = std::make_shared<const FeedDays>(draws);
    }
    return status;
}

Status FeedSource::load() {
    std::lock_guard lock(m_mutex);
    return readLocked(stampNow());
}

std::shared_ptr<const FeedDays> FeedSource::current() {
    // Stamped before locking, so the file-system calls do not hold up other callers.
    const Stamp now = stampNow();
    std::lock_guard lock(m_mutex);
    if (!(now == m_seen)) {
        if (Status status = readLocked(now); !status && m_report) {
            m_report(status.message() + "; the previous draws are served on");
        }
    }
    // A copy of the pointer, so a reload during serving leaves this caller's answers intact.
    return m_days;
}

} // namespace tessaro
