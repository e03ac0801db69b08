/*
 * Draws textured triangles by gathering them into batches and sending a batch to GL when something
 * it depends on changes. drawTriangles() chooses fill, filter and shade, trims away what cannot
 * show, and appends to vertices_ and indices_; flush() turns these into GL calls on the top of the
 * targets_ stack. Code that changes target, scissor or pixels must flush first, because a batch
 * does not record them. The frame's opening clear can be held back until the first draw or flush,
 * so that a draw covering the whole screen can replace it.
 */
#include "stage/render/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "stage/base/Log.h"
#include "stage/render/CoverageClip.h"
#include "stage/render/CoverageFit.h"
#include "stage/render/GlContext.h"
#include "stage/render/Image.h"
#include "stage/render/TexelQuad.h"

namespace stage {

namespace {

constexpr GLuint kPosition = GlPrograms::kPosition, kColor = GlPrograms::kColor,
                 kTexCoord = GlPrograms::kTexCoord;
// Indices are 16 bits wide, so a batch's vertices must stay within what they can number.
constexpr size_t kMaxBatchVertices = 65535;

// Packs the four channels into one word so that colours compare in one step; opaque white is
// 0xffffffff.
uint32_t colorOf(const Vertex& v) {
    return static_cast<uint32_t>(v.r) | static_cast<uint32_t>(v.g) << 8 |
           static_cast<uint32_t>(v.b) << 16 | static_cast<uint32_t>(v.a) << 24;
}

// Pixel rectangle covered by a design rectangle of a target; may be empty.
Rect toPixels(const Rect& r, float sx, float sy) {
    // Edges are rounded, not the size, so rectangles that share an edge meet without gap or
    // overlap. At scale 1.5, x from 10 to 20.5 gives 15 to 30.75, hence pixels 15 to 31.
    const float x0 = std::floor(r.getMinX() * sx + 0.5f), y0 = std::floor(r.getMinY() * sy + 0.5f);
    const float x1 = std::floor(r.getMaxX() * sx + 0.5f), y1 = std::floor(r.getMaxY() * sy + 0.5f);
    return Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}

// Summed area of the triangles, in design units.
double areaOf(const Vertex* v, size_t count, const uint16_t* indices, size_t indexCount) {
    double area = 0;
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const uint16_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= count || b >= count || c >= count) continue;
        // Half the cross product of two sides: (0,0), (4,0), (0,3) gives 12 / 2 = 6. The absolute
        // value makes winding irrelevant.
        area += std::fabs((v[b].x - v[a].x) * (v[c].y - v[a].y) -
                          (v[c].x - v[a].x) * (v[b].y - v[a].y)) /
                2;
    }
    return area;
}

// Rectangles that do not meet give size 0, not a negative size, which glScissor would refuse:
// 0..10 and 20..30 give width max(0, 10 - 20) = 0.
Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    return Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(int frameWidth, int frameHeight,
                                               bool offscreenScreen) {
    if (GlContext::liveGeneration() == 0) {
        log("GlRenderer: no GL context");
        return nullptr;
    }
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    r->generation_ = GlContext::liveGeneration();
    if (!r->initGl()) return nullptr;
    if (offscreenScreen) r->screenFbo_ = Framebuffer::create(1, 1);  // sized below
    r->setFrameSize(frameWidth, frameHeight);
    // Checked only now because setFrameSize() may have replaced the 1x1 target with one that could
    // not be made.
    if (offscreenScreen && !r->screenFbo_) return nullptr;
    return r;
}

bool GlRenderer::initGl() {
    if (!programs_.init()) return false;
    es3_ = GlPrograms::isEs3Context();
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);

    Image white;
    white.width = white.height = 1;
    white.rgba = {255, 255, 255, 255};
    white_ = Texture2D::createWithImage(white, "<white>");
    return white_ != nullptr;
}

