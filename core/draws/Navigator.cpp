/*
 * Both step handlers leave the state unchanged and always return Ok.
 */
#include "draws/Navigator.h"

namespace tessaro {

Status SpeedButton6Click(MainState& state) {
    (void)state;
    return Status::Ok();
}

Status SpeedButton7Click(MainState& state) {
    (void)state;
    return Status::Ok();
}

} // namespace tessaro
