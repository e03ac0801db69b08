#include "PromoHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace promo {

namespace {

constexpr size_t kMaxRequestBytes = 8192;
constexpr int kSocketTimeoutSeconds = 5;
constexpr const char* kCataloguePath = "/goods/goodsinfo";
constexpr const char* kIconPrefix = "/icons/";
constexpr const char* kNewAppsKey = "7:\xe6\x96\xb0\xe5\x93\x81\xe4\xb8\x8a\xe7\xba\xbf";

std::string response(int status, const char* reason, const char* type, const std::string& body) {
    std::ostringstream out;
    out << "HTTP/1.1 " << status << ' ' << reason << "\r\nContent-Type: " << type
        << "\r\nContent-Length: " << body.size() << "\r\nConnection: close\r\n\r\n"
        << body;
    return out.str();
}

void sendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

// "app2_farm.png" -> "farm": the app's name for the catalogue.
std::string appName(const std::string& file) {
    std::string stem = file.substr(0, file.size() - 4);
    const size_t underscore = stem.find('_');
    return underscore == std::string::npos ? stem : stem.substr(underscore + 1);
}

}  // namespace

PromoHttpServer::~PromoHttpServer() {
    stop();
}

bool PromoHttpServer::start(uint16_t port, const std::string& iconFolder, std::string* error) {
    folder_ = iconFolder;
    icons_.clear();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(iconFolder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > 4 && name.substr(name.size() - 4) == ".png")
            icons_.push_back(name);
    }
    std::sort(icons_.begin(), icons_.end());
    if (icons_.empty()) {
        *error = "no .png pictures in " + iconFolder;
        return false;
    }

    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) {
        *error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    const int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // loopback only
    addr.sin_port = htons(port);
    socklen_t len = sizeof addr;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        *error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    port_ = ntohs(addr.sin_port);
    stopping_ = false;
    thread_ = std::thread([this] { acceptLoop(); });
    return true;
}

void PromoHttpServer::stop() {
    stopping_ = true;
    if (listenFd_ >= 0) ::shutdown(listenFd_, SHUT_RDWR);  // wakes accept()
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

std::string PromoHttpServer::address() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::string PromoHttpServer::catalogue() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("code");
    w.String("0");
    w.Key("msg");
    w.String("success");
    w.Key("obj");
    w.StartObject();
    w.Key(kNewAppsKey);
    w.StartArray();
    for (const std::string& icon : icons_) {
        w.StartObject();
        w.Key("app_name");
        w.String(appName(icon).c_str());
        w.Key("image_path");
        w.String((address() + kIconPrefix + icon).c_str());
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    w.EndObject();
    return buffer.GetString();
}

void PromoHttpServer::acceptLoop() {
    while (!stopping_) {
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) {
            if (stopping_) return;
            continue;
        }
        serve(fd);
        ::close(fd);
    }
}

void PromoHttpServer::serve(int fd) {
    timeval timeout{kSocketTimeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    std::string request;
    char chunk[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequestBytes) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return;
        request.append(chunk, static_cast<size_t>(n));
    }
    std::istringstream line(request.substr(0, request.find("\r\n")));
    std::string method, target;
    line >> method >> target;
    sendAll(fd, answer(method, target));
}

std::string PromoHttpServer::answer(const std::string& method, const std::string& target) const {
    if (method != "GET") return response(405, "Method Not Allowed", "text/plain", "GET only\n");
    const std::string path = target.substr(0, target.find('?'));
    if (path == kCataloguePath)
        return response(200, "OK", "application/json; charset=utf-8", catalogue());
    if (path.rfind(kIconPrefix, 0) == 0) {
        // Only the pictures of the catalogue: no other name can reach the file system.
        const std::string name = path.substr(std::strlen(kIconPrefix));
        if (std::find(icons_.begin(), icons_.end(), name) != icons_.end()) {
            std::ifstream in(folder_ + "/" + name, std::ios::binary);
            std::ostringstream data;
            data << in.rdbuf();
            if (in) return response(200, "OK", "image/png", data.str());
        }
    }
    return response(404, "Not Found", "text/plain", "not found\n");
}

}  // namespace promo
