#include "PersonalApi.h"

#include <cstdio>
#include "stage/render/Animate.h"
#include "stage/render/Animation.h"
#include "stage/render/Framebuffer.h"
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
    auto animation = stage::Animation::createWithSpriteFrames(frames, delay);
    auto once =
        stage::Sequence::create(stage::Animate::create(animation), stage::DelayTime::create(pause));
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

namespace {

// One design-size target kept for the scissored pixel test; the GL objects follow the context.
stage::Ptr<stage::Framebuffer>& pixelTarget() {
    static stage::Ptr<stage::Framebuffer> target;
    static const bool registered = [] {
        stage::registerSingletonReset([] { pixelTarget().reset(); });
        return true;
    }();
    (void)registered;
    return target;
}

bool solid(const stage::Color4B& p) {
    return p.r != 0 && p.g != 0 && p.b != 0 && p.a != 0;
}

// Draws `sprite` alone (with its parents' transforms) into `target` and reads one pixel; with
// `scissored`, clearing and drawing touch only that pixel.
bool drawAndRead(stage::Framebuffer* target, stage::Vec2 point, stage::Sprite* sprite,
                 bool scissored) {
    stage::Renderer* renderer = stage::Director::getInstance()->getRenderer();
    if (!renderer || !target || !sprite) {
        stage::log("PersonalApi: pixel test without a renderer or a sprite reads as not solid");
        return false;
    }
    const float x = static_cast<float>(static_cast<int>(point.x));
    const float y = static_cast<float>(static_cast<int>(point.y));
    renderer->pushTarget(target);
    if (scissored) renderer->pushScissor(stage::Rect(x, y, 1, 1));
    renderer->clear(stage::Color4F(0, 0, 0, 0));
    stage::Node* parent = sprite->getParent();
    sprite->visit(*renderer,
                  parent ? parent->nodeToWorldTransform() : stage::AffineTransform::identity(),
                  true);
    stage::Color4B pixel = renderer->readPixel(x, y);
    if (scissored) renderer->popScissor();
    renderer->popTarget();
    return solid(pixel);
}

stage::Ptr<stage::Framebuffer> designSizeTarget() {
    const stage::Size& size = stage::Director::getInstance()->getWinSize();
    return stage::Framebuffer::create(static_cast<int>(size.width), static_cast<int>(size.height));
}

}  // namespace

void PersonalApi::runFrameAnimation(const std::string& name, int count, stage::Node* node,
                                    bool forever, int reverse, float delay) {
    if (!node) return;
    FrameList frames;
    for (int i = 1; i <= count; ++i) {
        int number = reverse != 0 ? count + 1 - i : i;
        auto frame = stage::SpriteFrameCache::getInstance()->spriteFrameByName(
            frameName(name.c_str(), number));
        if (frame) frames.push_back(frame);
    }
    auto animate = stage::Animate::create(stage::Animation::createWithSpriteFrames(frames, delay));
    if (forever)
        node->runAction(stage::RepeatForever::create(animate));
    else
        node->runAction(animate);
}

bool PersonalApi::isHaveAlpha(stage::Vec2 point, stage::Sprite* sprite) {
    stage::Ptr<stage::Framebuffer>& target = pixelTarget();
    if (!target) target = designSizeTarget();
    return drawAndRead(target.get(), point, sprite, true);
}

bool PersonalApi::isHaveAlphaFullTarget(stage::Vec2 point, stage::Sprite* sprite) {
    stage::Ptr<stage::Framebuffer> target = designSizeTarget();
    return drawAndRead(target.get(), point, sprite, false);
}
