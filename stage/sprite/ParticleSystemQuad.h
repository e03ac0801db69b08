#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/base/Ptr.h"
#include "stage/core/Node.h"
#include "stage/render/Texture2D.h"
#include "stage/render/Vertex.h"

namespace stage {

// A particle emitter read from a property list (keys in docs/stage-api.md), each particle drawn
// as a textured square. Particles keep the place where they were born when the emitter moves.
// Its random numbers are its own, so effects never use up the game's random draws.
class ParticleSystemQuad : public Node {
  public:
    // nullptr (logged, naming the file) for a missing or malformed file. A texture that cannot
    // be loaded is logged and the particles draw as plain squares.
    static Ptr<ParticleSystemQuad> create(const std::string& plist);
    ParticleSystemQuad();

    // Emits again from the start.
    void resetSystem();
    // Stops emitting; live particles run out their life.
    void stopSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    // Remove itself from its parent once stopped and empty.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getEmissionRate() const { return emissionRate_; }
    const Ptr<Texture2D>& getTexture() const { return texture_; }
    // Seeds the emitter's own random source (tests and screenshots).
    void seed(uint32_t value) { rng_ = value ? value : 1; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world) override;

  private:
    struct Particle {
        Vec2 pos;    // relative to the emitter's origin, local space
        Vec2 birth;  // the emitter's world origin when it was born
        Vec2 velocity;
        float color[4], deltaColor[4];
        float size, deltaSize;
        float life;
    };
    bool initWithFile(const std::string& plist);
    float random11();  // uniform in [-1, 1]
    void addParticle();

    // Settings from the file.
    float duration_ = -1;
    size_t maxParticles_ = 0;
    float emissionRate_ = 0;
    float life_ = 0, lifeVar_ = 0;
    float speed_ = 0, speedVar_ = 0;
    float angle_ = 0, angleVar_ = 0;
    Vec2 gravity_, posVar_;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
    float startColor_[4] = {}, startColorVar_[4] = {}, endColor_[4] = {}, endColorVar_[4] = {};
    BlendMode blend_ = BlendMode::Normal;
    Ptr<Texture2D> texture_;

    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
    uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace stage
