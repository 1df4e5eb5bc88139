/*
 * Reads and writes the draw file as raw 32-byte records. readAll copies the whole records straight
 * into the caller's vector and decodes them only on a big-endian host. append and rewrite encode
 * the records and hand the full byte image to replaceFile with a temporary path, so every write
 * replaces the file as a whole. append first reads the existing whole records, dropping a trailing
 * partial one, and puts the new bytes after them. A process-wide atomic counts the reads readAll
 * makes.
 */
#include "history/DrawFile.h"

#include "base/FileDescriptor.h"
#include "base/OwnText.h"
#include "base/SystemError.h"
#include "base/Text.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {

namespace {

// errno is read at once, before any other call runs; the message reads as WHAT "PATH": REASON,
// with the path passed through quoteInput.
std::string sysError(const std::string& what, const std::string& path) {
    const std::string reason = systemErrorText(errno);
    return what + " \"" + quoteInput(path, kQuotedPathChars) + "\": " + reason;
}

// Records go back to back, record i at byte offset i * 32; three records give 96 bytes, the third
// starting at 64.
std::vector<uint8_t> encodeAll(std::span<const DrawRecord> records) {
    std::vector<uint8_t> bytes(records.size() * kDrawRecordSize);
    for (size_t i = 0; i < records.size(); ++i) {
        encodeRecord(records[i], bytes.data() + i * kDrawRecordSize);
    }
    return bytes;
}

/// The whole records of the file as bytes, without counting it as a read of the history.
Status readWholeRecords(const std::string& path, std::string& bytes) {
    if (Status s = readTextFile(path, bytes); !s) {
        return s;
    }
    // Cuts off a trailing partial record: a 70-byte file keeps 64 bytes (two records), so append
    // writes its records after the last whole one.
    bytes.resize(bytes.size() / kDrawRecordSize * kDrawRecordSize);
    return Status::Ok();
}

} // namespace

bool DrawFile::exists() const {
    struct stat st {};
    return ::stat(m_path.c_str(), &st) == 0;
}

// Replacing with empty content means an existing file ends up with zero records; it is not left as
// it was.
Status DrawFile::createEmpty() const {
    return replaceFile(m_path, {}, m_path + "~");
}

namespace {
// Relaxed ordering suffices because the counter is only a tally and no other data is published
// through it.
std::atomic<uint64_t> g_reads{0};
}

uint64_t DrawFile::reads() {
    return g_reads.load(std::memory_order_relaxed);
}

Status DrawFile::readAll(std::vector<DrawRecord>& records, size_t* trailingBytes) const {
    // Counted before the open, so a failed read still counts as a read.
    g_reads.fetch_add(1, std::memory_order_relaxed);
    // O_NONBLOCK: a pipe of that name must not block the open before it is refused below.
    Fd fd(::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    // A failed open or fstat reports the errno of that call; records is cleared so the caller
    // never keeps the contents of an earlier read.
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        records.clear();
        return Status::Error(
            sysError(ownText("Die Ziehungsdatei kann nicht gelesen werden"), m_path));
    }
    // The open could not block on a pipe because of O_NONBLOCK, and this type check keeps read()
    // from ever waiting on one.
    if (!S_ISREG(st.st_mode)) {
        records.clear();
        return Status::Error(
            ownText("Die Ziehungsdatei \"%1\" ist keine gewöhnliche Datei und wird nicht gelesen",
                    {quoteInput(m_path, kQuotedPathChars)}));
    }
    // Sizes come from fstat of the open descriptor: a 100-byte file gives whole = 3, size = 96 and
    // trailingBytes = 4.
    const auto whole = static_cast<size_t>(st.st_size) / kDrawRecordSize;
    const size_t size = whole * kDrawRecordSize; // a trailing partial record is never read
    if (trailingBytes != nullptr) {
        *trailingBytes = static_cast<size_t>(st.st_size) - size;
    }

    // The records are read straight into the caller's vector. It is resized, not cleared first:
    // a vector reused across reads keeps its elements, so nothing is zeroed only to be
    // overwritten and the cost is that of a plain read().
    records.resize(whole);
    // This works because DrawRecord is trivially copyable and has the on-disk layout, as its
    // static asserts require, so the bytes land directly in the elements.
    auto* dest = reinterpret_cast<uint8_t*>(records.data());
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd.get(), dest + got, size - got);
        if (n < 0) {
            // A read interrupted by a signal is retried; any other error clears records and
            // reports errno.
            if (errno == EINTR) {
                continue;
            }
            records.clear();
            return Status::Error(
                sysError(ownText("Die Ziehungsdatei kann nicht gelesen werden"), m_path));
        }
        if (n == 0) {
            break; // the file shrank while we read it: keep the whole records we have
        }
        got += static_cast<size_t>(n);
    }
    // Drops what was not read whole: if only 70 of 96 bytes arrive, two records stay and the
    // partly read third is discarded.
    records.resize(got / kDrawRecordSize);
    // On a little-endian host the bytes already are the records; on other hosts each record is
    // decoded in place from its own bytes.
    if constexpr (std::endian::native != std::endian::little) {
        for (auto& r : records) {
            r = decodeRecord(reinterpret_cast<const uint8_t*>(&r));
        }
    }
    return Status::Ok();
}

