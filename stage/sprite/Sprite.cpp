/*
 * Holds a texture and a rectangle of it, and draws them as one quad. The create functions that are
 * given a picture end in createWithTexture() with a rectangle, and changes of picture end in
 * setTextureRect(), which keeps the content size equal to the rectangle's. draw() gets local
 * corners from quadVertices(), moves them to world space and hands them to the renderer.
 */
#include "stage/sprite/Sprite.h"

#include "stage/base/Log.h"
#include "stage/render/Renderer.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"

namespace stage {

namespace {

// Two triangles sharing the diagonal from bottom right to top left, both counter-clockwise in
// local space. The numbers rely on the corner order of quadVertices().
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

}  // namespace

Sprite::Sprite() {
    anchor_ = Vec2(0.5f, 0.5f);
}

Ptr<Sprite> Sprite::create() {
    return std::make_shared<Sprite>();
}

Ptr<Sprite> Sprite::create(const std::string& file) {
    auto tex = TextureCache::getInstance()->addImage(file);
    if (!tex) {
        log("Sprite: cannot make a sprite of \"%s\"", file.c_str());
        return nullptr;
    }
    return createWithTexture(tex);
}

Ptr<Sprite> Sprite::create(const std::string& file, const Rect& rect) {
    auto tex = TextureCache::getInstance()->addImage(file);
    if (!tex) {
        log("Sprite: cannot make a sprite of \"%s\"", file.c_str());
        return nullptr;
    }
    return createWithTexture(tex, rect);
}

Ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    auto frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sheet frame \"%s\"", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Ptr<Sprite> Sprite::createWithSpriteFrame(const Ptr<SpriteFrame>& frame) {
    if (!frame) {
        log("Sprite: no frame given");
        return nullptr;
    }
    return createWithTexture(frame->getTexture(), frame->getRect());
}

Ptr<Sprite> Sprite::createWithTexture(const Ptr<Texture2D>& texture) {
    if (!texture) {
        log("Sprite: no texture given");
        return nullptr;
    }
    return createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

Ptr<Sprite> Sprite::createWithTexture(const Ptr<Texture2D>& texture, const Rect& rect) {
    if (!texture) {
        log("Sprite: no texture given");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->setTexture(texture, rect);
    return sprite;
}

void Sprite::setTexture(const Ptr<Texture2D>& texture, const Rect& rect) {
    texture_ = texture;
    setTextureRect(rect);
}

void Sprite::setTexture(const Ptr<Texture2D>& texture) {
    // A null texture clears the picture: the rectangle and the content size become empty, and
    // draw() then returns early.
    setTexture(texture, texture ? Rect(Vec2(), texture->getContentSize()) : Rect());
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(const Ptr<SpriteFrame>& frame) {
    if (!frame) {
        log("Sprite: setDisplayFrame without a frame; picture kept");
        return;
    }
    setTexture(frame->getTexture(), frame->getRect());
}

Ptr<SpriteFrame> Sprite::displayFrame() const {
    if (!texture_) return nullptr;
    return SpriteFrame::create(texture_, rect_);
}

bool Sprite::isFrameDisplayed(const Ptr<SpriteFrame>& frame) const {
    // Compares texture identity and rectangle, not the frame object, because displayFrame() asks
    // for a frame anew on each call.
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_;
}

void Sprite::quadVertices(Vertex v[4]) const {
    const Size& size = getContentSize();
    // Without a texture the coordinates stay 0, and the positions and colours are still filled in.
    float u0 = 0, u1 = 0, vTop = 0, vBottom = 0;
    if (texture_) {
        const float tw = static_cast<float>(texture_->getPixelsWide());
        const float th = static_cast<float>(texture_->getPixelsHigh());
        u0 = rect_.getMinX() / tw;
        u1 = rect_.getMaxX() / tw;
        // The rectangle counts y from the top, so its smallest y is the picture's top edge. For y
        // 32 and height 64 in a texture 256 high, vTop is 0.125 and vBottom 0.375; with bottom-up
        // rows they become 0.875 and 0.625.
        vTop = rect_.getMinY() / th;
        vBottom = rect_.getMaxY() / th;
        if (texture_->isFlippedY()) {  // rows stored bottom-up
            vTop = 1 - vTop;
            vBottom = 1 - vBottom;
        }
    }
    // Flipping swaps texture coordinates and leaves positions alone, so the quad covers the same
    // area.
    if (isFlipX()) std::swap(u0, u1);
    if (isFlipY()) std::swap(vTop, vBottom);
    const Color3B c = getDisplayedColor();
    const uint8_t a = getDisplayedOpacity();
    // All four arrays list bottom left, bottom right, top left, top right. kQuadIndices and
    // ProgressTimer, which reads corners 0, 1 and 2 for its ranges, depend on this order.
    const float xs[4] = {0, size.width, 0, size.width};
    const float ys[4] = {0, 0, size.height, size.height};
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {vBottom, vBottom, vTop, vTop};
    for (int i = 0; i < 4; ++i) v[i] = Vertex{xs[i], ys[i], c.r, c.g, c.b, a, us[i], vs[i]};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    // Fully faded out it would add nothing but its fill cost (flashes, dimmers at rest).
    if (getDisplayedOpacity() == 0) return;
    Vertex v[4];
    quadVertices(v);
    for (Vertex& p : v) {
        // The corners are transformed here, as drawTriangles() is given no transform.
        const Vec2 w = world.apply(Vec2(p.x, p.y));
        p.x = w.x;
        p.y = w.y;
    }
    renderer.drawTriangles(texture_.get(), v, 4, kQuadIndices, 6, blend_);
}

}  // namespace stage
