// The update server's answer: one draw per line, "first,n1,n2,n3,n4,n5,n6,bonus;spiel77;super6;".
// Parsing turns a line into six numbers and a bonus or a reason why it cannot be read;
// formatting writes a record in the same shape for a server that answers such requests.
#pragma once

#include "base/Date.h"
#include "history/DrawRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// The path the update requests go to; the query names the program and the requested day.
inline constexpr std::string_view kUpdatePath = "/zahlen/lotto_neu.asp";

/// "/zahlen/lotto_neu.asp?Programm=Quintar&Datum=yyyymmdd" for the day.
std::string updateRequestTarget(DayNumber day);

/// One answer line read: the six numbers in the order they came and the bonus, or why not.
struct UpdateLine {
    std::array<uint8_t, 6> numbers{};
    uint8_t bonus = 0;
    std::string error; ///< empty when the line was read

    bool ok() const { return error.empty(); }
};

/// The answer's lines: split at CR LF or LF (a lone CR too); a final line break starts no
/// line, so an empty answer has no lines and "\n" has one empty line.
std::vector<std::string> splitUpdateAnswer(std::string_view body);

/// Reads one line: everything up to the first "," is dropped, then six numbers each ended by
/// ",", then the bonus ended by ";"; what follows is ignored. Every number must lie in 1..49
/// and the seven must differ from each other.
UpdateLine parseUpdateLine(std::string_view line);

/// The record that an update appends for a line read for the day: the numbers and the bonus,
/// zeros everywhere else.
DrawRecord updateRecord(const UpdateLine& line, DayNumber day);

/// The record as one answer line without line end: the date "dd.mm.yyyy" as first field, the
/// numbers as stored, the bonus, then the Spiel 77 and Super 6 digits, each ended by ";".
std::string formatUpdateLine(const DrawRecord& record);

} // namespace tessaro
