// The texts that follow the chosen language: the message table and the weekday names.
#pragma once

#include "base/Date.h"
#include "base/MessageTable.h"

namespace tessaro {

struct Wording {
    MessageTable messages;
    WeekdayNames weekdayNames = WeekdayNames::german(); ///< "DDD"/"DDDD" in the language
};

} // namespace tessaro
