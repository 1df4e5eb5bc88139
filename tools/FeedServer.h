// The feed's HTTP server: answers the update requests from a FeedSource over HTTP/1.1 with
// kept-alive connections.
#pragma once

#include "FeedSource.h"

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace tessaro {

class FeedServer {
public:
    explicit FeedServer(FeedSource& source);
    ~FeedServer();
    FeedServer(const FeedServer&) = delete;
    FeedServer& operator=(const FeedServer&) = delete;

    /// Binds to the address and port (0 = any free port); boundPort receives the port.
    Status bind(const std::string& address, int port, int& boundPort);
    /// Serves on the bound socket until stop(); false when serving failed.
    bool listen();
    /// Ends listen() from any thread.
    void stop();

private:
    std::unique_ptr<httplib::Server> m_server;
};

} // namespace tessaro
