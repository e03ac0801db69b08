#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "stage/base/Ptr.h"
#include "stage/render/Texture2D.h"

namespace stage {

// Textures by asset path, shared by every sprite that shows the same file.
class TextureCache {
  public:
    static TextureCache* getInstance();
    // Drops the instance and every texture it holds.
    static void reset();

    // The texture of an image file (PNG or JPEG), loaded once; nullptr (logged, naming the file)
    // when it is missing or not a readable picture.
    Ptr<Texture2D> addImage(const std::string& path);
    // The cached texture of `path`, or nullptr; never loads.
    Ptr<Texture2D> textureForKey(const std::string& path) const;
    void removeTexture(const Ptr<Texture2D>& texture);
    void removeTextureForKey(const std::string& path);
    // Forgets every texture that nothing but the cache still uses, except the kept ones.
    void removeUnusedTextures();
    // Keeps the picture of `path` loaded while nothing shows it (one shown again and again, such
    // as a backdrop of every scene switch), until it is removed by name or all at once. Returns
    // its texture, or nullptr when it cannot be loaded.
    Ptr<Texture2D> keep(const std::string& path);
    bool isKept(const Ptr<Texture2D>& texture) const;
    void removeAllTextures();

    size_t cachedCount() const { return textures_.size(); }
    // Cached pictures not on the GPU yet (to preload them).
    std::vector<Ptr<Texture2D>> awaitingUpload() const;
    // Textures alive in the process (cached or not) and their bytes: for leak checks.
    static size_t liveCount() { return Texture2D::liveCount(); }
    static size_t liveBytes() { return Texture2D::liveBytes(); }

  private:
    TextureCache() = default;
    std::string keyFor(const std::string& path) const;

    std::unordered_map<std::string, Ptr<Texture2D>> textures_;
    std::unordered_set<std::string> kept_;  // keys
};

}  // namespace stage
