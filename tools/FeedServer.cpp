#include "FeedServer.h"

#include "base/FileDescriptor.h"

#include <microhttpd.h>

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <list>
#include <system_error>
#include <unordered_map>

namespace tessaro {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kContentType = "text/plain; charset=us-ascii";
/// File descriptors kept free of connections: the listening socket, the event loop, the
/// history file being read, standard streams.
constexpr rlim_t kSpareFiles = 32;

/// Raises the soft limit of open files towards the hard one so that every connection the
/// limits allow can be taken; returns the connections that fit.
unsigned connectionsThatFit(unsigned wanted) {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) {
        return wanted;
    }
    const rlim_t needed = wanted + kSpareFiles;
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < needed) {
        files.rlim_cur =
            files.rlim_max == RLIM_INFINITY ? needed : std::min(files.rlim_max, needed);
        ::setrlimit(RLIMIT_NOFILE, &files);
        ::getrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur == RLIM_INFINITY || files.rlim_cur >= needed) {
        return wanted;
    }
    return static_cast<unsigned>(files.rlim_cur > 2 * kSpareFiles ? files.rlim_cur - kSpareFiles
                                                                  : kSpareFiles);
}

/// The client's address as bytes, the key of its connection count.
std::string clientKey(const sockaddr* address) {
    if (address == nullptr) {
        return {};
    }
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        return std::string(reinterpret_cast<const char*>(&v4->sin_addr), sizeof v4->sin_addr);
    }
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return std::string(reinterpret_cast<const char*>(&v6->sin6_addr), sizeof v6->sin6_addr);
    }
    return {};
}

} // namespace

/// The server's state, touched only by the thread in listen() (and by stop() through an event).
struct FeedServer::Loop {
    /// One client connection as the limits see it.
    struct Connection {
        int fd = -1;
        std::string client;
        std::string target;   ///< the raw target of the request being read or answered
        bool waiting = false; ///< for a request's line and headers
        bool closing = false; ///< asked to close; no longer counted
        Clock::time_point waitingSince;
        std::list<Connection*>::iterator inWaiting;
        std::list<Connection>::iterator self;
    };

    Loop(FeedSource& feedSource, FeedServerLimits serverLimits)
        : source(feedSource), limits(serverLimits) {}

    ~Loop() {
        if (daemon != nullptr) {
            MHD_stop_daemon(daemon); // closes the listening socket and every connection
        } else if (listenFd >= 0) {
            ::close(listenFd);
        }
        if (wakeFd >= 0) {
            ::close(wakeFd);
        }
    }

    void startWaiting(Connection& c) {
        c.waiting = true;
        c.waitingSince = Clock::now();
        c.inWaiting = waiting.insert(waiting.end(), &c);
    }

    void stopWaiting(Connection& c) {
        if (c.waiting) {
            waiting.erase(c.inWaiting);
            c.waiting = false;
        }
    }

    /// Takes the connection out of the counts and the waiting line.
    void forget(Connection& c) {
        stopWaiting(c);
        --live;
        const auto count = perClient.find(c.client);
        if (count != perClient.end() && --count->second == 0) {
            perClient.erase(count);
        }
    }

    /// Ends the connection: the library sees its end on the next run and closes it. Its socket
    /// stays open until then, so the descriptor cannot be taken by another connection first.
    void close(Connection& c) {
        if (!c.closing) {
            c.closing = true;
            forget(c);
            ::shutdown(c.fd, SHUT_RDWR);
        }
    }

    /// Closes the connection that has waited longest for a request, among the client's when
    /// client is given.
    void closeLongestWaiting(const std::string* client) {
        const auto it = std::find_if(waiting.begin(), waiting.end(), [client](Connection* c) {
            return client == nullptr || c->client == *client;
        });
        if (it != waiting.end()) {
            close(**it);
        }
    }

    /// Closes the connections whose request did not come in time; returns the milliseconds to
    /// the next such time, or -1 when no connection waits.
    int closeOverdue() {
        const auto now = Clock::now();
        while (!waiting.empty() && now - waiting.front()->waitingSince >= limits.requestTime) {
            close(*waiting.front());
        }
        if (waiting.empty()) {
            return -1;
        }
        const auto left = waiting.front()->waitingSince + limits.requestTime - now;
        return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
    }

    static Connection* connectionOf(MHD_Connection* connection) {
        const MHD_ConnectionInfo* info =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info == nullptr ? nullptr : static_cast<Connection*>(info->socket_context);
    }

