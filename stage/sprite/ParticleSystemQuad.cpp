/*
 * Emits, ages and draws particles configured by a plist file. After a successful load, update()
 * runs each frame: it adds particles at the emission rate, stops emitting when the duration is
 * over, then moves the living ones and drops the dead. draw() turns each survivor into a textured
 * quad and sends all of them in one call. Particles keep the emitter's world position at birth, so
 * moving the node does not drag along those already emitted.
 */
#include "stage/sprite/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>

#include "stage/base/Log.h"
#include "stage/io/Plist.h"
#include "stage/render/Renderer.h"
#include "stage/render/TextureCache.h"

namespace stage {

namespace {

constexpr float kPi = 3.14159265358979f;
// Four vertices a particle must fit one 16-bit indexed batch.
constexpr size_t kParticleLimit = 16000;

std::string besideFile(const std::string& file, const std::string& name) {
    // "fx/fire.plist" with "dot.png" gives "fx/dot.png"; a plist path without a slash leaves the
    // name unchanged.
    const auto slash = file.find_last_of('/');
    return slash == std::string::npos ? name : file.substr(0, slash + 1) + name;
}

}  // namespace

ParticleSystemQuad::ParticleSystemQuad() {
    anchor_ = Vec2(0.5f, 0.5f);
}

Ptr<ParticleSystemQuad> ParticleSystemQuad::create(const std::string& plist) {
    auto ps = std::make_shared<ParticleSystemQuad>();
    if (!ps->initWithFile(plist)) return nullptr;
    return ps;
}

bool ParticleSystemQuad::initWithFile(const std::string& plist) {
    const Dictionary d = Plist::loadFile(plist);
    if (d.empty() || !d.hasKey("maxParticles")) {
        log("ParticleSystemQuad: %s is not a particle file", plist.c_str());
        return false;
    }
    const int max = d.intForKey("maxParticles");
    if (max < 0) log("ParticleSystemQuad: %s has negative maxParticles", plist.c_str());
    // Negative counts become 0, which emits nothing. The cap of 16000 particles makes 64000
    // vertices, within the 65536 a 16-bit index can address.
    maxParticles_ = std::min(kParticleLimit, static_cast<size_t>(std::max(0, max)));
    if (static_cast<size_t>(std::max(0, max)) > kParticleLimit)
        log("ParticleSystemQuad: %s asks for %d particles; capped at %zu", plist.c_str(), max,
            kParticleLimit);
    // A missing duration becomes -1, and update() stops the system only for durations of 0 or
    // more, so it then emits without end.
    duration_ = d.hasKey("duration") ? d.floatForKey("duration") : -1;
    emissionRate_ = std::max(0.f, d.floatForKey("emissionRate"));
    life_ = d.floatForKey("life");
    lifeVar_ = d.floatForKey("lifeVar");
    speed_ = d.floatForKey("speed");
    speedVar_ = d.floatForKey("speedVar");
    angle_ = d.floatForKey("angle");
    angleVar_ = d.floatForKey("angleVar");
    gravity_ = Vec2(d.floatForKey("gravityX"), d.floatForKey("gravityY"));
    posVar_ = Vec2(d.floatForKey("posVarX"), d.floatForKey("posVarY"));
    startSize_ = d.floatForKey("startSize");
    startSizeVar_ = d.floatForKey("startSizeVar");
    endSize_ = d.floatForKey("endSize");
    endSizeVar_ = d.floatForKey("endSizeVar");
    static const char* const channels[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int c = 0; c < 4; ++c) {
        const std::string ch = channels[c];
        startColor_[c] = d.floatForKey("startColor" + ch);
        startColorVar_[c] = d.floatForKey("startColorVar" + ch);
        endColor_[c] = d.floatForKey("endColor" + ch);
        endColorVar_[c] = d.floatForKey("endColorVar" + ch);
    }
    blend_ = d.boolForKey("additive") ? BlendMode::Additive : BlendMode::Normal;
    const std::string& tex = d.stringForKey("textureFileName");
    // A missing texture does not fail the load: texture_ stays null and the system still runs.
    if (!tex.empty()) texture_ = TextureCache::getInstance()->addImage(besideFile(plist, tex));
    if (!texture_)
        log("ParticleSystemQuad: texture \"%s\" of %s is missing; drawing plain squares",
            tex.c_str(), plist.c_str());
    // Reserving the maximum up front keeps emission from reallocating the vector.
    particles_.reserve(maxParticles_);
    scheduleUpdate();
    return true;
}

float ParticleSystemQuad::random11() {
    rng_ ^= rng_ << 13;  // xorshift32
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Scales the 32-bit state to about -1 to 1. The state must never be 0, because the shifts
    // would then return 0 for good. Every call advances it, so reordering the calls in
    // addParticle() changes the values each property gets.
    return static_cast<float>(rng_) / 2147483647.5f - 1.f;
}

void ParticleSystemQuad::resetSystem() {
    // Restarts from nothing, discarding living particles, whereas stopSystem() lets them live out
    // their time.
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystemQuad::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystemQuad::addParticle() {
    Particle p;
    p.life = std::max(0.f, life_ + lifeVar_ * random11());
    p.pos = Vec2(posVar_.x * random11(), posVar_.y * random11());
    // The node's origin in world space at this moment; draw() uses it to undo later movement of
    // the node.
    p.birth = nodeToWorldTransform().apply(Vec2());
    for (int c = 0; c < 4; ++c) {
        const float start = std::clamp(startColor_[c] + startColorVar_[c] * random11(), 0.f, 1.f);
        const float end = std::clamp(endColor_[c] + endColorVar_[c] * random11(), 0.f, 1.f);
        p.color[c] = start;
        // Change per second: from 1 to 0 over a life of 2 s is -0.5. A zero life gets no change,
        // which avoids dividing by zero.
        p.deltaColor[c] = p.life > 0 ? (end - start) / p.life : 0;
    }
    const float startSize = std::max(0.f, startSize_ + startSizeVar_ * random11());
    const float endSize = std::max(0.f, endSize_ + endSizeVar_ * random11());
    p.size = startSize;
    p.deltaSize = p.life > 0 ? (endSize - startSize) / p.life : 0;
    // Degrees to radians; 0 points along +x and 90 along +y.
    const float a = (angle_ + angleVar_ * random11()) * kPi / 180.f;
    const float speed = speed_ + speedVar_ * random11();
    p.velocity = Vec2(std::cos(a), std::sin(a)) * speed;
    particles_.push_back(p);
}

void ParticleSystemQuad::update(float dt) {
    if (active_ && emissionRate_ > 0) {
        const float rate = 1.f / emissionRate_;
        // Time builds up only below the particle limit, so a full system does not save up a burst
        // for when room appears. At 10 particles per second the interval is 0.1 s: a first dt of
        // 0.25 emits two and carries 0.05 over.
        if (particles_.size() < maxParticles_) emitCounter_ += dt;
        while (particles_.size() < maxParticles_ && emitCounter_ > rate) {
            addParticle();
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        if (duration_ >= 0 && elapsed_ > duration_) stopSystem();
    } else if (active_) {
        // With an emission rate of 0 the clock still runs, so a finite duration ends and automatic
        // removal can follow.
        elapsed_ += dt;
        if (duration_ >= 0 && elapsed_ > duration_) stopSystem();
    }

    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last particle fills the gap, which makes removal cheap but does not keep order.
            // The index stays put because the particle moved in has not been updated yet.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes before position, so gravity already affects this frame's movement.
        p.velocity += gravity_ * dt;
        p.pos += p.velocity * dt;
        for (int c = 0; c < 4; ++c)
            p.color[c] = std::clamp(p.color[c] + p.deltaColor[c] * dt, 0.f, 1.f);
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        ++i;
    }

    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        // Removal may drop the last outside reference, so the node holds itself until the call has
        // returned.
        Ptr<Node> keep = self();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystemQuad::draw(Renderer& renderer, const AffineTransform& world) {
    if (particles_.empty()) return;
    vertices_.clear();
    indices_.clear();
    const Vec2 origin = world.apply(Vec2());
    const uint8_t opacity = getDisplayedOpacity();
    for (const Particle& p : particles_) {
        // An emitter born at x = 100 and now at 150 gives a shift of -50, which cancels the move.
        // Rotation and scale are not cancelled: the corners pass through the current world
        // transform.
        const Vec2 shift = p.birth - origin;  // where the emitter was at birth
        const float h = p.size / 2;
        const Vec2 corners[4] = {Vec2(p.pos.x - h, p.pos.y - h), Vec2(p.pos.x + h, p.pos.y - h),
                                 Vec2(p.pos.x - h, p.pos.y + h), Vec2(p.pos.x + h, p.pos.y + h)};
        // The corners with lower y take v = 1, as texture rows are stored from the top.
        static const float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
        // Index of this quad's first vertex: 0, 4, 8 and so on.
        const auto base = static_cast<uint16_t>(vertices_.size());
        for (int k = 0; k < 4; ++k) {
            const Vec2 w = world.apply(corners[k]) + shift;
            Vertex v;
            v.x = w.x;
            v.y = w.y;
            // Adding 0.5 rounds to nearest instead of truncating: 0.5 becomes 128, not 127.
            v.r = static_cast<uint8_t>(p.color[0] * 255.f + 0.5f);
            v.g = static_cast<uint8_t>(p.color[1] * 255.f + 0.5f);
            v.b = static_cast<uint8_t>(p.color[2] * 255.f + 0.5f);
            // The node's opacity scales alpha only; the colour stays straight, as Vertex requires.
            v.a = static_cast<uint8_t>(p.color[3] * static_cast<float>(opacity) + 0.5f);
            v.u = us[k];
            v.v = vs[k];
            vertices_.push_back(v);
        }
        // Two triangles that share the diagonal between corners 1 and 2.
        for (uint16_t k : {0, 1, 2, 1, 3, 2}) indices_.push_back(static_cast<uint16_t>(base + k));
    }
    renderer.drawTriangles(texture_.get(), vertices_.data(), vertices_.size(), indices_.data(),
                           indices_.size(), blend_);
}

}  // namespace stage
