/*
 * Holds the hunt's rules as plain functions over their arguments and constants. hidingPlacesOf
 * makes sure there are enough places, and drawHunt then deals things and a crab onto them. The
 * other two judge what is left on the sand and where the detector sits for a touch.
 */
#include "Game/s189sandbeach/SandHunt.h"

#include "Game/s189sandbeach/ZQSandBeachData.h"
#include "stage/base/Log.h"

namespace sandbeach {

HuntDraw drawHunt(const std::vector<stage::Vec2>& allPlaces,
                  const std::function<uint32_t()>& draw) {
    // The list must hold at least kPlacesPerHunt entries, or this range runs past its end;
    // hidingPlacesOf is the guard. Places beyond that number are never used.
    std::vector<stage::Vec2> places(allPlaces.begin(), allPlaces.begin() + kPlacesPerHunt);
    std::vector<int> kinds(kThingCount);
    for (int i = 0; i < kThingCount; ++i) kinds[static_cast<size_t>(i)] = i;
    HuntDraw hunt;
    for (int j = 0; j < kThingsPerHunt; ++j) {
        const size_t place = draw() % static_cast<uint32_t>(places.size());
        const size_t pick = draw() % static_cast<uint32_t>(kinds.size());
        hunt.things.push_back({kinds[pick], places[place]});
        // Erasing both picks keeps a later round from repeating a place or a kind.
        places.erase(places.begin() + static_cast<long>(place));
        kinds.erase(kinds.begin() + static_cast<long>(pick));
    }
    hunt.crab = static_cast<int>(draw() & 1);
    hunt.crabPlace = places.front();
    return hunt;
}

std::vector<stage::Vec2> hidingPlacesOf(const std::vector<stage::Vec2>& usable,
                                        const std::string& where) {
    if (usable.size() >= static_cast<size_t>(kPlacesPerHunt)) return usable;
    stage::log("ZQSandBeach: %s has %zu usable hiding places of %d; using the built-in ones",
               where.c_str(), usable.size(), kPlacesPerHunt);
    std::vector<stage::Vec2> places;
    for (const Place& p : kDefaultPlaces)
        places.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    return places;
}

bool onlyCrabLeft(const std::vector<int>& tagsLeft) {
    return tagsLeft.empty() || (tagsLeft.size() == 1 && tagsLeft.front() == kTagCrab);
}

std::optional<stage::Vec2> detectorPlace(const stage::Vec2& p, float halfWidth) {
    // At exactly kTopTouchY a finger right of the line gets kTopToolY, while one on or left of it
    // still follows the finger's height.
    const bool right = p.x > kLeftmostTouchX, below = p.y < kTopTouchY;
    if (right && below) return stage::Vec2(p.x - halfWidth + kGripDX, p.y + kGripDY);
    if (!right && p.y <= kTopTouchY)
        return stage::Vec2(kLeftmostTouchX - halfWidth + kGripDX, p.y + kGripDY);
    if (right && !below) return stage::Vec2(p.x - halfWidth + kGripDX, kTopToolY);
    return std::nullopt;
}

}  // namespace sandbeach
