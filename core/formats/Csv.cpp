#include "formats/Csv.h"

#include "base/Date.h"
#include "base/Text.h"
#include "history/DrawCheck.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

namespace tessaro {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::array<const char*, 6> kNumberNames = {"n1", "n2", "n3", "n4", "n5", "n6"};

/// The fields of one line. Their text (quotes removed, trimmed) lies in a buffer the parse
/// reuses, so a line costs no allocation; only the first nine are kept, the rest are counted.
struct LineFields {
    std::array<std::string_view, 9> field;
    size_t count = 0;
};

/// Splits a line at commas; a field that starts with '"' runs to the closing quote, with ""
/// standing for one quote, and what follows up to the comma belongs to it too. Fields are
/// trimmed. False for an unterminated quote. A plain field is a view into the line; a quoted
/// one is unquoted into the buffer.
bool splitFields(std::string_view line, std::string& buffer, LineFields& out) {
    // The unquoted text is never longer than the line: the buffer grows once, to the longest
    // line, and views into it are taken when the line is done.
    buffer.clear();
    buffer.reserve(line.size());
    struct Span {
        size_t from = 0;
        size_t size = 0;
        bool quoted = false; ///< in the buffer, not in the line
    };
    std::array<Span, 9> spans{};
    out.count = 0;
    size_t i = 0;
    while (true) {
        Span span{i, 0, false};
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        if (i < line.size() && line[i] == '"') {
            span = {buffer.size(), 0, true};
            ++i;
            while (true) {
                if (i >= line.size()) {
                    return false;
                }
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        buffer += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                buffer += line[i++];
            }
        }
        const size_t comma = line.find(',', i);
        const size_t end = comma == std::string_view::npos ? line.size() : comma;
        if (span.quoted) {
            buffer += line.substr(i, end - i);
            span.size = buffer.size() - span.from;
        } else {
            span.size = end - span.from;
        }
        if (out.count < spans.size()) {
            spans[out.count] = span;
        }
        ++out.count;
        if (comma == std::string_view::npos) {
            break;
        }
        i = comma + 1;
    }
    const std::string_view unquoted = buffer;
    for (size_t k = 0; k < std::min(out.count, spans.size()); ++k) {
        const Span& span = spans[k];
        out.field[k] = trimmedView((span.quoted ? unquoted : line).substr(span.from, span.size));
    }
    return true;
}

bool isHeader(std::string_view first) {
    return first.size() == 4 &&
           std::equal(first.begin(), first.end(), "date", [](char c, char lower) {
               return (c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) == lower;
           });
}

/// The field as an integer within [lo, hi], or nullopt.
std::optional<int> inRange(std::string_view field, int lo, int hi) {
    const auto v = toInt(field);
    if (!v || *v < lo || *v > hi) {
        return std::nullopt;
    }
    return *v;
}

/// A field as a reason quotes it: in quotes, cut after 80 characters.
struct Quoted {
    std::string_view text;
};

void appendPart(std::string& out, std::string_view text) {
    out += text;
}
void appendPart(std::string& out, Quoted field) {
    out += '"';
    appendQuotedInput(out, field.text);
    out += '"';
}
template <std::integral Number> void appendPart(std::string& out, Number n) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr;
    out.append(digits.data(), end);
}

/// Appends one reason made of parts, after "; " when there are reasons already. Built in place:
/// a damaged file has a reason on nearly every line.
template <class... Parts> void addReason(std::string& reasons, const Parts&... parts) {
    if (reasons.empty()) {
        reasons.reserve(256); // a bad line's reasons in one allocation, mostly
    } else {
        reasons += "; ";
    }
    (appendPart(reasons, parts), ...);
}

/// The line each date was first read on. Histories mostly come in date order, so the dates go
/// to a rising list searched by halving; only a date before the latest one goes to a tree.
class FirstLineOfDate {
public:
    /// The line the date was read on before, or nullopt for a new date (noted with its line).
    std::optional<int> find(DayNumber date, int line) {
        if (m_rising.empty() || date > m_rising.back().first) {
            m_rising.emplace_back(date, line);
            return std::nullopt;
        }
        const auto it = std::lower_bound(
            m_rising.begin(), m_rising.end(), date,
            [](const std::pair<DayNumber, int>& entry, DayNumber d) { return entry.first < d; });
        if (it != m_rising.end() && it->first == date) {
            return it->second;
        }
        const auto [other, isNew] = m_others.emplace(date, line);
        return isNew ? std::nullopt : std::optional<int>(other->second);
    }

private:
    std::vector<std::pair<DayNumber, int>> m_rising;
    std::map<DayNumber, int> m_others;
};

struct CheckedLine {
    DrawRecord record;
    bool dateRead = false; ///< the date field was good (other fields may still be bad)
    std::string reasons;   ///< empty when the line is good
};

