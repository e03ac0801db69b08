/*
 * Builds sprites from layout lists, loads sheets, makes frame animations and tests single pixels
 * of a sprite. Layouts and animations look frames up in the shared frame cache, so addPlist or
 * addBatchNode has to run before them. The action makers generate numbered names, resolve them
 * through framesOf and hand back an action for the caller to run, while runFrameAnimation starts
 * its action on the node itself. The pixel tests all go through drawAndRead, which renders one
 * sprite off screen and reads the result back.
 */
#include "PersonalApi.h"

#include <cstdio>
#include "stage/io/DictionaryList.h"
#include "stage/io/Plist.h"
#include "stage/render/Animation.h"
#include "stage/render/Framebuffer.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/sprite/Animate.h"
#include "stage/sprite/Sprite.h"
#include "stage/sprite/SpriteBatchNode.h"

namespace {

constexpr int kDefaultBatchCapacity = 29;
constexpr int kTagWordPicture = 1;

// Serves both the plain and the word-board reader; `withWord` adds a second sprite on top of each
// board. The result is the length of the list, including entries that were skipped.
int readLayoutList(const std::string& fileName, const std::string& listKey, stage::Node* parent,
                   bool withWord) {
    const stage::Dictionary root = stage::Plist::loadFile(fileName);
    const stage::Array& list = root.arrayForKey(listKey);
    // Checked before the parent, so a null parent is logged only when there was something to add.
    if (list.empty()) return 0;
    if (!parent) {
        stage::log("%s: no parent for the list \"%s\"; nothing added", fileName.c_str(),
                   listKey.c_str());
        return 0;
    }
    const std::string where = fileName + " \"" + listKey + "\"";
    stage::forEachDictionary(list, where, [&](const stage::Dictionary& entry, size_t) {
        stage::Sprite* board = PersonalApi::addLayoutSprite(entry, parent, where);
        if (!board || !withWord) return;
        const std::string& word = entry.stringForKey("wordName");
        auto picture = stage::Sprite::createWithSpriteFrameName(word);
        if (!picture) {
            stage::log("%s: word frame \"%s\" is not loaded; the board shows no word",
                       where.c_str(), word.c_str());
            return;
        }
        // Half the board's content size puts the word in its middle: a board of 200 by 80 gives
        // (100, 40). As a child, the word then moves and scales with the board.
        const stage::Size& size = board->getContentSize();
        picture->setPosition(stage::Vec2(size.width / 2, size.height / 2));
        board->addChild(picture, 0, kTagWordPicture);
    });
    return static_cast<int>(list.count());
}

// Keeps the order of `names` but leaves out those not in the cache, so the result can be shorter
// than the input, or empty.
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
    // One round lasts frames times `delay` plus `pause`: 4 frames at 0.1 with a pause of 1 take
    // 1.4 seconds.
    auto once =
        stage::Sequence::create(stage::Animate::create(animation), stage::DelayTime::create(pause));
    if (repeat == 0) return stage::RepeatForever::create(once);
    return stage::Repeat::create(once, repeat);
}

}  // namespace

int PersonalApi::creatSpriteByPlistNew(const std::string& fileName, const std::string& listKey,
                                       stage::Node* parent) {
    return readLayoutList(fileName, listKey, parent, false);
}

int PersonalApi::creatWordBoardsByPlist(const std::string& fileName, const std::string& listKey,
                                        stage::Node* parent) {
    return readLayoutList(fileName, listKey, parent, true);
}

