#pragma once

#include <string>
#include <vector>

#include "stage/stage.h"

namespace stage {
class Sprite;
class SpriteBatchNode;
class SpriteFrame;
class Framebuffer;
class Dictionary;
}  // namespace stage

// Static helpers the scenes share: layout files, sheet loading, numbered frame lists and
// animations, and the pixel hit test.
class PersonalApi {
  public:
    using FrameList = std::vector<stage::Ptr<stage::SpriteFrame>>;

    // Adds one sprite per entry of the list `listKey` of the layout file `fileName` to `parent`
    // ("name" a loaded frame; "x", "y", "flipx", "flipy", "hidden", "scalex", "scaley", "tag",
    // "z"; text conversions of the property-list reader). Returns the number of entries; an
    // entry that is not a dictionary or names a frame not loaded is logged and skipped.
    static int creatSpriteByPlistNew(const std::string& fileName, const std::string& listKey,
                                     stage::Node* parent);
    // The same for word boards: each board also carries the frame "wordName" as a child with
    // tag 1 at its centre.
    static int creatWordBoardsByPlist(const std::string& fileName, const std::string& listKey,
                                      stage::Node* parent);
    // One layout entry as a sprite added to `parent`; null (logged) when "name" is not loaded.
    static stage::Sprite* addLayoutSprite(const stage::Dictionary& entry, stage::Node* parent,
                                          const std::string& where);

    // A batch node on `name`.png added to `layer` (z 0) and the frames of `name`.plist added to
    // the frame cache; `name` has no extension. The batch node is owned by `layer`; when `layer`
    // is a stage::Layer it also releases the sheet when destroyed.
    static stage::SpriteBatchNode* addBatchNode(const std::string& name, stage::Node* layer);
    // The same with draw order `z`; the last argument has no effect.
    static stage::SpriteBatchNode* addBatchNode(const std::string& name, stage::Node* layer, int z,
                                                int unused);
    // Adds the frames of `name`.plist to the frame cache only.
    static void addPlist(const std::string& name);

    // The frame name `prefix` + number + ".png".
    static std::string frameName(const char* prefix, int number);
    // Frames start .. start+count-1, then `start` again when `closeLoop`.
    static std::vector<std::string> arrayOfFrameNames(int count, const char* prefix, int start,
                                                      bool closeLoop);
    // Ping-pong 1..n..2 (2n-2 names; empty for n <= 1).
    static std::vector<std::string> invertArrayFrameNames(int n, const char* prefix);

    static FrameList getArrayOfFrames(int count, const char* prefix, int start, bool closeLoop);
    static FrameList getInvertArrayFrames(int n, const char* prefix);
    // Frame animation (ping-pong or forward), then a wait of `pause`, `repeat` times (0 =
    // forever). Not yet run.
    static stage::Ptr<stage::Action> getActionByArray(int count, const char* prefix, int start,
                                                      bool closeLoop, bool pingPong, float delay,
                                                      float pause, int repeat);
    // As above with the frames count, count-1, ..., 1.
    static stage::Ptr<stage::Action> getReverseActionByArray(int count, const char* prefix,
                                                             float delay, float pause, int repeat);

    // Runs the frame animation `name` + 1..count + ".png" (count..1 when `reverse` is non-zero)
    // on `node`, `delay` seconds per frame, once or forever; frames not in the cache are left out.
    // What GameBaseLayer and the level map run as init_Action.
    static void runFrameAnimation(const std::string& name, int count, stage::Node* node,
                                  bool forever, int reverse, float delay);

    // True when the pixel of `sprite` drawn on its own at the design point `point` has all four
    // bytes (red, green, blue, alpha) non-zero. Draws into a kept design-size target with a
    // scissor of that one pixel. Needs the director's renderer (false, logged, without one).
    static bool isHaveAlpha(stage::Vec2 point, stage::Sprite* sprite);
    // The same test in a target the caller keeps (a scene that tests often), with `sprite` drawn
    // in its parent's space and `point` given there; the target bounds what can be solid.
    static bool isHaveAlphaInParentSpace(stage::Framebuffer* target, stage::Vec2 point,
                                         stage::Sprite* sprite);
    // The same answer by drawing the whole sprite into a new design-size target (the reference
    // the benchmark compares with).
    static bool isHaveAlphaFullTarget(stage::Vec2 point, stage::Sprite* sprite);
};
