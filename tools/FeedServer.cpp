#include "FeedServer.h"

#include <httplib.h>

namespace tessaro {

namespace {

/// An update asks for one day after the other over one connection; let it keep it.
constexpr size_t kRequestsPerConnection = 100000;

} // namespace

FeedServer::FeedServer(FeedSource& source) : m_server(std::make_unique<httplib::Server>()) {
    m_server->set_keep_alive_max_count(kRequestsPerConnection);
    // Headers and body go out in two writes; without this the body waits for the client's
    // delayed acknowledgement, some 40 ms per request on a kept-alive connection.
    m_server->set_tcp_nodelay(true);
    m_server->Get(".*", [&source](const httplib::Request& req, httplib::Response& res) {
        const std::string_view target = req.target;
        const size_t question = target.find('?');
        const std::string_view query =
            question == std::string_view::npos ? std::string_view{} : target.substr(question + 1);
        const FeedReply reply =
            handleFeedRequest(*source.current(), target.substr(0, question), query);
        res.status = reply.status;
        res.set_content(reply.body, "text/plain; charset=us-ascii");
    });
}

FeedServer::~FeedServer() = default;

Status FeedServer::bind(const std::string& address, int port, int& boundPort) {
    if (port < 0 || port > 65535) {
        return Status::Error("The port " + std::to_string(port) + " is not a port number.");
    }
    if (port == 0) {
        boundPort = m_server->bind_to_any_port(address);
    } else {
        boundPort = m_server->bind_to_port(address, port) ? port : -1;
    }
    if (boundPort <= 0) {
        return Status::Error("Cannot listen on " + address + ":" + std::to_string(port) + ".");
    }
    return Status::Ok();
}

bool FeedServer::listen() {
    return m_server->listen_after_bind();
}

void FeedServer::stop() {
    m_server->stop();
}

} // namespace tessaro
