/*
 * Runs each GET on a worker thread of its own and hands the caller a request tied to that worker
 * by a shared exchange. The worker drives one libcurl easy handle; its write and progress
 * callbacks work on the same Transfer, one gathering the body and the other watching for a cancel.
 * The outcome reaches the exchange through finish. Global libcurl state is set up before any
 * worker starts and released after the last one is joined.
 */
#include "platform/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace mv {
namespace {

constexpr size_t kMostBodyBytes = 8u << 20;  // the game fetches small texts; anything larger is a fault
constexpr long kMostRedirects = 5;

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

struct Transfer {
    std::string body;
    bool tooLarge = false;
    const HttpExchange* exchange = nullptr;
};

// libcurl calls this once per piece of the body. Returning fewer bytes than it offered makes the
// transfer fail with a write error; tooLarge tells fetch that the size limit was the cause.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (t.body.size() + bytes > kMostBodyBytes) {
        t.tooLarge = true;
        return 0;
    }
    t.body.append(data, bytes);
    return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->exchange->cancelled() ? 1 : 0;
}

// Never below 1, because libcurl takes a zero total timeout as no limit: 0.0004 seconds is 0.4 ms,
// truncated to 0, then raised to 1.
long millis(double seconds) {
    return std::max(1L, static_cast<long>(seconds * 1000.0));
}

// Loopback never goes through a proxy, whatever the environment says about the others.
std::string noProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    // CURLOPT_NOPROXY replaces libcurl's own reading of these variables, so the first non-empty
    // one is appended here to keep its entries in force.
    for (const char* name : {"no_proxy", "NO_PROXY"})
        if (const char* v = std::getenv(name); v && *v) return list + "," + v;
    return list;
}

HttpResult fetch(const std::string& url, HttpTimeouts timeouts, const HttpExchange& exchange) {
    Easy easy(curl_easy_init());
    if (!easy) return {0, {}, "cannot start a transfer"};
    Transfer transfer;
    transfer.exchange = &exchange;
    // Must outlive the transfer, since libcurl writes into it. It may stay empty on failure, and
    // then curl_easy_strerror supplies the text.
    char errorText[CURL_ERROR_SIZE] = {};
    const std::string noProxy = noProxyList();
    CURL* c = easy.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, millis(timeouts.connectSeconds));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, millis(timeouts.totalSeconds));
    curl_easy_setopt(c, CURLOPT_NOPROXY, noProxy.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    // Without this libcurl never calls onProgress, and a cancel would go unnoticed.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(c);
    long status = 0;
    // Stays 0 when no response arrived, for instance when the connection failed.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    HttpResult result{static_cast<int>(status), std::move(transfer.body), {}};
    if (code != CURLE_OK) {
        // Checked first, as the code alone would only say that writing failed.
        if (transfer.tooLarge)
            result.error = "the answer is larger than " + std::to_string(kMostBodyBytes) + " bytes";
        else if (code == CURLE_ABORTED_BY_CALLBACK)
            result.error = "cancelled";
        else
            result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (status < 200 || status >= 300) {
        result.error = "HTTP status " + std::to_string(status);
    }
    return result;
}

}  // namespace

CurlHttpClient::CurlHttpClient() : globalReady_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}

CurlHttpClient::~CurlHttpClient() {
    // All are told to stop before any is joined, so the waits overlap instead of adding up.
    for (Worker& w : workers_) w.exchange->cancel();
    workers_.clear();  // joins
    if (globalReady_) curl_global_cleanup();
}

HttpRequest CurlHttpClient::get(std::string_view url, HttpTimeouts timeouts) {
    // Dropping a worker joins its thread, which is brief once its exchange is finished.
    std::erase_if(workers_, [](const Worker& w) { return w.exchange->finished(); });
    auto exchange = std::make_shared<HttpExchange>();
    if (!globalReady_) {
        exchange->finish({0, {}, "the HTTP library could not start"});
        return HttpRequest(exchange);
    }
    Worker w{exchange, {}};
    // The URL is copied because the caller's view may be gone before the thread reads it.
    w.thread = std::jthread(
        [exchange, url = std::string(url), timeouts] { exchange->finish(fetch(url, timeouts, *exchange)); });
    workers_.push_back(std::move(w));
    return HttpRequest(std::move(exchange));
}

}  // namespace mv
