// The pool's rules without the scene: the rule by tag, ready flags, doors, licks, toggles, draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/swimming/PoolState.h"

using namespace swimming;

namespace {

// Checks the pool's rules as plain values and calls, with no scene, clock or touches. Fixed tables
// cover what depends on a tag or a random draw alone, while a PoolState carries what depends on
// earlier calls: busy things, the last door, the licks and the toggles. Because calls on one
// PoolState build on each other, the order of the steps inside a test matters, and a new object is
// made where a clean start is needed.
TEST(PoolState, EachTagHasItsRuleAndTheHiddenOnesLetTheTouchPass) {
    struct Case {
        int tag;
        TapKind kind;
        bool onlyWhileVisible;
    };
    // Tags beside the ends of the ranges, such as 5, 18, 100, 108 and 1000, are listed because
    // they must have no rule. The flag marks things that let a touch through to what lies behind
    // while they are hidden.
    const Case cases[] = {
        {0, TapKind::None, false},
        {1, TapKind::Door, false},
        {4, TapKind::Door, false},
        {5, TapKind::None, false},
        {6, TapKind::Bee, false},
        {7, TapKind::Animal, false},
        {8, TapKind::Animal, false},
        {9, TapKind::Animal, false},
        {10, TapKind::Animal, false},
        {11, TapKind::Animal, true},
        {12, TapKind::Animal, true},
        {13, TapKind::Duck, true},
        {14, TapKind::Boat, false},
        {15, TapKind::Ball, true},
        {16, TapKind::IceCream, true},
        {17, TapKind::Drink, true},
        {18, TapKind::None, false},
        {19, TapKind::None, false},
        {20, TapKind::None, false},
        {100, TapKind::None, false},
        {101, TapKind::Prop, false},
        {102, TapKind::Prop, false},
        {103, TapKind::Prop, false},
        {104, TapKind::Chair, false},
        {105, TapKind::RockingChair, false},
        {106, TapKind::RockingChair, false},
        {107, TapKind::Umbrella, false},
        {108, TapKind::None, false},
        {1000, TapKind::None, false},
        {1001, TapKind::Bubble, false},
        {1003, TapKind::Bubble, false},
    };
    for (const Case& c : cases) {
        const Tap tap = tapOf(c.tag);
        EXPECT_EQ(tap.kind, c.kind) << c.tag;
        EXPECT_EQ(tap.onlyWhileVisible, c.onlyWhileVisible) << c.tag;
    }
}

TEST(PoolState, ATakenThingIsBusyAloneUntilSetReady) {
    const int things[] = {kBee,      kRabbit,    kElephant, kMouse, kCat,
                          kLionSide, kLionBoard, kDuck,     kBoat};
    for (int thing : things) {
        SCOPED_TRACE(thing);
        // A new state for each thing, so that nothing taken in an earlier round can hide a flag
        // shared by two of them.
        PoolState state;
        EXPECT_TRUE(state.isReady(thing));
        EXPECT_TRUE(state.take(thing));
        EXPECT_FALSE(state.isReady(thing));
        EXPECT_FALSE(state.take(thing)) << "a busy thing is not set going twice";
        // Taking one thing must leave the others ready, including the two lion places, which count
        // separately.
        for (int other : things) {
            if (other == thing) continue;
            EXPECT_TRUE(state.isReady(other)) << other;
        }
        EXPECT_TRUE(state.isReady(kDoorOne));
        state.setReady(thing);
        EXPECT_TRUE(state.take(thing));
    }
    PoolState state;
    for (int other :
         {0, 5, int{kBall}, int{kIceCream}, int{kFloat}, int{kProp101}, int{kFirstBubble}}) {
        // These tags have no ready flag: they can't be taken, and setReady does not create one for
        // them.
        EXPECT_FALSE(state.isReady(other)) << other;
        EXPECT_FALSE(state.take(other)) << other;
        state.setReady(other);
        EXPECT_FALSE(state.isReady(other)) << other;
    }
}

// The four doors share one flag. The first tap takes it and opens that door; until it is set
// ready, another door knocks and the open one does nothing.
TEST(PoolState, OneCabinAtATimeAnotherDoorKnocksAndTheOpenOneDoesNothing) {
    struct Step {
        int readyAgain;  // a door whose close sets the doors ready first, 0 for none
        int door;
        DoorTap tap;
        int lastDoor;
    };
    // Door 2 opens, so 1 and 4 knock. Once 2 is set ready, 4 opens and 2 is the one to knock.
    // Later 4 is set ready and opens again, so the last door used is not barred.
    const Step steps[] = {
        {0, 2, DoorTap::Open, 2},  {0, 1, DoorTap::Knock, 2}, {0, 2, DoorTap::Nothing, 2},
        {0, 4, DoorTap::Knock, 2}, {2, 4, DoorTap::Open, 4},  {0, 4, DoorTap::Nothing, 4},
        {0, 2, DoorTap::Knock, 4}, {4, 4, DoorTap::Open, 4},  {0, 1, DoorTap::Knock, 4},
    };
    PoolState state;
    EXPECT_EQ(state.lastDoor(), 0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.door);
        if (step.readyAgain) state.setReady(step.readyAgain);
        EXPECT_EQ(state.tapDoor(step.door), step.tap);
        // A knock leaves the last door as it was, since that value tells the open door from the
        // others.
        EXPECT_EQ(state.lastDoor(), step.lastDoor);
        // Holds after a knock as well as after an opening: a refused tap does not give the shared
        // flag back.
        for (int door = kDoorOne; door <= kDoorFour; ++door) EXPECT_FALSE(state.isReady(door));
    }
    EXPECT_TRUE(state.isReady(kRabbit)) << "the doors' flag is theirs alone";
    // A tag that is no door gets Nothing, and the bee's own flag is not taken by the attempt.
    EXPECT_EQ(state.tapDoor(kBee), DoorTap::Nothing);
    EXPECT_TRUE(state.isReady(kBee));
}

