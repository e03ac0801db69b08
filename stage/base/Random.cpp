/*
 * Hands out 32-bit random values, taking queued ones first and falling back to a Mersenne Twister.
 * Queue and generator share one mutex, so concurrent draws never receive the same queued entry.
 */
#include "stage/base/Random.h"

#include <deque>
#include <mutex>
#include <random>

#include "stage/base/Singletons.h"

namespace stage {
namespace {

struct State {
    std::mutex mutex;
    std::deque<uint32_t> scripted;
    std::mt19937 engine{std::random_device{}()};
};

State& state() {
    static State* s = new State;
    static const SingletonReset resetHook(&Random::reset);
    return *s;
}

}  // namespace

uint32_t Random::next() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.scripted.empty()) {
        uint32_t v = s.scripted.front();
        s.scripted.pop_front();
        return v;
    }
    return static_cast<uint32_t>(s.engine());
}

// Appends to what is still queued: with 5 left, scripting 7 and 9 yields 5, 7, 9.
void Random::script(const std::vector<uint32_t>& values) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scripted.insert(s.scripted.end(), values.begin(), values.end());
}

// Leaves the queue alone, so pending scripted values still come before the first seeded one.
void Random::seed(uint32_t n) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.engine.seed(n);
}

void Random::reset() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scripted.clear();
    s.engine.seed(std::random_device{}());
}

size_t Random::scriptedLeft() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.scripted.size();
}

uint32_t arc4random() {
    return Random::next();
}

}  // namespace stage
