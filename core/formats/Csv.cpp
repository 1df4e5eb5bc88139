#include "formats/Csv.h"

#include "base/Date.h"
#include "base/Text.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>

namespace tessaro {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::array<const char*, 6> kNumberNames = {"n1", "n2", "n3", "n4", "n5", "n6"};

/// Splits a line at commas; a field that starts with '"' runs to the closing quote, with ""
/// standing for one quote. Fields are trimmed. nullopt for an unterminated quote.
std::optional<std::vector<std::string>> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    size_t i = 0;
    while (true) {
        std::string field;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (true) {
                if (i >= line.size()) {
                    return std::nullopt;
                }
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
        }
        const size_t comma = line.find(',', i);
        const size_t end = comma == std::string_view::npos ? line.size() : comma;
        field += line.substr(i, end - i);
        fields.push_back(trim(field));
        if (comma == std::string_view::npos) {
            return fields;
        }
        i = comma + 1;
    }
}

bool isHeader(const std::vector<std::string>& fields) {
    std::string first = fields.front();
    std::transform(first.begin(), first.end(), first.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return first == "date";
}

/// The field as an integer within [lo, hi], or nullopt.
std::optional<int> inRange(const std::string& field, int lo, int hi) {
    const auto v = toInt(field);
    if (!v || *v < lo || *v > hi) {
        return std::nullopt;
    }
    return *v;
}

std::string quoted(const std::string& s) {
    return "\"" + quoteInput(s) + "\"";
}

void addReason(std::string& reasons, const std::string& reason) {
    if (!reasons.empty()) {
        reasons += "; ";
    }
    reasons += reason;
}

struct CheckedLine {
    DrawRecord record;
    bool dateRead = false; ///< the date field was good (other fields may still be bad)
    std::string reasons;   ///< empty when the line is good
};

CheckedLine checkLine(const std::vector<std::string>& fields) {
    CheckedLine line;
    DrawRecord& r = line.record;
    std::string& reasons = line.reasons;
    if (fields.size() != 8 && fields.size() != 9) {
        addReason(reasons, "expected 8 or 9 fields (date,n1,n2,n3,n4,n5,n6,bonus[,superzahl]), "
                           "found " +
                               std::to_string(fields.size()));
        return line;
    }
    if (const auto date = parseDate(fields[0])) {
        r.Date = *date;
        line.dateRead = true;
    } else {
        addReason(reasons, "date " + quoted(fields[0]) + " is not a date YYYY-MM-DD or dd.mm.yyyy");
    }
    std::array<int, 50> seen{};
    for (size_t k = 0; k < 6; ++k) {
        if (const auto n = inRange(fields[k + 1], 1, 49)) {
            r.Numbers[k] = static_cast<uint8_t>(*n);
            if (++seen[static_cast<size_t>(*n)] == 2) {
                addReason(reasons, "number " + std::to_string(*n) + " appears more than once");
            }
        } else {
            addReason(reasons, std::string(kNumberNames[k]) + " " + quoted(fields[k + 1]) +
                                   " is not a number from 1 to 49");
        }
    }
    if (const auto b = inRange(fields[7], 1, 49)) {
        r.Bonus = static_cast<uint8_t>(*b);
        if (seen[static_cast<size_t>(*b)] > 0) {
            addReason(reasons, "bonus " + std::to_string(*b) + " is one of the six numbers");
        }
    } else {
        addReason(reasons, "bonus " + quoted(fields[7]) + " is not a number from 1 to 49");
    }
    if (fields.size() == 9) {
        if (const auto s = inRange(fields[8], 0, 9)) {
            r.SuperDigit = static_cast<uint8_t>(*s);
        } else {
            addReason(reasons, "superzahl " + quoted(fields[8]) + " is not a digit from 0 to 9");
        }
    }
    return line;
}

} // namespace

