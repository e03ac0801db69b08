/*
 * Sorts touches on the pool by sprite tag and keeps what may start next, without touching a
 * sprite. A tag goes through tapOf to learn its kind; for things with a ready flag, take or
 * tapDoor then claims the flag, and it stays claimed until setReady is called with a matching tag.
 * The toggles flip a stored bool on every call, so each call must stand for one real change. The
 * free functions at the end hold no state and map a draw to a choice.
 */
#include "Game/swimming/PoolState.h"

#include <utility>

namespace swimming {

bool isDoor(int tag) {
    return tag >= kDoorOne && tag <= kDoorFour;
}

Tap tapOf(int tag) {
    if (tag >= kFirstBubble) return {TapKind::Bubble, false};
    if (isDoor(tag)) return {TapKind::Door, false};
    switch (tag) {
        case kBee:
            return {TapKind::Bee, false};
        case kRabbit:
        case kElephant:
        case kMouse:
        case kCat:
            return {TapKind::Animal, false};
        case kLionSide:
        case kLionBoard:
            return {TapKind::Animal, true};
        case kDuck:
            return {TapKind::Duck, true};
        case kBoat:
            return {TapKind::Boat, false};
        case kBall:
            return {TapKind::Ball, true};
        case kIceCream:
            return {TapKind::IceCream, true};
        case kDrink:
            return {TapKind::Drink, true};
        case kProp101:
        case kProp102:
        case kProp103:
            return {TapKind::Prop, false};
        case kChair:
            return {TapKind::Chair, false};
        case kRockChair1:
        case kRockChair2:
            return {TapKind::RockingChair, false};
        case kUmbrella:
            return {TapKind::Umbrella, false};
        default:
            return {};
    }
}

// Null means the tag has no flag, which isReady and take answer with false and setReady ignores.
// All four door tags lead to one flag, so freeing any door frees them all.
const bool* PoolState::flagOf(int tag) const {
    if (isDoor(tag)) return &doorsReady;
    switch (tag) {
        case kBee:
            return &beeReady;
        case kRabbit:
            return &rabbitReady;
        case kElephant:
            return &elephantReady;
        case kMouse:
            return &mouseReady;
        case kCat:
            return &catReady;
        case kLionSide:
            return &lionSideReady;
        case kLionBoard:
            return &lionBoardReady;
        case kDuck:
            return &duckReady;
        case kBoat:
            return &boatReady;
        default:
            return nullptr;
    }
}

bool* PoolState::flagOf(int tag) {
    // as_const picks the const overload; without it this function would call itself for ever.
    // Casting const away is sound because this object is not const here.
    return const_cast<bool*>(std::as_const(*this).flagOf(tag));
}

bool PoolState::isReady(int tag) const {
    const bool* flag = flagOf(tag);
    return flag && *flag;
}

bool PoolState::take(int tag) {
    bool* flag = flagOf(tag);
    if (!flag || !*flag) return false;
    *flag = false;
    return true;
}

void PoolState::setReady(int tag) {
    if (bool* flag = flagOf(tag)) *flag = true;
}

DoorTap PoolState::tapDoor(int tag) {
    if (!isDoor(tag)) return DoorTap::Nothing;
    // lastDoor_ changes only when a door opens. With door 2 open, tapping 2 gives Nothing and
    // tapping 3 gives Knock, and 2 stays the last door.
    if (!take(tag)) return tag == lastDoor_ ? DoorTap::Nothing : DoorTap::Knock;
    lastDoor_ = tag;
    return DoorTap::Open;
}

bool PoolState::lick() {
    if (++iceLicks_ < 3) return false;
    iceLicks_ = 0;
    return true;
}

const Pose& PoolState::moveProp(int tag) {
    // Any tag other than 101 or 102 is treated as prop 103, so callers must pass a prop tag.
    const Prop& prop = tag == kProp101 ? kProps[0] : tag == kProp102 ? kProps[1] : kProps[2];
    bool& home = tag == kProp101 ? prop101Home : tag == kProp102 ? prop102Home : prop103Home;
    home = !home;
    return home ? prop.home : prop.away;
}

bool PoolState::foldChair() {
    chairHome = !chairHome;
    return !chairHome;
}

bool PoolState::turnUmbrella() {
    umbrellaOpen = !umbrellaOpen;
    return umbrellaOpen;
}

bool PoolState::rabbitHopsForward() {
    rabbitForward = !rabbitForward;
    // Returns the value from before the flip: the first call gives true, the second false.
    return !rabbitForward;
}

int cabinScene(uint32_t draw) {
    return static_cast<int>(draw & 3);
}

bool lionUpHigh(uint32_t draw) {
    return (draw & 1) != 0;
}

bool duckDives(uint32_t draw) {
    return (draw & 1) == 0;
}

float ballTurn(uint32_t draw) {
    return (draw & 2) ? 90.0f : 180.0f;
}

const Line& rabbitLine(uint32_t draw) {
    return kRabbitLines[draw & 3];
}

const Line& lionLine(uint32_t draw) {
    return kLionLines[draw & 1];
}

bool elephantSpouts(uint32_t draw) {
    return (draw & 2) != 0;
}

const Dip& mouseDip(uint32_t draw) {
    return kMouseDips[(draw & 2) ? 1 : 0];
}

const Place& catWalk(uint32_t draw) {
    // Takes the remainder, not low bits, as there are three places: a draw of 5 gives index 2, x
    // 287.
    return kCatWalks[draw % 3];
}

bool ballRipples(float releasedY) {
    return releasedY < kRippleBelowY;
}

}  // namespace swimming
