/*
 * Answers HTTP requests on a loopback port with replies that tests set per path, and keeps a log
 * of what arrived. One thread listens while pool threads run serve(), which logs the request,
 * looks up its reply, waits out the delay and then fills in the reply or cuts the connection. One
 * mutex guards the handlers, the log, the counters and the stop flag. One condition variable wakes
 * both tests that wait for requests and replies that wait out a delay.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace seaside::test {

namespace {

constexpr size_t kBodyChunk = 64 * 1024;

// The server's end of the connection `in` came on. cpp-httplib hands a handler no socket, and
// the only way to leave a client with no reply at all is to shut it before the library answers.
int serverSocketOf(const httplib::Request& in) {
    // With the error code, a directory that cannot be opened gives an empty loop and a result of
    // -1 instead of an exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        const int fd = std::atoi(entry.path().filename().c_str());
        sockaddr_in local{};
        sockaddr_in peer{};
        socklen_t localSize = sizeof local;
        socklen_t peerSize = sizeof peer;
        // Files and the listening socket drop out here, as they have no peer. The remote port
        // tells apart connections that share the server's port, and a client end in the same
        // process has the two ports the other way round, so it does not match.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) == 0 &&
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0 &&
            local.sin_family == AF_INET && ntohs(local.sin_port) == in.local_port &&
            ntohs(peer.sin_port) == in.remote_port)
            return fd;
    }
    return -1;
}

void dropConnection(const httplib::Request& in) {
    const int fd = serverSocketOf(in);
    // Shutting down leaves the descriptor open, so its number cannot go to another socket while
    // the library still holds it.
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);  // the library closes it after its write fails
}

LocalHttpServer::Request requestOf(const httplib::Request& in) {
    LocalHttpServer::Request request;
    request.method = in.method;
    request.target = in.target;
    for (const auto& [name, value] : in.headers) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // A header sent more than once keeps a single value, the last one this loop meets.
        request.headers[lower] = value;
    }
    return request;
}

void writeBody(const LocalHttpServer::Response& response, httplib::Response& out) {
    // The providers below run after serve() has returned and its response is gone, so they share
    // ownership of this copy.
    const auto body = std::make_shared<std::string>(response.body);
    const char* type = response.contentType.c_str();
    if (!response.sendContentLength) {
        // No length: the body ends when the connection closes.
        out.set_content_provider(type, [body](size_t offset, httplib::DataSink& sink) {
            if (offset >= body->size()) {
                sink.done();
                return true;
            }
            // A body of 150,000 bytes goes out as 65,536, 65,536 and 18,928 bytes.
            return sink.write(body->data() + offset, std::min(kBodyChunk, body->size() - offset));
        });
    } else if (response.dropAfterBodyBytes < body->size()) {
        // The full length is promised, then the connection closes after `keep` bytes.
        const size_t keep = response.dropAfterBodyBytes;
        out.set_content_provider(
            body->size(), type,
            [body, keep](size_t offset, size_t length, httplib::DataSink& sink) {
                // With a body of 100 bytes and `keep` 10, the first call writes 10 bytes and the
                // next, at offset 10, returns false, which makes the library give up the
                // connection. A `keep` of 0 sends headers only.
                if (offset >= keep) return false;
                return sink.write(body->data() + offset, std::min(length, keep - offset));
            });
    } else {
        out.set_content(*body, type);
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer() : http_(std::make_unique<httplib::Server>()) {
    http_->set_keep_alive_max_count(1);
    const auto handler = [this](const httplib::Request& in, httplib::Response& out) {
        serve(in, out);
    };
    http_->Get(".*", handler);  // HEAD too
    http_->Post(".*", handler);
    http_->Put(".*", handler);
    http_->Delete(".*", handler);
    // Binding comes before the thread starts, so the port is known when the constructor returns.
    const int port = http_->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
    port_ = static_cast<uint16_t>(port);
    // The thread holds a plain pointer, so it must be joined before http_ is destroyed; stop()
    // does that.
    listenThread_ = std::thread([server = http_.get()] { server->listen_after_bind(); });
    // stop() only reaches a server that is already running.
    for (int i = 0; i < 5000 && !http_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
    stop();
}

void LocalHttpServer::on(const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A second handler for the same path replaces the first, also while the server is running.
    handlers_[path] = std::move(handler);
}

void LocalHttpServer::onStatic(const std::string& path, int status, std::string body) {
    on(path, [status, body = std::move(body)](const Request&) {
        Response response;
        response.status = status;
        response.body = body;
        return response;
    });
}

std::string LocalHttpServer::url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

std::vector<std::string> LocalHttpServer::targets() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return targets_;
}

size_t LocalHttpServer::requestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return targets_.size();
}

int LocalHttpServer::maxConcurrent() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return maxActive_;
}

bool LocalHttpServer::waitForRequests(size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition is tested before waiting, so requests that came earlier count and the call can
    // return at once.
    return changed_.wait_for(lock, timeout, [&] { return targets_.size() >= n; });
}

void LocalHttpServer::stop() {
    {
        // The lock ends with this block because requests in progress need the mutex to finish;
        // holding it during the joins below would deadlock. A repeated call returns at the flag.
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
    }
    changed_.notify_all();  // cuts delays short
    http_->stop();          // and joins the threads that answer
    if (listenThread_.joinable()) listenThread_.join();
}

bool LocalHttpServer::sleepUnlessStopped(std::chrono::milliseconds delay) {
    std::unique_lock<std::mutex> lock(mutex_);
    // True means the whole delay passed. An arriving request also wakes this wait, but the
    // condition sends it back to sleep unless the server is stopping.
    return !changed_.wait_for(lock, delay, [&] { return stopping_; });
}

LocalHttpServer::Response LocalHttpServer::answer(const Request& request) {
    // "/a?x=1" looks up "/a"; with no '?', find() gives npos and the whole target is the path.
    const std::string path = request.target.substr(0, request.target.find('?'));
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = handlers_.find(path);
        // The handler is copied under the lock and called without it, so a slow one does not hold
        // up other requests and it may itself call on().
        if (it != handlers_.end()) handler = it->second;
    }
    if (handler) return handler(request);
    Response missing;
    missing.status = 404;
    missing.body = "not found";
    return missing;
}

void LocalHttpServer::serve(const httplib::Request& in, httplib::Response& out) {
    const Request request = requestOf(in);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        targets_.push_back(request.target);
        maxActive_ = std::max(maxActive_, ++active_);
    }
    // Waiters are told on arrival, before the handler or the delay, so a test can act while the
    // reply is still pending.
    changed_.notify_all();
    const Response response = answer(request);
    const bool go = response.delay.count() == 0 || sleepUnlessStopped(response.delay);
    {
        // Counted as answered before the first byte goes out: a client that waits for the
        // answer cannot start its next request earlier than this.
        std::lock_guard<std::mutex> lock(mutex_);
        --active_;
    }
    // A delay cut short by stop() ends like a requested drop: the client gets no reply.
    if (!go || response.dropBeforeReply) {
        dropConnection(in);
        return;
    }
    out.status = response.status;
    for (const auto& [name, value] : response.headers) out.set_header(name, value);
    writeBody(response, out);
}

}  // namespace seaside::test
