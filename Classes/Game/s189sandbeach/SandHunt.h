#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stage/base/Types.h"

// The beach hunt's rules, free of the scene: where the things and the crab hide, when a hunt is
// over, and where the detector goes under a finger.
namespace sandbeach {

struct HiddenThing {
    int kind;  // index into kThings
    stage::Vec2 place;
};

struct HuntDraw {
    std::vector<HiddenThing> things;  // in the order they pop up
    int crab = 0;                     // index into kCrabs
    stage::Vec2 crabPlace;
};

// Five things of the seventeen at five of the first six places: for each, one draw picks a place
// among those left and one a thing among those left; then one draw's lowest bit picks the crab,
// which hides at the first place left.
HuntDraw drawHunt(const std::vector<stage::Vec2>& places, const std::function<uint32_t()>& draw);

// The hiding places of a list of dictionaries with "x" and "y", or the built-in six when fewer
// than six are usable (logged with `where`).
std::vector<stage::Vec2> hidingPlacesOf(const std::vector<stage::Vec2>& usable,
                                        const std::string& where);

// A hunt ends when nothing but the crab, or nothing at all, is left on the sand.
bool onlyCrabLeft(const std::vector<int>& tagsLeft);

// Where the detector goes for a finger at `touch`, held by its grip, kept right of the leftmost
// line and below the top; nothing when the finger is above the top and left of the line.
std::optional<stage::Vec2> detectorPlace(const stage::Vec2& touch, float halfWidth);

}  // namespace sandbeach