GlRenderer::~GlRenderer() {
    // GL reuses names, so under another context these numbers could belong to that context's own
    // objects.
    if (generation_ != GlContext::liveGeneration()) return;  // the context took them along
    programs_.release();
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

void GlRenderer::setFrameSize(int width, int height) {
    // What is queued was placed for the old size, so it goes out before the size changes.
    flush();
    frameW_ = std::max(1, width);
    frameH_ = std::max(1, height);
    if (screenFbo_ && (screenFbo_->width() != frameW_ || screenFbo_->height() != frameH_))
        screenFbo_ = Framebuffer::create(frameW_, frameH_);
    if (targets_.empty())
        targets_.push_back(screenTarget());
    else
        targets_[0] = screenTarget();
}

// A null framebuffer stands for the screen, which bindTarget() resolves at each bind; the entry
// thus stays valid when screenFbo_ is replaced.
GlRenderer::Target GlRenderer::screenTarget() const {
    return Target{nullptr, frameW_, frameH_, designSize_, {}};
}

void GlRenderer::beginFrame(const Size& designSize) {
    if (targets_.size() > 1) log("GlRenderer: %zu render targets left open", targets_.size() - 1);
    flush();
    // An empty size keeps the previous one: the view is a divisor in each pixel scale.
    if (designSize.width > 0 && designSize.height > 0) designSize_ = designSize;
    // Also drops scissors and targets that the last frame left open.
    targets_.assign(1, screenTarget());
    // Warm-up draws go out before the counters are reset and before the frame's clear, so they
    // neither show up in the counts nor touch the picture. At four a frame the 72 kinds take 18
    // frames.
    if (!warmUp_.done()) {
        const Target& t = targets_.back();
        warmUp_.drawSome(*this, t.pixelW / t.view.width, t.pixelH / t.view.height, 4);
        flush();
    }
    drawCalls_ = 0;
    pixelsShaded_ = 0;
    // Sent with the first draw unless that draw covers the screen with an opaque picture.
    if (fastPath_)
        frameClearPending_ = true;
    else
        clear(Color4F(0, 0, 0, 1));
}

// A tiling GPU would otherwise load the last frame's pixels, which the clear spares it; telling
// it they are not needed spares it the same.
void GlRenderer::skipPendingClear() {
    frameClearPending_ = false;
#ifndef __EMSCRIPTEN__  // WebGL 1 has no invalidation; there the context is never ES 3 either
    if (!es3_) return;
    bindTarget(targets_.front());
    // The window's own framebuffer names its colour buffer GL_COLOR, while a framebuffer object
    // names the attachment.
    const GLenum colour = screenFbo_ ? GL_COLOR_ATTACHMENT0 : GL_COLOR;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &colour);
#endif
}

void GlRenderer::sendPendingClear() {
    if (!frameClearPending_) return;
    // glClear obeys the scissor. pushScissor() and pushTarget() flush before they push, so this
    // clear still finds the screen unclipped and covers all of it.
    frameClearPending_ = false;
    bindTarget(targets_.front());  // nothing was pushed since the frame began
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::endFrame() {
    // In a frame that drew nothing this still sends the held-back clear, so the screen turns black
    // instead of keeping old pixels.
    flush();
    if (targets_.size() > 1) {
        log("GlRenderer: %zu render targets left open at the end of a frame", targets_.size() - 1);
        targets_.resize(1);
    }
    // Off screen no buffer swap hands the frame to the driver, which meanwhile keeps every
    // texture the pending frames used, deleted or not: memory would grow with each scene.
    if (screenFbo_) glFlush();
}

// Sets framebuffer, viewport and scissor together, as the last two are in pixels of this very
// target and would be wrong for another.
void GlRenderer::bindTarget(const Target& t) {
    GLuint fbo = 0;
    if (t.framebuffer)
        fbo = t.framebuffer->glName();
    else if (screenFbo_)
        fbo = screenFbo_->glName();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, t.pixelW, t.pixelH);
    applyScissor(t);
}

