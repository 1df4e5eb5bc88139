#include "model/StoredOptions.h"

// StoredOptions is a plain aggregate; this unit keeps the header compiled on its own.
