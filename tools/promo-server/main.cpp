// promo-server: the promotion catalogue and its icons on 127.0.0.1, until interrupted.
//   promo-server [--port N] [--icons DIR] [--address-file FILE]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "PromoHttpServer.h"

#ifndef PROMO_SERVER_ICONS
#define PROMO_SERVER_ICONS "moreapp/server"
#endif

namespace {

volatile std::sig_atomic_t gStop = 0;

void onSignal(int) {
    gStop = 1;
}

int usage() {
    std::fprintf(stderr, "usage: promo-server [--port N] [--icons DIR] [--address-file FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long port = 8765;
    std::string icons = PROMO_SERVER_ICONS;
    std::string addressFile;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        if (opt == "--port") {
            char* end = nullptr;
            port = std::strtol(value, &end, 10);
            if (*end || port < 0 || port > 65535) return usage();
        } else if (opt == "--icons") {
            icons = value;
        } else if (opt == "--address-file") {
            addressFile = value;
        } else {
            return usage();
        }
    }

    promo::PromoHttpServer server;
    std::string error;
    if (!server.start(static_cast<uint16_t>(port), icons, &error)) {
        std::fprintf(stderr, "promo-server: %s\n", error.c_str());
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("promo-server: %zu icons at %s/goods/goodsinfo?platform=2\n", server.icons().size(),
                server.address().c_str());
    std::fflush(stdout);
    if (!addressFile.empty()) {
        // Written whole under a scratch name and renamed, so a reader never sees half of it.
        const std::string scratch = addressFile + ".part";
        std::ofstream(scratch) << server.address() << "\n";
        std::rename(scratch.c_str(), addressFile.c_str());
    }
    while (!gStop) pause();
    server.stop();
    return 0;
}
