/*
 * Komplettcheck returns 0 and neither reads nor changes the state.
 */
#include "check/TicketCheck.h"

namespace tessaro {

int Komplettcheck(MainState& state) {
    (void)state;
    return 0;
}

} // namespace tessaro
