// The feed's HTTP server: answers the update requests from a FeedSource over HTTP/1.1 with
// kept-alive connections. One thread serves every connection through libmicrohttpd's event
// loop, so a client that sends slowly, sits idle or opens many connections costs a socket and
// holds up no one else; the limits below bound what any client can take.
#pragma once

#include "FeedSource.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace tessaro {

struct FeedServerLimits {
    /// Time a connection has to deliver a request's line and headers, from its start or from
    /// the end of its last answer; it is closed after that.
    std::chrono::milliseconds requestTime{std::chrono::seconds(10)};
    /// Connections one client address may hold; past that, its connection that has waited
    /// longest for a request is closed.
    unsigned connectionsPerClient = 256;
    /// Connections in all; past that, the one that has waited longest for a request is closed.
    unsigned connections = 4096;
    /// Bytes for a request's line and headers (and the answer's headers); a larger request is
    /// refused.
    size_t requestBytes = 16 * 1024;
    /// Connections the system may queue before the server takes them.
    int listenBacklog = 4096;
};

class FeedServer {
public:
    explicit FeedServer(FeedSource& source, FeedServerLimits limits = {});
    ~FeedServer();
    FeedServer(const FeedServer&) = delete;
    FeedServer& operator=(const FeedServer&) = delete;

    /// Binds to the address and port (0 = any free port); boundPort receives the port. A port
    /// that another server holds is refused ("port in use"), never shared.
    Status bind(const std::string& address, int port, int& boundPort);
    /// Serves on the bound socket until stop(); false when serving failed.
    bool listen();
    /// Ends listen() from any thread.
    void stop();

private:
    struct Loop;
    std::unique_ptr<Loop> m_loop;
};

} // namespace tessaro
