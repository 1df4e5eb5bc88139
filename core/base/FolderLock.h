// One writer at a time in a data folder: an exclusive flock on the folder's lock file, held by
// the window from start to close and by each command that writes. The holder's process id is
// written into the lock file so a second writer can say who is in the way.
#pragma once

#include "base/Status.h"

#include <string>

namespace tessaro {

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// The lock file's name in the data folder.
    static constexpr const char* kFileName = "tessaro.lock";

    /// Takes the lock of the folder, waiting up to waitSeconds for another holder to let go.
    /// On failure the message names the holder's process id.
    Status acquire(const std::string& folder, double waitSeconds = 5.0);
    bool held() const { return m_fd >= 0; }
    void release();

private:
    int m_fd = -1;
};

} // namespace tessaro
