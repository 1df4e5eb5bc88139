// The history file behind the feed server. It is read again whenever its modification time or
// size changes, so a running server follows an updated file without a restart.
#pragma once

#include "FeedAnswers.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace tessaro {

class FeedSource {
public:
    /// report receives the reason whenever a changed file cannot be read.
    FeedSource(std::string path, std::function<void(const std::string&)> report);

    /// Reads the file now; the server starts only on a readable file.
    Status load();
    /// The answers for the file as it is now. When a changed file cannot be read, the answers
    /// of the last good reading stay in force. Safe from several threads.
    std::shared_ptr<const FeedDays> current();

private:
    struct Stamp {
        std::filesystem::file_time_type time{};
        uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stampNow() const;
    Status readLocked(const Stamp& stamp);

    std::string m_path;
    std::function<void(const std::string&)> m_report;
    std::mutex m_mutex;
    Stamp m_seen; ///< the file state last read (or last failed to read)
    std::shared_ptr<const FeedDays> m_days = std::make_shared<FeedDays>();
};

} // namespace tessaro
