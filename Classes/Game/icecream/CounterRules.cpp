/*
 * Table lookups and random choices behind the counter, worked out without touching any sprite. A
 * copy tag becomes a group, picture or fruit number because each kind of thing owns a run of
 * consecutive tags that indexes its table. A cup index leads to a decoration rule, which placeX
 * turns into a coordinate, or to a page of three items. Randomness comes from the caller's Draw,
 * so the number and order of draws decide the result.
 */
#include "Game/icecream/CounterRules.h"

namespace icecream {

namespace {

unsigned below(const Draw& draw, int n) {
    return draw() % static_cast<unsigned>(n);
}

}  // namespace

const ItemGroup* groupOf(int copyTag) {
    for (const ItemGroup& g : kGroups)
        if (copyTag >= g.firstCopyTag && copyTag <= g.lastCopyTag) return &g;
    return nullptr;
}

const char* copyFrame(int copyTag, const Draw& draw) {
    // Only upper bounds are tested, in rising order, so the tag must already have passed groupOf;
    // 110 would index before the first cone.
    if (copyTag <= 114) return kConeFrames[copyTag - 111];
    if (copyTag <= 118) return kScoopFrames[copyTag - 115];
    if (copyTag <= 122) {
        const Topping& t = kToppings[copyTag - 119];
        const int choice = t.choices > 1 ? static_cast<int>(below(draw, 3)) : 0;
        // The table starts at picture 6, hence the subtraction: tag 122 has firstFrame 11, so
        // choices 0 to 2 reach indexes 5 to 7, the last three.
        return kToppingFrames[t.firstFrame - 6 + choice];
    }
    if (copyTag <= 126) return kFruitFrames[copyTag - 123];
    if (copyTag <= 130) return kCupFrames[copyTag - 127];
    return kDecorFrames[copyTag - 131];
}

int fruitOf(int copyTag) {
    if (copyTag >= 115 && copyTag <= 118) return kScoopFruit[copyTag - 115];
    if (copyTag >= 123 && copyTag <= 126) return copyTag - 122;
    return 0;
}

std::vector<stage::Vec2> scoopPlaces(int coneTag, stage::Vec2 corner, int layout) {
    const int column = coneTag == 111 ? 0 : (coneTag == 114 ? 2 : 1);
    const ScoopLayout& chosen = kScoopLayouts[layout - 1];
    std::vector<stage::Vec2> places;
    for (int i = 0; i < chosen.places; ++i) places.push_back(corner + chosen.at[column][i]);
    return places;
}

DecorGroup decorGroupOf(int copyTag) {
    if (copyTag == 131) return DecorGroup::Straw;
    if (copyTag >= 132 && copyTag <= 134) return DecorGroup::Slice;
    if (copyTag >= 135 && copyTag <= 137) return DecorGroup::Side;
    if (copyTag == 138) return DecorGroup::Ice;
    return DecorGroup::None;
}

const DecorPlace* decorRule(int cupIndex, DecorGroup group) {
    if (cupIndex < 0 || cupIndex > 3) return nullptr;
    const CupDecor& decor = kCupDecor[cupIndex];
    const DecorPlace* rule = nullptr;
    switch (group) {
        case DecorGroup::Straw:
            rule = &decor.straw;
            break;
        case DecorGroup::Slice:
            rule = &decor.slice;
            break;
        case DecorGroup::Side:
            rule = &decor.side;
            break;
        case DecorGroup::Ice:
            rule = &decor.ice;
            break;
        case DecorGroup::None:
            break;
    }
    // Rows without has hold only zeros and count as no rule, as for ice on cup 1.
    return rule && rule->has ? rule : nullptr;
}

float placeX(const DecorPlace& place, const Draw& draw) {
    if (place.choices > 1) return static_cast<float>(place.x[below(draw, place.choices)]);
    if (place.span > 0)
        return static_cast<float>(place.x[0] + static_cast<int>(below(draw, place.span)));
    // The span is negated because below needs a positive count: base 174 with span -100 gives 75
    // to 174.
    if (place.span < 0)
        return static_cast<float>(place.x[0] - static_cast<int>(below(draw, -place.span)));
    return static_cast<float>(place.x[0]);
}

std::array<DecorItem, 3> decorationPage(int cupIndex, const Draw& draw) {
    const DecorPage* page = &kPageTallOrMug;
    if (cupIndex == 1)
        page = below(draw, 2) == 1 ? &kPageGobletOdd : &kPageGobletEven;
    else if (cupIndex == 3)
        page = &kPageJar;
    int slice = 0, side = 0;  // chosen so far
    // Redraws until the result differs from the earlier choice, so the source must sooner or later
    // give another remainder mod 3.
    auto another = [&draw](int taken) {
        int pick;
        do pick = static_cast<int>(below(draw, 3));
        while (pick == taken);
        return pick;
    };
    std::array<DecorItem, 3> items{};
    for (int i = 0; i < 3; ++i) {
        int item = kIceItem;
        switch (page->pick[i]) {
            case Pick::Slice:
                slice = static_cast<int>(below(draw, 3));
                item = kFirstSliceItem + slice;
                break;
            case Pick::AnotherSlice:
                // Needs Slice earlier on the same page, since slice stays 0 until that entry is
                // drawn.
                item = kFirstSliceItem + another(slice);
                break;
            case Pick::Side:
                side = static_cast<int>(below(draw, 3));
                item = kFirstSideItem + side;
                break;
            case Pick::AnotherSide:
                item = kFirstSideItem + another(side);
                break;
            case Pick::Ice:
                break;
        }
        items[static_cast<size_t>(i)] = {item, page->y[i]};
    }
    return items;
}

}  // namespace icecream
