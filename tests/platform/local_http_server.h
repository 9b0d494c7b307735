// A tiny HTTP server on 127.0.0.1 for tests: fixed answers by path, and paths that never answer. It serves
// from its own thread and stops when destroyed, or by itself after a few seconds at most.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace mv::test {

// Owns one descriptor, with -1 for none. The declared moves rule out copying, so two objects never
// close the same descriptor.
class Socket {
public:
    explicit Socket(int fd = -1) : fd_(fd) {}
    Socket(Socket&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    Socket& operator=(Socket&& o) noexcept {
        // The old descriptor passes to the other object, whose destructor closes it.
        std::swap(fd_, o.fd_);
        return *this;
    }
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

    // A TCP socket bound to an unused port of 127.0.0.1.
    static Socket boundToLoopback() {
        // The address keeps port 0, which asks the system for a free port. A failed bind returns
        // an empty Socket, and s closes its descriptor on the way out. The socket does not listen
        // yet, so connections to it are refused.
        Socket s(::socket(AF_INET, SOCK_STREAM, 0));
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (s.fd_ < 0 || ::bind(s.fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return Socket();
        return s;
    }
    int port() const {
        // Asks the system, since the port was not chosen here. Gives 0 on failure, also for an
        // empty Socket.
        sockaddr_in addr{};
        socklen_t len = sizeof addr;
        if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return 0;
        return ntohs(addr.sin_port);
    }

private:
    int fd_;
};

class LocalHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool never = false;  // hold the connection open and say nothing
    };

    // The port is settled before the thread starts, so it can be read without a lock. If binding
    // or listening fails it stays 0 and serve returns at once; tests can check for that.
    explicit LocalHttpServer(std::map<std::string, Answer> answers) : answers_(std::move(answers)) {
        listener_ = Socket::boundToLoopback();
        if (listener_.fd() >= 0 && ::listen(listener_.fd(), 16) == 0) port_ = listener_.port();
        thread_ = std::thread([this] { serve(); });
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer() {
        // Set before the join, or the destructor would wait for the time limit. The join comes
        // before the members go, as the thread uses them.
        stop_ = true;
        thread_.join();
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    static constexpr auto kMostLife = std::chrono::seconds(20);

    void serve() {
        const auto end = std::chrono::steady_clock::now() + kMostLife;
        // Keeps silent connections open until serve returns, when they are all closed.
        std::vector<Socket> held;
        while (!stop_ && std::chrono::steady_clock::now() < end && port_ != 0) {
            pollfd p{listener_.fd(), POLLIN, 0};
            // Waits at most 20 ms, so the loop soon looks at stop_ and the time limit again.
            if (::poll(&p, 1, 20) <= 0) continue;
            Socket client(::accept(listener_.fd(), nullptr, nullptr));
            if (client.fd() < 0) continue;
            const std::string path = readPath(client);
            auto it = answers_.find(path);
            // An unreadable request gives an empty path and is looked up like any other.
            const Answer answer = it == answers_.end() ? Answer{404, "no such page"} : it->second;
            if (answer.never) {
                // Without this move, client would be closed at the end of the pass and the caller
                // would see a hang-up instead of silence.
                held.push_back(std::move(client));
                continue;
            }
            // The length counts body bytes only: "no such page" gives 12. MSG_NOSIGNAL keeps a
            // client that has already gone from ending the process with SIGPIPE.
            const std::string reply = "HTTP/1.1 " + std::to_string(answer.status) +
                                      " Answer\r\nContent-Type: text/plain\r\nContent-Length: " +
                                      std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" +
                                      answer.body;
            (void)::send(client.fd(), reply.data(), reply.size(), MSG_NOSIGNAL);
        }
    }

    // The path of the request line; gives up after a second of silence.
    static std::string readPath(const Socket& client) {
        std::string request;
        char buffer[1024];
        // A request may arrive in pieces, so reading goes on until the blank line that ends the
        // headers, or until the size limit.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            pollfd p{client.fd(), POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0) break;
            const ssize_t n = ::recv(client.fd(), buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        // The path lies between the first two spaces. In "GET /hello HTTP/1.1" they are at 3 and
        // 10, so 6 characters from 4 give "/hello".
        const size_t start = request.find(' ');
        const size_t stop = request.find(' ', start + 1);
        if (start == std::string::npos || stop == std::string::npos) return {};
        return request.substr(start + 1, stop - start - 1);
    }

    std::map<std::string, Answer> answers_;
    Socket listener_;
    int port_ = 0;
    // Atomic because the destructor writes it while the serving thread reads it.
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

}  // namespace mv::test
