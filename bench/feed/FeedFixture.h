// The served history of the update benchmarks: Wednesday and Saturday draws over the 390 days
// from 2025-11-20 to 2026-12-13, and one tessaro-feed on 127.0.0.1 serving them for the whole
// run. TESSARO_FEED_DRAWS=FILE serves another history (a draw file or a .csv) instead.
#pragma once

#include "ChildProcess.h"
#include "base/Date.h"
#include "history/DrawFile.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tessaro::benchfeed {

inline const DayNumber kFirstDay = dayNumber(2025, 11, 20);
inline const DayNumber kLastDay = dayNumber(2026, 12, 13);

/// Wednesday and Saturday draws over the requested days, written as a temporary draw file.
inline std::string writeFixture(const std::filesystem::path& dir) {
    std::vector<DrawRecord> draws;
    for (DayNumber day = kFirstDay; day <= kLastDay; ++day) {
        if (dayOfWeek(day) != 4 && dayOfWeek(day) != 7) {
            continue;
        }
        DrawRecord r;
        r.date = day;
        const auto seed = static_cast<unsigned>(day);
        for (unsigned k = 0; k < 6; ++k) {
            r.numbers[k] = static_cast<uint8_t>((seed + k * 8) % 49 + 1);
        }
        r.bonus = static_cast<uint8_t>((seed + 48) % 49 + 1);
        draws.push_back(r);
    }
    const std::string path = (dir / "ZahlenGR.dat").string();
    DrawFile file(path);
    if (!file.createEmpty().ok() || !file.append(draws).ok()) {
        std::abort();
    }
    return path;
}

/// One tessaro-feed for the whole run.
class Feed {
public:
    Feed() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "tessaro-feed-XXXXXX").string();
        m_dir = ::mkdtemp(tmpl.data());
        const char* other = std::getenv("TESSARO_FEED_DRAWS");
        draws = other != nullptr ? other : writeFixture(m_dir);
        m_process = test::startFeed(TESSARO_FEED_PATH, draws, port);
    }
    ~Feed() {
        m_process.reset();
        std::filesystem::remove_all(m_dir);
    }
    int port = 0;
    std::string draws; ///< the served history

    /// A fresh folder inside the run's temporary one.
    std::string folder(const std::string& name) const {
        std::filesystem::create_directories(m_dir / name);
        return (m_dir / name).string();
    }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<test::ChildProcess> m_process;
};

inline Feed& feed() {
    static Feed instance;
    return instance;
}

} // namespace tessaro::benchfeed
