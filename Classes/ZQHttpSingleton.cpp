#include "ZQHttpSingleton.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <unordered_set>

#include "JNItools.h"
#include "PromoCatalogue.h"
#include "stage/base/Log.h"
#include "stage/base/Md5.h"
#include "stage/base/Singleton.h"
#include "stage/io/FileUtils.h"
#include "stage/net/HttpClient.h"
#include "stage/render/TextureCache.h"

#ifndef SEASIDE_PROMO_SERVER
#define SEASIDE_PROMO_SERVER ""
#endif

namespace {

// Part of the file name only: the request tag is the bare digest, and the suffix is added when a
// name or path is built from it.
constexpr const char* kIconSuffix = ".png";
// Names this short are never cache entries: "." and ".." and the download's scratch file.
constexpr size_t kShortestCacheName = 10;
// Must stay at ten characters or fewer, so that getTheFilesList passes over a scratch file left by
// an interrupted write.
constexpr const char* kScratchName = ".part";
constexpr mode_t kCacheFolderMode = 0775;

// Shared: requests in flight hold it weakly.
using Instance = stage::Singleton<ZQHttpSingleton, false, std::shared_ptr<ZQHttpSingleton>>;
std::string gServerOverride;
// Kept apart from the text, so that an override set to an empty address still counts as one.
bool gHasServerOverride = false;

// The function-local static is built on the first call only, so both callers may run this as often
// as they like and the hook is registered once.
void registerReset() {
    static const stage::SingletonReset resetHook(&ZQHttpSingleton::reset);
}

// Only the text is lowered, so the prefix must be given in lower case. A text shorter than the
// prefix does not match.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) !=
                                    static_cast<unsigned char>(prefix[i]))
            return false;
    return true;
}

