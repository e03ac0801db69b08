#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "stage/base/Random.h"

namespace supermarket {

// Shuffles in place: element i swaps with element i + (random mod (n - i)), for every i.
template <class T>
void randomlySort(std::vector<T>& list) {
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = i + stage::arc4random() % (n - i);
        std::swap(list[i], list[j]);
    }
}

// The draws that make randomlySort over the kinds 1..n start with `first` (for scripting a
// known shopping list).
std::vector<uint32_t> drawsListingFirst(const std::vector<int>& first, int n);

// The sheet frames of a kind's item picture and of its word.
std::string itemFrameName(int kind);
std::string wordFrameName(int kind);

// One item on the shelves, in the near backdrop's own space.
struct ShelfPlace {
    int kind;
    float x, y;
    int z;
    float rotation;
};

// Every item of the twelve shelf groups in placing order, the groups' kinds shuffled with
// randomlySort (group by group, A to L).
std::vector<ShelfPlace> stockShelves();

}  // namespace supermarket
