// Errors as values: core operations that can fail return a Status that carries a message a user
// can read. The window shows it in a message box, the CLI prints it on stderr.
#pragma once

#include <string>
#include <utility>

namespace tessaro {

class [[nodiscard]] Status {
public:
    Status() = default;
    static Status Ok() { return {}; }
    static Status Error(std::string message) { return Status(std::move(message)); }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& message() const { return m_message; }

private:
    explicit Status(std::string message) : m_failed(true), m_message(std::move(message)) {}
    bool m_failed = false;
    std::string m_message;
};

} // namespace tessaro