CsvDraws parseDrawCsv(std::string_view text) {
    if (text.starts_with(kBom)) {
        text.remove_prefix(kBom.size());
    }
    CsvDraws result;
    std::map<DayNumber, int> lineOfDate;
    bool first = true;
    const std::vector<std::string> lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i + 1);
        if (lines[i].size() > kMaxCsvLineLength) {
            // No valid line comes near this length: refused without splitting it.
            first = false;
            result.problems.push_back(
                {lineNo, "the line is longer than " + std::to_string(kMaxCsvLineLength) +
                             " characters: \"" + quoteInput(lines[i]) + "\""});
            continue;
        }
        if (trim(lines[i]).empty()) {
            continue;
        }
        const auto fields = splitFields(lines[i]);
        const bool header = first && fields && isHeader(*fields);
        first = false;
        if (header) {
            continue;
        }
        if (!fields) {
            result.problems.push_back({lineNo, "a quoted field has no closing quote"});
            continue;
        }
        CheckedLine checked = checkLine(*fields);
        if (checked.dateRead) {
            const auto [it, isNew] = lineOfDate.emplace(checked.record.Date, lineNo);
            if (!isNew) {
                addReason(checked.reasons, "date " + formatIso(checked.record.Date) +
                                               " is already on line " + std::to_string(it->second));
            }
        }
        if (!checked.reasons.empty()) {
            result.problems.push_back({lineNo, std::move(checked.reasons)});
            continue;
        }
        result.draws.push_back(checked.record);
        result.lines.push_back(lineNo);
    }
    return result;
}

std::string drawCsvLine(const DrawRecord& record, bool superzahl) {
    std::string line = formatIso(record.Date);
    for (uint8_t n : record.Numbers) {
        line += ',';
        line += std::to_string(n);
    }
    line += ',';
    line += std::to_string(record.Bonus);
    if (superzahl) {
        line += ',';
        line += std::to_string(record.SuperDigit);
    }
    return line;
}

std::string exportDrawCsv(std::span<const DrawRecord> records, const CsvExportOptions& options) {
    std::string text;
    text.reserve(records.size() * 32);
    if (options.header) {
        text += options.superzahl ? "date,n1,n2,n3,n4,n5,n6,bonus,superzahl\n"
                                  : "date,n1,n2,n3,n4,n5,n6,bonus\n";
    }
    for (const DrawRecord& r : records) {
        text += drawCsvLine(r, options.superzahl);
        text += '\n';
    }
    return text;
}

std::vector<DrawRecord> mergeDraws(std::span<const DrawRecord> stored,
                                   std::span<const DrawRecord> imported, MergeCounts& counts) {
    std::vector<DrawRecord> incoming(imported.begin(), imported.end());
    std::stable_sort(incoming.begin(), incoming.end(),
                     [](const DrawRecord& a, const DrawRecord& b) { return a.Date < b.Date; });
    auto findIncoming = [&incoming](DayNumber date) -> DrawRecord* {
        auto it = std::lower_bound(incoming.begin(), incoming.end(), date,
                                   [](const DrawRecord& r, DayNumber d) { return r.Date < d; });
        return it != incoming.end() && it->Date == date ? &*it : nullptr;
    };

    std::vector<DrawRecord> kept;
    kept.reserve(stored.size());
    std::vector<bool> replacing(incoming.size(), false);
    for (const DrawRecord& s : stored) {
        DrawRecord* in = findIncoming(s.Date);
        if (in == nullptr) {
            kept.push_back(s);
            continue;
        }
        const auto index = static_cast<size_t>(in - incoming.data());
        if (!replacing[index]) {
            replacing[index] = true;
            in->Spiel77Digits = s.Spiel77Digits;
            in->Super6Digits = s.Super6Digits;
            in->Reserved = s.Reserved;
        }
    }
    counts.replaced = static_cast<size_t>(std::count(replacing.begin(), replacing.end(), true));
    counts.added = incoming.size() - counts.replaced;

    std::vector<DrawRecord> merged;
    merged.reserve(kept.size() + incoming.size());
    // std::merge takes from the second range only when it is strictly earlier, so an imported
    // draw lands before the first stored record of a later date.
    std::merge(kept.begin(), kept.end(), incoming.begin(), incoming.end(),
               std::back_inserter(merged),
               [](const DrawRecord& a, const DrawRecord& b) { return a.Date < b.Date; });
    return merged;
}

Status importDrawCsv(const DrawFile& file, std::string_view csvText, const std::string& tempPath,
                     ImportReport& report) {
    report = {};
    CsvDraws parsed = parseDrawCsv(csvText);
    if (!parsed.problems.empty()) {
        const size_t bad = parsed.problems.size();
        report.problems = std::move(parsed.problems);
        return Status::Error(std::to_string(bad) + (bad == 1 ? " bad line" : " bad lines") +
                             ", nothing was imported");
    }
    if (parsed.draws.empty()) {
        return Status::Ok();
    }
    std::vector<DrawRecord> stored;
    if (file.exists()) {
        if (Status s = file.readAll(stored); !s) {
            return s;
        }
    }
    const std::vector<DrawRecord> merged = mergeDraws(stored, parsed.draws, report.counts);
    if (Status s = file.rewrite(merged, tempPath); !s) {
        report.counts = {};
        return s;
    }
    return Status::Ok();
}

} // namespace tessaro
