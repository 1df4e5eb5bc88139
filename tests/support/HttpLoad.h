// Load on an HTTP server on this machine, for tests and benchmarks of the update feed: many
// concurrent clients driven from one thread with epoll, the way a load tool such as ab does it
// (each client sends a GET, reads the whole answer and starts the next one; the latency runs from
// the first connect attempt to the answer's last byte), and slow clients that hold connections
// by sending a request one byte at a time.
#pragma once

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessaro::test {

/// A non-blocking TCP socket connecting to 127.0.0.1:port, from source when given (any address of
/// 127.0.0.0/8 is this machine); -1 when no socket can be made.
inline int startLoopbackConnect(int port, const std::string& source = {}) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    if (!source.empty()) {
        sockaddr_in from{};
        from.sin_family = AF_INET;
        ::inet_pton(AF_INET, source.c_str(), &from.sin_addr);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) {
            ::close(fd);
            return -1;
        }
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    return fd;
}

/// A GET request for the target; "Connection: close" unless the connection is to be kept.
inline std::string getRequest(const std::string& target, bool keepAlive) {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: tessaro-load\r\n" +
           (keepAlive ? "" : "Connection: close\r\n") + "\r\n";
}

struct LoadOptions {
    int port = 0;
    int clients = 200;      ///< concurrent connections
    int requests = 10000;   ///< requests in all
    bool keepAlive = false; ///< several requests per connection, else a new connection for each
    std::vector<std::string> targets;               ///< request targets, used in turn
    std::chrono::milliseconds requestTimeout{5000}; ///< a request not answered by then fails
    std::chrono::milliseconds runLimit{60000};      ///< the run ends then, answered or not
    std::string sourceAddress; ///< the loopback address the clients connect from ("" any)
};

struct LoadResult {
    std::vector<double> latencyMs; ///< per answered request, sorted
    std::map<int, int> statusCounts;
    int failures = 0; ///< refused, reset, closed before the whole answer, or timed out
    int unsent = 0;   ///< requests the run limit left unsent
    double seconds = 0;

    /// The latency that p percent of the answers did not exceed (0 without answers).
    double percentileMs(double p) const {
        if (latencyMs.empty()) {
            return 0;
        }
        const auto rank = static_cast<size_t>(std::ceil(p / 100.0 * double(latencyMs.size())));
        return latencyMs[std::clamp<size_t>(rank, 1, latencyMs.size()) - 1];
    }
    double maxMs() const { return latencyMs.empty() ? 0 : latencyMs.back(); }
    int answered() const { return static_cast<int>(latencyMs.size()); }
};

namespace load_detail {

using Clock = std::chrono::steady_clock;

struct Client {
    int fd = -1;
    bool connected = false;
    Clock::time_point started; ///< the request's first connect attempt or its send
    std::string out;
    size_t sent = 0;
    std::string in;
};

/// The status and whole length of the answer at the front of bytes once it is complete; the
/// length is 0 while it is not. atEnd: the server has closed the connection.
inline size_t completeAnswer(const std::string& bytes, bool atEnd, int& status, bool& closes) {
    const size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == std::string::npos || bytes.size() < 12) {
        return 0;
    }
    status = std::atoi(bytes.c_str() + 9);
    std::string head = bytes.substr(0, headEnd);
    std::transform(head.begin(), head.end(), head.begin(), ::tolower);
    closes =
        head.find("\r\nconnection: close") != std::string::npos || head.starts_with("http/1.0");
    const size_t lengthAt = head.find("\r\ncontent-length:");
    if (lengthAt == std::string::npos) {
        return atEnd ? bytes.size() : 0;
    }
    const size_t whole = headEnd + 4 + std::strtoul(head.c_str() + lengthAt + 17, nullptr, 10);
    return bytes.size() >= whole ? whole : 0;
}

} // namespace load_detail

