// HTTP GET on libcurl, one worker thread per transfer, so a frame never waits for the network. The client
// owns its workers: destroying it cancels what is still running and waits for the workers to notice (within
// about a second: libcurl asks whether to go on at least that often).
#pragma once

#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "core/http.h"

namespace mv {

class CurlHttpClient {
public:
    CurlHttpClient();
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;
    ~CurlHttpClient();

    // Only http: and https: URLs; a 2xx answer is a success, any other status an error that keeps the body.
    HttpRequest get(std::string_view url, HttpTimeouts timeouts);

private:
    struct Worker {
        std::shared_ptr<HttpExchange> exchange;
        std::jthread thread;
    };

    bool globalReady_ = false;
    std::vector<Worker> workers_;
};

}  // namespace mv
