/*
 * Checks the rules of the sand hunt as plain function calls, with no scene or layer running.
 * drawHunt gets its random numbers through a callback, so the table of cases feeds it fixed draws
 * and knows in advance which kinds and places must come out. Two further tests call onlyCrabLeft
 * with lists of tags and detectorPlace with touch points at, inside and beyond its limits.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <vector>

#include "Game/s189sandbeach/SandHunt.h"
#include "Game/s189sandbeach/ZQSandBeachData.h"

using namespace sandbeach;
using stage::Vec2;

namespace {

// Places differ only in x, from 0 to 700 in steps of 100, so a place found in a result points to
// exactly one index.
std::vector<Vec2> eightPlaces() {
    std::vector<Vec2> places;
    for (int i = 0; i < 8; ++i) places.emplace_back(100.0f * static_cast<float>(i), 7);
    return places;
}

// One scripted hunt. Five things take two draws each and the crab takes one, which makes eleven
// draws per case; kinds and placeIndices are listed in the order drawn.
struct HuntCase {
    const char* name;
    std::vector<uint32_t> draws;  // place, thing, place, thing ... then the crab's
    std::vector<int> kinds;
    std::vector<int> placeIndices;  // into eightPlaces()
    int crab;
    int crabPlace;
};

class DrawHunt : public ::testing::TestWithParam<HuntCase> {};

TEST_P(DrawHunt, EachThingTakesAPlaceAndAKindOfThoseLeftAndTheCrabTheFirstPlaceLeft) {
    const HuntCase& c = GetParam();
    // The parameter is const, so the draws are copied into a queue that the callback can use up
    // from the front.
    std::deque<uint32_t> draws(c.draws.begin(), c.draws.end());
    const HuntDraw hunt = drawHunt(eightPlaces(), [&] {
        const uint32_t v = draws.front();
        draws.pop_front();
        return v;
    });
    EXPECT_TRUE(draws.empty()) << "every draw is used, and no more";
    ASSERT_EQ(hunt.things.size(), static_cast<size_t>(kThingsPerHunt));
    for (size_t i = 0; i < hunt.things.size(); ++i) {
        EXPECT_EQ(hunt.things[i].kind, c.kinds[i]) << "thing " << i;
        EXPECT_EQ(hunt.things[i].place, eightPlaces()[static_cast<size_t>(c.placeIndices[i])])
            << "thing " << i;
    }
    EXPECT_EQ(hunt.crab, c.crab);
    // Five things leave one of the first six places free. In the last case 0, 2, 5, 1 and 3 are
    // taken, so the crab gets 4.
    EXPECT_EQ(hunt.crabPlace, eightPlaces()[static_cast<size_t>(c.crabPlace)]);
}

INSTANTIATE_TEST_SUITE_P(
    Beach, DrawHunt,
    ::testing::Values(
        HuntCase{"FirstOfEach",
                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                 {0, 1, 2, 3, 4},
                 {0, 1, 2, 3, 4},
                 0,
                 5},
        // Only the first six places are drawn from: 5 of six, then 4 of five ...
        HuntCase{"LastOfEach",
                 {5, 16, 4, 15, 3, 14, 2, 13, 1, 12, 3},
                 {16, 15, 14, 13, 12},
                 {5, 4, 3, 2, 1},
                 1,
                 0},
        // Each draw is taken modulo what is left: 6 of six places is the first, 17 of 17 things
        // the first, then 6 of five places the second left, 23 of 16 things the eighth left ...
        HuntCase{"RemaindersOfWhatIsLeft",
                 {6, 17, 6, 23, 11, 1, 9, 16, 100, 100, 0},
                 {0, 8, 2, 4, 13},
                 {0, 2, 5, 1, 3},
                 0,
                 4}),
    [](const ::testing::TestParamInfo<HuntCase>& info) { return std::string(info.param.name); });

TEST(SandHuntRules, OnlyTheCrabOrNothingLeftEndsTheHunt) {
    EXPECT_TRUE(onlyCrabLeft({}));
    EXPECT_TRUE(onlyCrabLeft({kTagCrab}));
    EXPECT_FALSE(onlyCrabLeft({kTagFirstThing}));
    EXPECT_FALSE(onlyCrabLeft({kTagCrab, kTagFirstThing}));
    EXPECT_FALSE(onlyCrabLeft({kTagFirstThing, kTagCrab}));
}

TEST(SandHuntRules, TheDetectorFollowsTheGripRightOfTheLineAndBelowTheTop) {
    const float half = 100;
    // The half width is taken off the grip offset once; with half at 100, a touch at x 500 puts
    // the detector at 400 + kGripDX.
    const float gripX = kGripDX - half;
    struct Case {
        Vec2 touch;
        std::optional<Vec2> place;
    };
    const Case cases[] = {
        {{500, 300}, Vec2(500 + gripX, 300 + kGripDY)},
        // Left of the line: held on it.
        {{100, 300}, Vec2(kLeftmostTouchX + gripX, 300 + kGripDY)},
        {{kLeftmostTouchX, 300}, Vec2(kLeftmostTouchX + gripX, 300 + kGripDY)},
        {{100, kTopTouchY}, Vec2(kLeftmostTouchX + gripX, kTopTouchY + kGripDY)},
        // Above the top: held at the top.
        {{500, kTopTouchY}, Vec2(500 + gripX, kTopToolY)},
        {{500, 700}, Vec2(500 + gripX, kTopToolY)},
        // Both: where it was.
        {{100, 700}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Vec2> place = detectorPlace(c.touch, half);
        // Having a place or not must agree before either optional is read below.
        ASSERT_EQ(place.has_value(), c.place.has_value()) << c.touch.x << "," << c.touch.y;
        if (place) {
            EXPECT_EQ(*place, *c.place) << c.touch.x << "," << c.touch.y;
        }
    }
}

}  // namespace
