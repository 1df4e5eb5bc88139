#include "PumpedUpdateClient.h"

#include <chrono>
#include <future>

namespace tessaro::ui {

UpdateResult PumpedUpdateClient::get(const std::string& target) {
    // Only this thread and the worker touch the inner client, one after the other; cancel() is
    // the one call that may cross, and the inner client allows it from any thread.
    auto answer = std::async(std::launch::async, [this, &target] { return m_inner.get(target); });
    while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        m_host.pumpWhileWaiting();
    }
    return answer.get();
}

} // namespace tessaro::ui
