/*
 * Runs an httplib server on a background thread and builds its answers from a list of pictures
 * gathered once at start. start() scans the folder, binds the port, registers the handlers through
 * route(), and then lets the thread listen. The handlers run on httplib's threads and read icons_,
 * folder_, port_ and web_ without a lock, so these must be settled before listening begins. stop()
 * ends the listening, joins the thread and drops the server; start() calls it first, so a restart
 * never changes that state under a running handler.
 */
#include "PromoHttpServer.h"

#include <httplib.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace promo {

namespace {

constexpr const char* kHost = "127.0.0.1";  // loopback only
constexpr int kSocketTimeoutSeconds = 5;
constexpr const char* kCataloguePath = "/goods/goodsinfo";
constexpr const char* kIconPrefix = "/icons/";
constexpr const char* kNewAppsKey = "7:\xe6\x96\xb0\xe5\x93\x81\xe4\xb8\x8a\xe7\xba\xbf";

// "app2_farm.png" -> "farm": the app's name for the catalogue.
std::string appName(const std::string& file) {
    // Cuts the last four characters, so the caller must pass a name longer than ".png", which
    // start() ensures. Only the first underscore splits: "app2_red_boat.png" gives "red_boat", and
    // "farm.png" without one gives "farm".
    std::string stem = file.substr(0, file.size() - 4);
    const size_t underscore = stem.find('_');
    return underscore == std::string::npos ? stem : stem.substr(underscore + 1);
}

// Leaves `data` untouched on failure, so a caller sees either the complete file or nothing new.
bool readWhole(const std::string& path, std::string* data) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return false;
    *data = out.str();
    return true;
}

}  // namespace

PromoHttpServer::PromoHttpServer() = default;

PromoHttpServer::~PromoHttpServer() {
    stop();
}

bool PromoHttpServer::start(uint16_t port, const std::string& iconFolder, std::string* error) {
    // A server from an earlier start() must be gone before folder_ and icons_ change, since its
    // handlers read both.
    stop();
    folder_ = iconFolder;
    icons_.clear();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(iconFolder, ec)) {
        const std::string name = entry.path().filename().string();
        // The size test keeps the substr() offset in range and rejects a file named just ".png".
        // The match is case-sensitive, so "A.PNG" is not listed.
        if (entry.is_regular_file() && name.size() > 4 && name.substr(name.size() - 4) == ".png")
            icons_.push_back(name);
    }
    // Directory order is unspecified; sorting makes the catalogue the same on each run.
    std::sort(icons_.begin(), icons_.end());
    if (icons_.empty()) {
        *error = "no .png pictures in " + iconFolder;
        return false;
    }

    http_ = std::make_unique<httplib::Server>();
    // One request per connection, so an idle client does not hold a worker thread and delay
    // stop().
    http_->set_keep_alive_max_count(1);
    http_->set_read_timeout(kSocketTimeoutSeconds);
    http_->set_write_timeout(kSocketTimeoutSeconds);
    route();
    // Both branches give a port number or a value below 1: bind_to_any_port() returns the port it
    // got, while bind_to_port() returns only a bool, which is turned into `port` or -1.
    const int bound =
        port == 0 ? http_->bind_to_any_port(kHost) : (http_->bind_to_port(kHost, port) ? port : -1);
    if (bound <= 0) {
        *error = "cannot listen on 127.0.0.1:" + std::to_string(port) +
                 (port == 0 ? "" : " (is another server using that port?)");
        http_.reset();
        return false;
    }
    // Stored before the thread starts, because catalogue() puts it into each picture's address.
    port_ = static_cast<uint16_t>(bound);
    // The thread holds a plain pointer to the server, so http_ may be reset only after the join in
    // stop().
    thread_ = std::thread([server = http_.get()] { server->listen_after_bind(); });
    // stop() only reaches a server that is already running.
    for (int i = 0; i < 5000 && !http_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

bool PromoHttpServer::serveWebRoot(const std::string& folder, std::string* error) {
    return web_.open(folder, error);
}

// Can be called repeatedly or before start(): each step checks that there is something to end. The
// order matters, as listen_after_bind() returns only once the server is stopped, and the server
// must outlive the thread using it.
void PromoHttpServer::stop() {
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
    http_.reset();
}

// httplib tries the patterns in the order they are registered. web_ is consulted here once, so a
// web root opened after start() gets no route until the next start. The handlers capture `this`,
// which therefore must stay in place while the server runs.
void PromoHttpServer::route() {
    http_->Get(kCataloguePath, [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(catalogue(), "application/json; charset=utf-8");
    });
    http_->Get(std::string(kIconPrefix) + "(.+)",
               [this](const httplib::Request& req, httplib::Response& res) {
                   // Only the pictures of the catalogue: no other name reaches the file system.
                   const std::string name = req.matches[1];
                   if (std::find(icons_.begin(), icons_.end(), name) == icons_.end()) {
                       res.status = 404;
                       return;
                   }
                   std::string data;
                   if (!readWhole(folder_ + "/" + name, &data)) {
                       res.status = 404;
                       return;
                   }
                   res.set_content(data, "image/png");
               });
    if (web_.isOpen()) {
        // Last, so the catalogue and its icons keep their own routes.
        http_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            const auto file = web_.find(req.path);
            if (!file) {
                res.status = 404;
                return;
            }
            const WebRoot::Body body =
                WebRoot::bodyFor(*file, req.get_header_value("Accept-Encoding"));
            // A rebuilt page is picked up by a plain reload; an unchanged one costs a 304.
            res.set_header("Cache-Control", "no-cache");
            // Set before the comparison below, so that a 304 carries the same validator and
            // caching headers as a full answer.
            res.set_header("ETag", body.etag);
            res.set_header("Vary", "Accept-Encoding");
            if (req.get_header_value("If-None-Match") == body.etag) {
                res.status = 304;
                return;
            }
            std::string data;
            if (!readWhole(body.path.string(), &data)) {
                res.status = 404;
                return;
            }
            if (*body.encoding) res.set_header("Content-Encoding", body.encoding);
            // Through a provider of known length: httplib would compress a text body again on
            // its own, over the encoding chosen here.
            auto shared = std::make_shared<std::string>(std::move(data));
            // The provider is called after this handler has returned, so the lambda shares
            // ownership of the bytes. A shared_ptr also keeps it copyable, as std::function
            // requires.
            res.set_content_provider(
                shared->size(), file->type,
                [shared](size_t offset, size_t length, httplib::DataSink& sink) {
                    return sink.write(shared->data() + offset, length);
                });
        });
    }
    // Fills in a body for error answers that have none, such as the bare 404s set above.
    http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) res.set_content(res.status == 404 ? "not found\n" : "", "text/plain");
    });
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

}  // namespace promo
