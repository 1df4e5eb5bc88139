#include "model/Wording.h"

// Wording is a plain aggregate; this unit keeps the header compiled on its own.
