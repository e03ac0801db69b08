/*
 * Loads sprite sheets described by plist files and hands out their frames by name. Two maps carry
 * the state: frames_ ties a name to its frame and the plist it came from, and sheets_ ties a plist
 * to the names it added. Loading fills both, and removal by file reads both to decide what to
 * erase. Lookup never loads anything, so a sheet has to be added before its frames are asked for.
 */
#include "stage/render/SpriteFrameCache.h"

#include <memory>

#include "stage/base/Log.h"
#include "stage/base/Singleton.h"
#include "stage/io/Plist.h"
#include "stage/render/TextureCache.h"

namespace stage {

namespace {

// The slash is kept with the folder: "ui/menu.plist" and "menu.png" give "ui/menu.png".
std::string besidePlist(const std::string& plist, const std::string& file) {
    const auto slash = plist.find_last_of('/');
    return slash == std::string::npos ? file : plist.substr(0, slash + 1) + file;
}

std::string defaultTextureName(const std::string& plist) {
    const auto dot = plist.find_last_of('.');
    const auto slash = plist.find_last_of('/');
    // A dot before the last slash belongs to a folder, so "v1.2/hero" becomes "v1.2/hero.png" and
    // is not cut at "v1".
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExt ? plist.substr(0, dot) : plist) + ".png";
}

// A number as the frame keys need it: optional sign, then a digit.
bool isNumber(const std::string& text) {
    const size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    return Singleton<SpriteFrameCache>::get([] { return new SpriteFrameCache; });
}

void SpriteFrameCache::reset() {
    Singleton<SpriteFrameCache>::reset();
}

size_t SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // A sheet already recorded is not read again; the answer is the number of names stored when it
    // was loaded. Failed loads return before being recorded, so a later call tries them again.
    auto loaded = sheets_.find(plist);
    if (loaded != sheets_.end()) return loaded->second.size();

    const Dictionary root = Plist::loadFile(plist);
    if (!root.valueForKey("frames").isDict()) {
        log("SpriteFrameCache: %s has no \"frames\" dictionary; no frames added", plist.c_str());
        return 0;
    }
    const Dictionary& meta = root.dictForKey("metadata");
    const std::string& texName = meta.stringForKey("textureFileName");
    const std::string texPath =
        texName.empty() ? defaultTextureName(plist) : besidePlist(plist, texName);
    Ptr<Texture2D> texture = TextureCache::getInstance()->addImage(texPath);
    if (!texture) {
        log("SpriteFrameCache: texture %s of %s is missing; no frames added", texPath.c_str(),
            plist.c_str());
        return 0;
    }

    std::vector<std::string> names;
    for (const auto& [name, value] : root.dictForKey("frames").entries()) {
        const Dictionary& f = value.dictValue();
        const char* keys[] = {"x", "y", "w", "h"};
        bool ok = value.isDict();
        for (const char* k : keys) ok = ok && isNumber(f.stringForKey(k));
        if (!ok) {
            log("SpriteFrameCache: frame \"%s\" of %s lacks numeric x, y, w, h; skipped",
                name.c_str(), plist.c_str());
            continue;
        }
        const Rect rect(static_cast<float>(f.intForKey("x")), static_cast<float>(f.intForKey("y")),
                        static_cast<float>(f.intForKey("w")), static_cast<float>(f.intForKey("h")));
        Ptr<SpriteFrame> frame = SpriteFrame::create(texture, rect);
        if (!frame) {
            log("SpriteFrameCache: frame \"%s\" of %s is outside its texture; skipped",
                name.c_str(), plist.c_str());
            continue;
        }
        // A name already present is taken over, together with its owner; the earlier sheet still
        // lists it.
        frames_[name] = Entry{frame, plist};
        names.push_back(name);
    }
    // Counted before the move below, which may leave names empty.
    const size_t count = names.size();
    sheets_.emplace(plist, std::move(names));
    return count;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = sheets_.find(plist);
    if (sheet == sheets_.end()) return;
    for (const std::string& name : sheet->second) {
        auto it = frames_.find(name);
        // Erases only what this sheet still owns: if a.plist and then b.plist both added "hero",
        // removing a.plist keeps b's frame.
        if (it != frames_.end() && it->second.file == plist) frames_.erase(it);
    }
    sheets_.erase(sheet);
}

// A null frame is ignored and leaves any entry of that name in place.
void SpriteFrameCache::addSpriteFrame(const Ptr<SpriteFrame>& frame, const std::string& name) {
    if (frame) frames_[name] = Entry{frame, std::string()};
}

// The sheet stays recorded, so adding its plist again does not bring the frame back until the
// sheet is removed.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    // Cleared along with the frames, or later loads would return early and add nothing.
    sheets_.clear();
}

Ptr<SpriteFrame> SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        log("SpriteFrameCache: frame \"%s\" is not loaded", name.c_str());
        return nullptr;
    }
    return it->second.frame;
}

}  // namespace stage
