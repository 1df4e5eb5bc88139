#include "model/RunState.h"

// RunState is a plain aggregate; this unit keeps the header compiled on its own.
