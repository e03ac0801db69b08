/*
 * Checks the counter's rules for copy tags, pictures, scoop places, decoration places and the
 * decorations page. Random numbers come from a scripted list, so each pick can be worked out by
 * hand, and a leftover or extra draw shows that a rule drew the wrong number of times. Many
 * expected values are read from the game's own data tables, so those tests check which row or
 * entry is chosen rather than the values in it.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <vector>

#include "Game/icecream/CounterRules.h"

using namespace icecream;
using stage::Vec2;

namespace {

// Hands out the listed numbers in order; the test checks that all were used.
struct Draws {
    std::deque<uint32_t> left;
    uint32_t extra = 0;
    explicit Draws(std::vector<uint32_t> v) : left(v.begin(), v.end()) {}
    // The returned function keeps a pointer to this object, so the Draws must outlive it. Numbers
    // taken through it disappear from left, which the tests inspect afterwards.
    Draw draw() {
        return [this] {
            if (left.empty()) {
                ADD_FAILURE() << "one draw too many";
                return ++extra;  // changing, so that a redraw loop still ends
            }
            const uint32_t v = left.front();
            left.pop_front();
            return v;
        };
    }
};

// The data's tables are copied into each file that includes them: compare rows, not addresses.
bool sameRow(const ItemGroup* a, const ItemGroup* b) {
    // Two nulls match, and a null never matches a row; the field comparison below needs both
    // pointers set.
    if (!a || !b) return a == b;
    return a->group == b->group && a->firstCopyTag == b->firstCopyTag &&
           a->startScale == b->startScale;
}

// A null result counts as a mismatch, so a missing rule fails the test instead of being read. Only
// the first x choice is compared.
bool sameRule(const DecorPlace* a, const DecorPlace& b) {
    return a && a->x[0] == b.x[0] && a->y == b.y && a->choices == b.choices && a->span == b.span;
}

// Tags 110 and 139 lie just outside the grouped range and give null. Scoops 115 to 118 carry
// fruits 3, 1, 4, 2, so a scoop's fruit cannot be worked out from its tag by counting, whereas
// 123, 124 and 126 give 1, 2 and 4. Cones, toppings, cups and decorations have fruit 0.
TEST(CounterRules, CopyTagsNameTheirGroupAndFruit) {
    struct Case {
        int tag;
        const ItemGroup* group;
        int fruit;
    };
    const Case cases[] = {
        {110, nullptr, 0},     {111, &kGroups[0], 0}, {114, &kGroups[0], 0}, {115, &kGroups[1], 3},
        {116, &kGroups[1], 1}, {117, &kGroups[1], 4}, {118, &kGroups[1], 2}, {119, &kGroups[2], 0},
        {122, &kGroups[2], 0}, {123, &kGroups[3], 1}, {124, &kGroups[4], 2}, {126, &kGroups[4], 4},
        {127, &kGroups[5], 0}, {130, &kGroups[5], 0}, {131, &kGroups[6], 0}, {138, &kGroups[6], 0},
        {139, nullptr, 0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(sameRow(groupOf(c.tag), c.group)) << c.tag;
        EXPECT_EQ(fruitOf(c.tag), c.fruit) << c.tag;
    }
}

// An empty Draws fails the test on any draw, which proves that single-picture items take none.
// Topping 120 has three pictures starting at index 1, so 121 shows index 4, not 2.
TEST(CounterRules, OnlyAToppingWithSeveralPicturesDrawsOne) {
    Draws none({});
    EXPECT_STREQ(copyFrame(111, none.draw()), kConeFrames[0]);
    EXPECT_STREQ(copyFrame(119, none.draw()), kToppingFrames[0]);
    EXPECT_STREQ(copyFrame(121, none.draw()), kToppingFrames[4]);
    EXPECT_STREQ(copyFrame(126, none.draw()), kFruitFrames[3]);
    EXPECT_STREQ(copyFrame(138, none.draw()), kDecorFrames[7]);
    Draws five({5});
    EXPECT_STREQ(copyFrame(120, five.draw()), kToppingFrames[1 + 2]);  // 5 % 3
    EXPECT_TRUE(five.left.empty());
}

// Pictures follow tag order even where fruits do not: scoop 115 shows the first scoop frame
// although its fruit is 3.
TEST(CounterRules, EachGroupsFirstAndLastCopyShowItsFirstAndLastPicture) {
    Draws none({});
    struct Case {
        int tag;
        const char* frame;
    };
    const Case edges[] = {
        {114, kConeFrames[3]},  {115, kScoopFrames[0]}, {118, kScoopFrames[3]},
        {123, kFruitFrames[0]}, {127, kCupFrames[0]},   {130, kCupFrames[3]},
        {131, kDecorFrames[0]},
    };
    for (const Case& c : edges) EXPECT_STREQ(copyFrame(c.tag, none.draw()), c.frame) << c.tag;
    Draws four({4});
    EXPECT_STREQ(copyFrame(122, four.draw()), kToppingFrames[5 + 1]);  // the last topping, 4 % 3
    EXPECT_TRUE(four.left.empty());
}

// Layouts are numbered from 1 but their table starts at 0, hence the minus one. Cones 112 and 113
// share column 1, so four cones need three columns.
TEST(CounterRules, ScoopPlacesFollowTheConesColumnAndTheLayout) {
    const Vec2 corner(10, 20);
    struct Case {
        int cone, layout, column;
    };
    for (const Case& c : {Case{111, 1, 0}, Case{112, 2, 1}, Case{113, 3, 1}, Case{114, 3, 2}}) {
        const ScoopLayout& layout = kScoopLayouts[c.layout - 1];
        const std::vector<Vec2> places = scoopPlaces(c.cone, corner, c.layout);
        // A wrong count must stop the test here, because the loop uses it to index the layout's
        // table.
        ASSERT_EQ(places.size(), static_cast<size_t>(layout.places)) << c.cone;
        for (size_t i = 0; i < places.size(); ++i)
            EXPECT_EQ(places[i], corner + layout.at[c.column][i]) << c.cone << " place " << i;
    }
}

TEST(CounterRules, EachDecorationHasItsRuleOnTheCupsThatTakeIt) {
    struct Case {
        int tag;
        DecorGroup group;
    };
    // The tags sit at the group edges: 130 and 139 are just outside, 132 and 134 bound the slices,
    // and 135 and 137 the sides.
    for (const Case& c :
         {Case{130, DecorGroup::None}, Case{131, DecorGroup::Straw}, Case{132, DecorGroup::Slice},
          Case{134, DecorGroup::Slice}, Case{135, DecorGroup::Side}, Case{137, DecorGroup::Side},
          Case{138, DecorGroup::Ice}, Case{139, DecorGroup::None}})
        EXPECT_EQ(decorGroupOf(c.tag), c.group) << c.tag;

    // Cups are counted from 0, so -1 and 4 are the nearest invalid ones. They give null, as does a
    // cup that does not take the decoration.
    EXPECT_TRUE(sameRule(decorRule(0, DecorGroup::Straw), kCupDecor[0].straw));
    EXPECT_TRUE(sameRule(decorRule(0, DecorGroup::Side), kCupDecor[0].side));
    EXPECT_TRUE(sameRule(decorRule(2, DecorGroup::Ice), kCupDecor[2].ice));
    EXPECT_TRUE(sameRule(decorRule(3, DecorGroup::Slice), kCupDecor[3].slice));
    EXPECT_EQ(decorRule(1, DecorGroup::Ice), nullptr) << "the goblet takes no ice";
    EXPECT_EQ(decorRule(3, DecorGroup::Side), nullptr) << "the jar takes nothing on its side";
    EXPECT_EQ(decorRule(0, DecorGroup::None), nullptr);
    EXPECT_EQ(decorRule(-1, DecorGroup::Straw), nullptr);
    EXPECT_EQ(decorRule(4, DecorGroup::Straw), nullptr);
}

TEST(CounterRules, PlaceXPicksAChoiceOrAddsOrTakesItsRandomPart) {
    struct Case {
        DecorPlace place;
        std::vector<uint32_t> draws;
        float x;
    };
    // 6 % 4 is 2, the third choice. A spread wraps the same way before it moves the base: 95 % 90
    // adds 5 to 50, and 130 % 100 takes 30 from 174.
    const Case cases[] = {
        {kCupDecor[0].straw, {6}, 133},         // x[6 % 4]
        {kCupDecor[1].straw, {3}, 156},         // x[3 % 2]
        {kCupDecor[0].side, {95}, 50 + 5},      // + 95 % 90
        {kCupDecor[0].slice, {130}, 174 - 30},  // - 130 % 100
        {kCupDecor[1].slice, {}, 124},          // fixed: no draw
    };
    for (const Case& c : cases) {
        Draws draws(c.draws);
        EXPECT_EQ(placeX(c.place, draws.draw()), c.x);
        EXPECT_TRUE(draws.left.empty());
    }
}

TEST(CounterRules, DecorationPagesOfferDifferentSlicesAndSides) {
    struct Case {
        const char* name;
        int cup;
        std::vector<uint32_t> draws;
        std::array<int, 3> items;
        std::array<float, 3> y;
    };
    // Slices are 22 plus a draw modulo 3, sides 25 plus the same. The odd goblet spends its first
    // draw on parity, then 2 gives slice 24, 2 gives side 27, 5 gives 27 again and is rejected,
    // and 0 gives 25. The jar takes two different slices: 1 gives 23, 4 repeats it, 2 gives 24.
    const Case cases[] = {
        {"tall glass", 0, {1, 2}, {23, 27, kIceItem}, {122, 122, 116}},
        {"mug", 2, {0, 4}, {22, 26, kIceItem}, {122, 122, 116}},
        // odd goblet: slice, side, then another side, drawn again while it is the same
        {"goblet, odd", 1, {1, 2, 2, 5, 0}, {24, 27, 25}, {132, 122, 122}},
        {"goblet, odd by the lowest bit alone", 1, {3, 2, 2, 5, 0}, {24, 27, 25}, {132, 122, 122}},
        {"goblet, even", 1, {0, 3, 0, 1, 2}, {22, 23, 27}, {132, 122, 122}},
        {"jar", 3, {1, 4, 2}, {23, 24, kIceItem}, {122, 122, 116}},
    };
    for (const Case& c : cases) {
        Draws draws(c.draws);
        const auto page = decorationPage(c.cup, draws.draw());
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(page[i].item, c.items[i]) << c.name << " place " << i + 2;
            EXPECT_EQ(page[i].y, c.y[i]) << c.name << " place " << i + 2;
        }
        // An empty list shows that each repeat was redrawn and that the ice cube cost no draw.
        EXPECT_TRUE(draws.left.empty()) << c.name;
    }
}

}  // namespace
