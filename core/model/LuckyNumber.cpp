#include "model/LuckyNumber.h"

#include "base/Text.h"
#include "model/RunState.h"
#include "model/Wording.h"

#include <string>

namespace tessaro {

void onLuckyNumber(MainState& state) {
    const std::string proposal = std::to_string(state.run.random.next(99999));
    const auto answer =
        state.host->inputQuery(state.wording.messages.get(Msg::LuckyNumber) + " (1-99999999)?",
                               state.wording.messages.get(Msg::LuckyNumberPrompt), proposal);
    const auto value = toInt(answer ? *answer : proposal);
    if (!value) {
        state.host->showMessage(state.wording.messages.get(Msg::BadSeed));
        return;
    }
    // Any whole number is taken, 0 and negative ones included, as its 32-bit pattern.
    state.run.random.setState(static_cast<uint32_t>(*value));
}

} // namespace tessaro
