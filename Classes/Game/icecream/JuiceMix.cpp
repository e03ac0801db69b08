/*
 * Turns the record of which fruits went into the juicer into what the shop shows: a mix code, a
 * colour and the fruit pieces. Fruits are numbered from 1 while the digit strings are indexed from
 * 0. A single fruit takes its colours straight from its table entry, and a mixed juice goes
 * through mixCode() and a table search. All functions are stateless, so the caller keeps the
 * digits and the current kind.
 */
#include "Game/icecream/JuiceMix.h"

#include <cstdlib>

#include "Game/icecream/IcecreamData.h"
#include "stage/base/Log.h"

namespace icecream {

namespace {

// A list that is too short counts as zeros here, so callers need not check its length.
int digitAt(const FruitDigits& digits, size_t i) {
    return i < digits.size() ? std::atoi(digits[i].c_str()) : 0;
}

const FruitColours* coloursOf(int fruit) {
    if (fruit < 1 || fruit > 4) return nullptr;
    return &kFruitColours[fruit - 1];
}

}  // namespace

int mixCode(const FruitDigits& digits) {
    // Digits "0", "2", "3", "0" give 0 + 200 + 30 + 0 = 230.
    return 1000 * digitAt(digits, 0) + 100 * digitAt(digits, 1) + 10 * digitAt(digits, 2) +
           digitAt(digits, 3);
}

std::vector<int> fruitsIn(const FruitDigits& digits) {
    std::vector<int> fruits;
    for (size_t i = 0; i < 4; ++i)
        if (digitAt(digits, i) != 0) fruits.push_back(static_cast<int>(i) + 1);
    return fruits;
}

int nextJuiceKind(int kind, int fruit) {
    if (kind == 0) return fruit;
    // Mixed is final: kind 2 stays 2 after another fruit 2, turns mixed after fruit 3, and no
    // later fruit changes it back.
    if (kind != kMixed && kind != fruit) return kMixed;
    return kind;
}

stage::Color3B mixColour(int code) {
    for (const MixColour& mix : kMixColours)
        if (mix.code == code) return mix.colour;
    stage::log("ZQIcecream_JuiceLayer: no colour for the mix code %d; the juice stays white", code);
    return stage::Color3B(255, 255, 255);
}

stage::Color3B glassColour(int kind, const FruitDigits& digits) {
    if (kind == kMixed) return mixColour(mixCode(digits));
    const FruitColours* colours = coloursOf(kind);
    return colours ? colours->glass : stage::Color3B(255, 255, 255);
}

stage::Color3B cupColour(int kind, const FruitDigits& digits) {
    if (kind == kMixed) return mixColour(mixCode(digits));
    const FruitColours* colours = coloursOf(kind);
    return colours ? colours->cup : stage::Color3B(255, 255, 255);
}

int cycleFruit(int step, const std::vector<int>& fruits) {
    if (fruits.empty() || step < 1) return 0;
    // Steps start at 1, hence the subtraction: with fruits {1, 3}, step 4 gives index 3 % 2 = 1,
    // which is fruit 3.
    return fruits[static_cast<size_t>(step - 1) % fruits.size()];
}

std::vector<int> pieceFruits(const std::vector<int>& fruits, unsigned draw) {
    std::vector<int> pieces;
    switch (fruits.size()) {
        case 1:
            pieces.assign(8, fruits[0]);
            break;
        case 2: {
            // The range 1 to 7 leaves at least one piece for either fruit: draw 9 gives 1 + 2 = 3
            // of the first and 5 of the second.
            const size_t first = 1 + draw % 7;
            pieces.assign(first, fruits[0]);
            pieces.insert(pieces.end(), 8 - first, fruits[1]);
            break;
        }
        case 3:
        case 4: {
            const size_t each = fruits.size() == 3 ? 3 : 2;
            for (int fruit : fruits) pieces.insert(pieces.end(), each, fruit);
            break;
        }
        default:
            break;
    }
    return pieces;
}

}  // namespace icecream
