/*
 * Sends drawing into an off-screen framebuffer by pushing it on the renderer's target stack and
 * popping it afterwards. begin() and end() keep depth_ in step with those pushes, and clear() uses
 * the same pair, so it also works inside an open one. The sprite child shows the framebuffer's own
 * texture.
 */
#include "stage/sprite/RenderTexture.h"

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"
#include "stage/render/GlRenderer.h"

namespace stage {

Ptr<RenderTexture> RenderTexture::create(int width, int height) {
    auto fb = Framebuffer::create(width, height);
    if (!fb) {
        log("RenderTexture: cannot make a %dx%d picture", width, height);
        return nullptr;
    }
    auto rt = std::make_shared<RenderTexture>();
    rt->framebuffer_ = fb;
    rt->sprite_ = Sprite::createWithTexture(fb->texture());
    // A sprite is anchored at its centre by default; this puts the picture's bottom left on the
    // node's origin.
    rt->sprite_->setAnchorPoint(Vec2(0, 0));
    rt->addChild(rt->sprite_);
    rt->setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return rt;
}

Renderer* RenderTexture::renderer() const {
    Renderer* r = Director::getInstance()->getRenderer();
    if (!r) log("RenderTexture: no renderer attached to the director");
    return r;
}

bool RenderTexture::begin() {
    Renderer* r = renderer();
    if (!r) return false;
    r->pushTarget(framebuffer_.get());
    // Counted only after the push, so a begin() that failed leaves end() nothing to pop. Pairs may
    // nest.
    ++depth_;
    return true;
}

bool RenderTexture::beginWithClear(float red, float green, float blue, float alpha) {
    if (!begin()) return false;
    renderer()->clear(Color4F(red, green, blue, alpha));
    return true;
}

void RenderTexture::end() {
    if (depth_ == 0) {
        log("RenderTexture: end() without begin()");
        return;
    }
    --depth_;
    if (Renderer* r = renderer()) r->popTarget();
}

void RenderTexture::clear(float red, float green, float blue, float alpha) {
    if (!begin()) return;
    renderer()->clear(Color4F(red, green, blue, alpha));
    end();
}

void RenderTexture::visit(Node& node) {
    Renderer* r = renderer();
    if (!r) return;
    if (depth_ == 0) log("RenderTexture: visit outside begin()/end() draws on the current target");
    // The node lands in the picture where it stands on stage; this RenderTexture's own position
    // plays no part. A node without a parent starts from the identity transform.
    const AffineTransform parent =
        node.getParent() ? node.getParent()->nodeToWorldTransform() : AffineTransform();
    node.visit(*r, parent, true);
}

Color4B RenderTexture::readPixel(float x, float y) {
    Renderer* r = renderer();
    if (!r) return Color4B();
    // Pushed and popped within this call, so depth_ stays untouched and an open begin() carries on
    // afterwards.
    r->pushTarget(framebuffer_.get());
    const Color4B c = r->readPixel(x, y);
    r->popTarget();
    return c;
}

bool RenderTexture::saveToFile(const std::string& path) {
    auto* gl = dynamic_cast<GlRenderer*>(Director::getInstance()->getRenderer());
    if (!gl) {
        log("RenderTexture: cannot save %s without the GL renderer", path.c_str());
        return false;
    }
    const std::string full =
        !path.empty() && path[0] == '/' ? path : FileUtils::getInstance()->getWritablePath() + path;
    return gl->saveTarget(*framebuffer_, full);
}

}  // namespace stage
