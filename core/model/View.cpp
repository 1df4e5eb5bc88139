#include "model/View.h"

// View is a plain aggregate; this unit keeps the header compiled on its own.
