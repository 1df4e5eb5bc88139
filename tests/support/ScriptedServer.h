// A tiny HTTP server on 127.0.0.1 for tests of the update against answers no real server gives:
// each request's path and query go to a function that returns the raw answer, which is sent
// as it is and the connection closed. Every request target is recorded.
#pragma once

#include "ChildProcess.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessaro::test {

// Owns one listening socket and one thread that serves connections strictly one after another
// until destruction.
class ScriptedServer {
public:
    /// answer(target) gives the whole answer: status line, headers, blank line and body.
    using Answer = std::function<std::string(const std::string& target)>;

    explicit ScriptedServer(Answer answer) : m_answer(std::move(answer)) {
        // Binding port 0 lets the system choose a free port, which getsockname reads back.
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr = loopback(0);
        socklen_t len = sizeof addr;
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::listen(m_listen, 16) != 0 ||
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            // On failure, the port stays 0 and no thread starts, so the destructor skips the join.
            return;
        }
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~ScriptedServer() {
        // The flag is set before shutdown, so the accept failure that shutdown causes ends serve
        // instead of retrying.
        m_stopping = true;
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    int port() const { return m_port; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // Returns a copy under the lock, since serve appends from its own thread.
    std::vector<std::string> targets() const {
        std::lock_guard lock(m_mutex);
        return m_targets;
    }

    /// A plain answer with the status and the body.
    static std::string reply(int status, const std::string& body,
                             const std::string& extraHeaders = "") {
        // Any status other than 200 gets the reason text Other; Content-Length is the byte size of
        // the body.
        return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Other") +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
               extraHeaders + "\r\n" + body;
    }

private:
    void serve() {
        while (!m_stopping) {
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                if (m_stopping) {
                    return;
                }
                continue;
            }
            std::string request;
            char buf[4096];
            // Reads until the blank line ending the headers arrives or the peer closes; a request
            // body is not waited for.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::read(fd, buf, sizeof buf);
                if (n <= 0) {
                    break;
                }
                request.append(buf, static_cast<size_t>(n));
            }
            // The target is the text between the first two spaces, such as /a?b=1 in GET /a?b=1
            // HTTP/1.1. A malformed request gives an empty target, which is still recorded and
            // answered.
            const size_t space = request.find(' ');
            const size_t end = request.find(' ', space + 1);
            const std::string target = space == std::string::npos || end == std::string::npos
                                           ? std::string()
                                           : request.substr(space + 1, end - space - 1);
            {
                std::lock_guard lock(m_mutex);
                m_targets.push_back(target);
            }
            const std::string answer = m_answer(target);
            size_t sent = 0;
            while (sent < answer.size()) {
                const ssize_t n =
                    ::send(fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) {
                    break;
                }
                sent += static_cast<size_t>(n);
            }
            ::shutdown(fd, SHUT_WR);
            ::close(fd);
        }
    }

    Answer m_answer;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_targets;
};

} // namespace tessaro::test
