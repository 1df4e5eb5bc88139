/*
 * Label28Click leaves the state as it is and returns Status::Ok().
 */
#include "generator/GenerationRun.h"

namespace tessaro {

Status Label28Click(MainState& state) {
    (void)state;
    return Status::Ok();
}

} // namespace tessaro