    static void onConnection(void* cls, MHD_Connection* connection, void** context,
                             MHD_ConnectionNotificationCode code) {
        Loop& loop = *static_cast<Loop*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            Connection& c = loop.connections.emplace_back();
            c.self = std::prev(loop.connections.end());
            const MHD_ConnectionInfo* fd =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            c.fd = fd == nullptr ? -1 : fd->connect_fd;
            const MHD_ConnectionInfo* address =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
            c.client = clientKey(address == nullptr ? nullptr : address->client_addr);
            *context = &c;
            loop.startWaiting(c);
            ++loop.live;
            if (++loop.perClient[c.client] > loop.limits.connectionsPerClient) {
                loop.closeLongestWaiting(&c.client);
            }
            if (loop.live > loop.maxConnections) {
                loop.closeLongestWaiting(nullptr);
            }
        } else if (code == MHD_CONNECTION_NOTIFY_CLOSED && *context != nullptr) {
            Connection& c = *static_cast<Connection*>(*context);
            if (!c.closing) {
                loop.forget(c);
            }
            loop.connections.erase(c.self);
            *context = nullptr;
        }
    }

    /// Called when a request line has come, with its target as sent (before any decoding).
    static void* onRequestLine(void*, const char* target, MHD_Connection* connection) {
        if (Connection* c = connectionOf(connection)) {
            c->target = target;
        }
        return nullptr;
    }

    /// Whether the request announces a body.
    static bool hasBody(MHD_Connection* connection) {
        const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND,
                                                         MHD_HTTP_HEADER_CONTENT_LENGTH);
        return (length != nullptr && std::strspn(length, "0") != std::strlen(length)) ||
               MHD_lookup_connection_value(connection, MHD_HEADER_KIND,
                                           MHD_HTTP_HEADER_TRANSFER_ENCODING) != nullptr;
    }

    /// Called once the headers are in, and again once the request is complete. An answer
    /// given at the first call leaves any body unread and closes the connection after it; one
    /// given at the second keeps the connection for the next request.
    static MHD_Result onRequest(void* cls, MHD_Connection* connection, const char*,
                                const char* method, const char*, const char*, size_t*,
                                void** requestState) {
        Loop& loop = *static_cast<Loop*>(cls);
        Connection* c = connectionOf(connection);
        if (c == nullptr) {
            return MHD_NO;
        }
        const bool answerable = std::strcmp(method, MHD_HTTP_METHOD_GET) == 0 ||
                                std::strcmp(method, MHD_HTTP_METHOD_HEAD) == 0;
        if (*requestState == nullptr) {
            // The headers are in: the connection is busy until its answer has gone out.
            loop.stopWaiting(*c);
            if (!answerable) {
                return answer(connection, MHD_HTTP_METHOD_NOT_ALLOWED,
                              "Only GET and HEAD are answered\r\n", true);
            }
            if (!hasBody(connection)) {
                *requestState = c;
                return MHD_YES;
            }
        }
        const std::string_view target = c->target;
        const size_t question = target.find('?');
        const std::string_view query =
            question == std::string_view::npos ? std::string_view{} : target.substr(question + 1);
        const FeedReply reply =
            handleFeedRequest(*loop.source.current(), target.substr(0, question), query);
        return answer(connection, static_cast<unsigned>(reply.status), reply.body, false);
    }

    static MHD_Result answer(MHD_Connection* connection, unsigned status, const std::string& body,
                             bool methodRefused) {
        MHD_Response* response = MHD_create_response_from_buffer(
            body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
        if (response == nullptr) {
            return MHD_NO;
        }
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, kContentType);
        if (methodRefused) {
            MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
        }
        const MHD_Result queued = MHD_queue_response(connection, status, response);
        MHD_destroy_response(response);
        return queued;
    }

    /// A request is done: a kept connection waits for the next one from now on.
    static void onRequestDone(void* cls, MHD_Connection* connection, void**,
                              MHD_RequestTerminationCode) {
        Loop& loop = *static_cast<Loop*>(cls);
        Connection* c = connectionOf(connection);
        if (c != nullptr && !c->closing && !c->waiting) {
            loop.startWaiting(*c);
        }
    }

    FeedSource& source;
    FeedServerLimits limits;
    unsigned maxConnections = 0;
    int listenFd = -1;
    int wakeFd = -1;
    MHD_Daemon* daemon = nullptr;
    std::list<Connection> connections;
    std::list<Connection*> waiting; ///< the connections waiting for a request, longest first
    std::unordered_map<std::string, unsigned> perClient;
    unsigned live = 0;
};

