#pragma once

#include <ctime>

namespace stage {

// The wall clock the game reads; tests fix it.
class Clock {
  public:
    static void set(std::time_t t);
    static void reset();
};

// time(nullptr), unless Clock::set fixed it.
std::time_t wallTime();

}  // namespace stage
