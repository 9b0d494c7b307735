// libcurl, loaded when the first transfer asks for it: few runs fetch anything, and the library with its TLS
// and authentication chain is a large part of what a start would otherwise map.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace mv {

struct CurlLibrary;

struct LoadedCurl {
    std::unique_ptr<CurlLibrary> curl;  // null on failure
    std::string error;
};

// The functions the HTTP client calls, resolved from the shared library; its global state is set up while
// this lives.
struct CurlLibrary {
    static constexpr const char* kLibraryName = "libcurl.so.4";  // its ABI's name since 7.16
    static LoadedCurl load(const char* libraryName = kLibraryName);
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
    ~CurlLibrary();

    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;

private:
    CurlLibrary() = default;

    void* handle_ = nullptr;
    bool globalReady_ = false;
};

}  // namespace mv