/// Runs the load; the server must be up.
inline LoadResult runLoad(const LoadOptions& options) {
    using namespace load_detail;
    LoadResult result;
    const int poller = ::epoll_create1(EPOLL_CLOEXEC);
    std::vector<Client> clients(static_cast<size_t>(std::max(1, options.clients)));
    int issued = 0;
    int finished = 0;
    const auto begin = Clock::now();

    const auto watch = [&](size_t index, uint32_t events, int op) {
        epoll_event event{};
        event.events = events;
        event.data.u64 = index;
        ::epoll_ctl(poller, op, clients[index].fd, &event);
    };
    const auto drop = [&](Client& c) {
        if (c.fd >= 0) {
            ::close(c.fd);
        }
        c = Client{};
    };
    // Starts the client's next request: on its kept connection, or on a new one.
    const auto next = [&](size_t index) {
        Client& c = clients[index];
        if (issued >= options.requests) {
            drop(c);
            return;
        }
        const std::string& target =
            options.targets[static_cast<size_t>(issued) % options.targets.size()];
        ++issued;
        c.out = getRequest(target, options.keepAlive);
        c.sent = 0;
        c.in.clear();
        c.started = Clock::now();
        if (c.fd >= 0) {
            watch(index, EPOLLOUT, EPOLL_CTL_MOD);
            return;
        }
        c.fd = startLoopbackConnect(options.port, options.sourceAddress);
        c.connected = false;
        if (c.fd < 0) {
            ++result.failures;
            ++finished;
            c = Client{};
            return;
        }
        watch(index, EPOLLOUT, EPOLL_CTL_ADD);
    };
    const auto fail = [&](size_t index) {
        drop(clients[index]);
        ++result.failures;
        ++finished;
        next(index);
    };
    const auto answered = [&](size_t index, int status, bool closes) {
        Client& c = clients[index];
        const std::chrono::duration<double, std::milli> took = Clock::now() - c.started;
        result.latencyMs.push_back(took.count());
        ++result.statusCounts[status];
        ++finished;
        if (!options.keepAlive || closes) {
            drop(c);
        }
        next(index);
    };

    for (size_t i = 0; i < clients.size(); ++i) {
        next(i);
    }
    std::vector<epoll_event> events(clients.size());
    while (finished < issued && Clock::now() - begin < options.runLimit) {
        const int n = ::epoll_wait(poller, events.data(), static_cast<int>(events.size()), 20);
        for (int k = 0; k < n; ++k) {
            const auto index = static_cast<size_t>(events[static_cast<size_t>(k)].data.u64);
            Client& c = clients[index];
            if (c.fd < 0) {
                continue;
            }
            if (!c.connected) {
                int error = 0;
                socklen_t length = sizeof error;
                ::getsockopt(c.fd, SOL_SOCKET, SO_ERROR, &error, &length);
                if (error != 0) {
                    fail(index);
                    continue;
                }
                c.connected = true;
            }
            if (c.sent < c.out.size()) {
                const ssize_t w =
                    ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
                if (w < 0 && errno != EAGAIN) {
                    fail(index);
                    continue;
                }
                c.sent += w > 0 ? static_cast<size_t>(w) : 0;
                if (c.sent == c.out.size()) {
                    watch(index, EPOLLIN, EPOLL_CTL_MOD);
                }
                continue;
            }
            char chunk[4096];
            const ssize_t r = ::recv(c.fd, chunk, sizeof chunk, 0);
            if (r < 0 && errno == EAGAIN) {
                continue;
            }
            if (r > 0) {
                c.in.append(chunk, static_cast<size_t>(r));
            }
            int status = 0;
            bool closes = false;
            const bool atEnd = r <= 0;
            const size_t whole = completeAnswer(c.in, atEnd, status, closes);
            // Without keep-alive the answer counts once the server has closed the connection.
            if (whole > 0 && (options.keepAlive || atEnd)) {
                answered(index, status, closes || atEnd);
            } else if (atEnd) {
                fail(index);
            }
        }
        const auto now = Clock::now();
        for (size_t i = 0; i < clients.size(); ++i) {
            if (clients[i].fd >= 0 && now - clients[i].started > options.requestTimeout) {
                fail(i);
            }
        }
    }
    for (Client& c : clients) {
        if (c.fd >= 0) {
            ++result.failures;
        }
        drop(c);
    }
    result.unsent = options.requests - issued;
    ::close(poller);
    result.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    std::sort(result.latencyMs.begin(), result.latencyMs.end());
    return result;
}

/// Clients that hold connections to 127.0.0.1:port without ever finishing a request: each sends
/// one byte of a request every interval and connects again when the server closes it, until the
/// object goes. Each is connected and has sent its first byte when the constructor returns.
class SlowClients {
public:
    SlowClients(int port, int count, std::chrono::milliseconds interval)
        : m_port(port), m_interval(interval), m_clients(static_cast<size_t>(count)) {
        for (Slow& client : m_clients) {
            step(client);
        }
        m_thread = std::thread([this] { run(); });
    }
    ~SlowClients() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
        for (const Slow& client : m_clients) {
            if (client.fd >= 0) {
                ::close(client.fd);
            }
        }
    }
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    /// How often the server closed a slow connection.
    int closedByServer() const { return m_closed.load(); }

private:
    struct Slow {
        int fd = -1;
        size_t sent = 0;
    };

    /// Sends the client's next byte, connecting first when it has no connection.
    void step(Slow& client) {
        // A slow client never finishes its request: anything the server sends, or the end of
        // the connection, means that the server gave up on it.
        char probe = 0;
        if (client.fd >= 0 && (::recv(client.fd, &probe, 1, MSG_DONTWAIT) >= 0 ||
                               (errno != EAGAIN && errno != EWOULDBLOCK))) {
            ::close(client.fd);
            client = Slow{};
            ++m_closed;
        }
        if (client.fd < 0) {
            client.fd = startLoopbackConnect(m_port);
            pollfd ready{client.fd, POLLOUT, 0};
            ::poll(&ready, 1, 5000);
        }
        // The request's last line break is never sent.
        if (client.fd >= 0 && client.sent + 1 < m_request.size() &&
            ::send(client.fd, m_request.data() + client.sent, 1, MSG_NOSIGNAL) == 1) {
            ++client.sent;
        }
    }

    void run() {
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_for(lock, m_interval, [this] { return m_stop; })) {
            for (Slow& client : m_clients) {
                step(client);
            }
        }
    }

    int m_port;
    std::chrono::milliseconds m_interval;
    const std::string m_request =
        getRequest("/zahlen/lotto_neu.asp?Programm=Quintar&Datum=20251119", true);
    std::vector<Slow> m_clients;
    std::atomic<int> m_closed{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace tessaro::test
