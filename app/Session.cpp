/*
 * Resolves the asset and writable folders, locks the writable one, and passes the paths, the seed
 * and the promotion address to process-wide settings. The constructor does not stop at a failure:
 * it prints the reason, clears ok_ and carries on, so a caller has to test ok() before starting
 * the game. The folder lock lasts as long as the Session object, which therefore has to outlive
 * the game's run.
 */
#include "Session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "PromoServer.h"
#include "stage/base/Random.h"
#include "stage/io/FileUtils.h"

#ifndef SEASIDE_ASSET_ROOT
#define SEASIDE_ASSET_ROOT "assets"
#endif

namespace {

// Absolute, so that the game's paths do not depend on the working folder.
std::string absolute(const std::string& path) {
    // An empty path comes back empty; with the error_code a failure also gives an empty path
    // instead of an exception.
    std::error_code ec;
    return path.empty() ? path : std::filesystem::absolute(path, ec).string();
}

std::string assetFolder(const CommandLine& cl) {
    return absolute(cl.assets.empty() ? std::string(SEASIDE_ASSET_ROOT) : cl.assets);
}

}  // namespace

bool Session::assetsPresent(const CommandLine& cl) {
    const std::string folder = assetFolder(cl);
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    if (cl.assets.empty())
        std::fprintf(stderr,
                     "seaside: the asset folder %s does not exist; build the target 'assets' "
                     "(./seaside build) or pass --assets DIR\n",
                     folder.c_str());
    else
        std::fprintf(stderr,
                     "seaside: the asset folder %s does not exist; pass --assets with the "
                     "folder of a generated asset pack (the build makes build/assets)\n",
                     folder.c_str());
    return false;
}

Session::Session(const CommandLine& cl, const std::string& defaultWritable) {
    assets_ = assetFolder(cl);
    writable_ = absolute(cl.writable.empty() ? defaultWritable : cl.writable);
    if (!assetsPresent(cl)) ok_ = false;
    stage::FileUtils* files = stage::FileUtils::getInstance();
    files->setAssetRoot(assets_);
    // Creation comes before locking because the lock file lives inside this folder.
    if (!stage::FileUtils::createDirectories(writable_)) {
        std::fprintf(
            stderr,
            "seaside: cannot create the writable folder %s; choose another with --writable DIR\n",
            writable_.c_str());
        ok_ = false;
    } else if (std::string why; !lock_.lock(writable_, &why)) {
        std::fprintf(stderr, "seaside: %s\n", why.c_str());
        ok_ = false;
    }
    files->setWritablePath(writable_);
    // Without a seed on the command line the generator is left as it is.
    if (cl.hasSeed) stage::Random::seed(cl.seed);
    if (!cl.promo.empty()) usePromoServer(cl.promo);
}

std::string Session::userDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, as it would move with the working folder: "/data" gives
    // "/data/seaside-words", while "data" falls through to HOME.
    if (xdg && *xdg == '/') return std::string(xdg) + "/seaside-words";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::string(home) + "/.local/share/seaside-words";
    return (std::filesystem::temp_directory_path() / "seaside-words").string();
}
