#pragma once

#include "stage/base/Ptr.h"
#include "stage/core/Node.h"
#include "stage/sprite/Sprite.h"

namespace stage {

// Shows part of a sprite's picture: a bar growing from `midpoint` along the axes selected by
// `barChangeRate`, or a radial sweep clockwise from twelve o'clock around `midpoint`.
// Percentage 0..100. The sprite's own transform is ignored; its picture fills this node.
class ProgressTimer : public Node {
  public:
    enum class Type { Radial, Bar };
    static constexpr Type kRadial = Type::Radial;
    static constexpr Type kBar = Type::Bar;

    // nullptr (logged) without a sprite.
    static Ptr<ProgressTimer> create(const Ptr<Sprite>& sprite);
    ProgressTimer();

    void setSprite(const Ptr<Sprite>& sprite);
    const Ptr<Sprite>& getSprite() const { return sprite_; }
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Clamped to 0..100.
    void setPercentage(float percent);
    float getPercentage() const { return percentage_; }
    // In the picture's unit square: (0, 0) bottom left, (1, 1) top right.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // For bars: 1 on an axis lets the bar grow along it, 0 keeps it full on that axis.
    void setBarChangeRate(const Vec2& rate) { changeRate_ = rate; }
    const Vec2& getBarChangeRate() const { return changeRate_; }
    // Radial only: sweep counter-clockwise.
    void setReverseProgress(bool on) { reverse_ = on; }
    bool isReverseProgress() const { return reverse_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

  private:
    Ptr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace stage
