#include "platform/curl_library.h"

#include <dlfcn.h>

namespace mv {
namespace {

std::string dlError() {
    const char* said = dlerror();
    return said ? said : "unknown error";
}

template <class Fn>
bool resolve(void* handle, const char* name, Fn& out, std::string& error) {
    out = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!out && error.empty()) error = std::string("libcurl has no ") + name;
    return out != nullptr;
}

}  // namespace

LoadedCurl CurlLibrary::load(const char* libraryName) {
    LoadedCurl loaded;
    // Never unmapped: the TLS libraries it pulls in register exit handlers of their own.
    void* handle = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        loaded.error = "cannot load " + std::string(libraryName) + ": " + dlError();
        return loaded;
    }
    std::unique_ptr<CurlLibrary> curl(new CurlLibrary());
    curl->handle_ = handle;
    std::string error;
    resolve(handle, "curl_global_init", curl->globalInit, error);
    resolve(handle, "curl_global_cleanup", curl->globalCleanup, error);
    resolve(handle, "curl_easy_init", curl->easyInit, error);
    resolve(handle, "curl_easy_cleanup", curl->easyCleanup, error);
    resolve(handle, "curl_easy_setopt", curl->easySetopt, error);
    resolve(handle, "curl_easy_perform", curl->easyPerform, error);
    resolve(handle, "curl_easy_getinfo", curl->easyGetinfo, error);
    resolve(handle, "curl_easy_strerror", curl->easyStrerror, error);
    if (!error.empty()) {
        loaded.error = error;
        return loaded;
    }
    if (curl->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.error = "libcurl did not start";
        return loaded;
    }
    curl->globalReady_ = true;
    loaded.curl = std::move(curl);
    return loaded;
}

CurlLibrary::~CurlLibrary() {
    if (globalReady_) globalCleanup();
    if (handle_) dlclose(handle_);
}

}  // namespace mv
