#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace seaside::test {

namespace {

constexpr size_t kMaxHeaderBytes = 64 * 1024;

const char* reasonFor(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

bool sendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool readHead(int fd, std::string& head) {
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        if (head.size() > kMaxHeaderBytes) return false;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        head.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

LocalHttpServer::Request parseHead(const std::string& head) {
    LocalHttpServer::Request request;
    std::istringstream in(head);
    std::string line;
    std::getline(in, line);
    std::istringstream first(line);
    first >> request.method >> request.target;
    while (std::getline(in, line) && line != "\r") {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        if (!value.empty() && value.back() == '\r') value.pop_back();
        request.headers[name] = value;
    }
    return request;
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::runtime_error("LocalHttpServer: socket failed");
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 16) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("LocalHttpServer: bind/listen failed");
    }
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop();
}

void LocalHttpServer::on(const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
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
    return changed_.wait_for(lock, timeout, [&] { return targets_.size() >= n; });
}

void LocalHttpServer::stop() {
    std::vector<std::thread> connections;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
        // Wakes accept() and any blocked read or write.
        ::shutdown(listenFd_, SHUT_RDWR);
        for (int fd : openFds_) ::shutdown(fd, SHUT_RDWR);
    }
    changed_.notify_all();
    if (acceptThread_.joinable()) acceptThread_.join();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        connections.swap(connections_);
    }
    for (auto& t : connections) t.join();
    ::close(listenFd_);
}

void LocalHttpServer::acceptLoop() {
    for (;;) {
        int fd = ::accept(listenFd_, nullptr, nullptr);
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            if (fd >= 0) ::close(fd);
            return;
        }
        if (fd < 0) continue;
        openFds_.push_back(fd);
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

bool LocalHttpServer::sleepUnlessStopped(std::chrono::milliseconds delay) {
    std::unique_lock<std::mutex> lock(mutex_);
    return !changed_.wait_for(lock, delay, [&] { return stopping_; });
}

LocalHttpServer::Response LocalHttpServer::answer(const Request& request) {
    std::string path = request.target.substr(0, request.target.find('?'));
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = handlers_.find(path);
        if (it != handlers_.end()) handler = it->second;
    }
    if (handler) return handler(request);
    Response missing;
    missing.status = 404;
    missing.body = "not found";
    return missing;
}

void LocalHttpServer::serve(int fd) {
    std::string head;
    if (readHead(fd, head)) {
        Request request = parseHead(head);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            targets_.push_back(request.target);
            maxActive_ = std::max(maxActive_, ++active_);
        }
        changed_.notify_all();
        Response response = answer(request);
        bool go = response.delay.count() == 0 || sleepUnlessStopped(response.delay);
        {
            // Counted as answered before the first byte goes out: a client that waits for the
            // answer cannot start its next request earlier than this.
            std::lock_guard<std::mutex> lock(mutex_);
            --active_;
        }
        if (go && !response.dropBeforeReply) {
            std::ostringstream out;
            out << "HTTP/1.1 " << response.status << ' ' << reasonFor(response.status) << "\r\n"
                << "Content-Type: " << response.contentType << "\r\nConnection: close\r\n";
            if (response.sendContentLength)
                out << "Content-Length: " << response.body.size() << "\r\n";
            for (auto& [name, value] : response.headers) out << name << ": " << value << "\r\n";
            out << "\r\n";
            std::string header = out.str();
            size_t bodyBytes = std::min(response.dropAfterBodyBytes, response.body.size());
            if (sendAll(fd, header.data(), header.size()) && request.method != "HEAD")
                sendAll(fd, response.body.data(), bodyBytes);
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    openFds_.erase(std::remove(openFds_.begin(), openFds_.end(), fd), openFds_.end());
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

}  // namespace seaside::test