FeedServer::FeedServer(FeedSource& source, FeedServerLimits limits)
    : m_loop(std::make_unique<Loop>(source, limits)) {}

FeedServer::~FeedServer() = default;

Status FeedServer::bind(const std::string& address, int port, int& boundPort) {
    if (port < 0 || port > 65535) {
        return Status::Error("The port " + std::to_string(port) + " is not a port number.");
    }
    const std::string where = address + ":" + std::to_string(port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int error =
            ::getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found);
        error != 0) {
        return Status::Error("Cannot listen on " + where + ": " + ::gai_strerror(error));
    }
    Fd socket(::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                       found->ai_protocol));
    // Only SO_REUSEADDR, so a restart need not wait for old connections to time out: with it
    // Linux still lets one listening socket alone hold the port, where SO_REUSEPORT would let
    // a second server take half the requests.
    const int yes = 1;
    const bool bound =
        socket.get() >= 0 &&
        ::setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
        ::bind(socket.get(), found->ai_addr, found->ai_addrlen) == 0 &&
        ::listen(socket.get(), m_loop->limits.listenBacklog) == 0;
    const int error = errno;
    ::freeaddrinfo(found);
    if (!bound) {
        if (error == EADDRINUSE) {
            return Status::Error("Cannot listen on " + where +
                                 ": port in use (is another tessaro-feed running there?)");
        }
        return Status::Error("Cannot listen on " + where + ": " +
                             std::generic_category().message(error));
    }
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&local), &length);
    boundPort =
        ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6*>(&local)->sin6_port
                                          : reinterpret_cast<const sockaddr_in*>(&local)->sin_port);

    Loop& loop = *m_loop;
    loop.maxConnections = connectionsThatFit(loop.limits.connections);
    loop.wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    loop.listenFd = socket.release();
    const auto requestSeconds = static_cast<unsigned>(std::max<long long>(
        1, std::chrono::ceil<std::chrono::seconds>(loop.limits.requestTime).count()));
    // The library's own limits sit above the ones enforced here: a connection past ours is
    // closed on the next run, and until then it must not make the library turn others away.
    loop.daemon = MHD_start_daemon(
        MHD_USE_EPOLL, 0, nullptr, nullptr, &Loop::onRequest, &loop, MHD_OPTION_LISTEN_SOCKET,
        loop.listenFd, MHD_OPTION_CONNECTION_LIMIT, loop.maxConnections + kSpareFiles,
        MHD_OPTION_CONNECTION_TIMEOUT, requestSeconds, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
        loop.limits.requestBytes, MHD_OPTION_NOTIFY_CONNECTION, &Loop::onConnection, &loop,
        MHD_OPTION_NOTIFY_COMPLETED, &Loop::onRequestDone, &loop, MHD_OPTION_URI_LOG_CALLBACK,
        &Loop::onRequestLine, &loop, MHD_OPTION_END);
    if (loop.daemon == nullptr || loop.wakeFd < 0) {
        return Status::Error("Cannot serve on " + where + ": the HTTP server did not start.");
    }
    return Status::Ok();
}

bool FeedServer::listen() {
    Loop& loop = *m_loop;
    if (loop.daemon == nullptr) {
        return false;
    }
    const MHD_DaemonInfo* events = MHD_get_daemon_info(loop.daemon, MHD_DAEMON_INFO_EPOLL_FD);
    if (events == nullptr) {
        return false;
    }
    pollfd ready[2] = {{events->epoll_fd, POLLIN, 0}, {loop.wakeFd, POLLIN, 0}};
    while (true) {
        int timeout = loop.closeOverdue();
        MHD_UNSIGNED_LONG_LONG libraryTimeout = 0;
        if (MHD_get_timeout(loop.daemon, &libraryTimeout) == MHD_YES) {
            const int capped = static_cast<int>(std::min<MHD_UNSIGNED_LONG_LONG>(
                libraryTimeout, static_cast<MHD_UNSIGNED_LONG_LONG>(60000)));
            timeout = timeout < 0 ? capped : std::min(timeout, capped);
        }
        if (::poll(ready, 2, timeout) < 0 && errno != EINTR) {
            return false;
        }
        if ((ready[1].revents & POLLIN) != 0) {
            return true;
        }
        if (MHD_run(loop.daemon) != MHD_YES) {
            return false;
        }
    }
}

void FeedServer::stop() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_loop->wakeFd, &one, sizeof one);
}

} // namespace tessaro
