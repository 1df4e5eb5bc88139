#include "history/DrawFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {

namespace {

std::string sysError(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    int release() {
        int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::vector<uint8_t> encodeAll(std::span<const DrawRecord> records) {
    std::vector<uint8_t> bytes(records.size() * kDrawRecordSize);
    for (size_t i = 0; i < records.size(); ++i) {
        encodeRecord(records[i], bytes.data() + i * kDrawRecordSize);
    }
    return bytes;
}

// Makes a rename in the folder durable. Best effort: the new file is already complete and in
// place, and some file systems refuse fsync on a folder.
void syncFolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool DrawFile::exists() const {
    struct stat st {};
    return ::stat(m_path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Status DrawFile::createEmpty() const {
    // Unlink first so an existing file is replaced by a new one, never truncated in place
    // under a reader that still has it open.
    if (::unlink(m_path.c_str()) != 0 && errno != ENOENT) {
        return Status::Error(sysError("Die Ziehungsdatei kann nicht angelegt werden", m_path));
    }
    Fd fd(::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        return Status::Error(sysError("Die Ziehungsdatei kann nicht angelegt werden", m_path));
    }
    return Status::Ok();
}

namespace {
std::atomic<uint64_t> g_reads{0};
}

uint64_t DrawFile::reads() {
    return g_reads.load(std::memory_order_relaxed);
}

Status DrawFile::readAll(std::vector<DrawRecord>& records) const {
    g_reads.fetch_add(1, std::memory_order_relaxed);
    Fd fd(::open(m_path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        records.clear();
        return Status::Error(sysError("Die Ziehungsdatei kann nicht gelesen werden", m_path));
    }
    const auto whole = static_cast<size_t>(st.st_size) / kDrawRecordSize;
    const size_t size = whole * kDrawRecordSize; // a trailing partial record is never read

    // The records are read straight into the caller's vector. It is resized, not cleared first:
    // a vector reused across reads keeps its elements, so nothing is zeroed only to be
    // overwritten and the cost is that of a plain read().
    records.resize(whole);
    auto* dest = reinterpret_cast<uint8_t*>(records.data());
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd.get(), dest + got, size - got);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            records.clear();
            return Status::Error(sysError("Die Ziehungsdatei kann nicht gelesen werden", m_path));
        }
        if (n == 0) {
            break; // the file shrank while we read it: keep the whole records we have
        }
        got += static_cast<size_t>(n);
    }
    records.resize(got / kDrawRecordSize);
    if constexpr (std::endian::native != std::endian::little) {
        for (auto& r : records) {
            r = decodeRecord(reinterpret_cast<const uint8_t*>(&r));
        }
    }
    return Status::Ok();
}

Status DrawFile::append(std::span<const DrawRecord> records) const {
    Fd fd(::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        return Status::Error(sysError("Die Ziehungsdatei kann nicht geschrieben werden", m_path));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        return Status::Error(sysError("Die Ziehungsdatei kann nicht geschrieben werden", m_path));
    }
    const auto whole =
        static_cast<off_t>(static_cast<size_t>(st.st_size) / kDrawRecordSize * kDrawRecordSize);
    const std::vector<uint8_t> bytes = encodeAll(records);
    if (::lseek(fd.get(), whole, SEEK_SET) < 0 || !writeAll(fd.get(), bytes.data(), bytes.size()) ||
        ::ftruncate(fd.get(), whole + static_cast<off_t>(bytes.size())) != 0) {
        const std::string msg = sysError("Die Ziehungsdatei kann nicht geschrieben werden", m_path);
        // A full disk may have taken part of the records: cut back to the whole records before,
        // so no half record stays behind. (A kill mid-write leaves at most a remainder of fewer
        // than 32 bytes, which readers ignore and the next append overwrites.)
        (void)::ftruncate(fd.get(), whole);
        return Status::Error(msg);
    }
    return Status::Ok();
}

Status DrawFile::rewrite(std::span<const DrawRecord> records, const std::string& tempPath) const {
    if (tempPath == m_path) {
        return Status::Error("Die temporäre Datei darf nicht die Ziehungsdatei selbst sein: \"" +
                             tempPath + "\"");
    }
    // An injected fault behaves like a failing system call, errno included.
    auto fails = [this](RewriteStep step) {
        if (m_fault && m_fault(step)) {
            errno = EIO;
            return true;
        }
        return false;
    };
    // Until the rename the draw file is untouched; a failure only has to remove the temporary.
    auto failWith = [&tempPath](const char* what, const std::string& path) {
        const std::string msg = sysError(what, path);
        ::unlink(tempPath.c_str());
        return Status::Error(msg);
    };

    Fd fd(fails(RewriteStep::OpenTemp)
              ? -1
              : ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        const std::string msg =
            sysError("Die temporäre Datei kann nicht angelegt werden", tempPath);
        return Status::Error(msg); // nothing was created, so nothing of anyone else is removed
    }
    const std::vector<uint8_t> bytes = encodeAll(records);
    if (fails(RewriteStep::Write) || !writeAll(fd.get(), bytes.data(), bytes.size())) {
        return failWith("Die temporäre Datei kann nicht geschrieben werden", tempPath);
    }
    if (fails(RewriteStep::Flush) || ::fsync(fd.get()) != 0) {
        return failWith("Die temporäre Datei kann nicht gesichert werden", tempPath);
    }
    if (::close(fd.release()) != 0) {
        return failWith("Die temporäre Datei kann nicht geschlossen werden", tempPath);
    }
    // rename() replaces the draw file in one step: readers see the old or the new file.
    if (fails(RewriteStep::Rename) || ::rename(tempPath.c_str(), m_path.c_str()) != 0) {
        return failWith("Die Ziehungsdatei kann nicht ersetzt werden", m_path);
    }
    syncFolderOf(m_path);
    return Status::Ok();
}

} // namespace tessaro
