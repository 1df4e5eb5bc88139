// The update client on libcurl. One object keeps one easy handle for its life, so its cookies
// and its kept-alive connection to the update server serve every request of the update.
#pragma once

#include "formats/UpdateClient.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace tessaro {

struct CurlUpdateOptions {
    /// Scheme, host and port of the update server, e.g. "http://127.0.0.1:8080".
    std::string server;
    /// Longest wait for the connection to be made.
    std::chrono::milliseconds connectTimeout{10000};
    /// Longest time one request may take from start to end, answer included.
    std::chrono::milliseconds totalTimeout{30000};
    /// Answers larger than this are cut off and reported as an error.
    size_t maxAnswerBytes = 1 << 20;
};

class CurlUpdateClient final : public UpdateClient {
public:
    explicit CurlUpdateClient(CurlUpdateOptions options);
    ~CurlUpdateClient() override;
    CurlUpdateClient(const CurlUpdateClient&) = delete;
    CurlUpdateClient& operator=(const CurlUpdateClient&) = delete;

    UpdateResult get(const std::string& target) override;
    Status setProxy(const std::string& host, int port) override;
    /// Safe from any thread; the request in flight ends within a few milliseconds.
    void cancel() override;
    void resetCancel() override;

private:
    struct Handles;
    CurlUpdateOptions m_options;
    std::unique_ptr<Handles> m_handles;
    std::atomic<bool> m_cancelled{false};
};

} // namespace tessaro
