#include "model/SheetOperations.h"

namespace tessaro {

void SpeedButton11Click(MainState& state) {
    (void)state;
}
void Loeschendertipp(MainState& state) {
    (void)state;
}
void Label30Click(MainState& state, int row) {
    state.sheet.row(row).locked = !state.sheet.row(row).locked;
}

} // namespace tessaro
