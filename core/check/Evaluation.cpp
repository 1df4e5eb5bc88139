/*
 * The handler here leaves the state unchanged and always returns Ok.
 */
#include "check/Evaluation.h"

namespace tessaro {

Status SpeedButton5Click(MainState& state) {
    (void)state;
    return Status::Ok();
}

} // namespace tessaro
