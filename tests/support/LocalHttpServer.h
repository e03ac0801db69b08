#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace seaside::test {

// A small threaded HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests, on cpp-httplib.
// Requests are answered on a pool of threads, so a client that sends two requests at once would
// be seen doing it. Every answer closes its connection.
class LocalHttpServer {
  public:
    struct Request {
        std::string method;
        std::string target;                          // path and query as sent
        std::map<std::string, std::string> headers;  // names in lower case
    };

    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        std::vector<std::pair<std::string, std::string>> headers;
        std::chrono::milliseconds delay{0};    // before anything is sent; cut short by stop()
        bool sendContentLength = true;         // false: the body ends when the connection closes
        bool dropBeforeReply = false;          // close without sending a byte
        size_t dropAfterBodyBytes = SIZE_MAX;  // send headers and only this much of the body
    };

    using Handler = std::function<Response(const Request&)>;

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Answers requests whose path (without query) is `path`; others get 404.
    void on(const std::string& path, Handler handler);
    void onStatic(const std::string& path, int status, std::string body);

    uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `target`.
    std::string url(const std::string& target) const;

    // Targets in order of arrival.
    std::vector<std::string> targets() const;
    size_t requestCount() const;
    // The most connections that were being answered at the same moment.
    int maxConcurrent() const;
    // Blocks until `n` requests arrived or `timeout` passed; true when they did.
    bool waitForRequests(size_t n, std::chrono::milliseconds timeout) const;

    // Stops accepting, interrupts delays and joins every thread. Called by the destructor.
    void stop();

  private:
    void serve(const httplib::Request& in, httplib::Response& out);
    Response answer(const Request& request);
    bool sleepUnlessStopped(std::chrono::milliseconds delay);

    std::unique_ptr<httplib::Server> http_;
    uint16_t port_ = 0;
    std::thread listenThread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    std::map<std::string, Handler> handlers_;
    std::vector<std::string> targets_;
    int active_ = 0;
    int maxActive_ = 0;
};

}  // namespace seaside::test
