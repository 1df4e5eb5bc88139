// Draw histories as CSV text, "date,n1,n2,n3,n4,n5,n6,bonus[,superzahl]": the way a history is
// brought in from elsewhere and taken out again. An import checks every line before it writes
// anything, then merges the draws into the draw file in date order and replaces it atomically.
#pragma once

#include "base/Status.h"
#include "history/DrawFile.h"
#include "history/DrawRecord.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// One bad line of a CSV text: its 1-based line number and every reason found on it.
struct CsvProblem {
    int line = 0;
    std::string reason;
    bool operator==(const CsvProblem&) const = default;
};

/// How many bad lines a parse lists with their reasons; the rest are only counted, so a huge
/// file of bad lines costs neither memory nor a flood of messages.
inline constexpr size_t kMaxListedCsvProblems = 100;

struct CsvDraws {
    std::vector<DrawRecord> draws;    ///< the good lines' draws, in line order
    std::vector<int> lines;           ///< the line number of each draw
    std::vector<CsvProblem> problems; ///< the first bad lines in line order; empty: all good
    size_t unlistedProblems = 0;      ///< bad lines after the first kMaxListedCsvProblems
    size_t problemCount() const { return problems.size() + unlistedProblems; }
};

/// No valid CSV line is longer; a longer one is refused without being split into fields.
inline constexpr size_t kMaxCsvLineLength = 256;
/// The largest CSV file the import reads (some 1.5 million draws).
inline constexpr size_t kMaxCsvFileBytes = 64u * 1024 * 1024;

/// Parses and checks CSV text. Blank lines are skipped; the first non-blank line is a header
/// when its first field is "date" (any case). Dates are YYYY-MM-DD or dd.mm.yyyy; a line needs
/// six different numbers 1..49, a bonus 1..49 that is not one of them, and an optional
/// Superzahl digit 0..9 (0 when absent), and a date within the calendar the draw file keeps:
/// every draw it returns is a sound record by the rule the health check applies. A date
/// already used by an earlier line is bad too.
/// Fields may be quoted ("..."), a UTF-8 byte order mark is ignored, numbers keep their order.
/// Reasons quote at most 80 characters of a field.
CsvDraws parseDrawCsv(std::string_view text);

struct CsvExportOptions {
    bool header = false;   ///< start with the line of column names
    bool superzahl = true; ///< write the ninth column (the Superzahl digit)
};

/// One record as a CSV line without line end: ISO date, numbers as stored, bonus[, Superzahl].
std::string drawCsvLine(const DrawRecord& record, bool superzahl);
/// The records as CSV text, one line per record in the given order, each ending with '\n'.
std::string exportDrawCsv(std::span<const DrawRecord> records, const CsvExportOptions& options);

struct MergeCounts {
    size_t added = 0;    ///< imported draws of a date the file did not hold
    size_t replaced = 0; ///< imported draws that replaced the stored records of their date
};

/// Merges imported draws (each date once) into the stored records: stored records of an
/// imported date are dropped, the rest keep their order, and each imported draw goes before the
/// first stored record of a later date. An imported draw keeps the Spiel 77, Super 6 and
/// reserved bytes of the first stored record it replaces, since CSV does not carry them.
std::vector<DrawRecord> mergeDraws(std::span<const DrawRecord> stored,
                                   std::span<const DrawRecord> imported, MergeCounts& counts);

struct ImportReport {
    MergeCounts counts;
    std::vector<CsvProblem> problems; ///< the first bad lines, when the text had any
    size_t unlistedProblems = 0;      ///< further bad lines, counted only
    size_t problemCount() const { return problems.size() + unlistedProblems; }
};

/// Checks the CSV text and, when every line is good, merges its draws into the draw file (a
/// missing draw file counts as empty) and replaces the file through tempPath. With any bad line
/// the report lists the first of them and counts the rest, the draw file is not touched and the
/// status is an error.
Status importDrawCsv(const DrawFile& file, std::string_view csvText, const std::string& tempPath,
                     ImportReport& report);

} // namespace tessaro
