#include "platform/curl_http_client.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace mv {
namespace {

constexpr size_t kMostBodyBytes = 8u << 20;  // the game fetches small texts; anything larger is a fault
constexpr long kMostRedirects = 5;

struct EasyDeleter {
    const CurlLibrary* curl;
    void operator()(CURL* c) const { curl->easyCleanup(c); }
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

HttpResult fetch(const CurlLibrary& curl, const std::string& url, HttpTimeouts timeouts,
                 const HttpExchange& exchange) {
    Easy easy(curl.easyInit(), EasyDeleter{&curl});
    if (!easy) return {0, {}, "cannot start a transfer"};
    Transfer transfer;
    transfer.exchange = &exchange;
    char errorText[CURL_ERROR_SIZE] = {};
    const std::string noProxy = noProxyList();
    CURL* c = easy.get();
    curl.easySetopt(c, CURLOPT_URL, url.c_str());
    curl.easySetopt(c, CURLOPT_HTTPGET, 1L);
    curl.easySetopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easySetopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(c, CURLOPT_MAXREDIRS, kMostRedirects);
    curl.easySetopt(c, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
    curl.easySetopt(c, CURLOPT_CONNECTTIMEOUT_MS, millis(timeouts.connectSeconds));
    curl.easySetopt(c, CURLOPT_TIMEOUT_MS, millis(timeouts.totalSeconds));
    curl.easySetopt(c, CURLOPT_NOPROXY, noProxy.c_str());
    curl.easySetopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl.easySetopt(c, CURLOPT_WRITEFUNCTION, onBody);
    curl.easySetopt(c, CURLOPT_WRITEDATA, &transfer);
    curl.easySetopt(c, CURLOPT_NOPROGRESS, 0L);
    curl.easySetopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl.easySetopt(c, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl.easyPerform(c);
    long status = 0;
    curl.easyGetinfo(c, CURLINFO_RESPONSE_CODE, &status);
    HttpResult result{static_cast<int>(status), std::move(transfer.body), {}};
    if (code != CURLE_OK) {
        if (transfer.tooLarge)
            result.error = "the answer is larger than " + std::to_string(kMostBodyBytes) + " bytes";
        else if (code == CURLE_ABORTED_BY_CALLBACK)
            result.error = "cancelled";
        else
            result.error = errorText[0] ? errorText : curl.easyStrerror(code);
    } else if (status < 200 || status >= 300) {
        result.error = "HTTP status " + std::to_string(status);
    }
    return result;
}

}  // namespace

CurlHttpClient::CurlHttpClient(std::string libraryName) : libraryName_(std::move(libraryName)) {}

CurlHttpClient::~CurlHttpClient() {
    for (Worker& w : workers_) w.exchange->cancel();
    workers_.clear();  // joins, before the library goes
}

HttpRequest CurlHttpClient::get(std::string_view url, HttpTimeouts timeouts) {
    std::erase_if(workers_, [](const Worker& w) { return w.exchange->finished(); });
    auto exchange = std::make_shared<HttpExchange>();
    if (!curl_ && loadError_.empty()) {
        LoadedCurl loaded = CurlLibrary::load(libraryName_.c_str());
        curl_ = std::move(loaded.curl);
        loadError_ = std::move(loaded.error);
    }
    if (!curl_) {
        exchange->finish({0, {}, "the HTTP library could not start: " + loadError_});
        return HttpRequest(exchange);
    }
    Worker w{exchange, {}};
    w.thread = std::jthread([&curl = *curl_, exchange, url = std::string(url), timeouts] {
        exchange->finish(fetch(curl, url, timeouts, *exchange));
    });
    workers_.push_back(std::move(w));
    return HttpRequest(std::move(exchange));
}

}  // namespace mv