Status DrawFile::append(std::span<const DrawRecord> records) const {
    std::string bytes;
    // A missing file starts from no bytes, so append creates it.
    if (exists()) {
        if (Status s = readWholeRecords(m_path, bytes); !s) {
            return s;
        }
    }
    const std::vector<uint8_t> added = encodeAll(records);
    bytes.append(reinterpret_cast<const char*>(added.data()), added.size());
    // The whole file is written anew, old bytes plus new ones, not extended in place; the test
    // fault injector applies here as it does in rewrite.
    return replaceFile(m_path, bytes, m_path + "~", m_fault);
}

Status DrawFile::rewrite(std::span<const DrawRecord> records, const std::string& tempPath) const {
    // Refused before anything is written: the temporary must have a name of its own, different
    // from the draw file.
    if (tempPath == m_path) {
        return Status::Error(ownText(
            "Die temporäre Datei darf nicht die Ziehungsdatei selbst sein: \"%1\"", {tempPath}));
    }
    struct stat st {};
    // A missing file (stat fails) passes and is created; an existing file that is not regular is
    // refused, just as readAll refuses to read it.
    if (::stat(m_path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return Status::Error(
            ownText("Die Ziehungsdatei \"%1\" ist keine gewöhnliche Datei und wird nicht ersetzt",
                    {quoteInput(m_path, kQuotedPathChars)}));
    }
    const std::vector<uint8_t> bytes = encodeAll(records);
    return replaceFile(m_path,
                       std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                       tempPath, m_fault);
}

Status writeDatedBackup(const DrawFile& file, std::string_view bytes, DayNumber today,
                        std::string& backupPath) {
    // The name is the draw file's path plus today's ISO date; the first free name among .bak,
    // .2.bak, .3.bak ... is taken.
    const std::string stem = file.path() + "." + formatIso(today);
    backupPath = stem + ".bak";
    struct stat st {};
    // lstat looks at the name itself, so a dangling symbolic link also counts as taken and is
    // never written through.
    for (int n = 2; ::lstat(backupPath.c_str(), &st) == 0; ++n) {
        backupPath = stem + "." + std::to_string(n) + ".bak";
    }
    return writeTextFile(backupPath, bytes);
}

// readTextFile takes every byte, a partial record included, so the backup matches the file byte
// for byte; it does not raise the read counter.
Status backupDrawFile(const DrawFile& file, DayNumber today, std::string& backupPath) {
    std::string bytes;
    if (Status s = readTextFile(file.path(), bytes); !s) {
        return s;
    }
    return writeDatedBackup(file, bytes, today, backupPath);
}

int removeStaleDataTemporaries(const std::string& folder) {
    // Further name stems whose temporaries removeStaleTemporaries also removes.
    static const std::string kOlderStems[] = {"ZahlenGR.dat", "Zahlen.da"};
    return removeStaleTemporaries(folder, kOlderStems);
}

} // namespace tessaro
