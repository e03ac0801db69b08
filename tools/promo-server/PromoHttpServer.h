#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "WebRoot.h"

namespace httplib {
class Server;
}

namespace promo {

// A small promotion server on 127.0.0.1 for trying the promotion board out: it answers
// "/goods/goodsinfo" with a catalogue that lists every .png of one folder (sorted by name) as
// "http://127.0.0.1:PORT/icons/NAME", and serves those pictures. Given a web root, it serves
// that folder's files on every other path too, so a page there reaches the catalogue on its own
// origin. Every answer closes its connection.
class PromoHttpServer {
  public:
    PromoHttpServer();
    ~PromoHttpServer();
    PromoHttpServer(const PromoHttpServer&) = delete;
    PromoHttpServer& operator=(const PromoHttpServer&) = delete;

    // Listens on 127.0.0.1:port (0 = any free port). False, with `error` set, when the folder
    // has no pictures to read or the port cannot be had.
    bool start(uint16_t port, const std::string& iconFolder, std::string* error);
    // Before start(): the folder to serve beside the catalogue. False, with `error` set, when it
    // has no index.html.
    bool serveWebRoot(const std::string& folder, std::string* error);
    void stop();

    uint16_t port() const { return port_; }
    // "http://127.0.0.1:PORT"
    std::string address() const;
    const std::vector<std::string>& icons() const { return icons_; }
    // The catalogue body as served.
    std::string catalogue() const;

  private:
    void route();

    std::unique_ptr<httplib::Server> http_;
    uint16_t port_ = 0;
    std::string folder_;
    std::vector<std::string> icons_;
    WebRoot web_;
    std::thread thread_;
};

}  // namespace promo