void GlRenderer::applyScissor(const Target& t) {
    if (t.scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = t.scissors.back();
    glEnable(GL_SCISSOR_TEST);
    // GL counts scissor rows from the bottom, and flush() maps design y = 0 to the bottom edge
    // too, so y needs no flip.
    glScissor(static_cast<GLint>(r.origin.x), static_cast<GLint>(r.origin.y),
              static_cast<GLsizei>(r.size.width), static_cast<GLsizei>(r.size.height));
}

void GlRenderer::clear(const Color4F& c) {
    // Draws queued earlier must land before the clear, or they would appear on top of it.
    flush();
    bindTarget(targets_.back());
    // Targets hold premultiplied colour: red at alpha 0.5 is written as (0.5, 0, 0, 0.5).
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::pushScissor(const Rect& designRect) {
    flush();
    Target& t = targets_.back();
    Rect px = toPixels(designRect, t.pixelW / t.view.width, t.pixelH / t.view.height);
    // Each entry is already cut to the one below it, so applying the top entry alone honours the
    // whole stack.
    if (!t.scissors.empty()) px = intersect(px, t.scissors.back());
    t.scissors.push_back(px);
}

void GlRenderer::popScissor() {
    flush();
    Target& t = targets_.back();
    if (!t.scissors.empty()) t.scissors.pop_back();
}

// The stack keeps the bare pointer, so the framebuffer must outlive the matching popTarget().
// Inside it one design unit is one pixel.
void GlRenderer::pushTarget(Framebuffer* target) {
    flush();
    if (!target) {
        log("GlRenderer: no render target to draw into");
        targets_.push_back(targets_.back());  // keeps push and pop balanced
        return;
    }
    const Size view(static_cast<float>(target->width()), static_cast<float>(target->height()));
    targets_.push_back(Target{target, target->width(), target->height(), view, {}});
}

void GlRenderer::popTarget() {
    flush();
    // The bottom entry, the screen, stays: the other methods read targets_.back() without
    // checking.
    if (targets_.size() > 1) targets_.pop_back();
}

unsigned GlRenderer::textureName(Texture2D* texture) {
    return texture ? texture->glName() : white_->glName();
}

// Judges by the bounding box of all vertices and needs at least one. In a view 480 wide, a draw
// from x = 480 to 500 only touches the edge and is dropped; a box of zero width or height covers
// no pixels.
bool GlRenderer::cannotShow(const Vertex* v, size_t count) const {
    // Premultiplied in the shader, a vertex at opacity 0 adds nothing in either blend mode.
    bool transparent = true;
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (size_t i = 0; i < count; ++i) {
        transparent = transparent && v[i].a == 0;
        x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
    }
    if (transparent) return true;
    const Size& view = targets_.back().view;
    return x1 <= 0 || y1 <= 0 || x0 >= view.width || y0 >= view.height || x0 == x1 || y0 == y1;
}

GlRenderer::Fill GlRenderer::fillFor(Texture2D* texture, const Vertex* v, size_t count,
                                     BlendMode blend, bool nearest) const {
    // Additive draws need blending even where the picture is opaque, so this comes before the
    // opacity tests.
    if (blend == BlendMode::Additive) return Fill::Add;
    if (!fastPath_) return Fill::Blend;
    for (size_t i = 0; i < count; ++i)
        if (v[i].a != 255) return Fill::Blend;
    if (!texture || texture->isOpaque()) return Fill::Opaque;
    // Opaque where every texel the draw samples is: those under its texture coordinates and,
    // filtered, half a texel around them.
    float u0 = v[0].u, u1 = v[0].u, t0 = v[0].v, t1 = v[0].v;
    for (size_t i = 1; i < count; ++i) {
        u0 = std::min(u0, v[i].u), u1 = std::max(u1, v[i].u);
        t0 = std::min(t0, v[i].v), t1 = std::max(t1, v[i].v);
    }
    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    const float margin = nearest ? 0.f : 0.5f;
    // Past the picture's edge the filter reads the edge texels again.
    auto lo = [margin](float f, float size) {
        // First texel touched. For u = 0.25 in a picture 64 wide, filtered: floor(16 - 0.5 +
        // 0.001) = 15; nearest gives 16. The 0.001 keeps rounding noise from taking in a
        // neighbour.
        return static_cast<int>(std::clamp(std::floor(f * size - margin + 1e-3f), 0.f, size - 1));
    };
    // End of the range, one past the last texel. For u = 0.5 at width 64, filtered: ceil(32 + 0.5
    // - 0.001) = 33; nearest gives 32.
    auto hi = [margin](float f, float size) {
        return static_cast<int>(std::clamp(std::ceil(f * size + margin - 1e-3f), 1.f, size));
    };
    return texture->coverage().opaqueIn(lo(u0, tw), lo(t0, th), hi(u1, tw), hi(t1, th))
               ? Fill::Opaque
               : Fill::Blend;
}

bool GlRenderer::texelPerPixel(Texture2D* texture, const Vertex* v, size_t count) const {
    if (!fastPath_ || count != 4) return false;
    // A null texture is drawn with white_, so both spellings must answer alike.
    if (!texture || texture == white_.get()) return true;  // one white texel: any filter
    const Target& t = targets_.back();
    return isTexelPerPixel(v, count, t.pixelW / t.view.width, t.pixelH / t.view.height,
                           static_cast<float>(texture->getPixelsWide()),
                           static_cast<float>(texture->getPixelsHigh()));
}

Shade GlRenderer::shadeFor(const Vertex* v, size_t count, const uint16_t* indices,
                           size_t indexCount) const {
    if (!fastPath_) return Shade::Smooth;
    const uint32_t white = 0xffffffffu;
    bool untinted = true;
    // Looks at every vertex, whether or not an index uses it, and stops at the first that is not
    // opaque white.
    for (size_t i = 0; i < count && untinted; ++i) untinted = colorOf(v[i]) == white;
    if (untinted) return Shade::Untinted;
    // Flat only where each triangle has one colour: interpolating it would give that colour.
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const uint16_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= count || b >= count || c >= count) continue;  // dropped when batched
        const uint32_t ca = colorOf(v[a]);
        // Two triangles of different colours can still be Flat when they share no vertex; a shared
        // one would give a triangle mixed colours.
        if (colorOf(v[b]) != ca || colorOf(v[c]) != ca) return Shade::Smooth;
    }
    return Shade::Flat;
}

