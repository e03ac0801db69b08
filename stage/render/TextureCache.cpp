/*
 * Maps resolved file paths to shared textures, so that different spellings of one path give the
 * same object. addImage() fills the map, and the remove methods drop only the cache's own
 * reference, leaving textures in use elsewhere alive. kept_ marks keys that removeUnusedTextures()
 * must pass over, and the other removals clear the mark together with the entry.
 */
#include "stage/render/TextureCache.h"


#include "stage/base/Log.h"
#include "stage/base/Singleton.h"
#include "stage/io/FileUtils.h"

namespace stage {

TextureCache* TextureCache::getInstance() {
    return Singleton<TextureCache>::get([] { return new TextureCache; });
}

void TextureCache::reset() {
    Singleton<TextureCache>::reset();
}

std::string TextureCache::keyFor(const std::string& path) const {
    return FileUtils::getInstance()->fullPathForFilename(path);
}

Ptr<Texture2D> TextureCache::addImage(const std::string& path) {
    const std::string key = keyFor(path);
    if (key.empty()) {
        log("TextureCache: cannot load image \"%s\"", path.c_str());
        return nullptr;
    }
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    if (!FileUtils::getInstance()->isFileExist(key)) {
        log("TextureCache: image \"%s\" not found", path.c_str());
        return nullptr;
    }
    // The texture is named by the path as asked for, not by the key; isKept() resolves that name
    // again. A failed load is not stored, so a later call tries again.
    auto tex = Texture2D::createWithFileData(FileUtils::getInstance()->getFileData(key), path);
    if (!tex) {
        log("TextureCache: cannot load image \"%s\"", path.c_str());
        return nullptr;
    }
    textures_.emplace(key, tex);
    return tex;
}

Ptr<Texture2D> TextureCache::textureForKey(const std::string& path) const {
    auto it = textures_.find(keyFor(path));
    return it == textures_.end() ? nullptr : it->second;
}

// The returned pointers add references, so removeUnusedTextures() spares these textures while the
// list lives.
std::vector<Ptr<Texture2D>> TextureCache::awaitingUpload() const {
    std::vector<Ptr<Texture2D>> list;
    for (const auto& [key, tex] : textures_)
        if (tex->needsUpload()) list.push_back(tex);
    return list;
}

Ptr<Texture2D> TextureCache::keep(const std::string& path) {
    Ptr<Texture2D> tex = addImage(path);
    if (tex) kept_.insert(keyFor(path));
    return tex;
}

bool TextureCache::isKept(const Ptr<Texture2D>& texture) const {
    if (!texture) return false;
    const auto it = textures_.find(keyFor(texture->name()));
    // Comparing the pointer rules out an older texture whose path has since been loaded anew.
    return it != textures_.end() && it->second == texture && kept_.count(it->first);
}

void TextureCache::removeTexture(const Ptr<Texture2D>& texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            // The mark goes first, since erasing the entry invalidates `it`.
            kept_.erase(it->first);
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& path) {
    const std::string key = keyFor(path);
    kept_.erase(key);
    textures_.erase(key);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference.
        if (it->second.use_count() == 1 && !kept_.count(it->first))
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures() {
    kept_.clear();
    textures_.clear();
}

}  // namespace stage
