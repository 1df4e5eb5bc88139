/*
 * Supplies today's local date as a day number and a seed from the steady clock. HeadlessHost
 * answers every question and dialog negatively, with no, no value, Cancel or Abort, and uses the
 * system date and clock seed.
 */
#include "model/Host.h"

#include "base/Date.h"

#include <chrono>
#include <ctime>

namespace tessaro {

double systemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct; tm_year counts from 1900 and tm_mon from 0, hence
    // the two offsets.
    localtime_r(&now, &local);
    return dayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

uint32_t systemClockSeed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // The cast keeps only the low 32 bits of the tick count.
    return static_cast<uint32_t>(ticks);
}

bool HeadlessHost::askYesNo(const std::string&, const std::string&) {
    return false;
}

std::optional<std::string> HeadlessHost::inputQuery(const std::string&, const std::string&,
                                                    const std::string&) {
    return std::nullopt;
}

std::optional<std::string> HeadlessHost::chooseSaveFile(const std::string&, const std::string&,
                                                        const std::string&) {
    return std::nullopt;
}

std::optional<std::string> HeadlessHost::chooseOpenFile(const std::string&, const std::string&) {
    return std::nullopt;
}

ModalResult HeadlessHost::showNumberSelection(NumberSelection&) {
    return ModalResult::Cancel;
}

// Unlike the number selection's Cancel, the draw entry form answers Abort.
ModalResult HeadlessHost::showDrawEntry(DrawEntryForm&) {
    return ModalResult::Abort;
}

double HeadlessHost::today() {
    return systemToday();
}

uint32_t HeadlessHost::clockSeed() {
    return systemClockSeed();
}

} // namespace tessaro