// Fill, filter and shade are settled on the vertices as given, before any trimming, because
// texelPerPixel() accepts four vertices only. The data is copied into the batch, so the caller's
// arrays need not outlive the call.
void GlRenderer::drawTriangles(Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                               const uint16_t* indices, size_t indexCount, BlendMode blend) {
    if (!vertices || vertexCount == 0 || !indices || indexCount == 0) return;
    if (vertexCount > kMaxBatchVertices) {
        log("GlRenderer: %zu vertices in one draw; skipped", vertexCount);
        return;
    }
    // Returning here leaves a held-back clear pending, so a later draw can still take its place.
    if (fastPath_ && cannotShow(vertices, vertexCount)) return;
    const unsigned name = textureName(texture);
    if (!name) return;  // undecodable picture: draws nothing
    Texture2D* picture = texture ? texture : white_.get();
    const bool nearest = texelPerPixel(texture, vertices, vertexCount);
    const Fill fill = fillFor(picture, vertices, vertexCount, blend, nearest);
    // The first draw that gets this far settles the clear. Only an opaque, unclipped draw on the
    // screen itself may replace it, and opaque draws are not trimmed below, so the cover stays
    // complete.
    if (frameClearPending_) {
        const Size& view = targets_.back().view;
        if (fill == Fill::Opaque && targets_.size() == 1 && targets_.back().scissors.empty() &&
            coversView(vertices, vertexCount, indices, indexCount, view.width, view.height))
            skipPendingClear();  // every pixel is written over
        else
            sendPendingClear();
    }
    // Shade's values run from least to most general, which lets std::max pick the batch's shade
    // further down; reordering the enum would break that.
    const Shade shade = shadeFor(vertices, vertexCount, indices, indexCount);
    // A picture on whole pixels with transparent surroundings is drawn only where it shows
    // (filtered ones are left whole: their texture coordinates would round differently).
    if (nearest && texture && fill != Fill::Opaque) {
        const Fit fit = fitToCoverage(vertices, vertexCount, indices, indexCount,
                                      static_cast<float>(texture->getPixelsWide()),
                                      static_cast<float>(texture->getPixelsHigh()),
                                      texture->coverage(), &fitVertices_, &fitIndices_);
        if (fit == Fit::Nothing) return;
        if (fit == Fit::Cut) {
            // From here the draw reads fitVertices_ and fitIndices_, which must stay untouched
            // until they are copied into the batch.
            vertices = fitVertices_.data(), vertexCount = fitVertices_.size();
            indices = fitIndices_.data(), indexCount = fitIndices_.size();
        }
    } else if (texture && fill != Fill::Opaque && fastPath_) {
        // Filtered, it is kept to where it shows by scissors instead: cut triangles would
        // interpolate its texture coordinates a little differently.
        const Target& t = targets_.back();
        const Fit fit = clipToCoverage(
            vertices, vertexCount, indices, indexCount, t.pixelW / t.view.width,
            t.pixelH / t.view.height, static_cast<float>(texture->getPixelsWide()),
            static_cast<float>(texture->getPixelsHigh()), texture->coverage(), &pieces_);
        if (fit == Fit::Nothing) return;
        if (fit == Fit::Cut) {
            // Scissors hold for a whole GL draw call, so this draw cannot share a batch with
            // others.
            drawInPieces(name, fill, shade, vertices, vertexCount, indices, indexCount);
            return;
        }
    }
    const Target& into = targets_.back();
    // Design area times both scales: 100 square units at 2 by 2 pixels per unit count as 400.
    // Parts outside the view or scissor are counted too.
    if (countingPixels_)
        pixelsShaded_ += areaOf(vertices, vertexCount, indices, indexCount) *
                         (into.pixelW / into.view.width) * (into.pixelH / into.view.height);
    // One GL call has one texture, blend mode and filter. The size test keeps indices in 16 bits:
    // 65000 queued vertices and 600 more would make 65600, so the queue goes first.
    if (name != batchTexture_ || fill != batchFill_ || nearest != batchNearest_ ||
        vertices_.size() + vertexCount > kMaxBatchVertices)
        flush();
    batchTexture_ = name;
    batchFill_ = fill;
    batchNearest_ = nearest;
    // A batch is drawn with the most general shade any of its draws needs.
    batchShade_ = vertices_.empty() ? shade : std::max(batchShade_, shade);
    // Indices count from the draw's own first vertex; with 8 vertices queued, its index 2 becomes
    // 10.
    const auto base = static_cast<uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (size_t i = 0; i < indexCount; ++i) {
        if (indices[i] >= vertexCount) continue;  // a bad index would read past the batch
        indices_.push_back(static_cast<uint16_t>(base + indices[i]));
    }
}

