/*
 * SpeedButton13Click takes the main state and leaves it as it is.
 */
#include "generator/LuckyNumber.h"

namespace tessaro {

void SpeedButton13Click(MainState& state) {
    (void)state;
}

} // namespace tessaro
