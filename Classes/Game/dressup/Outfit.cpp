/*
 * Keeps track of which tag is worn at each place and computes where worn and held things and their
 * word card are drawn, without touching any node. The tens digit of a tag decides its place, and
 * putOn then settles conflicts and chooses the hand. A tag of 0 means an empty place throughout.
 * The Change returned by putOn and the tag returned by changeHands are the only record of what was
 * displaced, so the caller has to act on them.
 */
#include "Game/dressup/Outfit.h"

namespace dressup {

using stage::Vec2;

bool isHand(Place place) {
    return place == Place::HandA || place == Place::HandB;
}

Place placeFor(int tag) {
    // Integer division drops the last digit: tag 35 gives 3 and so Trousers. Tags from 80 up land
    // in the default, and putOn may still move them to hand B.
    switch (tag / 10) {
        case 2:
            return Place::Top;
        case 3:
            return Place::Trousers;
        case 4:
            return Place::Hat;
        case 5:
            return Place::Footwear;
        case 6:
            return Place::Glasses;
        case 7:
            return Place::Swimwear;
        default:
            return Place::HandA;
    }
}

int& Outfit::slot(Place place) {
    switch (place) {
        case Place::Top:
            return topTag;
        case Place::Trousers:
            return bottomTag;
        case Place::Hat:
            return hatTag;
        case Place::Footwear:
            return shoesTag;
        case Place::Glasses:
            return glassesTag;
        case Place::Swimwear:
            return swimTag;
        case Place::HandA:
            return handATag;
        case Place::HandB:
            break;
    }
    // Hand B is returned after the switch so that every path yields a valid reference.
    return handBTag;
}

int Outfit::worn(Place place) const {
    // The cast lets reading share the one switch in slot; nothing is written through the reference
    // here.
    return const_cast<Outfit*>(this)->slot(place);
}

std::optional<Place> Outfit::wornPlace(int tag) const {
    // Without this check a tag of 0 would match the first empty place.
    if (tag == 0) return std::nullopt;
    for (Place p : kPickOrder)
        if (worn(p) == tag) return p;
    return std::nullopt;
}

Outfit::Change Outfit::putOn(int tag, float dropX) {
    Change change;
    change.place = placeFor(tag);
    // Records the tag and empties its slot in one step; an empty slot adds nothing to the list.
    auto throwOff = [&change](int& worn) {
        if (worn) change.thrown.push_back(worn);
        worn = 0;
    };
    switch (change.place) {
        case Place::Swimwear:
            throwOff(topTag);
            throwOff(bottomTag);
            break;
        case Place::Top:
        case Place::Trousers:
            throwOff(swimTag);
            break;
        case Place::HandA:
        case Place::HandB:
            // With 83 in hand A and hand B empty, a drop left of the split goes to hand B; with
            // both hands full it goes to hand A, and 83 becomes sentBack.
            if (dropX < kHandSplitX)
                change.place = !handATag ? Place::HandA : !handBTag ? Place::HandB : Place::HandA;
            else
                change.place = !handBTag ? Place::HandB : !handATag ? Place::HandA : Place::HandB;
            break;
        default:
            break;
    }
    // Read before the slot is overwritten; 0 when the place was empty.
    change.sentBack = slot(change.place);
    slot(change.place) = tag;
    return change;
}

void Outfit::takeOff(Place place) {
    slot(place) = 0;
}

// With 82 in hand A and 85 in hand B, moving A to B leaves B with 82 and A empty and returns 85,
// which is then in no slot. The two places must differ, since `from` is cleared last.
int Outfit::changeHands(Place from, Place to) {
    const int there = slot(to);
    slot(to) = slot(from);
    slot(from) = 0;
    return there;
}

// Only top and trousers are required; hat, shoes and glasses count only against him when they are
// pool things, and the hands are not looked at.
bool Outfit::complete() const {
    return topTag && bottomTag && !isSwimCap(hatTag) && !swimTag && shoesTag != kSwimFinTag &&
           !isGoggles(glassesTag);
}

Vec2 wornPosition(int tag, Place place) {
    const PlaceRow& row = placeRow(place);
    switch (place) {
        case Place::Hat:
            for (const HatPlace& h : kHatPlaces)
                if (h.tag == tag) return Vec2(h.x, h.y);
            // A hat without an entry of its own sits where the first one in the table does.
            return Vec2(kHatPlaces[0].x, kHatPlaces[0].y);
        case Place::Swimwear:
            return isSwimsuit(tag) ? Vec2(row.wornX, kSuitY) : Vec2(row.wornX, row.wornY);
        case Place::HandA:
            return Vec2(row.wornX, heldOf(tag).yA);
        case Place::HandB:
            return Vec2(handBX(tag), heldOf(tag).yB);
        default:
            return Vec2(row.wornX, row.wornY);
    }
}

Vec2 cardPosition(int tag, Place place) {
    const PlaceRow& row = placeRow(place);
    const Vec2 worn = wornPosition(tag, place);
    switch (place) {
        case Place::Hat:
            // For hats the row's card values are an offset from the worn position, and for the
            // hands cardY is one too; for the other places they are absolute coordinates.
            return worn + Vec2(row.cardX, row.cardY);
        case Place::Swimwear:
            return isSwimsuit(tag) ? Vec2(row.cardX, kSuitCardY) : Vec2(row.cardX, row.cardY);
        case Place::HandA:
        case Place::HandB:
            return Vec2(worn.x + kCardOffsetX, worn.y + row.cardY);
        default:
            return Vec2(row.cardX, row.cardY);
    }
}

float heldScaleX(int tag, Place hand) {
    const Held& h = heldOf(tag);
    // A negative x scale flips the sprite left to right without changing its size.
    return hand == Place::HandB && h.mirrorInB ? -h.scale : h.scale;
}

float heldRotation(int tag, Place hand) {
    const float r = heldOf(tag).rotationA;
    return hand == Place::HandB ? -r : r;
}

}  // namespace dressup