// `parent` must not be null, as it is used unchecked; readLayoutList turns a null parent away
// before calling this.
stage::Sprite* PersonalApi::addLayoutSprite(const stage::Dictionary& entry, stage::Node* parent,
                                            const std::string& where) {
    const std::string& name = entry.stringForKey("name");
    // Asking the cache first lets the log name the list the bad entry came from.
    if (!stage::SpriteFrameCache::getInstance()->hasFrame(name)) {
        stage::log("%s: frame \"%s\" is not loaded; entry skipped", where.c_str(), name.c_str());
        return nullptr;
    }
    auto sprite = stage::Sprite::createWithSpriteFrameName(name);
    if (!sprite) return nullptr;
    sprite->setFlipX(entry.boolForKey("flipx"));
    sprite->setFlipY(entry.boolForKey("flipy"));
    sprite->setPosition(stage::Vec2(static_cast<float>(entry.intForKey("x")),
                                    static_cast<float>(entry.intForKey("y"))));
    sprite->setVisible(!entry.boolForKey("hidden"));
    sprite->setScaleX(entry.floatForKey("scalex"));
    sprite->setScaleY(entry.floatForKey("scaley"));
    const int tag = entry.intForKey("tag");
    const int z = entry.intForKey("z");
    if (tag != 0)
        parent->addChild(sprite, z, tag);
    else
        parent->addChild(sprite, z);
    // The parent keeps the sprite alive from here on, so use the plain pointer while the sprite is
    // still its child.
    return sprite.get();
}

stage::SpriteBatchNode* PersonalApi::addBatchNode(const std::string& name, stage::Node* layer) {
    return addBatchNode(name, layer, 0, 0);
}

stage::SpriteBatchNode* PersonalApi::addBatchNode(const std::string& name, stage::Node* layer,
                                                  int z, int /*unused*/) {
    // `name` comes without extension: "pool" loads pool.png as the texture and pool.plist as the
    // frames.
    auto batch = stage::SpriteBatchNode::create(name + ".png", kDefaultBatchCapacity);
    addPlist(name);
    // A layer gives the sheet back when it is destroyed.
    if (auto* owner = dynamic_cast<stage::Layer*>(layer)) owner->recordSpriteSheet(name + ".plist");
    // Tested last, so a null result does not mean the frames are missing: the plist has been
    // requested by then, and recorded if `layer` is a Layer.
    if (!batch || !layer) return nullptr;
    layer->addChild(batch, z);
    return batch.get();
}

void PersonalApi::addPlist(const std::string& name) {
    stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + ".plist");
}

// Numbers are not padded, so leading zeros belong in the prefix: "bee000" and 3 give
// "bee0003.png". A name longer than 63 characters is cut to fit the buffer.
std::string PersonalApi::frameName(const char* prefix, int number) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%d.png", prefix, number);
    return buffer;
}

// `closeLoop` repeats the first name at the end: count 3 from start 5 gives 5, 6, 7, 5.
std::vector<std::string> PersonalApi::arrayOfFrameNames(int count, const char* prefix, int start,
                                                        bool closeLoop) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(frameName(prefix, start + i));
    if (closeLoop) names.push_back(frameName(prefix, start));
    return names;
}

// Counts up to n and back down to 2: n = 4 gives 1, 2, 3, 4, 3, 2. Frame 1 is not repeated at the
// end, so a looping animation does not show it twice in a row.
std::vector<std::string> PersonalApi::invertArrayFrameNames(int n, const char* prefix) {
    std::vector<std::string> names;
    // A single frame has no way back, so n = 1 gives an empty list rather than one name.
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
    // With `pingPong`, `start` and `closeLoop` are ignored and numbering begins at 1.
    FrameList frames = pingPong ? getInvertArrayFrames(count, prefix)
                                : getArrayOfFrames(count, prefix, start, closeLoop);
    return animateThenPause(frames, delay, pause, repeat);
}

stage::Ptr<stage::Action> PersonalApi::getReverseActionByArray(int count, const char* prefix,
                                                               float delay, float pause,
                                                               int repeat) {
    std::vector<std::string> names;
    // Counts down to 1, so count 3 plays 3, 2, 1.
    for (int i = count; i >= 1; --i) names.push_back(frameName(prefix, i));
    return animateThenPause(framesOf(names), delay, pause, repeat);
}

