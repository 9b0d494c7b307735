/*
 * Hands a transfer's result from the backend to the polling caller.
 */
#include "core/http.h"

namespace mv {

void HttpExchange::finish(HttpResult result) {
    // The first result wins; replacing it could change a string the caller is reading.
    if (finished()) return;
    result_ = std::move(result);
    // Must follow the write to result_: the release store publishes it to the acquire load in
    // finished().
    finished_.store(true, std::memory_order_release);
}

HttpRequest::HttpRequest(std::shared_ptr<HttpExchange> exchange)
    : ticket_(exchange ? std::make_shared<Ticket>(std::move(exchange)) : nullptr) {}

const HttpResult& HttpRequest::result() const {
    static const HttpResult kPending{0, {}, "not done"};
    return done() ? ticket_->exchange->result() : kPending;
}

void HttpRequest::cancel() {
    if (ticket_) ticket_->exchange->cancel();
}

HttpRequest finishedRequest(HttpResult result) {
    auto exchange = std::make_shared<HttpExchange>();
    exchange->finish(std::move(result));
    return HttpRequest(std::move(exchange));
}

}  // namespace mv
