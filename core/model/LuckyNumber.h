// "Glückszahl setzen": the user sets the random state to a number of his choice.
#pragma once

#include "model/MainState.h"

namespace tessaro {

void onLuckyNumber(MainState& state);

} // namespace tessaro
