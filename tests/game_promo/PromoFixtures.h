#pragma once

// Shared helpers of the promotion tests: a cache folder to fill, and frames pumped while the
// HTTP worker does real work on the loopback server.
#include <dirent.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "JNItools.h"
#include "ZQHttpSingleton.h"
#include "ZQMoreIconLayer.h"
#include "harness/Scenario.h"
#include "stage/core/Director.h"
#include "stage/core/Scene.h"
#include "stage/net/HttpClient.h"
#include "stage/render/TextureCache.h"
#include "stage/sprite/MenuItemSprite.h"
#include "stage/sprite/Sprite.h"

namespace promotest {

inline std::string cacheDir(const harness::Scenario& s) {
    return s.writablePath() + ZQHttpSingleton::kCacheFolder;
}

inline std::string iconName(const std::string& address) {
    return ZQHttpSingleton::md5Hex(address) + ".png";
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Entry names of a folder as readdir hands them out.
inline std::vector<std::string> directoryOrder(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d)) names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

inline void setNetwork(harness::Scenario& s, bool on) {
    s.host().setBoolAnswer(kHostMainActivityClass, "isNetWorkOk", on);
}

// Runs frames (sleeping a little between them) until `done` holds; `each` sees every frame.
// The 20-s bound only keeps a broken client from hanging the suite; nothing measures time.
inline bool pumpUntil(harness::Scenario& s, const std::function<bool()>& done,
                      const std::function<void()>& each = nullptr) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        s.frames(1);
        if (each) each();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Until no request is queued or in flight and no response waits to be handed over. The client
// posts a response before it stops counting its request, so reading the count first and the
// director's queue second misses nothing, even when a request is sent and answered in one frame.
inline bool pumpUntilIdle(harness::Scenario& s, const std::function<void()>& each = nullptr) {
    return pumpUntil(
        s,
        [] {
            return stage::HttpClient::getInstance()->pending() == 0 &&
                   stage::Director::getInstance()->getMainQueue().size() == 0;
        },
        each);
}

// Puts a board on stage in a scene of its own.
inline ZQMoreIconLayer* showBoard(harness::Scenario& s) {
    auto scene = stage::Scene::create();
    auto board = ZQMoreIconLayer::createTheMoreIcon();
    if (!board) return nullptr;
    scene->addChild(board);
    s.run(scene);
    return board.get();
}

// The cache path of the picture the icon shows ("" for the default picture).
inline std::string shown(ZQMoreIconLayer* board) {
    auto* normal = dynamic_cast<stage::Sprite*>(board->icon()->getNormalImage());
    auto* pressed = dynamic_cast<stage::Sprite*>(board->icon()->getSelectedImage());
    if (!normal || !pressed || normal->getTexture() != pressed->getTexture()) return "mismatch";
    stage::TextureCache* cache = stage::TextureCache::getInstance();
    if (normal->getTexture() == cache->addImage("moreapp/more_icon_default.png")) return "";
    ZQHttpSingleton* http = ZQHttpSingleton::getInstance();
    for (const std::string& name : http->getIconsArray())
        if (normal->getTexture() == cache->textureForKey(http->getImageIconFullPath(name)))
            return name;
    return "unknown";
}

}  // namespace promotest