// Adds the pixels of pieces_ that the draw's bounds reach to the count.
void GlRenderer::countPieces(const Vertex* vertices, size_t vertexCount) {
    float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
    for (size_t i = 1; i < vertexCount; ++i) {
        x0 = std::min(x0, vertices[i].x), x1 = std::max(x1, vertices[i].x);
        y0 = std::min(y0, vertices[i].y), y1 = std::max(y1, vertices[i].y);
    }
    const Target& t = targets_.back();
    const float sx = t.pixelW / t.view.width, sy = t.pixelH / t.view.height;
    for (const PixelRect& p : pieces_) {
        // Pieces are in pixels and the bounds in design units, hence the scaling. A piece from 10
        // to 30 and a draw from x = 8 to 12 at scale 2 overlap from 16 to 24, so w = 8.
        const double w = std::min<double>(p.x1, x1 * sx) - std::max<double>(p.x0, x0 * sx);
        const double h = std::min<double>(p.y1, y1 * sy) - std::max<double>(p.y0, y0 * sy);
        if (w > 0 && h > 0) pixelsShaded_ += w * h;
    }
}

// One batch of its own, drawn once inside each of pieces_.
void GlRenderer::drawInPieces(unsigned name, Fill fill, Shade shade, const Vertex* vertices,
                              size_t vertexCount, const uint16_t* indices, size_t indexCount) {
    // flush() draws in pieces whenever pieces_ is not empty, so the list is set aside while the
    // earlier batch goes out and put back for this draw.
    std::vector<PixelRect> pieces;
    pieces.swap(pieces_);  // flushing the batch before draws it whole
    flush();
    pieces.swap(pieces_);
    if (countingPixels_) countPieces(vertices, vertexCount);
    batchTexture_ = name;
    batchFill_ = fill;
    batchNearest_ = false;
    batchShade_ = shade;
    vertices_.assign(vertices, vertices + vertexCount);
    indices_.assign(indices, indices + indexCount);
    // Sent at once, which also empties pieces_, so the next batch is drawn whole again.
    flush();
}

