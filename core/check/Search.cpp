/*
 * The handler here leaves the state as it is and returns Ok.
 */
#include "check/Search.h"

namespace tessaro {

Status SpeedButton4Click(MainState& state) {
    (void)state;
    return Status::Ok();
}

} // namespace tessaro
