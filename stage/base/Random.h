#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stage {

// The one random source of the game. Tests script the values it returns first, or seed it.
class Random {
  public:
    static uint32_t next();
    // Values returned by the next draws, in order, before the generator is used again.
    static void script(const std::vector<uint32_t>& values);
    static void seed(uint32_t n);
    // Drops scripted values and reseeds from the system.
    static void reset();
    static size_t scriptedLeft();
};

// One uniform 32-bit value, as the C library's arc4random().
uint32_t arc4random();

}  // namespace stage
