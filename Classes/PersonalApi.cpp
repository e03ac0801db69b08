#include "PersonalApi.h"

#include <cstdio>
#include "stage/render/SpriteFrameCache.h"
#include "stage/sprite/Sprite.h"
#include "stage/sprite/SpriteBatchNode.h"

namespace {

constexpr int kDefaultBatchCapacity = 29;

PersonalApi::FrameList framesOf(const std::vector<std::string>& names) {
    PersonalApi::FrameList frames;
    frames.reserve(names.size());
    stage::SpriteFrameCache* cache = stage::SpriteFrameCache::getInstance();
    for (const std::string& name : names) {
        if (auto frame = cache->spriteFrameByName(name))
            frames.push_back(frame);
        else
            stage::log("PersonalApi: frame %s is not in the frame cache", name.c_str());
    }
    return frames;
}

// The animation of `frames`, then a still `pause`, `repeat` times or forever when 0.
stage::Ptr<stage::Action> animateThenPause(const PersonalApi::FrameList& frames, float delay,
                                           float pause, int repeat) {
    // ANIMATE-PENDING: the engine's frame animation is not published yet.
    (void)frames;
    (void)delay;
    auto once = stage::Sequence::create(stage::DelayTime::create(pause));
    if (repeat == 0) return stage::RepeatForever::create(once);
    return stage::Repeat::create(once, repeat);
}

}  // namespace

stage::SpriteBatchNode* PersonalApi::addBatchNode(const std::string& name, stage::Node* layer) {
    return addBatchNode(name, layer, 0, 0);
}

stage::SpriteBatchNode* PersonalApi::addBatchNode(const std::string& name, stage::Node* layer,
                                                  int z, int /*unused*/) {
    auto batch = stage::SpriteBatchNode::create(name + ".png", kDefaultBatchCapacity);
    addPlist(name);
    if (!batch || !layer) return nullptr;
    layer->addChild(batch, z);
    return batch.get();
}

void PersonalApi::addPlist(const std::string& name) {
    stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + ".plist");
}

std::string PersonalApi::frameName(const char* prefix, int number) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%d.png", prefix, number);
    return buffer;
}

std::vector<std::string> PersonalApi::arrayOfFrameNames(int count, const char* prefix, int start,
                                                        bool closeLoop) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(frameName(prefix, start + i));
    if (closeLoop) names.push_back(frameName(prefix, start));
    return names;
}

std::vector<std::string> PersonalApi::invertArrayFrameNames(int n, const char* prefix) {
    std::vector<std::string> names;
    if (n <= 1) return names;
    for (int i = 1; i <= 2 * n - 2; ++i) names.push_back(frameName(prefix, i <= n ? i : 2 * n - i));
    return names;
}

PersonalApi::FrameList PersonalApi::getArrayOfFrames(int count, const char* prefix, int start,
                                                     bool closeLoop) {
    return framesOf(arrayOfFrameNames(count, prefix, start, closeLoop));
}

PersonalApi::FrameList PersonalApi::getInvertArrayFrames(int n, const char* prefix) {
    return framesOf(invertArrayFrameNames(n, prefix));
}

stage::Ptr<stage::Action> PersonalApi::getActionByArray(int count, const char* prefix, int start,
                                                        bool closeLoop, bool pingPong, float delay,
                                                        float pause, int repeat) {
    FrameList frames = pingPong ? getInvertArrayFrames(count, prefix)
                                : getArrayOfFrames(count, prefix, start, closeLoop);
    return animateThenPause(frames, delay, pause, repeat);
}

stage::Ptr<stage::Action> PersonalApi::getReverseActionByArray(int count, const char* prefix,
                                                               float delay, float pause,
                                                               int repeat) {
    std::vector<std::string> names;
    for (int i = count; i >= 1; --i) names.push_back(frameName(prefix, i));
    return animateThenPause(framesOf(names), delay, pause, repeat);
}
