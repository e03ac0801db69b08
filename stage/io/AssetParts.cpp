/*
 * Forwards fetch and ready requests to the single Source that setSource installs; while a callback
 * is unset, fetch does nothing and ready answers true.
 */
#include "stage/io/AssetParts.h"

#include "stage/base/Singletons.h"

namespace stage {

namespace {

AssetParts::Source& source() {
    static AssetParts::Source s;
    static const SingletonReset resetHook([] { s = AssetParts::Source{}; });
    return s;
}

}  // namespace

void AssetParts::setSource(Source s) {
    source() = std::move(s);
}

void AssetParts::fetch(const std::vector<std::string>& folders) {
    if (source().fetch) source().fetch(folders);
}

bool AssetParts::ready(const std::vector<std::string>& folders) {
    return !source().ready || source().ready(folders);
}

}  // namespace stage
