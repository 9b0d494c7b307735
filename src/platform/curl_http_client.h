// HTTP GET on libcurl, one worker thread per transfer, so a frame never waits for the network. The library is
// loaded by the first request (a failure to load is that request's error, and every later one's). The client
// owns its workers: destroying it cancels what is still running and waits for the workers to notice (within
// about a second: libcurl asks whether to go on at least that often).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/http.h"
#include "platform/curl_library.h"

namespace mv {

class CurlHttpClient {
public:
    explicit CurlHttpClient(std::string libraryName = CurlLibrary::kLibraryName);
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

    std::string libraryName_;
    std::unique_ptr<CurlLibrary> curl_;  // outlives the workers
    std::string loadError_;
    std::vector<Worker> workers_;
};

}  // namespace mv
