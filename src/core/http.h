// HTTP GET without blocking a frame: the caller keeps the request and polls it from its Update.
//
//   request = world().device().httpGet(url);       // returns at once
//   if (request.done()) use(request.result());     // later frames
//
// Dropping the last copy of a request cancels the transfer.
#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace mv {

struct HttpTimeouts {
    double connectSeconds = 5.0;
    double totalSeconds = 15.0;
};

struct HttpResult {
    int status = 0;     // the HTTP status; 0 when no answer came
    std::string body;   // the answer's body, also on an error status
    std::string error;  // empty on success (a 2xx status); otherwise what went wrong
    bool ok() const { return error.empty(); }
};

// The state one transfer shares between its caller and the backend doing it (which may be another thread).
class HttpExchange {
public:
    // The backend, once: the result becomes visible to done()/result().
    void finish(HttpResult result);
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    const HttpResult& result() const { return result_; }  // only once finished
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

private:
    HttpResult result_;
    std::atomic<bool> finished_ = false;
    std::atomic<bool> cancelled_ = false;
};

class HttpRequest {
public:
    HttpRequest() = default;  // no request
    explicit HttpRequest(std::shared_ptr<HttpExchange> exchange);

    bool valid() const { return ticket_ != nullptr; }
    bool done() const { return ticket_ && ticket_->exchange->finished(); }
    // The result once done(); before that (or with no request), an empty result saying it is not done.
    const HttpResult& result() const;
    void cancel();

private:
    // Shared by the caller's copies; the last one gone cancels the transfer.
    struct Ticket {
        std::shared_ptr<HttpExchange> exchange;
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        explicit Ticket(std::shared_ptr<HttpExchange> e) : exchange(std::move(e)) {}
        ~Ticket() { exchange->cancel(); }
    };
    std::shared_ptr<Ticket> ticket_;
};

// A request that is finished already (canned answers, refusals).
HttpRequest finishedRequest(HttpResult result);

}  // namespace mv
