#pragma once

#include <string>
#include <vector>

#include "stage/base/Types.h"

// The juice's bookkeeping: which fruits went in, its mix code and its colours.
namespace icecream {

// fruitDigits: four strings, entry i "0" or the fruit number i + 1 once that fruit went in.
using FruitDigits = std::vector<std::string>;

// 1000 * d1 + 100 * d2 + 10 * d3 + d4; a digit that is not a number counts as 0.
int mixCode(const FruitDigits& digits);
// The fruits that went in, in rising order.
std::vector<int> fruitsIn(const FruitDigits& digits);
// juiceKind after `fruit` went in: 0 (none yet), a fruit number (one kind) or kMixed.
int nextJuiceKind(int kind, int fruit);
// Colour in the juicer's glass and in the cup: of the one fruit, or of the mix.
stage::Color3B glassColour(int kind, const FruitDigits& digits);
stage::Color3B cupColour(int kind, const FruitDigits& digits);
// The colour of a mix code; white (logged) for a code the table lacks.
stage::Color3B mixColour(int code);
// The fruit whose cycle colour step `step` (from 1) of the juicer's colour cycle shows.
int cycleFruit(int step, const std::vector<int>& fruits);
// The fruit of each of the pieces one press adds: eight of one kind, n and 8 - n of two kinds
// (n = 1 + draw mod 7), three of each of three, two of each of four.
std::vector<int> pieceFruits(const std::vector<int>& fruits, unsigned draw);

}  // namespace icecream