namespace {

// One design-size target kept for the scissored pixel test; the GL objects follow the context.
stage::Ptr<stage::Framebuffer>& pixelTarget() {
    // Returned by reference so that isHaveAlpha can fill the empty slot on first use; once the
    // reset hook has emptied it, the next test makes a new target.
    static stage::Ptr<stage::Framebuffer> target;
    static const stage::SingletonReset resetHook([] { target.reset(); });
    return target;
}

// All four channels must be non-zero, so an opaque pure red pixel (255, 0, 0, 255) reads as not
// solid.
bool solid(const stage::Color4B& p) {
    return p.r != 0 && p.g != 0 && p.b != 0 && p.a != 0;
}

// Draws `sprite` alone into `target` and reads one pixel; with `scissored`, clearing and
// drawing touch only that pixel. `inParentSpace` draws the sprite without its parents'
// transforms, so the point is in its parent's space.
bool drawAndRead(stage::Framebuffer* target, stage::Vec2 point, stage::Sprite* sprite,
                 bool scissored, bool inParentSpace = false) {
    stage::Renderer* renderer = stage::Director::getInstance()->getRenderer();
    if (!renderer || !target || !sprite) {
        stage::log("PersonalApi: pixel test without a renderer or a sprite reads as not solid");
        return false;
    }
    // Fractions are dropped, (12.9, 7.4) becoming (12, 7), so the one-pixel scissor and the read
    // below hit the same pixel.
    const float x = static_cast<float>(static_cast<int>(point.x));
    const float y = static_cast<float>(static_cast<int>(point.y));
    renderer->pushTarget(target);
    if (scissored) renderer->pushScissor(stage::Rect(x, y, 1, 1));
    // Wipes what an earlier test left in a reused target; where the sprite draws nothing, the
    // pixel then reads as zero and not solid.
    renderer->clear(stage::Color4F(0, 0, 0, 0));
    // Only the parents' transforms are chosen here; a sprite without a parent gets the identity in
    // either mode.
    stage::Node* parent = inParentSpace ? nullptr : sprite->getParent();
    sprite->visit(*renderer,
                  parent ? parent->nodeToWorldTransform() : stage::AffineTransform::identity(),
                  true);
    // Has to come before popTarget, while the off-screen target is still the one being read.
    // Scissor and target are then popped in the reverse order of their pushes.
    stage::Color4B pixel = renderer->readPixel(x, y);
    if (scissored) renderer->popScissor();
    renderer->popTarget();
    return solid(pixel);
}

// Matches the design size, so design coordinates serve directly as pixel coordinates.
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
        // In reverse with count 4, i = 1 picks frame 4 and i = 4 picks frame 1.
        int number = reverse != 0 ? count + 1 - i : i;
        auto frame = stage::SpriteFrameCache::getInstance()->spriteFrameByName(
            frameName(name.c_str(), number));
        // Missing frames are passed over without a log, which shortens the animation.
        if (frame) frames.push_back(frame);
    }
    auto animate = stage::Animate::create(stage::Animation::createWithSpriteFrames(frames, delay));
    // Actions already running on the node are not stopped, so a caller replacing an endless
    // animation has to stop that one first.
    if (forever)
        node->runAction(stage::RepeatForever::create(animate));
    else
        node->runAction(animate);
}

// Takes the point in world space. The target is made once and kept, and the scissor limits
// clearing and drawing to the tested pixel.
bool PersonalApi::isHaveAlpha(stage::Vec2 point, stage::Sprite* sprite) {
    stage::Ptr<stage::Framebuffer>& target = pixelTarget();
    if (!target) target = designSizeTarget();
    return drawAndRead(target.get(), point, sprite, true);
}

// The caller supplies the target, which must be large enough to contain the point in the parent's
// own coordinates.
bool PersonalApi::isHaveAlphaInParentSpace(stage::Framebuffer* target, stage::Vec2 point,
                                           stage::Sprite* sprite) {
    return drawAndRead(target, point, sprite, true, true);
}

// Makes a new target for each call and clears and draws all of it, which costs more than
// isHaveAlpha.
bool PersonalApi::isHaveAlphaFullTarget(stage::Vec2 point, stage::Sprite* sprite) {
    stage::Ptr<stage::Framebuffer> target = designSizeTarget();
    return drawAndRead(target.get(), point, sprite, false);
}
