#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "stage/base/Ptr.h"
#include "stage/render/SpriteFrame.h"

namespace stage {

// Named frames of sprite sheets. A sheet is a property list ("frames" -> name -> {x, y, w, h};
// "metadata" -> {textureFileName, size}) with its texture beside it.
class SpriteFrameCache {
  public:
    static SpriteFrameCache* getInstance();
    static void reset();

    // Adds every frame of the sheet (once per file). A missing or malformed sheet, or a texture
    // that cannot be loaded, adds nothing and logs a line naming the file. Returns the number of
    // frames the sheet holds in the cache.
    size_t addSpriteFramesWithFile(const std::string& plist);
    // Removes the frames the sheet added (a frame since replaced by another file stays).
    void removeSpriteFramesFromFile(const std::string& plist);
    void addSpriteFrame(const Ptr<SpriteFrame>& frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    // nullptr (logged) when no loaded sheet has the frame.
    Ptr<SpriteFrame> spriteFrameByName(const std::string& name) const;
    bool hasFrame(const std::string& name) const { return frames_.count(name) != 0; }
    size_t frameCount() const { return frames_.size(); }

  private:
    SpriteFrameCache() = default;

    struct Entry {
        Ptr<SpriteFrame> frame;
        std::string file;  // the sheet that added it; empty when added by hand
    };
    std::unordered_map<std::string, Entry> frames_;
    std::unordered_map<std::string, std::vector<std::string>> sheets_;  // file -> frame names
};

}  // namespace stage