void GlRenderer::fillRect(const AffineTransform& world, const Rect& local, const Color4B& color) {
    const Vec2 corners[4] = {world.apply(Vec2(local.getMinX(), local.getMinY())),
                             world.apply(Vec2(local.getMaxX(), local.getMinY())),
                             world.apply(Vec2(local.getMinX(), local.getMaxY())),
                             world.apply(Vec2(local.getMaxX(), local.getMaxY()))};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].x = corners[i].x;
        v[i].y = corners[i].y;
        v[i].r = color.r;
        v[i].g = color.g;
        v[i].b = color.b;
        v[i].a = color.a;
        // The middle of the single white texel.
        v[i].u = v[i].v = 0.5f;
    }
    // Corners run bottom left, bottom right, top left, top right, so the two triangles share the
    // diagonal from 1 to 2.
    static const uint16_t idx[6] = {0, 1, 2, 1, 3, 2};
    drawTriangles(white_.get(), v, 4, idx, 6, BlendMode::Normal);
}

// Buffer storage grows and is kept: allocating it anew for every batch costs page faults once
// batches pass the allocator's threshold for fresh pages.
void GlRenderer::upload(unsigned target, unsigned buffer, size_t* capacity, const void* data,
                        size_t bytes) {
    glBindBuffer(target, buffer);
    // Grows to at least double: from 1000 bytes, a need of 1200 gives 2000 and a need of 5000
    // gives 5000. The null pointer below reserves storage without filling it.
    if (bytes > *capacity) {
        *capacity = std::max(bytes, *capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(*capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

void GlRenderer::flush() {
    sendPendingClear();
    if (indices_.empty()) {
        vertices_.clear();
        return;
    }
    const Target& t = targets_.back();
    bindTarget(t);
    // Maps the view to GL's -1..1: in a view 480 wide, x = 0 gives -1 and x = 480 gives 480 * 2 /
    // 480 - 1 = 1. The white texel takes the program that reads no texture.
    programs_.use(batchShade_, batchTexture_ != white_->glName(), 2.f / t.view.width,
                  2.f / t.view.height, -1.f, -1.f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    // The filter is stored with the texture, and one picture may be drawn both ways, so it is set
    // for each batch.
    const GLint filter = batchNearest_ ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    if (batchFill_ == Fill::Opaque) {
        glDisable(GL_BLEND);
    } else {
        // Colours come premultiplied, so the source factor is 1 in both modes. In the normal one,
        // a source alpha of 0.5 keeps half of what lies beneath.
        glEnable(GL_BLEND);
        if (batchFill_ == Fill::Add)
            glBlendFunc(GL_ONE, GL_ONE);
        else
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDisable(GL_DEPTH_TEST);
    // A mirroring transform reverses the winding of triangles, which culling would then drop.
    glDisable(GL_CULL_FACE);

    upload(GL_ARRAY_BUFFER, vbo_, &vboBytes_, vertices_.data(), vertices_.size() * sizeof(Vertex));
    upload(GL_ELEMENT_ARRAY_BUFFER, ibo_, &iboBytes_, indices_.data(), indices_.size() * 2);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kColor);
    glEnableVertexAttribArray(kTexCoord);
    // With a buffer bound, the last argument is an offset into it, not an address; upload() left
    // vbo_ bound for this.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    // GL_TRUE scales the bytes 0..255 to 0..1 for the shader.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    const auto indexCount = static_cast<GLsizei>(indices_.size());
    if (pieces_.empty()) {
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
    } else {
        drawPieces(t, indexCount);
    }
    // Clearing keeps the vectors' memory for the next batch.
    vertices_.clear();
    indices_.clear();
}

void GlRenderer::drawPieces(const Target& t, int indexCount) {
    glEnable(GL_SCISSOR_TEST);
    Rect bounds(0, 0, static_cast<float>(t.pixelW), static_cast<float>(t.pixelH));
    if (!t.scissors.empty()) bounds = intersect(bounds, t.scissors.back());
    for (const PixelRect& p : pieces_) {
        // Pieces know nothing of the scissor stack, so each is cut to the active scissor and the
        // target; otherwise it would draw outside them.
        const Rect r = intersect(
            bounds, Rect(static_cast<float>(p.x0), static_cast<float>(p.y0),
                         static_cast<float>(p.x1 - p.x0), static_cast<float>(p.y1 - p.y0)));
        if (r.size.width <= 0 || r.size.height <= 0) continue;
        glScissor(static_cast<GLint>(r.origin.x), static_cast<GLint>(r.origin.y),
                  static_cast<GLsizei>(r.size.width), static_cast<GLsizei>(r.size.height));
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
    }
    pieces_.clear();
    // The loop overwrote GL's scissor, so the target's own is put back.
    applyScissor(t);
}

// Takes design coordinates: in a target 960 pixels wide with a view of 480, x = 10.6 reads column
// 21. The bytes come back premultiplied as stored, unlike those of readTargetPixels(), and a point
// outside gives a default colour.
Color4B GlRenderer::readPixel(float x, float y) {
    flush();
    const Target& t = targets_.back();
    const int px = static_cast<int>(std::floor(x * t.pixelW / t.view.width));
    const int py = static_cast<int>(std::floor(y * t.pixelH / t.view.height));
    if (px < 0 || py < 0 || px >= t.pixelW || py >= t.pixelH) return Color4B();
    bindTarget(t);
    uint8_t p[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(px, py, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return Color4B(p[0], p[1], p[2], p[3]);
}

std::vector<uint8_t> GlRenderer::readTargetPixels(int* width, int* height) {
    flush();
    const Target& t = targets_.back();
    bindTarget(t);
    const int w = t.pixelW, h = t.pixelH;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    const size_t row = static_cast<size_t>(w) * 4;
    // GL returns the bottom row first. With h = 3, output row 0 copies row 2 and output row 2
    // copies row 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(bottomUp.data() + (h - 1 - y) * row, row, topDown.data() + y * row);
    Image::unpremultiply(topDown.data(), topDown.size() / 4);
    if (width) *width = w;
    if (height) *height = h;
    return topDown;
}

bool GlRenderer::saveScreenshot(const std::string& path) {
    // Must come before the push, or the queued draws would land on the screen instead of their own
    // target.
    flush();
    // A copy of the bottom entry makes the screen the target being read, even while other targets
    // are open; popping it brings them back.
    targets_.push_back(targets_.front());
    targets_.back().scissors.clear();
    int w = 0, h = 0;
    const auto px = readTargetPixels(&w, &h);
    targets_.pop_back();
    return Image::savePng(path, w, h, px.data());
}

bool GlRenderer::saveTarget(Framebuffer& target, const std::string& path) {
    // Pushing flushes first, so draws already queued for this framebuffer are in the saved
    // picture.
    pushTarget(&target);
    int w = 0, h = 0;
    const auto px = readTargetPixels(&w, &h);
    popTarget();
    return Image::savePng(path, w, h, px.data());
}

}  // namespace stage
