/*
 * Only the name proposal yields content; the text is empty, and loading and both buttons return Ok
 * without touching state.
 */
#include "files/TipFile.h"

namespace tessaro {

// chosen is unused: the name is formatCompact(today) plus ".qtf".
std::string proposedTipFileName(DayNumber chosen, DayNumber today) {
    (void)chosen;
    return formatCompact(today) + ".qtf";
}
std::string tipFileText(const MainState& state) {
    (void)state;
    return {};
}
Status Textladen(MainState& state, const std::string& Dateiname) {
    (void)state;
    (void)Dateiname;
    return Status::Ok();
}
Status SpeedButton15Click(MainState& state) {
    (void)state;
    return Status::Ok();
}
Status SpeedButton16Click(MainState& state) {
    (void)state;
    return Status::Ok();
}

} // namespace tessaro