TEST(PoolState, TheThirdLickFinishesTheIceCreamAndTheNextStartsAgain) {
    PoolState state;
    const bool eaten[] = {false, false, true, false};
    // The third lick returns true and sets the count back to 0 in the same call, so a count of 3
    // is never seen and the fourth lick reads 1.
    const int licks[] = {1, 2, 0, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(state.lick(), eaten[i]) << "lick " << i + 1;
        EXPECT_EQ(state.iceLicks(), licks[i]) << "lick " << i + 1;
    }
}

TEST(PoolState, PropsTheChairTheUmbrellaAndTheRabbitEachKeepTheirOwnToggle) {
    PoolState state;
    // All props use the same state. Three moves each is an odd number, so with a shared toggle the
    // second prop would start at home instead of away.
    for (const Prop& prop : kProps) {
        SCOPED_TRACE(prop.tag);
        for (const Pose& expected : {prop.away, prop.home, prop.away}) {
            // Each call flips the prop and returns the pose it now has to take; the first call
            // sends it away from home.
            const Pose& pose = state.moveProp(prop.tag);
            EXPECT_EQ(pose.x, expected.x);
            EXPECT_EQ(pose.y, expected.y);
            EXPECT_EQ(pose.rotation, expected.rotation);
        }
    }
    EXPECT_TRUE(state.foldChair());
    EXPECT_FALSE(state.foldChair());
    // The result is the state after the turn, so the first turn of an open umbrella gives false.
    EXPECT_FALSE(state.turnUmbrella()) << "it starts open";
    EXPECT_TRUE(state.turnUmbrella());
    EXPECT_TRUE(state.rabbitHopsForward());
    EXPECT_FALSE(state.rabbitHopsForward());
    EXPECT_TRUE(state.rabbitHopsForward());
    // None of them moved another.
    EXPECT_TRUE(state.foldChair());
    EXPECT_FALSE(state.turnUmbrella());
    // Three moves above left this prop away, so the fourth brings it home, whatever the chair,
    // umbrella and rabbit did in between.
    EXPECT_EQ(state.moveProp(kProp101).x, kProps[0].home.x);
}

TEST(PoolState, EachDrawDecidesByItsOwnBits) {
    struct Case {
        uint32_t draw;
        int scene;
        bool upHigh, dives;
        float turn;
        const char* rabbit;
        const char* lion;
        bool spouts;
        float dipY, catX;
    };
    const char* hot = "s186icecream/audio/s186rabbit_hot.mp3";
    const char* juice = "s186icecream/audio/s186rabbit_juice.mp3";
    const char* ice = "s186icecream/audio/s186rabbit_icecream.mp3";
    const char* plain = "s185swimming/video/s185rabbit.mp3";
    const char* lion = "s185swimming/video/s185lion.mp3";
    const char* lionHot = "s186icecream/audio/s186lion_hot.mp3";
    // The low bit picks the height, the dive and the lion's line; the next bit the ball's turn,
    // the spout and the dip; both together the scene and the rabbit's line. The cat goes by the
    // remainder of 3: draw 7 has low bits 3 but remainder 1, giving 317. 0xFFFFFFFC divides evenly
    // as an unsigned number, giving 387; read as signed it would be -4 and leave -1.
    const Case cases[] = {
        {0, 0, false, true, 180, plain, lion, false, 199, 387},
        {1, 1, true, false, 180, hot, lionHot, false, 199, 317},
        {2, 2, false, true, 90, juice, lion, true, 209, 287},
        {3, 3, true, false, 90, ice, lionHot, true, 209, 387},
        {7, 3, true, false, 90, ice, lionHot, true, 209, 317},  // 7 % 3 == 1
        {0xFFFFFFFC, 0, false, true, 180, plain, lion, false, 199, 387},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(cabinScene(c.draw), c.scene);
        EXPECT_EQ(lionUpHigh(c.draw), c.upHigh);
        EXPECT_EQ(duckDives(c.draw), c.dives);
        EXPECT_EQ(ballTurn(c.draw), c.turn);
        // Turned into a string so that the text is compared and not the pointers.
        EXPECT_EQ(std::string(rabbitLine(c.draw).clip), c.rabbit);
        EXPECT_EQ(std::string(lionLine(c.draw).clip), c.lion);
        EXPECT_EQ(elephantSpouts(c.draw), c.spouts);
        EXPECT_EQ(mouseDip(c.draw).to.y, c.dipY);
        EXPECT_EQ(catWalk(c.draw).x, c.catX);
    }
    EXPECT_EQ(std::string(rabbitLine(1).word), "s186hotEn.png");
    EXPECT_EQ(std::string(lionLine(0).word), "s185187english.png");
    // The length of the stay goes with the depth: the dip to 209 lasts 0.5 and the one to 199
    // lasts 2.4.
    EXPECT_EQ(mouseDip(2).stay, 0.5f);
    EXPECT_EQ(mouseDip(0).stay, 2.4f);
}

TEST(PoolState, ABallReleasedBelowTheWaterLineRipples) {
    // The line itself is at 249 and no longer ripples, which is why 248.9 and 249 are both tried.
    for (float y : {0.0f, 248.0f, 248.9f}) EXPECT_TRUE(ballRipples(y)) << y;
    for (float y : {249.0f, 300.0f}) EXPECT_FALSE(ballRipples(y)) << y;
}

}  // namespace
