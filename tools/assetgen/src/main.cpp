// assetgen: writes the game's asset pack from the manifests beside it.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Generator.h"

// Exit status 2 means a bad command line and 1 means problems under --strict. A run that printed
// errors without --strict still ends with 0.
int main(int argc, char** argv) {
    assetgen::GeneratorOptions options;
    bool strict = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the argument after the current option and moves i past it, so that the loop does
        // not read the value as an option. The argument is taken as it stands, even when it begins
        // with dashes. An option at the end of the line ends the program with status 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "assetgen: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--manifests")
            options.manifestDir = value();
        else if (a == "--files")
            options.filesDir = value();
        else if (a == "--out")
            options.outRoot = value();
        else if (a == "--stamps")
            options.stampDir = value();
        else if (a == "--threads")
            options.threads = std::atoi(value().c_str());
        else if (a == "--force")
            options.force = true;
        else if (a == "--strict")
            strict = true;
        else {
            std::fprintf(stderr,
                         "usage: assetgen --manifests DIR --files DIR --out DIR --stamps DIR "
                         "[--threads N] [--force] [--strict]\n");
            return 2;
        }
    }
    // --files is not among the required options, so a run without it goes on with filesDir as
    // GeneratorOptions sets it.
    if (options.manifestDir.empty() || options.outRoot.empty() || options.stampDir.empty()) {
        std::fprintf(stderr, "assetgen: --manifests, --out and --stamps are required\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto report = assetgen::generatePack(options);
    // Font caches live until exit; dropping them keeps leak checkers quiet.
    cairo_debug_reset_static_data();
    // Must follow the cairo reset, since cairo's cached fonts hold fontconfig objects.
    FcFini();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Errors go to stderr and the summary to stdout, so a caller can separate them.
    for (const auto& e : report.errors) std::fprintf(stderr, "assetgen: error: %s\n", e.c_str());
    std::printf("assetgen: %d made, %d up to date, %d failed, %zu problems (%.1f s)\n", report.made,
                report.upToDate, report.failed, report.errors.size(), seconds);
    // A broken line in one manifest should not stop everybody's build; --strict (the tests) does.
    return strict && !report.errors.empty() ? 1 : 0;
}
