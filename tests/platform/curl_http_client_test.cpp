#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "local_http_server.h"
#include "platform/curl_http_client.h"

namespace mv::test {
namespace {

// Polls as a game would from its frames, with a generous bound so a fault fails instead of hanging.
bool waitDone(const HttpRequest& request) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!request.done() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return request.done();
}

class CurlHttp : public ::testing::Test {
protected:
    LocalHttpServer server{{
        {"/hello", {200, "hello from morravel"}},
        {"/empty", {204, ""}},
        {"/broken", {500, "server fault"}},
        {"/silent", {200, "", true}},
    }};
    CurlHttpClient client;
};

TEST_F(CurlHttp, AnswersAndFailuresComeBackAsResults) {
    ASSERT_NE(server.port(), 0);
    // A port that is bound but not listening refuses connections; holding it keeps anyone else off it.
    Socket closed = Socket::boundToLoopback();
    ASSERT_NE(closed.port(), 0);

    struct Case {
        const char* what;
        std::string url;
        HttpTimeouts timeouts;
        int status;
        std::string body;
        std::string errorPart;  // empty: success
    };
    const Case cases[] = {
        {"success", server.url("/hello"), {}, 200, "hello from morravel", ""},
        {"no content", server.url("/empty"), {}, 204, "", ""},
        {"missing page", server.url("/nowhere"), {}, 404, "no such page", "404"},
        {"server fault", server.url("/broken"), {}, 500, "server fault", "500"},
        {"refused port", "http://127.0.0.1:" + std::to_string(closed.port()) + "/", {}, 0, "", "onnect"},
        {"timeout", server.url("/silent"), {1.0, 0.3}, 0, "", "timed out"},
        {"not a web scheme", "file:///etc/hostname", {}, 0, "", "rotocol"},
    };
    // All at once: a stalled transfer holds up no other.
    std::vector<HttpRequest> requests;
    for (const Case& c : cases) requests.push_back(client.get(c.url, c.timeouts));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(waitDone(requests[i]));
        const HttpResult& r = requests[i].result();
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.ok(), c.errorPart.empty()) << r.error;
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    }
}

TEST_F(CurlHttp, ARequestReturnsAtOnceAndCanBeCancelled) {
    HttpRequest request = client.get(server.url("/silent"), {5.0, 60.0});
    EXPECT_TRUE(request.valid());
    EXPECT_FALSE(request.done());
    EXPECT_FALSE(request.result().ok());  // not done yet
    request.cancel();
    ASSERT_TRUE(waitDone(request));
    EXPECT_EQ(request.result().error, "cancelled");
}

TEST_F(CurlHttp, DroppingEveryCopyCancelsAndTheClientStillCloses) {
    {
        HttpRequest request = client.get(server.url("/silent"), {5.0, 60.0});
        HttpRequest copy = request;
    }
    HttpRequest none;
    EXPECT_FALSE(none.valid());
    EXPECT_FALSE(none.done());
    // The fixture's client is destroyed next; it must not wait out the sixty seconds.
}

// A machine without libcurl still plays; only its requests fail, each saying why.
TEST(CurlHttpWithoutTheLibrary, EveryRequestFailsNamingTheLibrary) {
    CurlHttpClient client("libmorravel-no-such-curl.so.4");
    for (int i = 0; i < 2; ++i) {
        HttpRequest request = client.get("http://127.0.0.1:1/", {});
        ASSERT_TRUE(request.done());
        EXPECT_FALSE(request.result().ok());
        EXPECT_NE(request.result().error.find("the HTTP library could not start: cannot load "
                                              "libmorravel-no-such-curl.so.4"),
                  std::string::npos)
            << request.result().error;
    }
}

}  // namespace
}  // namespace mv::test
