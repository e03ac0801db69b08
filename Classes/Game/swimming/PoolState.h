#pragma once

#include <cstdint>

#include "Game/swimming/CZQSCSwimmingData.h"

// The pool's rules, free of the scene: what a touch on each thing is, which things are ready to
// be set going, the doors, the ice cream, the toggles and what each random draw decides.
namespace swimming {

enum class TapKind {
    None,  // splashes, the floating thing, the rooms: no reaction
    Bubble,
    Door,
    Bee,
    Animal,  // board and word, then its act
    Duck,
    Boat,
    Ball,
    IceCream,
    Drink,
    Prop,
    Chair,
    RockingChair,
    Umbrella,
};

struct Tap {
    TapKind kind = TapKind::None;
    bool onlyWhileVisible = false;  // a hidden one lets the touch pass
};

// The rule for a touched thing of the pool, by its tag.
Tap tapOf(int tag);
// One of the four cabin doors.
bool isDoor(int tag);

// What a touch on a cabin door does.
enum class DoorTap { Open, Knock, Nothing };

class PoolState {
  public:
    // Every thing is ready; the rabbit plays forward, the umbrella is open, props and the chair
    // are home.
    PoolState() = default;

    // The ready flag of the thing with this tag (the four doors share one); false for others.
    bool isReady(int tag) const;
    // Sets the thing going if it is ready: clears its flag and returns true.
    bool take(int tag);
    void setReady(int tag);

    // A free door opens (and the doors are busy until setReady); while busy, another door knocks
    // and the door opened last does nothing.
    DoorTap tapDoor(int tag);
    int lastDoor() const { return lastDoor_; }

    // One lick; true when it was the third, which finishes the ice cream and starts it again.
    bool lick();
    // Licks so far, 0-2: also the ice cream's picture.
    int iceLicks() const { return iceLicks_; }

    // Toggles prop 101-103 and returns the pose it now takes.
    const Pose& moveProp(int tag);
    // Toggles the chair; true when it now folds away.
    bool foldChair();
    // Toggles the umbrella; true when it is now open.
    bool turnUmbrella();
    // Whether this rabbit act plays forward; the next one plays the other way.
    bool rabbitHopsForward();

  private:
    const bool* flagOf(int tag) const;
    bool* flagOf(int tag);

    int lastDoor_ = 0;
    int iceLicks_ = 0;
    bool doorsReady = true, duckReady = true, boatReady = true, beeReady = true;
    bool rabbitReady = true, elephantReady = true, mouseReady = true, catReady = true;
    bool lionSideReady = true, lionBoardReady = true;
    bool rabbitForward = true, umbrellaOpen = true, prop101Home = true, prop102Home = true;
    bool prop103Home = true, chairHome = true;
};

// What one random draw decides.
int cabinScene(uint32_t draw);   // the bathhouse entry behind a door, 0-3
bool lionUpHigh(uint32_t draw);  // where the lion shows: up high or at the pool side
bool duckDives(uint32_t draw);   // dives (and waits for the release) or paddles
float ballTurn(uint32_t draw);   // degrees the released ball turns
const Line& rabbitLine(uint32_t draw);
const Line& lionLine(uint32_t draw);
bool elephantSpouts(uint32_t draw);  // a water spout, else soap bubbles
const Dip& mouseDip(uint32_t draw);
const Place& catWalk(uint32_t draw);

// A ball released below the water line makes a ripple.
bool ballRipples(float releasedY);

}  // namespace swimming
