/*
 * Takes and gives up the exclusive flock on the data folder's lock file. acquire opens the file
 * and checks that it is a regular file. It then polls a non-blocking flock until it succeeds,
 * fails outright or the wait runs out, and finally writes the process id into the file. The
 * descriptor is the only state: while it is open the lock is held, and closing it in release, the
 * destructor or a move-assignment lets the lock go.
 */
#include "base/FolderLock.h"

#include "base/DataFolder.h"
#include "base/OwnText.h"
#include "base/SystemError.h"
#include "base/Text.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tessaro {

FolderLock::~FolderLock() {
    release();
}

// The moved-from object gets -1, so its destructor closes nothing and only one object owns the
// lock.
FolderLock::FolderLock(FolderLock&& other) noexcept : m_fd(other.m_fd) {
    other.m_fd = -1;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    // Without the self check, release() would close the very descriptor about to be kept.
    if (this != &other) {
        release();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

// Safe to call repeatedly: the second call finds -1 and does nothing.
void FolderLock::release() {
    if (m_fd >= 0) {
        ::close(m_fd); // closing the last descriptor drops the flock
        m_fd = -1;
    }
}

Status FolderLock::acquire(const std::string& folder, double waitSeconds) {
    // Dropping any earlier lock first means every failure path below leaves held() false.
    release();
    const std::string path = withTrailingSlash(folder) + kFileName;
    // Never through a link or into a device: taking the lock truncates the file.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    // With O_NOFOLLOW, ELOOP means the last path component is a symbolic link. O_NONBLOCK keeps
    // the open from waiting on a FIFO, which the regular-file check below then rejects.
    if (fd < 0 && errno == ELOOP) {
        return Status::Error(
            ownText("Die Sperrdatei \"%1\" ist eine symbolische Verknüpfung und wird nicht "
                    "benutzt; bitte entfernen",
                    {quoteInput(path, kQuotedPathChars)}));
    }
    if (fd < 0) {
        return Status::Error(ownText("Die Sperrdatei \"%1\" kann nicht angelegt werden: %2",
                                     {quoteInput(path, kQuotedPathChars), systemErrorText(errno)}));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Status::Error(
            ownText("Die Sperrdatei \"%1\" ist keine gewöhnliche Datei und wird nicht benutzt; "
                    "bitte entfernen",
                    {quoteInput(path, kQuotedPathChars)}));
    }
    // The deadline is fixed once, so with waitSeconds 0 the lock is tried exactly once before the
    // holder is reported.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // EINTR is retried like contention; any other error is final and closes the descriptor.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            const std::string reason = systemErrorText(errno);
            ::close(fd);
            return Status::Error(ownText("Der Datenordner \"%1\" kann nicht gesperrt werden: %2",
                                         {quoteInput(folder, kQuotedPathChars), reason}));
        }
        // On timeout the holder's id is read back from offset 0, at most 31 bytes, before the
        // descriptor is closed.
        if (std::chrono::steady_clock::now() >= deadline) {
            char pid[32] = {};
            const ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
            ::close(fd);
            std::string holder = n > 0 ? std::string(pid, static_cast<size_t>(n)) : "";
            // Strips the newline the holder wrote, so "4711\n" becomes "4711"; an empty or
            // unreadable file yields the message without a process id.
            while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) {
                holder.pop_back();
            }
            return Status::Error(
                holder.empty()
                    ? ownText("Der Datenordner \"%1\" wird gerade von einem anderen "
                              "Tessaro-Prozess beschrieben; bitte später noch einmal versuchen",
                              {quoteInput(folder, kQuotedPathChars)})
                    : ownText("Der Datenordner \"%1\" wird gerade von einem anderen "
                              "Tessaro-Prozess (Prozess %2) beschrieben; bitte später noch "
                              "einmal versuchen",
                              {quoteInput(folder, kQuotedPathChars), quoteInput(holder, 20)}));
        }
        // Polls every 20 ms, so the default 5 seconds means about 250 attempts.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Truncating first matters: writing "42\n" over an older "12345\n" would otherwise leave
    // "42\n45\n" in the file.
    if (::ftruncate(fd, 0) == 0) {
        (void)::pwrite(fd, pid.data(), pid.size(), 0);
    }
    // The descriptor is kept only once the lock is held; the pid write may fail without undoing
    // the lock.
    m_fd = fd;
    return Status::Ok();
}

} // namespace tessaro