bool isWebAddress(const std::string& url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

// Only a 200 answer counts: the client also passes other 2xx statuses as a success.
bool answered(const stage::HttpResponse& response) {
    return response.succeed && response.responseCode == 200;
}

// The tag of an icon request is the digest we computed; still, a file is only ever written
// under a name of that exact shape, so nothing can land outside the cache folder.
bool isDigestName(const std::string& tag) {
    // 32 characters are the 16 bytes of an MD5 at two digits each. Upper-case digits are refused
    // because md5Hex never produces them.
    return tag.size() == 32 && std::all_of(tag.begin(), tag.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

ZQHttpSingleton* ZQHttpSingleton::getInstance() {
    if (ZQHttpSingleton* made = Instance::existing()) return made;
    // Set up once it is held, as its requests hold it weakly.
    ZQHttpSingleton* made = Instance::get([] { return new ZQHttpSingleton; });
    made->init();
    return made;
}

void ZQHttpSingleton::reset() {
    Instance::reset();
    gServerOverride.clear();
    gHasServerOverride = false;
}

void ZQHttpSingleton::setServerAddress(const std::string& address) {
    // An override can be set before there is an instance, so the reset hook is registered here
    // too; otherwise the override could outlive a reset.
    registerReset();
    gServerOverride = address;
    gHasServerOverride = true;
}

std::string ZQHttpSingleton::serverAddress() {
    std::string address = gHasServerOverride ? gServerOverride : std::string(SEASIDE_PROMO_SERVER);
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

bool ZQHttpSingleton::hasServerAddressOverride() {
    return gHasServerOverride;
}

std::string ZQHttpSingleton::md5Hex(const std::string& text) {
    return stage::md5Hex(text);
}

void ZQHttpSingleton::init() {
    writablePath_ = stage::FileUtils::getInstance()->getWritablePath();
    cachePath_ = writablePath_ + kCacheFolder;
    // A failure is only logged. The object stays usable, but the listing below then finds nothing
    // and icon writes fail one by one.
    if (!isDirectoryExist(cachePath_) && mkdir(cachePath_.c_str(), kCacheFolderMode) != 0)
        stage::log("ZQHttpSingleton: cannot create the icon cache %s", cachePath_.c_str());
    // Must come before the request: the catalogue handler decides what to download by comparing
    // against this list.
    getTheFilesList();
    if (!isNetworkOK()) {
        // Offline there is no catalogue to match against, so every cached file counts as ready.
        readyIcons_.insert(readyIcons_.end(), cachedFiles_.begin(), cachedFiles_.end());
        return;
    }
    downloadTheIcons();
}

bool ZQHttpSingleton::isNetworkOK() {
    return JNItools::callJavaStaticGetbool("isNetWorkOk");
}

bool ZQHttpSingleton::isDirectoryExist(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

// Appends to cachedFiles_ without clearing it, so it expects an empty list, as it has when init
// calls it.
void ZQHttpSingleton::getTheFilesList() {
    DIR* dir = opendir(cachePath_.c_str());
    if (!dir) {
        stage::log("ZQHttpSingleton: cannot read the icon cache %s", cachePath_.c_str());
        return;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > kShortestCacheName) cachedFiles_.push_back(name);
    }
    closedir(dir);
}

void ZQHttpSingleton::downloadTheIcons() {
    // busy_ stays set from the catalogue request through the last icon, so a call made meanwhile
    // does not start a second chain.
    if (busy_) return;
    busy_ = true;
    std::weak_ptr<ZQHttpSingleton> self = weak_from_this();
    stage::HttpClient::getInstance()->send(
        {serverAddress() + kCatalogueTarget, kCatalogueTag,
         [self](const stage::HttpResponse& response) {
             if (auto me = self.lock())
                 me->httpRequestCompleted(stage::HttpClient::getInstance(), &response);
         }});
}

void ZQHttpSingleton::httpRequestCompleted(stage::HttpClient*,
                                           const stage::HttpResponse* response) {
    if (!response) return;
    if (!answered(*response)) {
        stage::log("ZQHttpSingleton: catalogue request failed (%ld) %s", response->responseCode,
                   response->errorBuffer.c_str());
        // Lets a later downloadTheIcons send the catalogue request again.
        busy_ = false;
        return;
    }
    const auto addresses = readPromoCatalogue(response->body.data(), response->body.size());
    if (!addresses) return;
    // Looked up in a set, so that a long catalogue of cached icons costs one pass, not one
    // pass over the cache per entry.
    std::unordered_set<std::string> cached(cachedFiles_.begin(), cachedFiles_.end());
    for (const std::string& address : *addresses) {
        std::string name = md5Hex(address) + kIconSuffix;
        // erase both tests and consumes the name: it returns 1 for a cached icon, and what remains
        // in the set afterwards are the files that no catalogue entry matched.
        if (cached.erase(name))
            readyIcons_.push_back(std::move(name));
        else
            downloadQueue_.push_back(address);
    }
    // The matched names leave the cached-file list, which keeps its order.
    cachedFiles_.erase(std::remove_if(cachedFiles_.begin(), cachedFiles_.end(),
                                      [&](const std::string& n) { return !cached.count(n); }),
                       cachedFiles_.end());
    // Called even when nothing was queued, since the empty queue is what clears busy_.
    downloadTheIconsImage();
}

// Sends at most one request per call; the loop only moves past addresses that are not web
// addresses. The image handler calls this again, which keeps the downloads strictly one after
// another.
void ZQHttpSingleton::downloadTheIconsImage() {
    while (!downloadQueue_.empty()) {
        // Copied, not referenced, because the erase below destroys the queue's element. As the
        // address leaves the queue before the request is sent, a failed icon is not retried within
        // this chain.
        const std::string address = downloadQueue_.front();
        downloadQueue_.erase(downloadQueue_.begin());
        if (!isWebAddress(address)) {
            stage::log("ZQHttpSingleton: skipping icon %s: not an http or https address",
                       address.c_str());
            continue;
        }
        std::weak_ptr<ZQHttpSingleton> self = weak_from_this();
        stage::HttpClient::getInstance()->send(
            {address, md5Hex(address), [self](const stage::HttpResponse& response) {
                 if (auto me = self.lock())
                     me->httpRequestImageCompleted(stage::HttpClient::getInstance(), &response);
             }});
        return;
    }
    busy_ = false;
}

void ZQHttpSingleton::httpRequestImageCompleted(stage::HttpClient*,
                                                const stage::HttpResponse* response) {
    if (!response) return;
    if (answered(*response) && response->body.empty()) {
        // Nothing to show: not cached, so the next start asks for it again.
        stage::log("ZQHttpSingleton: icon %s came back empty", response->url.c_str());
    } else if (answered(*response)) {
        // A failed write leaves no file; the board skips names without one.
        if (writeIcon(response->tag, response->body) || isDigestName(response->tag))
            readyIcons_.push_back(response->tag + kIconSuffix);
    } else {
        stage::log("ZQHttpSingleton: icon %s failed (%ld) %s", response->url.c_str(),
                   response->responseCode, response->errorBuffer.c_str());
    }
    // Reached after success, empty body and failure alike, so one bad icon does not stop the rest
    // of the queue.
    downloadTheIconsImage();
}

bool ZQHttpSingleton::writeIcon(const std::string& tag, const std::vector<char>& body) {
    if (!isDigestName(tag)) {
        stage::log("ZQHttpSingleton: refusing to write an icon named %s", tag.c_str());
        return false;
    }
    // Written aside and renamed, so that a failed write leaves no file under the icon's name.
    const std::string scratch = cachePath_ + kScratchName;
    const std::string target = getImageIconFullPath(tag + kIconSuffix);
    FILE* file = std::fopen(scratch.c_str(), "wb");
    if (!file) {
        stage::log("ZQHttpSingleton: cannot write %s", scratch.c_str());
        return false;
    }
    const bool written = std::fwrite(body.data(), 1, body.size(), file) == body.size();
    // fclose stands first so that the file is closed even after a short write. Its result matters
    // too, because buffered bytes may only reach the disk at that point.
    if (std::fclose(file) != 0 || !written || std::rename(scratch.c_str(), target.c_str()) != 0) {
        stage::log("ZQHttpSingleton: cannot write %s", target.c_str());
        std::remove(scratch.c_str());
        return false;
    }
    // The texture cache keys by path: drop the old picture so the new file is shown.
    stage::TextureCache::getInstance()->removeTextureForKey(target);
    return true;
}

// Adds no separator of its own: kCacheFolder ends in a slash, and the writable path has to do so
// as well.
std::string ZQHttpSingleton::getImageIconFullPath(const std::string& name) const {
    return writablePath_ + kCacheFolder + name;
}

bool ZQHttpSingleton::isFileExist(const std::string& name) const {
    return access(getImageIconFullPath(name).c_str(), F_OK) == 0;
}

// Deletes what is in cachedFiles_ at the time of the call. After the catalogue is handled those
// are the files it no longer names; before that, or offline, the list still holds the whole cache.
void ZQHttpSingleton::removeTheFiles() {
    for (const std::string& name : cachedFiles_)
        if (isFileExist(name)) std::remove(getImageIconFullPath(name).c_str());
}
