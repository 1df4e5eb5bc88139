// The draw file: a plain sequence of 32-byte records in date order, no header. Every operation
// opens the file, does its work and closes it again; nothing is cached between operations.
#pragma once

#include "base/Status.h"
#include "history/DrawRecord.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tessaro {

/// Steps of an atomic rewrite, named so tests can inject a failure at each of them.
enum class RewriteStep { OpenTemp, Write, Flush, Rename };

class DrawFile {
public:
    explicit DrawFile(std::string path) : m_path(std::move(path)) {}

    const std::string& path() const { return m_path; }
    bool exists() const;
    /// Creates the file with length 0, replacing any file of that name.
    Status createEmpty() const;
    /// All whole records in file order; a trailing remainder of fewer than 32 bytes is ignored.
    Status readAll(std::vector<DrawRecord>& records) const;
    /// Writes the records after the last whole record (overwriting a partial trailing record);
    /// creates the file when missing.
    Status append(std::span<const DrawRecord> records) const;
    /// Replaces the whole file with the records: they are written to tempPath, flushed to disk
    /// and renamed over the draw file, so a failure leaves either the old or the new file.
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

} // namespace tessaro
