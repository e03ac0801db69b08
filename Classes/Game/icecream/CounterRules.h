#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Game/icecream/IcecreamData.h"

// The counter's rules, free of the scene: what a dragged copy is, where scoops and decorations
// go, and which decorations a cup's page offers.
namespace icecream {

// A random number source (stage::arc4random in the shop, a fixed list in tests).
using Draw = std::function<uint32_t()>;

// The group of a dragged copy's tag (111..138); nullptr outside.
const ItemGroup* groupOf(int copyTag);
// The dragged copy's picture; a topping with several pictures takes one draw to choose.
const char* copyFrame(int copyTag, const Draw& draw);
// The fruit number a scoop or fruit copy names, 0 for the other things.
int fruitOf(int copyTag);

// The empty scoop places on a cone (tag 111..114) whose lower-left corner is `corner`, for
// scoop layout 1..3.
std::vector<stage::Vec2> scoopPlaces(int coneTag, stage::Vec2 corner, int layout);

// The decoration group of a copy tag, and its place rule on cup 0..3 (nullptr when that cup
// takes none of the group).
DecorGroup decorGroupOf(int copyTag);
const DecorPlace* decorRule(int cupIndex, DecorGroup group);
// The X of a place rule: one of its fixed choices, or its base plus or minus a random part.
float placeX(const DecorPlace& place, const Draw& draw);

// The decorations page of cup 0..3: the straw on the first place, then three items (numbers as
// in kCounterItemFrames, from 1) with the heights of places 2..4.
struct DecorItem {
    int item;
    float y;
};
std::array<DecorItem, 3> decorationPage(int cupIndex, const Draw& draw);

}  // namespace icecream
