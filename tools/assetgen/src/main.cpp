// assetgen: writes the game's asset pack from the manifests beside it.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DepFile.h"
#include "FileOps.h"
#include "Generator.h"

namespace {

// For the build: the depfile names every file of the pack as an input of the `done` mark, so that
// the build runs the generator again only when a source changed or a file of the pack is
// missing. The mark is written only after a run with no problems (main removes it first), so
// after a failed run the next build tries again.
void markDone(const std::string& done, const std::string& depfile, const std::string& outRoot,
              assetgen::GeneratorReport& report) {
    if (!depfile.empty()) {
        std::vector<std::string> files;
        for (const std::string& out : report.outputs) files.push_back(outRoot + "/" + out);
        if (!assetgen::writeFileAtomic(depfile, assetgen::depfileText(done, files)))
            report.errors.push_back("cannot write " + depfile);
    }
    if (report.errors.empty() && !assetgen::writeFileAtomic(done, ""))
        report.errors.push_back("cannot write " + done);
}

}  // namespace

int main(int argc, char** argv) {
    assetgen::GeneratorOptions options;
    bool strict = false;
    std::string done, depfile;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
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
        else if (a == "--done")
            done = value();
        else if (a == "--depfile")
            depfile = value();
        else if (a == "--threads")
            options.threads = std::atoi(value().c_str());
        else if (a == "--force")
            options.force = true;
        else if (a == "--strict")
            strict = true;
        else {
            std::fprintf(stderr,
                         "usage: assetgen --manifests DIR --files DIR --out DIR --stamps DIR "
                         "[--threads N] [--force] [--strict] [--done FILE [--depfile FILE]]\n");
            return 2;
        }
    }
    if (options.manifestDir.empty() || options.outRoot.empty() || options.stampDir.empty()) {
        std::fprintf(stderr, "assetgen: --manifests, --out and --stamps are required\n");
        return 2;
    }
    if (!depfile.empty() && done.empty()) {
        std::fprintf(stderr, "assetgen: --depfile needs --done\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    if (!done.empty()) std::remove(done.c_str());
    auto report = assetgen::generatePack(options);
    if (!done.empty()) markDone(done, depfile, options.outRoot, report);
    // Font caches live until exit; dropping them keeps leak checkers quiet.
    cairo_debug_reset_static_data();
    FcFini();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& e : report.errors) std::fprintf(stderr, "assetgen: error: %s\n", e.c_str());
    std::printf("assetgen: %d made, %d up to date, %d failed, %zu problems (%.1f s)\n", report.made,
                report.upToDate, report.failed, report.errors.size(), seconds);
    // A broken line in one manifest should not stop everybody's build; --strict (the tests) does.
    return strict && !report.errors.empty() ? 1 : 0;
}
