// The HTTP client of the online update, behind a narrow interface so the update can be driven
// by a scripted fake in tests and by libcurl in the program.
#pragma once

#include "base/Status.h"

#include <string>

namespace tessaro {

/// What one GET brought back: the final answer after any redirects.
struct UpdateResponse {
    int statusCode = 0;
    std::string statusLine; ///< e.g. "HTTP/1.1 500 Internal Server Error", without line end
    std::string body;
};

/// The answer of one GET, or the reason the transfer failed (no connection, time-out, ...).
struct UpdateResult {
    UpdateResponse response;
    std::string error; ///< empty when an answer arrived, whatever its status code

    bool ok() const { return error.empty(); }
};

class UpdateClient {
public:
    virtual ~UpdateClient(); // defined in its source: the one place its vtable lives

    /// GET of target (path and query, e.g. "/zahlen/lotto_neu.asp?...") on the update server.
    virtual UpdateResult get(const std::string& target) = 0;
    /// The proxy for the following requests; an empty host means a direct connection.
    /// Port 0 means the proxy's default port; a port outside 0..65535 is refused.
    virtual Status setProxy(const std::string& host, int port) = 0;
    /// Aborts the request in flight from any thread; until resetCancel() every get() fails
    /// at once, so a cancel that comes between two requests is not lost.
    virtual void cancel() = 0;
    virtual void resetCancel() = 0;
};

} // namespace tessaro
