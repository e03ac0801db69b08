/*
 * Supplies wall-clock time that can be pinned to a chosen value, held in two atomics.
 */
#include "stage/base/Clock.h"

#include <atomic>

#include "stage/base/Singletons.h"

namespace stage {
namespace {

std::atomic<bool> fixed{false};
std::atomic<std::time_t> fixedTime{0};

void registerOnce() {
    static const SingletonReset resetHook(&Clock::reset);
}

}  // namespace

void Clock::set(std::time_t t) {
    registerOnce();
    // Stored before the flag, so whoever sees the flag finds this time.
    fixedTime = t;
    fixed = true;
}

void Clock::reset() {
    fixed = false;
}

std::time_t wallTime() {
    return fixed ? fixedTime.load() : std::time(nullptr);
}

}  // namespace stage
