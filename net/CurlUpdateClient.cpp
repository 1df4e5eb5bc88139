#include "CurlUpdateClient.h"

#include "base/SystemError.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace tessaro {

namespace {

/// How long one wait for socket activity may last before the cancel flag is looked at again;
/// a cancel also wakes the wait at once, this only bounds a missed wake-up.
constexpr int kPollMilliseconds = 50;
constexpr long kMaxRedirects = 10;

/// The user sees our wording of a failed transfer, not libcurl's English.
TransferProblem transferProblem(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return TransferProblem::HostNotFound;
    case CURLE_COULDNT_CONNECT:
        return TransferProblem::ConnectFailed;
    case CURLE_OPERATION_TIMEDOUT:
        return TransferProblem::TimedOut;
    case CURLE_FILESIZE_EXCEEDED:
        return TransferProblem::TooLarge;
    default:
        return TransferProblem::Other;
    }
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("libcurl could not be initialised");
        }
    });
}

} // namespace

struct CurlUpdateClient::Handles {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE]{};

    // State of the request in flight, filled by the callbacks.
    std::string body;
    std::string statusLine;
    std::string location; ///< the last redirect target the server named
    size_t maxBody = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancelled = nullptr;

    ~Handles() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        if (multi != nullptr) {
            curl_multi_cleanup(multi);
        }
        curl_slist_free_all(headers);
    }

    static size_t onBody(char* data, size_t size, size_t count, void* user) {
        auto* h = static_cast<Handles*>(user);
        const size_t n = size * count;
        if (h->body.size() + n > h->maxBody) {
            h->tooLarge = true;
            return 0; // any count other than n aborts the transfer
        }
        h->body.append(data, n);
        return n;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* user) {
        auto* h = static_cast<Handles*>(user);
        const size_t n = size * count;
        std::string_view line(data, n);
        // Each response (a redirect's too) starts with its status line; the last one counts.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
            line.remove_suffix(1);
        }
        if (line.starts_with("HTTP/")) {
            h->statusLine = line;
            h->body.clear();
        }
        constexpr std::string_view kLocation = "location:";
        if (line.size() > kLocation.size() &&
            std::equal(kLocation.begin(), kLocation.end(), line.begin(), [](char a, char b) {
                return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : b);
            })) {
            line.remove_prefix(kLocation.size());
            while (!line.empty() && line.front() == ' ') {
                line.remove_prefix(1);
            }
            h->location = line;
        }
        return n;
    }

    static int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Handles*>(user)->cancelled->load() ? 1 : 0;
    }
};

CurlUpdateClient::CurlUpdateClient(CurlUpdateOptions options)
    : m_options(std::move(options)), m_handles(std::make_unique<Handles>()) {
    initCurlOnce();
    Handles& h = *m_handles;
    h.multi = curl_multi_init();
    h.easy = curl_easy_init();
    h.headers = curl_slist_append(nullptr, "Accept: text/html, */*");
    if (h.multi == nullptr || h.easy == nullptr || h.headers == nullptr) {
        throw std::runtime_error("libcurl could not create a transfer handle");
    }
    h.maxBody = m_options.maxAnswerBytes;
    h.cancelled = &m_cancelled;

    CURL* e = h.easy;
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, h.errorText);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Tessaro");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, h.headers);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // An empty cookie file name switches the cookie engine on without reading any file; the
    // cookies then live as long as the handle.
    curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");
    // Direct connection until setProxy says otherwise, whatever the environment holds.
    curl_easy_setopt(e, CURLOPT_PROXY, "");
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(m_options.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(m_options.totalTimeout.count()));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(h.maxBody));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Handles::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &h);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Handles::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &h);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Handles::onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &h);
}

CurlUpdateClient::~CurlUpdateClient() = default;

Status CurlUpdateClient::setProxy(const std::string& host, int port) {
    if (port < 0 || port > 65535) {
        return Status::Error("The proxy port " + std::to_string(port) +
                             " is not a port number (0 to 65535).");
    }
    curl_easy_setopt(m_handles->easy, CURLOPT_PROXY, host.c_str());
    curl_easy_setopt(m_handles->easy, CURLOPT_PROXYPORT, static_cast<long>(port));
    return Status::Ok();
}

void CurlUpdateClient::cancel() {
    m_cancelled = true;
    curl_multi_wakeup(m_handles->multi);
}

void CurlUpdateClient::resetCancel() {
    m_cancelled = false;
}

UpdateResult CurlUpdateClient::get(const std::string& target) {
    UpdateResult result;
    const std::string url = m_options.server + target;
    if (m_cancelled) {
        result.error = url + ": the request was cancelled";
        return result;
    }
    Handles& h = *m_handles;
    h.body.clear();
    h.statusLine.clear();
    h.location.clear();
    h.tooLarge = false;
    h.errorText[0] = '\0';
    curl_easy_setopt(h.easy, CURLOPT_URL, url.c_str());

    if (const CURLMcode added = curl_multi_add_handle(h.multi, h.easy); added != CURLM_OK) {
        result.error = url + ": " + curl_multi_strerror(added);
        return result;
    }
    // The multi interface rather than curl_easy_perform: its wait can be woken by cancel(),
    // while the easy interface may sit up to a second in a wait of its own.
    CURLcode code = CURLE_OK;
    bool done = false;
    std::string failure;
    while (!done && failure.empty()) {
        int running = 0;
        CURLMcode mc = curl_multi_perform(h.multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(h.multi, &queued)) {
            if (msg->msg == CURLMSG_DONE) {
                code = msg->data.result;
                done = true;
            }
        }
        if (done) {
            break;
        }
        if (mc == CURLM_OK && m_cancelled) {
            failure = "the request was cancelled";
        } else if (mc == CURLM_OK) {
            mc = curl_multi_poll(h.multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
        if (mc != CURLM_OK) {
            failure = curl_multi_strerror(mc);
        }
    }
    curl_multi_remove_handle(h.multi, h.easy);

    if (!failure.empty()) {
        result.error = url + ": " + failure;
    } else if (h.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = url + ": " + transferErrorText(TransferProblem::TooLarge) + " (" +
                       std::to_string(h.maxBody) + " Bytes)";
    } else if (code == CURLE_ABORTED_BY_CALLBACK && m_cancelled) {
        result.error = url + ": the request was cancelled";
    } else if (code == CURLE_TOO_MANY_REDIRECTS) {
        result.error = url + ": " + tooManyRedirectsText(kMaxRedirects);
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        // Only HTTP and HTTPS are fetched: a redirect to file:// or the like is refused.
        result.error = url + ": " + refusedRedirectText(h.location);
    } else if (code != CURLE_OK) {
        result.error = url + ": " + transferErrorText(transferProblem(code));
    } else {
        long status = 0;
        curl_easy_getinfo(h.easy, CURLINFO_RESPONSE_CODE, &status);
        result.response.statusCode = static_cast<int>(status);
        result.response.statusLine = std::move(h.statusLine);
        result.response.body = std::move(h.body);
    }
    return result;
}

} // namespace tessaro
