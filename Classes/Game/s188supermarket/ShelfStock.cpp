#include "Game/s188supermarket/ShelfStock.h"

#include <algorithm>
#include <cstdio>

#include "Game/s188supermarket/ShoppingData.h"

namespace supermarket {
namespace {

// Marks a place whose y depends on the kind that lands there (kShelfY).
constexpr float kByKind = -1;

struct Place {
    int k;  // index into the group's kinds after shuffling
    float x, y;
    int z = 0;
    float rotation = 0;
};

struct Group {
    int kinds[6];
    int kindCount;
    int firstShuffled;  // kinds before this index keep their place
    Place places[9];
    int placeCount;
};

// Per-kind nudges of the places they land on.
struct KindOffset {
    int kind;
    float dx, dy;
};
constexpr KindOffset kOffsets[] = {
    {4, 1, -50}, {5, 0, -45}, {6, 4, -67}, {7, 6, -56}, {13, 0, 25}, {14, 0, 19},
};

// The shelf height of kinds that stand on a row of equal slots.
struct KindY {
    int kind;
    float y;
};
constexpr KindY kShelfY[] = {
    {15, 396}, {16, 387}, {17, 383}, {18, 406}, {19, 406}, {20, 387}, {25, 550},
    {26, 561}, {27, 541}, {28, 552}, {29, 426}, {30, 417}, {31, 408},
};

constexpr Group kGroups[] = {
    // A: caps, sunglasses, hats on the top shelf.
    {{1, 2, 3},
     3,
     0,
     {{0, 444, 556}, {0, 539, 556}, {1, 666, 548}, {1, 783, 548}, {2, 886, 550}},
     5},
    // B: clothes on the rail.
    {{4, 5, 6, 7}, 4, 0, {{0, 490, 439}, {1, 622, 443}, {2, 749, 443}, {3, 859, 436}}, 4},
    // C: shoes on the floor shelf.
    {{8, 9, 10}, 3, 0, {{0, 447, 213}, {1, 575, 210}, {2, 715, 206}}, 3},
    // D: two umbrellas, the second leaning.
    {{11}, 1, 1, {{0, 827, 240}, {0, 905, 238, 0, -16}}, 2},
    // E: goggles and beach balls.
    {{12, 13, 14},
     3,
     0,
     {{0, 1104, 499},
      {0, 1208, 499},
      {1, 1312, 499},
      {1, 1416, 499},
      {2, 1520, 499},
      {2, 1623, 499}},
     6},
    // F: beach toys, fans and a swim cap.
    {{15, 16, 17, 18, 19, 20},
     6,
     0,
     {{0, 1111, kByKind},
      {1, 1211, kByKind},
      {2, 1311, kByKind},
      {3, 1411, kByKind},
      {4, 1511, kByKind},
      {5, 1611, kByKind}},
     6},
    // G: swim rings.
    {{21, 22, 23, 24}, 4, 0, {{0, 1160, 245}, {1, 1300, 245}, {2, 1440, 245}, {3, 1580, 245}}, 4},
    // H: drinks and honey.
    {{25, 26, 27, 28},
     4,
     0,
     {{0, 1800, kByKind},
      {0, 1860, kByKind},
      {0, 1920, kByKind},
      {1, 1980, kByKind},
      {1, 2040, kByKind},
      {2, 2100, kByKind},
      {2, 2160, kByKind},
      {3, 2220, kByKind},
      {3, 2280, kByKind}},
     9},
    // I: ice creams.
    {{29, 30, 31},
     3,
     0,
     {{0, 1820, kByKind},
      {0, 1900, kByKind},
      {1, 1980, kByKind},
      {1, 2060, kByKind},
      {1, 2140, kByKind},
      {2, 2220, kByKind},
      {2, 2300, kByKind}},
     7},
    // J: two watermelons in front.
    {{32}, 1, 1, {{0, 1785, 324, 2}, {0, 1794, 246, 2}}, 2},
    // K: lemons, strawberries, blueberries in heaps.
    {{33, 34, 35},
     3,
     0,
     {{0, 1882, 304},
      {0, 1910, 267},
      {0, 1884, 224},
      {1, 1965, 300},
      {1, 2022, 303},
      {2, 1964, 255, 1},
      {2, 2016, 257, 1},
      {2, 1965, 220, 2},
      {2, 2014, 220, 2}},
     9},
    // L: grapes, then apples, peaches and mangoes.
    {{37, 39, 38, 36},
     4,
     1,
     {{0, 2195, 300},
      {0, 2267, 303},
      {1, 2115, 284},
      {1, 2120, 230},
      {2, 2200, 230, 2},
      {2, 2276, 232, 2},
      {3, 2356, 298},
      {3, 2358, 237}},
     8},
};

float shelfY(int kind) {
    for (const KindY& k : kShelfY)
        if (k.kind == kind) return k.y;
    return 0;
}

void nudge(ShelfPlace& p) {
    for (const KindOffset& o : kOffsets)
        if (o.kind == p.kind) {
            p.x += o.dx;
            p.y += o.dy;
        }
}

}  // namespace

std::vector<uint32_t> drawsListingFirst(const std::vector<int>& first, int n) {
    std::vector<int> kinds;
    for (int k = 1; k <= n; ++k) kinds.push_back(k);
    std::vector<uint32_t> draws;
    for (size_t i = 0; i < kinds.size(); ++i) {
        size_t j = i;
        if (i < first.size())
            while (j + 1 < kinds.size() && kinds[j] != first[i]) ++j;
        draws.push_back(static_cast<uint32_t>(j - i));
        std::swap(kinds[i], kinds[j]);
    }
    return draws;
}

std::string itemFrameName(int kind) {
    char name[64];
    std::snprintf(name, sizeof name, kItemFrame, kind);
    return name;
}

std::string wordFrameName(int kind) {
    char name[64];
    std::snprintf(name, sizeof name, kWordFrame, kind);
    return name;
}

std::vector<ShelfPlace> stockShelves() {
    std::vector<ShelfPlace> out;
    for (const Group& g : kGroups) {
        std::vector<int> kinds(g.kinds, g.kinds + g.kindCount);
        std::vector<int> shuffled(kinds.begin() + g.firstShuffled, kinds.end());
        randomlySort(shuffled);
        std::copy(shuffled.begin(), shuffled.end(), kinds.begin() + g.firstShuffled);
        for (int i = 0; i < g.placeCount; ++i) {
            const Place& p = g.places[i];
            ShelfPlace place{kinds[p.k], p.x, p.y, p.z, p.rotation};
            if (p.y == kByKind) place.y = shelfY(place.kind);
            nudge(place);
            out.push_back(place);
        }
    }
    return out;
}

}  // namespace supermarket
