/*
 * Keeps the id of one touch with its current, previous and starting positions. moveTo updates the
 * first two, so getDelta covers the latest move alone while the start stays fixed.
 */
#pragma once

#include "stage/base/Types.h"

namespace stage {

// One finger (or the mouse), in design points.
class Touch {
  public:
    enum class DispatchMode { AllAtOnce, OneByOne };
    static constexpr DispatchMode AllAtOnce = DispatchMode::AllAtOnce;
    static constexpr DispatchMode OneByOne = DispatchMode::OneByOne;

    Touch() = default;
    Touch(int id, const Vec2& location)
        : id_(id), location_(location), previous_(location), start_(location) {}

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    void moveTo(const Vec2& location) {
        // Saved before the overwrite: moving from (10, 5) to (13, 9) gives a delta of (3, 4).
        previous_ = location_;
        location_ = location;
    }

  private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

}  // namespace stage