CheckedLine checkLine(const LineFields& line) {
    CheckedLine checked;
    DrawRecord& r = checked.record;
    std::string& reasons = checked.reasons;
    const auto& fields = line.field;
    if (line.count != 8 && line.count != 9) {
        addReason(reasons,
                  "expected 8 or 9 fields (date,n1,n2,n3,n4,n5,n6,bonus[,superzahl]), found ",
                  line.count);
        return checked;
    }
    if (const auto date = parseDate(fields[0]); date && !isSoundDrawDate(*date)) {
        addReason(reasons, "date ", Quoted{fields[0]},
                  " lies outside the calendar the draw file keeps (1899-12-31 .. 9999-12-31)");
    } else if (date) {
        r.date = *date;
        checked.dateRead = true;
    } else {
        addReason(reasons, "date ", Quoted{fields[0]}, " is not a date YYYY-MM-DD or dd.mm.yyyy");
    }
    std::array<int, 50> seen{};
    for (size_t k = 0; k < 6; ++k) {
        if (const auto n = inRange(fields[k + 1], 1, 49)) {
            r.numbers[k] = static_cast<uint8_t>(*n);
            if (++seen[static_cast<size_t>(*n)] == 2) {
                addReason(reasons, "number ", *n, " appears more than once");
            }
        } else {
            addReason(reasons, kNumberNames[k], " ", Quoted{fields[k + 1]},
                      " is not a number from 1 to 49");
        }
    }
    if (const auto b = inRange(fields[7], 1, 49)) {
        r.bonus = static_cast<uint8_t>(*b);
        if (seen[static_cast<size_t>(*b)] > 0) {
            addReason(reasons, "bonus ", *b, " is one of the six numbers");
        }
    } else {
        addReason(reasons, "bonus ", Quoted{fields[7]}, " is not a number from 1 to 49");
    }
    if (line.count == 9) {
        if (const auto s = inRange(fields[8], 0, 9)) {
            r.superDigit = static_cast<uint8_t>(*s);
        } else {
            addReason(reasons, "superzahl ", Quoted{fields[8]}, " is not a digit from 0 to 9");
        }
    }
    // The checks above say in CSV terms what is wrong; the rule every writer and the health
    // check share has the last word.
    if (reasons.empty() && !isSoundRecord(r)) {
        addReason(reasons, recordDamage(r));
    }
    return checked;
}

} // namespace

namespace {

/// Lists the first bad lines with their reasons and counts the rest.
void addProblem(CsvDraws& result, int line, std::string reason) {
    if (result.problems.size() < kMaxListedCsvProblems) {
        result.problems.push_back({line, std::move(reason)});
    } else {
        ++result.unlistedProblems;
    }
}

} // namespace

CsvDraws parseDrawCsv(std::string_view text) {
    if (text.starts_with(kBom)) {
        text.remove_prefix(kBom.size());
    }
    CsvDraws result;
    FirstLineOfDate lineOfDate;
    bool first = true;
    std::string buffer;
    LineFields fields;
    size_t pos = 0;
    std::string_view line;
    for (int lineNo = 1; nextLine(text, pos, line); ++lineNo) {
        if (line.size() > kMaxCsvLineLength) {
            // No valid line comes near this length: refused without splitting it.
            first = false;
            std::string reason;
            if (result.problems.size() < kMaxListedCsvProblems) {
                addReason(reason, "the line is longer than ", kMaxCsvLineLength,
                          " characters: ", Quoted{line});
            }
            addProblem(result, lineNo, std::move(reason));
            continue;
        }
        if (trimmedView(line).empty()) {
            continue;
        }
        const bool split = splitFields(line, buffer, fields);
        const bool header = first && split && isHeader(fields.field[0]);
        first = false;
        if (header) {
            continue;
        }
        if (!split) {
            addProblem(result, lineNo, "a quoted field has no closing quote");
            continue;
        }
        CheckedLine checked = checkLine(fields);
        if (checked.dateRead) {
            if (const auto before = lineOfDate.find(checked.record.date, lineNo)) {
                addReason(checked.reasons, "date ", formatIso(checked.record.date),
                          " is already on line ", *before);
            }
        }
        if (!checked.reasons.empty()) {
            addProblem(result, lineNo, std::move(checked.reasons));
            continue;
        }
        result.draws.push_back(checked.record);
        result.lines.push_back(lineNo);
    }
    return result;
}

std::string drawCsvLine(const DrawRecord& record, bool superzahl) {
    std::string line = formatIso(record.date);
    for (uint8_t n : record.numbers) {
        line += ',';
        line += std::to_string(n);
    }
    line += ',';
    line += std::to_string(record.bonus);
    if (superzahl) {
        line += ',';
        line += std::to_string(record.superDigit);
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
                     [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; });
    auto findIncoming = [&incoming](DayNumber date) -> DrawRecord* {
        auto it = std::lower_bound(incoming.begin(), incoming.end(), date,
                                   [](const DrawRecord& r, DayNumber d) { return r.date < d; });
        return it != incoming.end() && it->date == date ? &*it : nullptr;
    };

    std::vector<DrawRecord> kept;
    kept.reserve(stored.size());
    std::vector<bool> replacing(incoming.size(), false);
    for (const DrawRecord& s : stored) {
        DrawRecord* in = findIncoming(s.date);
        if (in == nullptr) {
            kept.push_back(s);
            continue;
        }
        const auto index = static_cast<size_t>(in - incoming.data());
        if (!replacing[index]) {
            replacing[index] = true;
            in->spiel77Digits = s.spiel77Digits;
            in->super6Digits = s.super6Digits;
            in->reserved = s.reserved;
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
               [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; });
    return merged;
}

Status importDrawCsv(const DrawFile& file, std::string_view csvText, const std::string& tempPath,
                     ImportReport& report) {
    report = {};
    CsvDraws parsed = parseDrawCsv(csvText);
    if (!parsed.problems.empty()) {
        const size_t bad = parsed.problemCount();
        report.problems = std::move(parsed.problems);
        report.unlistedProblems = parsed.unlistedProblems;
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
