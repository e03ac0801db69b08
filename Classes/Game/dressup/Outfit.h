#pragma once

#include <optional>
#include <vector>

#include "Game/dressup/DressupData.h"
#include "stage/base/Types.h"

// What the lion wears and the rules of dressing him, free of the scene: which place a thing
// goes to, what it pushes off, and where worn things and their word card sit.
namespace dressup {

bool isHand(Place place);
// The place a tag is worn at; a beach thing (and anything unknown) is held in hand A.
Place placeFor(int tag);

class Outfit {
  public:
    // What one putOn changed on the lion.
    struct Change {
        Place place = Place::Top;  // where the thing went
        int sentBack = 0;          // the tag that was there and goes back to the wardrobe
        std::vector<int> thrown;   // tags pushed off the lion (swimwear against clothes)
    };

    int worn(Place place) const;
    // The place where `tag` is worn now, if it is.
    std::optional<Place> wornPlace(int tag) const;
    // Clothes push off swimwear and swimwear pushes off clothes; a beach thing goes to the
    // free hand on the side it was dropped (hand A left of kHandSplitX), else to that side's
    // hand, whose thing goes back.
    Change putOn(int tag, float dropX);
    void takeOff(Place place);
    // Moves the thing in `from` to `to`; returns the tag that was in `to` (0 for none).
    int changeHands(Place from, Place to);
    // Top and trousers on, and nothing for the pool.
    bool complete() const;

  private:
    int& slot(Place place);

    int topTag = 0;
    int bottomTag = 0;
    int hatTag = 0;
    int shoesTag = 0;
    int glassesTag = 0;
    int swimTag = 0;
    int handATag = 0;
    int handBTag = 0;
};

// Where a thing is worn at `place`, and where its word card goes then.
stage::Vec2 wornPosition(int tag, Place place);
stage::Vec2 cardPosition(int tag, Place place);
// Scale x of a held thing in a hand (negative where hand B mirrors it), and its rotation.
float heldScaleX(int tag, Place hand);
float heldRotation(int tag, Place hand);

}  // namespace dressup
