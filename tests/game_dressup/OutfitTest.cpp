/*
 * Checks where a dropped item goes, what it replaces or pushes off, when an outfit is complete,
 * and where worn things and their cards are drawn. The table-driven suite dresses a fresh Outfit
 * with a case's earlier drops, makes one more drop, and compares the returned change with what the
 * outfit then says it wears. The later tests call the hand, completeness and position functions
 * directly. A tag of 0 stands for an empty place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/dressup/Outfit.h"

using namespace dressup;
using stage::Vec2;

namespace {

struct Drop {
    int tag;
    float x;
};

// sentBack is the tag that held the same place before, or 0; thrown lists tags pushed out of other
// places. The order in thrown matters, because the vectors are compared whole.
struct PutOnCase {
    const char* name;
    std::vector<Drop> before;
    Drop drop;
    Place place;
    int sentBack;
    std::vector<int> thrown;
};

class PutOn : public ::testing::TestWithParam<PutOnCase> {};

TEST_P(PutOn, GoesToItsPlaceAndPushesOffWhatCannotStay) {
    const PutOnCase& c = GetParam();
    Outfit outfit;
    for (const Drop& d : c.before) outfit.putOn(d.tag, d.x);
    const Outfit::Change change = outfit.putOn(c.drop.tag, c.drop.x);
    EXPECT_EQ(change.place, c.place);
    EXPECT_EQ(change.sentBack, c.sentBack);
    EXPECT_EQ(change.thrown, c.thrown);
    EXPECT_EQ(outfit.worn(c.place), c.drop.tag);
    EXPECT_EQ(outfit.wornPlace(c.drop.tag), c.place);
    for (int gone : c.thrown) EXPECT_FALSE(outfit.wornPlace(gone)) << gone;
}

// The split line itself belongs to the right side, so these two values sit on either side of the
// boundary.
const float kLeft = kHandSplitX - 1, kRight = kHandSplitX;

// The hand cases depend on the order of drops. 81 on the left takes HandA, 82 on the left finds it
// taken and goes to HandB, and then 83 replaces 81 if dropped left or 82 if dropped right. The
// suit throws off 21 and 31 but not the hat 41.
INSTANTIATE_TEST_SUITE_P(
    Outfit, PutOn,
    ::testing::Values(
        PutOnCase{"Top", {}, {21, 900}, Place::Top, 0, {}},
        PutOnCase{"TopOverTop", {{21, 900}}, {22, 900}, Place::Top, 21, {}},
        PutOnCase{"Hat", {{24, 900}}, {41, 900}, Place::Hat, 0, {}},
        PutOnCase{"Shoes", {}, {51, 900}, Place::Footwear, 0, {}},
        PutOnCase{"Glasses", {{61, 900}}, {62, 900}, Place::Glasses, 61, {}},
        PutOnCase{"TrousersPushOffTrunks", {{71, 900}}, {31, 900}, Place::Trousers, 0, {71}},
        PutOnCase{"SuitPushesOffClothes",
                  {{21, 900}, {31, 900}, {41, 900}},
                  {75, 900},
                  Place::Swimwear,
                  0,
                  {21, 31}},
        PutOnCase{"SuitOverTrunks", {{71, 900}}, {75, 900}, Place::Swimwear, 71, {}},
        PutOnCase{"LeftToHandA", {}, {81, kLeft}, Place::HandA, 0, {}},
        PutOnCase{"SplitLineToHandB", {}, {81, kRight}, Place::HandB, 0, {}},
        PutOnCase{"LeftWithATakenToB", {{81, kLeft}}, {82, kLeft}, Place::HandB, 0, {}},
        PutOnCase{"RightWithBTakenToA", {{81, kRight}}, {82, kRight}, Place::HandA, 0, {}},
        PutOnCase{
            "LeftBothFullSwapsA", {{81, kLeft}, {82, kLeft}}, {83, kLeft}, Place::HandA, 81, {}},
        PutOnCase{
            "RightBothFullSwapsB", {{81, kLeft}, {82, kLeft}}, {83, kRight}, Place::HandB, 82, {}},
        PutOnCase{"UnknownIsHeld", {}, {99, kLeft}, Place::HandA, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Outfit, TakingOffAndChangingHandsFreeThePlace) {
    Outfit outfit;
    // A new outfit's places all hold 0, so a plain search for tag 0 would wrongly find one.
    EXPECT_FALSE(outfit.wornPlace(0)) << "nothing worn is not a tag";
    outfit.putOn(81, kLeft);
    outfit.putOn(82, kLeft);
    // This is a move, not a swap: 82 is returned to the caller and HandA is left empty.
    EXPECT_EQ(outfit.changeHands(Place::HandA, Place::HandB), 82) << "what was in the other hand";
    EXPECT_EQ(outfit.worn(Place::HandA), 0);
    EXPECT_EQ(outfit.wornPlace(81), Place::HandB);
    EXPECT_EQ(outfit.changeHands(Place::HandB, Place::HandA), 0);
    EXPECT_EQ(outfit.wornPlace(81), Place::HandA);
    outfit.takeOff(Place::HandA);
    EXPECT_FALSE(outfit.wornPlace(81));
}

TEST(Outfit, CompleteIsTopAndTrousersWithNothingForThePool) {
    struct Case {
        std::vector<int> tags;
        bool complete;
    };
    // Adding 41, 51 and 61 keeps the pair 21 and 31 complete, while a single 44, 47, 57, 63 or 67
    // spoils it. Tags go on in the listed order, so 71 comes after the trousers.
    const Case cases[] = {
        {{21, 31}, true},      {{21, 31, 41, 51, 61}, true}, {{21}, false},
        {{31}, false},         {{21, 31, 44}, false},        {{21, 31, 47}, false},
        {{21, 31, 57}, false}, {{21, 31, 63}, false},        {{21, 31, 67}, false},
        {{21, 31, 71}, false},  // trunks push off the trousers
    };
    for (const Case& c : cases) {
        Outfit outfit;
        for (int tag : c.tags) outfit.putOn(tag, 900);
        EXPECT_EQ(outfit.complete(), c.complete) << ::testing::PrintToString(c.tags);
    }
}

TEST(Outfit, WornThingsAndTheirCardSitByPlace) {
    struct Case {
        int tag;
        Place place;
        Vec2 worn, card;
    };
    // A card adds 150 to x and 100 to y, as 896, 211 gives 1046, 311. Held things use kCardOffsetX
    // instead of 150, and suit 75 has its own card height.
    const Case cases[] = {
        {42, Place::Hat, {902, 492}, {902 + 150, 492 + 100}},
        {49, Place::Hat, {834, 471}, {834 + 150, 471 + 100}},  // no row: the first hat's
        {75, Place::Swimwear, {896, kSuitY}, {1046, kSuitCardY}},
        {71, Place::Swimwear, {896, 151}, {1046, 251}},
        {81, Place::HandA, {988, 169}, {988 + kCardOffsetX, 169 + 100}},
        {86, Place::HandB, {811, 160}, {811 + kCardOffsetX, 160 + 100}},
        {84, Place::HandB, {810, 155}, {810 + kCardOffsetX, 155 + 100}},
        {21, Place::Top, {896, 211}, {1046, 311}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wornPosition(c.tag, c.place), c.worn) << c.tag;
        EXPECT_EQ(cardPosition(c.tag, c.place), c.card) << c.tag;
    }
}

// Mirroring is a negative x scale and depends on the item: 84 flips in HandB, 81 does not. The
// turn changes sign even for the unmirrored 81.
TEST(Outfit, HandBMirrorsAndTurnsTheOtherWay) {
    EXPECT_EQ(heldScaleX(84, Place::HandA), 0.5f);
    EXPECT_EQ(heldScaleX(84, Place::HandB), -0.5f);
    EXPECT_EQ(heldScaleX(81, Place::HandB), 0.85f) << "not mirrored";
    EXPECT_EQ(heldRotation(81, Place::HandA), 30);
    EXPECT_EQ(heldRotation(81, Place::HandB), -30);
    // These four tags are range edges: 29 is still a top and 30 already trousers, 79 is still
    // swimwear and 80 is already held in a hand.
    EXPECT_EQ(placeFor(29), Place::Top);
    EXPECT_EQ(placeFor(30), Place::Trousers);
    EXPECT_EQ(placeFor(79), Place::Swimwear);
    EXPECT_EQ(placeFor(80), Place::HandA);
}

}  // namespace
