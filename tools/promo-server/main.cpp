// promo-server: the promotion catalogue and its icons on 127.0.0.1, until interrupted.
//   promo-server [--port N] [--icons DIR] [--address-file FILE] [--web-root DIR]
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "PromoHttpServer.h"

#ifndef PROMO_SERVER_ICONS
// Used when the build defines no folder; being relative, it depends on the directory the program
// is run from.
#define PROMO_SERVER_ICONS "moreapp/server"
#endif

namespace {

constexpr const char* kUsage =
    "usage: promo-server [--port N] [--icons DIR] [--address-file FILE] [--web-root DIR]\n"
    "  --web-root DIR  serve DIR's files (the browser build) beside the catalogue\n";

// Exit status 2 marks a wrong command line; main() returns 1 when the server cannot start.
int usage(const std::string& problem) {
    std::fprintf(stderr, "promo-server: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Kept as a long until the range check is done: 70000 narrowed to 16 bits would pass as 4464.
    long port = 8765;
    std::string icons = PROMO_SERVER_ICONS;
    std::string addressFile;
    std::string webRoot;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "--help" || opt == "-h") {
            std::printf("%s", kUsage);
            return 0;
        }
        // Checked before a value is demanded, so an unknown last option is reported as unknown and
        // not as lacking a value.
        if (opt != "--port" && opt != "--icons" && opt != "--address-file" && opt != "--web-root")
            return usage(opt.rfind("-", 0) == 0 ? "unknown option '" + opt + "'"
                                                : "unexpected argument '" + opt + "'");
        if (i + 1 >= argc) return usage("option '" + opt + "' needs a value");
        const char* value = argv[++i];
        if (opt == "--port") {
            char* end = nullptr;
            port = std::strtol(value, &end, 10);
            // An empty value, trailing text such as "80x" and numbers out of range are all
            // refused. strtol() clamps a huge number to the limits of long, which the range test
            // catches.
            if (!*value || *end || port < 0 || port > 65535)
                return usage("--port needs a number from 0 to 65535 (0: any free port)");
        } else if (opt == "--icons") {
            icons = value;
        } else if (opt == "--web-root") {
            webRoot = value;
        } else {
            addressFile = value;
        }
    }

    // Blocked before the server's threads start, so that they inherit it and only sigwait()
    // below takes the signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    promo::PromoHttpServer server;
    std::string error;
    // The web root comes first because start() registers its route only if the folder is already
    // open.
    if ((!webRoot.empty() && !server.serveWebRoot(webRoot, &error)) ||
        !server.start(static_cast<uint16_t>(port), icons, &error)) {
        std::fprintf(stderr, "promo-server: %s\n", error.c_str());
        return 1;
    }
    if (webRoot.empty())
        std::printf("promo-server: %zu icons at %s/goods/goodsinfo?platform=2\n",
                    server.icons().size(), server.address().c_str());
    else
        std::printf("Serving %s/\n", server.address().c_str());
    // The process now sleeps until a signal; without the flush, output sent to a pipe or file
    // could stay in the buffer.
    std::fflush(stdout);
    // Done after start(), so the file holds the port really bound, also for --port 0, and the
    // server is already bound when a reader finds it.
    if (!addressFile.empty()) {
        // Written whole under a scratch name and renamed, so a reader never sees half of it.
        const std::string scratch = addressFile + ".part";
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before the rename.
        std::ofstream(scratch) << server.address() << "\n";
        std::rename(scratch.c_str(), addressFile.c_str());
    }
    int signal = 0;
    // Sleeps until SIGINT or SIGTERM is pending, then ends the server in normal code, outside a
    // signal handler.
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
