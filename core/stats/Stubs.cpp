// Placeholder bodies until the statistics land.
#include "stats/Statistics.h"

namespace tessaro {

// Each handler in this file returns Ok without reading or changing the state, so callers always
// see success.
Status SpeedButton2Click(MainState&) {
    return Status::Ok();
}
Status Button5Click(MainState&) {
    return Status::Ok();
}
Status Button2Click(MainState&) {
    return Status::Ok();
}
Status Button3Click(MainState&) {
    return Status::Ok();
}
Status Button4Click(MainState&) {
    return Status::Ok();
}
Status SpeedButton9Click(MainState&) {
    return Status::Ok();
}
Status Button9Click(MainState&) {
    return Status::Ok();
}
Status Button10Click(MainState&) {
    return Status::Ok();
}
Status Button11Click(MainState&) {
    return Status::Ok();
}
Status Button8Click(MainState&) {
    return Status::Ok();
}
void Button6Click(MainState&) {}
// Returns 0 for any six numbers, whatever they are.
int primzahlen(const std::array<int, 6>&) {
    return 0;
}
// Returns false for every argument, so no number counts as prime here.
bool isPrime(int) {
    return false;
}

} // namespace tessaro
