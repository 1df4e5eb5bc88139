// The draw file: a plain sequence of 32-byte records in date order, no header. Every operation
// opens the file, does its work and closes it again; nothing is cached between operations.
#pragma once

#include "base/Date.h"
#include "base/Status.h"
#include "base/TextFile.h"
#include "history/DrawRecord.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// Steps of an atomic rewrite, named so tests can inject a failure at each of them.
using RewriteStep = ReplaceStep;

class DrawFile {
public:
    explicit DrawFile(std::string path) : m_path(std::move(path)) {}

    const std::string& path() const { return m_path; }
    /// Something of that name exists (a regular file, or something readAll refuses).
    bool exists() const;
    /// Creates the file with length 0 (through a symbolic link to its target).
    Status createEmpty() const;
    /// All whole records in file order; a trailing remainder of fewer than 32 bytes is ignored.
    /// Anything but a regular file (a pipe, a device, a folder) is refused with a message.
    /// trailingBytes (optional) receives the length of that remainder.
    Status readAll(std::vector<DrawRecord>& records, size_t* trailingBytes = nullptr) const;
    /// Adds the records after the last whole record (dropping a partial trailing record);
    /// creates the file when missing. The file is replaced atomically like by rewrite.
    Status append(std::span<const DrawRecord> records) const;
    /// Replaces the whole file with the records: they are written to a temporary file named
    /// tempPath plus six unique characters, flushed to disk and renamed over the draw file (or
    /// the target of a link of that name), so a failure leaves either the old or the new file.
    Status rewrite(std::span<const DrawRecord> records, const std::string& tempPath) const;

    /// How many times this process has read a draw file whole (for tests that check that an
    /// operation reads the history once).
    static uint64_t reads();

    /// Test hook: returning true makes the rewrite fail at that step.
    using FaultInjector = std::function<bool(RewriteStep)>;
    void setFaultInjector(FaultInjector injector) { m_fault = std::move(injector); }

private:
    std::string m_path;
    FaultInjector m_fault;
};

/// Keeps the bytes as a dated copy beside the draw file, NAME.YYYY-MM-DD.bak (.2.bak, .3.bak
/// ... when that exists), written atomically; backupPath receives its name.
Status writeDatedBackup(const DrawFile& file, std::string_view bytes, DayNumber today,
                        std::string& backupPath);
/// writeDatedBackup of the draw file as it is now.
Status backupDrawFile(const DrawFile& file, DayNumber today, std::string& backupPath);

/// Removes the temporary files killed writers left in the data folder (removeStaleTemporaries),
/// older names of the draw file's, the deletion's and the backups' temporaries included. The
/// caller holds the folder's lock.
int removeStaleDataTemporaries(const std::string& folder);

} // namespace tessaro
